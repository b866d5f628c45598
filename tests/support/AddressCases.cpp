/*
 * Fills QtTest data tables for the storage-address check, so these functions must run inside a
 * _data() function of the test that fetches the same columns. Refusal rows give an address id, a
 * gender class id, optional setup statements and the exact message expected. Pass rows give only
 * the first three. Several pass rows mirror a refusal row and differ in a single value, so each
 * pair pins down one rule.
 */
#include "support/AddressCases.h"

#include <QtTest>

namespace velko::test {

// Columns must be added before any newRow, and every row must stream its values in column order
// and type: two doubles, then two QStrings. A null QString() setup means the row needs no
// statements.
void addressRefusalRows() {
    QTest::addColumn<double>("address");
    QTest::addColumn<double>("species");
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QString>("message");
    // The message is the whole expected text, quotes and final punctuation included, so any change
    // to the wording must be made here as well.
    QTest::newRow("room of another type")
        << 9.0 << 1.0 << QString()
        << QStringLiteral("O Endereçamento só pode ser Tipo de Câmara \"Carcaça\" ou \"Carcaça Sequestro\"! "
                          "Por favor, verifique!");
    QTest::newRow("blocked: the latest reason")
        << 6.0 << 1.0 << QString()
        << QStringLiteral("Endereço não pode ser utilizado porque ele está bloqueado pelo Motivo: "
                          "\"MANUTENCAO DO TRILHO\" !");
    QTest::newRow("inactive") << 10.0 << 1.0 << QString()
                              << QStringLiteral(
                                     "Operação não permitida! Endereço não encontrado ou não disponível!");
    QTest::newRow("missing, without a room")
        << 999.0 << 1.0 << QString()
        << QStringLiteral("Operação não permitida! Endereço não encontrado ou não disponível!");
    QTest::newRow("pallets") << 7.0 << 1.0 << QString()
                             << QStringLiteral(
                                    "Não é permitido endereçar Peças em Endereços configurados para "
                                    "Armazenar Pallets! Por favor, verifique!");
    // The setup creates its own address 50 with storage mode 'P'. The pass row "without a room"
    // inserts the same address with a null mode, so the pair differs only in that column.
    QTest::newRow("without a room, pallets")
        << 50.0 << 1.0
        << QStringLiteral(
               "insert into VELKO_MAT.ENDERECO_ALMOXARIFADO (ID_ENDERECO_ALMOXARIFADO, DESCRICAO, "
               "CODIGO_ALMOXARIFADO, ATIVO, ALOCADO, TIPO_ENDERECO, NUMERO_POSICOES, MODO_ARMAZENAGEM) "
               "values (50, 'SEM CAMARA', 10, 1, 0, 'C', 10, 'P')")
        << QStringLiteral(
               "Não é permitido endereçar Peças em Endereços configurados para Armazenar Pallets! Por "
               "favor, verifique!");
    // The setup ties carcass 1 to address 3 through the B column and gives it a leave time. The
    // pass row "single and empty" uses address 3 with no setup, so the refusal comes from that
    // carcass alone.
    QTest::newRow("single, holding a carcass that left storage")
        << 3.0 << 1.0
        << QStringLiteral("update VELKO_PEC.CARCACA_PESAGEM set ID_ENDERECO_ALMOXARIFADO_B = 3, "
                          "DATA_BAIXA = DATA_ENCERRAMENTO_FIXA where ID_CARCACA_PESAGEM = 1")
        << QStringLiteral(
               "Operação não permitida! O Endereço (C01 GANCHO 01) é do tipo Único e já existe uma "
               "Carcaça endereçada!");
    QTest::newRow("single and allocated")
        << 4.0 << 1.0 << QString()
        << QStringLiteral("Operação não permitida! Endereço informado já alocado!");
    // The setup cuts address 13 to 4 positions and puts carcasses 1 to 4 on it through both
    // columns. The count then equals the capacity, which gives the "4 Peças" and the "4 Peças
    // endereçadas" of the message.
    QTest::newRow("collective and full")
        << 13.0 << 1.0
        << QStringLiteral(
               "update VELKO_MAT.ENDERECO_ALMOXARIFADO set NUMERO_POSICOES = 4 where "
               "ID_ENDERECO_ALMOXARIFADO = 13; update VELKO_PEC.CARCACA_PESAGEM set "
               "ID_ENDERECO_ALMOXARIFADO = 13, ID_ENDERECO_ALMOXARIFADO_B = 13 where ID_CARCACA_PESAGEM "
               "between 1 and 4")
        << QStringLiteral("Operação não permitida! O Endereço (U2 C01 TRILHO 02) é do tipo Coletivo com "
                          "Capacidade para 4 Peças, e já existem 4 Peças endereçadas!");
    // The expected message names class 5, the value in the species column, whose product the setup
    // clears.
    QTest::newRow("product not set on the gender class")
        << 1.0 << 5.0
        << QStringLiteral(
               "update VELKO_PEC.ESPECIE_GADO set SEQUENCIAL_PRODUTO = null where ID_ESPECIE_GADO = 5")
        << QStringLiteral("Produto não parametrizado na Espécie de Gado 5 - NOVILHO! Por favor, verifique!");
    // The setup is the same as in the pass row "one product, the same". That row checks gender
    // class 2, while this one checks class 1, so the two differ only in the species column.
    QTest::newRow("mixing refused")
        << 2.0 << 1.0
        << QStringLiteral("update VELKO_PEC.CARCACA_PESAGEM set ID_ENDERECO_ALMOXARIFADO = 1, "
                          "ID_ENDERECO_ALMOXARIFADO_B = 1 where ID_LOTE_ABATE = 7")
        << QStringLiteral(
               "Já existem 8 Peças do Produto CB-F - CARCACA BOVINA FEMEA  endereçadas neste endereço, e "
               "não é permitido misturar Produtos! Por favor, verifique!");
}

// Uses the same first three columns as the refusal rows, with no message column; each row is
// expected to pass the checks.
void addressPassRows() {
    QTest::addColumn<double>("address");
    QTest::addColumn<double>("species");
    QTest::addColumn<QString>("setup");
    QTest::newRow("collective with room") << 1.0 << 1.0 << QString();
    QTest::newRow("sequestration room") << 8.0 << 1.0 << QString();
    QTest::newRow("one product, the same")
        << 2.0 << 2.0
        << QStringLiteral("update VELKO_PEC.CARCACA_PESAGEM set "
                          "ID_ENDERECO_ALMOXARIFADO = 1, "
                          "ID_ENDERECO_ALMOXARIFADO_B = 1 where ID_LOTE_ABATE = 7");
    // Marks every carcass of lot 4 as having left storage, using the database's own sysdate rather
    // than a placeholder.
    QTest::newRow("one product, the others left storage")
        << 2.0 << 1.0
        << QStringLiteral(
               "update VELKO_PEC.CARCACA_PESAGEM set DATA_BAIXA = sysdate where ID_LOTE_ABATE = 4");
    QTest::newRow("single and empty") << 3.0 << 1.0 << QString();
    QTest::newRow("without a room")
        << 50.0 << 1.0
        << QStringLiteral(
               "insert into VELKO_MAT.ENDERECO_ALMOXARIFADO (ID_ENDERECO_ALMOXARIFADO, DESCRICAO, "
               "CODIGO_ALMOXARIFADO, ATIVO, ALOCADO, TIPO_ENDERECO, NUMERO_POSICOES, MODO_ARMAZENAGEM) "
               "values (50, 'SEM CAMARA', 10, 1, 0, 'C', 10, null)");
    // Class 77 gets no setup at all and is still expected to pass.
    QTest::newRow("gender class unknown") << 1.0 << 77.0 << QString();
}

} // namespace velko::test
