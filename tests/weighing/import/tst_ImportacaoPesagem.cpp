/*
 * Tests LeituraPesagem, which reads a weighing file line by line against a company's import layout
 * and a slaughter lot and builds CarcacaImportada values. Every test runs per engine row on a
 * TestDatabase made in init. The helper lote loads the lot from the database, and layout loads the
 * company's layout with the head-count check turned off. ler feeds the lines numbered from 1,
 * calls conclui, and returns either the carcasses or the message of the AppError that stopped the
 * reading. Tests change their copy of the layout or the database rows before reading, to reach the
 * checks on dates, lots, translations, weight classes, reclassification and head counts.
 */
#include "platform/db/core/DbError.h"
#include "support/ScratchDatabase.h"
#include "support/TestDatabase.h"
#include "weighing/PesagemStatements.h"
#include "weighing/import/ImportacaoPesagem.h"

#include <QtTest>

using velko::CarcacaImportada;
using velko::LayoutImportacao;
using velko::LeituraPesagem;
using velko::LoteImportacao;
using velko::test::TestDatabase;

namespace {

// What reading some lines gave: the carcasses, or the message that stopped it.
struct Lido {
    // Empty when the reading stopped with an error.
    std::vector<CarcacaImportada> carcacas;
    // Empty when the reading finished.
    QString erro;
};

// "c1/c2 p1+p2 class" for each carcass.
QStringList resumo(const std::vector<CarcacaImportada>& carcacas) {
    // Weights pass through arg(double), so 95,0 prints as "95" and a missing half as "0"; the
    // class is printed as its text.
    QStringList out;
    for (const CarcacaImportada& c : carcacas)
        out << QStringLiteral("%1/%2 %3+%4 %5")
                   .arg(c.carcaca1)
                   .arg(c.carcaca2)
                   .arg(c.peso1)
                   .arg(c.peso2)
                   .arg(c.id_classificacao_pesagem.toString());
    return out;
}

} // namespace

// The reading and checks of a weighing file against the demo plant: lot 1 (company 1, ";"-separated
// layout, 10 animals received, no carcass), lot 2 (company 1, 40 received, 12 generated carcasses
// numbered up to 24) and lot 5 (company 2, fixed-width layout).
class tst_ImportacaoPesagem : public QObject {
    Q_OBJECT
private slots:
    void initTestCase_data() { VELKO_ENGINE_GLOBAL_ROWS(); }
    void init();
    void cleanup() { m_db.reset(); }

    void pairingAndNumbering_data();
    void pairingAndNumbering();
    void lineAndFieldFailures_data();
    void lineAndFieldFailures();
    void fixedWidthFields();
    void halvesClassifiedByTheirWholeWeight();
    void classesAsTheWeighingScreenFindsThem_data();
    void classesAsTheWeighingScreenFindsThem();
    void classAddedBetweenTwoReadings();
    void reclassification_data();
    void reclassification();
    void selectionAndOriginalValues();
    void headCounts_data();
    void headCounts();
    void layoutWithoutSlaughterSequence();
    void manyCodesOfOneTranslation_data();
    void manyCodesOfOneTranslation();

private:
    LoteImportacao lote(double id);
    LayoutImportacao layout(int company);
    Lido ler(const LayoutImportacao& layout, const LoteImportacao& lote, const QStringList& lines);
    std::unique_ptr<TestDatabase> m_db;
};

void tst_ImportacaoPesagem::init() {
    VELKO_FETCH_GLOBAL_ENGINE(kind);
    m_db = std::make_unique<TestDatabase>(kind);
}

// The number comes from the lot's sequencia, and the company from the purchase order linked by
// id_ordem_compra_gado; the tare is fixed at 1.5.
LoteImportacao tst_ImportacaoPesagem::lote(double id) {
    const auto v = [this, id](const char* sql) {
        return m_db->value(QString::fromUtf8(sql), TestDatabase::params({{QStringLiteral("L"), id}}));
    };
    LoteImportacao l;
    l.id = id;
    l.data = v("select data from velko_pec.lote_abate where id_lote_abate = :L").toDateTime();
    // Each query binds the lot id to :L through the lambda.
    l.numero = v("select sequencia from velko_pec.lote_abate where id_lote_abate = :L").toDouble();
    l.empresa = v("select o.codigo_empresa from velko_pec.lote_abate l, velko_pec.ordem_compra_gado o "
                  "where o.id_ordem_compra_gado = l.id_ordem_compra_gado and l.id_lote_abate = :L");
    l.tara = 1.5;
    return l;
}

// Returns a copy, so a test may change it without touching the database.
LayoutImportacao tst_ImportacaoPesagem::layout(int company) {
    auto l = LayoutImportacao::le(m_db->connection(), company);
    // Stops the whole run at once, since no test of that company can go on without a layout.
    if (!l)
        qFatal("the demo company has no layout");
    l->validarQuantidadeCabecas = false;
    return *l;
}

// An AppError from any line, or from conclui, drops the carcasses read so far and keeps only the
// message.
Lido tst_ImportacaoPesagem::ler(const LayoutImportacao& layout, const LoteImportacao& lote,
                                const QStringList& lines) {
    LeituraPesagem leitura(m_db->connection(), layout, lote, QStringLiteral("BALANCA01"));
    try {
        for (int i = 0; i < lines.size(); ++i)
            leitura.processaLinha(lines.at(i), i + 1);
        leitura.conclui();
        return {leitura.carcacas(), {}};
    } catch (const velko::db::AppError& e) {
        return {{}, e.message()};
    }
}

// Halves are paired by sequence and classed by their sum: 128,4 + 127,9 = 256.3 falls in 112,
// while 95 + 95,5 = 190.5 falls in 111.
void tst_ImportacaoPesagem::pairingAndNumbering_data() {
    QTest::addColumn<int>("lot");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QStringList>("carcasses");
    // Oxen (species 1) of company 1: class 111 up to 200, 112 up to 280, 113 above.
    QTest::newRow("two lines per carcass") << 1
                                           << QStringList{"1;1;B;N;1;A;4;128,4;", "1;1;B;N;1;A;4;127,9;",
                                                          "2;1;B;N;1;A;4;95,0;", "2;1;B;N;1;A;4;95,5;"}
                                           << QStringList{"1/2 128.4+127.9 112", "3/4 95+95.5 111"};
    // Sequence 7 is seen first and takes 1/2 even though its second half comes last; 150 + 151 =
    // 301 gives 113.
    QTest::newRow("halves apart, numbered in order of first appearance")
        << 1
        << QStringList{"7;1;B;N;1;A;4;150;", "3;1;B;N;1;A;4;90;", "3;1;B;N;1;A;4;91;", "7;1;B;N;1;A;4;151;"}
        << QStringList{"1/2 150+151 113", "3/4 90+91 111"};
    // A single line leaves the second weight 0, and the class comes from 128,4 alone.
    QTest::newRow("a carcass weighed on one line only")
        << 1 << QStringList{"1;1;B;N;1;A;4;128,4;"} << QStringList{"1/2 128.4+0 111"};
    // A decimal point is accepted in a weight, though numeroDoTexto refuses "245.5".
    QTest::newRow("weights with a decimal point")
        << 1 << QStringList{"1;1;B;N;1;A;4;128.4;", "1;1;B;N;1;A;4;127.9;"}
        << QStringList{"1/2 128.4+127.9 112"};
    // Blank and whitespace-only lines are skipped without the blank-line refusal.
    QTest::newRow("blank and whitespace-only lines anywhere")
        << 1 << QStringList{"", "  \t", "1;1;B;N;1;A;4;128,4;", " ", "1;1;B;N;1;A;4;127,9;", "\t"}
        << QStringList{"1/2 128.4+127.9 112"};
    // "01" and " 1 " both match sequence 1, so they form one carcass.
    QTest::newRow("the sequence compared as a number")
        << 1 << QStringList{"01;1;B;N;1;A;4;100;", " 1 ;1;B;N;1;A;4;100,5;"}
        << QStringList{"1/2 100+100.5 112"};
    // Lot 2 already has carcasses numbered up to 24, so the new ones start at 25.
    QTest::newRow("after the lot's generated carcasses")
        << 2 << QStringList{"1;2;B;N;1;A;4;128,4;", "1;2;B;N;1;A;4;127,9;", "2;2;B;N;1;A;4;100;"}
        << QStringList{"25/26 128.4+127.9 112", "27/28 100+0 111"};
}

void tst_ImportacaoPesagem::pairingAndNumbering() {
    QFETCH(int, lot);
    QFETCH(QStringList, lines);
    QFETCH(QStringList, carcasses);
    const Lido lido = ler(layout(1), lote(lot), lines);
    QCOMPARE(lido.erro, QString());
    QCOMPARE(resumo(lido.carcacas), carcasses);
}

void tst_ImportacaoPesagem::lineAndFieldFailures_data() {
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("message");
    const QString today = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
    const QString yesterday = QDate::currentDate().addDays(-1).toString(QStringLiteral("dd/MM/yyyy"));
    const QString field = QStringLiteral("Atenção! Campo %1 inválido\r");
    // Lines carry the slaughter date as field 10 here.
    QTest::newRow("too few fields") << QStringList{"1;1;B;N;1;A;4;128,4"}
                                    << "Atenção! Arquivo CSV inválido! Esperado 10, localizado 8 campos.";
    // The rows expect lot 1's date to be today's date.
    QTest::newRow("the lot's date passes") << QStringList{"1;1;B;N;1;A;4;128,4;;" + today} << "";
    // Field refusals start with the field's name and a CR, followed by the specific message.
    QTest::newRow("one day off") << QStringList{"1;1;B;N;1;A;4;128,4;;" + yesterday}
                                 << field.arg("Data Abate") + "Atenção! Data Abate Importada " + yesterday +
                                        " é diferente da Data de Abate do Lote selecioando " + today;
    QTest::newRow("date missing")
        << QStringList{"1;1;B;N;1;A;4;128,4;;"}
        << field.arg("Data Abate") +
               "Atenção! Data de Abate não localizada no arquivo, verifique as configurações de importação";
    QTest::newRow("date unreadable") << QStringList{"1;1;B;N;1;A;4;128,4;;ontem"}
                                     << field.arg("Data Abate") + "'ontem' não é uma data válida";
    // Lot numbers are compared as numbers: "0001" matches lot 1, and "0043" is reported as 43.
    QTest::newRow("lot with leading zeros passes") << QStringList{"1;0001;B;N;1;A;4;128,4;;" + today} << "";
    QTest::newRow("another lot")
        << QStringList{"1;0043;B;N;1;A;4;128,4;;" + today}
        << field.arg("Lote Abate") +
               "Atenção! O número do lote importado 43 é diferente do Lote selecioando 1";
    QTest::newRow("lot missing")
        << QStringList{"1;;B;N;1;A;4;128,4;;" + today}
        << field.arg("Lote Abate") +
               "Atenção! Lote de Abate não localizada no arquivo, verifique as configurações de importação";
    // The species code is reported exactly as read, blanks included.
    QTest::newRow("species without translation, named as read")
        << QStringList{"1;1; Z ;N;1;A;4;128,4;;" + today}
        << field.arg("Gênero") + "Atenção! É necessário Configurar o \"de para\" para o Gênero/Espécie  Z  "
                                 "em Fornecedor Integração ";
    QTest::newRow("destination without translation")
        << QStringList{"1;1;B;Q;1;A;4;128,4;;" + today}
        << field.arg("Destino") +
               "Atenção! É necessário Configurar o \"de para\" para o Destino Q em Fornecedor Integração ";
    // The typification is read as a number, so "01" finds the translation of 1, while "X" fails as
    // a number.
    QTest::newRow("typification read as a number") << QStringList{"1;1;B;N;01;A;4;128,4;;" + today} << "";
    QTest::newRow("typification without translation")
        << QStringList{"1;1;B;N;9;A;4;128,4;;" + today}
        << field.arg("Tipificação") +
               "Atenção! É necessário Configurar o \"de para\" para a Tipificação Carcaça 9 em Fornecedor "
               "Integração ";
    QTest::newRow("typification that is no number")
        << QStringList{"1;1;B;N;X;A;4;128,4;;" + today}
        << field.arg("Tipificação") + "'X' não é um número válido";
    QTest::newRow("quality without translation")
        << QStringList{"1;1;B;N;1;Z;4;128,4;;" + today}
        << field.arg("Qualidade") +
               "Atenção! É necessário Configurar o \"de para\" para a Qualidade Z em Fornecedor Integração ";
    QTest::newRow("age without translation")
        << QStringList{"1;1;B;N;1;A;5;128,4;;" + today}
        << field.arg("Idade") +
               "Atenção! É necessário Configurar o \"de para\" para a Idade 5 em Fornecedor Integração ";
    QTest::newRow("weight that is no number")
        << QStringList{"1;1;B;N;1;A;4;12x;;" + today} << field.arg("Peso 1") + "'12x' não é um número válido";
    QTest::newRow("a third line of a sequence")
        << QStringList{"1;1;B;N;1;A;4;128,4;;" + today, "", "1;1;B;N;1;A;4;127,9;;" + today,
                       "1;1;B;N;1;A;4;126,0;;" + today}
        << "Atenção! A Sequência Abate 1 da linha 4 já foi pesada nas duas bandas (linha 1 e seguinte). "
           "Verifique o arquivo.";
    // A file with only blank lines is refused, since it has no weighing.
    QTest::newRow("no weighing at all") << QStringList{"", " ", "\t"}
                                        << "Atenção! O arquivo não contém nenhuma pesagem: todas as suas "
                                           "linhas estão em branco. Nada foi importado.";
    // 10000 is above every class; pesoMaximoBanda is raised in the test so the weight gets as far
    // as the class check.
    QTest::newRow("no weight class for the weight")
        << QStringList{"1;1;B;N;1;A;4;10000;;" + today}
        << "Classificação Pesagem não cadastrada para a empresa selecionada.";
}

void tst_ImportacaoPesagem::lineAndFieldFailures() {
    QFETCH(QStringList, lines);
    QFETCH(QString, message);
    LayoutImportacao l = layout(1);
    // Imports the date as CSV field 10 and expects 10 fields per line, which gives the "Esperado
    // 10" refusal on the short line.
    for (velko::CampoLayout& c : l.campos)
        if (c.nome == QStringLiteral("Data Abate"))
            c.importar = true, c.posicaoCsv = 10;
    l.quantidadeMaximaCamposCsv = 10;
    l.pesoMaximoBanda = 99999; // halves beyond the weight classes reach the class check
    const Lido lido = ler(l, lote(1), lines);
    QCOMPARE(lido.erro, message);
}

void tst_ImportacaoPesagem::fixedWidthFields() {
    // Company 2: sequence 1-4, lot 5-8, species 9-10, destination 11-12, typification 13,
    // quality 14, age 15, weight 1 16-22, weight 2 23-29; one line per carcass.
    const LayoutImportacao l = layout(2);
    // The longest line the layout needs equals its last column, 29.
    QCOMPARE(l.tamanhoMaximoLinhaBloco, 29);
    // The weight columns hold leading blanks and take either a comma or a point.
    Lido lido = ler(l, lote(5), {"000100010101112  125,5  124.0", "000200010202112  99,90  98,10"});
    QCOMPARE(lido.erro, QString());
    QCOMPARE(resumo(lido.carcacas), (QStringList{"1/2 125.5+124 212", "3/4 99.9+98.1 221"}));
    // A species column of " 9" has no translation and is reported with its blank.
    lido = ler(l, lote(5), {"00010001 901112  125,5  124,0"});
    QCOMPARE(lido.erro,
             QStringLiteral("Atenção! Campo Gênero inválido\rAtenção! É necessário Configurar o \"de "
                            "para\" para o Gênero/Espécie  9 em Fornecedor Integração "));
    // A line cut after weight 1 has 22 columns against the 29 needed.
    lido = ler(l, lote(5), {"000100010101112  125,5"});
    QCOMPARE(lido.erro,
             QStringLiteral("Atenção! Arquivo inválido! Esperado 29, localizado 22 colunas na linha."));
}

void tst_ImportacaoPesagem::halvesClassifiedByTheirWholeWeight() {
    // The lightest class of oxen starts at 150: no half carcass alone is in a class.
    m_db->exec(QStringLiteral("update velko_pec.classificacao_pesagem set peso_inicial = 150 "
                              "where id_classificacao_pesagem = 111"));
    // Each half alone, 80 or 90, is below the new start of 150, but the sum of 170 is in class
    // 111.
    const Lido lido = ler(layout(1), lote(1), {"1;1;B;N;1;A;4;80;", "1;1;B;N;1;A;4;90;"});
    QCOMPARE(lido.erro, QString());
    QCOMPARE(resumo(lido.carcacas), QStringList{"1/2 80+90 111"});
}

void tst_ImportacaoPesagem::classesAsTheWeighingScreenFindsThem_data() {
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("weight");
    QTest::addColumn<QString>("expected");
    // Oxen of company 1: 111 from 0 to 200, 112 from 200.01 to 280, 113 from 280.01 to 9999; 119,
    // inactive, from 0 to 9999; company 2 has classes of its own for the same weights.
    const QString none;
    QTest::newRow("light") << none << "100"
                           << "111";
    QTest::newRow("near the light class's lower end") << none << "0,5"
                                                      << "111";
    QTest::newRow("top of the light class") << none << "200"
                                            << "111";
    // 200,005 falls in the gap between 200 and 200,01, so no class takes it.
    QTest::newRow("between two classes") << none << "200,005" << QString();
    QTest::newRow("bottom of the middle class") << none << "200,01"
                                                << "112";
    QTest::newRow("top of the middle class") << none << "280"
                                             << "112";
    QTest::newRow("heaviest of the heavy class") << none << "9999"
                                                 << "113";
    // The rows with a change each remove the only class that would take the weight, so none is
    // found.
    QTest::newRow("above every class") << none << "9999,01" << QString();
    // The change is run on the database before the reading.
    QTest::newRow("class made inactive")
        << "update velko_pec.classificacao_pesagem set ativo = 0 where id_classificacao_pesagem = 111"
        << "100" << QString();
    QTest::newRow("class without its upper weight")
        << "update velko_pec.classificacao_pesagem set peso_final = null where id_classificacao_pesagem = 112"
        << "250" << QString();
    QTest::newRow("class without its lower weight")
        << "update velko_pec.classificacao_pesagem set peso_inicial = null where id_classificacao_pesagem = "
           "113"
        << "300" << QString();
    QTest::newRow("class moved to another company")
        << "update velko_pec.classificacao_pesagem set codigo_empresa = 2 where id_classificacao_pesagem = "
           "112"
        << "250" << QString();
    QTest::newRow("class moved to another gender")
        << "update velko_pec.classificacao_pesagem set id_especie_gado = 2 where id_classificacao_pesagem = "
           "113"
        << "300" << QString();
}

void tst_ImportacaoPesagem::classesAsTheWeighingScreenFindsThem() {
    QFETCH(QString, change);
    QFETCH(QString, weight);
    QFETCH(QString, expected);
    if (!change.isEmpty())
        m_db->exec(change);
    LayoutImportacao l = layout(1);
    // The raised band maximum lets weights such as 9999,01 get as far as the class lookup.
    l.pesoMaximoBanda = 99999;
    const LoteImportacao lot = lote(1);
    // Carcasses of the same gender before and after, so the classes read for one serve the next.
    const Lido lido =
        ler(l, lot, {"1;1;B;N;1;A;4;" + weight + ";", "2;1;B;N;1;A;4;150;", "3;1;B;N;1;A;4;" + weight + ";"});
    // The weighing screen's own statement answers the same for the weight.
    QString peso = weight;
    // The weight is given to the screen's statement as a double, with its comma turned into a
    // point.
    const velko::db::Variant screen =
        m_db->value(velko::pesagem::classificacaoPesagem().join(QLatin1Char('\n')),
                    TestDatabase::params({{QStringLiteral("ID_ESPECIE_GADO"), 1.0},
                                          {QStringLiteral("PESO"), peso.replace(u',', u'.').toDouble()},
                                          {QStringLiteral("CODIGO_EMPRESA"), lot.empresa}}));
    // The screen's answer must match the expected class, or be null when none is expected.
    QCOMPARE(screen.isNullOrEmpty() ? QString() : velko::db::Variant::formatNumber(screen.toDouble()),
             expected);
    if (expected.isEmpty()) {
        QCOMPARE(lido.erro,
                 QStringLiteral("Classificação Pesagem não cadastrada para a empresa selecionada."));
        return;
    }
    QCOMPARE(lido.erro, QString());
    QCOMPARE(lido.carcacas.size(), std::size_t(3));
    // The first and third carcasses, of the same weight, get the same class.
    QCOMPARE(velko::db::Variant::formatNumber(lido.carcacas[0].id_classificacao_pesagem.toDouble()),
             expected);
    QCOMPARE(velko::db::Variant::formatNumber(lido.carcacas[2].id_classificacao_pesagem.toDouble()),
             expected);
}

// A class inserted after a refused reading is found by the next LeituraPesagem on the same lines.
void tst_ImportacaoPesagem::classAddedBetweenTwoReadings() {
    LayoutImportacao l = layout(1);
    l.pesoMaximoBanda = 99999;
    const QStringList lines{"1;1;B;N;1;A;4;10000;"};
    QCOMPARE(ler(l, lote(1), lines).erro,
             QStringLiteral("Classificação Pesagem não cadastrada para a empresa selecionada."));
    m_db->exec(
        QStringLiteral("insert into velko_pec.classificacao_pesagem (id_classificacao_pesagem, descricao, "
                       "id_especie_gado, peso_inicial, peso_final, ativo, codigo_empresa) "
                       "values (114, 'BOI EXTRA', 1, 9999.01, 20000, 1, 1)"));
    const Lido lido = ler(l, lote(1), lines);
    QCOMPARE(lido.erro, QString());
    QCOMPARE(resumo(lido.carcacas), QStringList{"1/2 10000+0 114"});
}

void tst_ImportacaoPesagem::reclassification_data() {
    QTest::addColumn<bool>("species"); // false: the age rule
    QTest::addColumn<double>("id");    // species or age
    QTest::addColumn<double>("age");
    QTest::addColumn<double>("months");
    QTest::addColumn<bool>("selected");
    QTest::addColumn<double>("result");
    // Age classes end at: 1 12, 2 24, 3 30, 4 36, 5 48 months; the downgrade age is 1.
    QTest::newRow("age: selected, class ends at the months") << false << 2.0 << 0.0 << 24.0 << true << 1.0;
    // With 23 months the class ending at 24 is a month later, so the selected animal keeps age 2.
    QTest::newRow("age: selected, class ends a month later") << false << 2.0 << 0.0 << 23.0 << true << 2.0;
    QTest::newRow("age: not selected") << false << 2.0 << 0.0 << 24.0 << false << 2.0;
    // Female origin 3 (heifer) becomes 2 (cow) above 24 months; male origin 5 becomes 4 above 36.
    QTest::newRow("female: class ends at 30 above 24") << true << 3.0 << 3.0 << 24.0 << false << 2.0;
    // The origin species' class ends at 24, which is not above 24 months, so species 3 stays.
    QTest::newRow("female: class ends at 24, not above") << true << 3.0 << 2.0 << 24.0 << false << 3.0;
    QTest::newRow("male: class ends at 48 above 36") << true << 5.0 << 5.0 << 36.0 << false << 4.0;
    QTest::newRow("male: class ends at 36, not above") << true << 5.0 << 4.0 << 36.0 << false << 5.0;
    QTest::newRow("a species of no rule") << true << 1.0 << 5.0 << 0.0 << false << 1.0;
}

void tst_ImportacaoPesagem::reclassification() {
    QFETCH(bool, species);
    QFETCH(double, id);
    QFETCH(double, age);
    QFETCH(double, months);
    QFETCH(bool, selected);
    QFETCH(double, result);
    LayoutImportacao l = layout(1);
    // Origin species set on the copy of the layout, for the female and the male rule.
    l.especieFemeaOrigem = 3;
    l.especieMachoOrigem = 5;
    LeituraPesagem leitura(m_db->connection(), l, lote(1), QStringLiteral("BALANCA01"));
    // Calls the two rules directly on a reading that processes no line; the species rule gets the
    // months twice and the targets 2 and 4.
    const velko::db::Variant got = species ? leitura.ReclassificaEspecie(id, age, months, months, 2, 4)
                                           : leitura.ReclassificaIdade(id, 1, months, selected);
    QCOMPARE(got.toDouble(), result);
}

void tst_ImportacaoPesagem::selectionAndOriginalValues() {
    // Company 1: selected animals with an age class ending at 24 months or less go to age 1;
    // heifers (3) above 30 months become cows (2), young bulls (5) above 36 become bulls (4).
    LayoutImportacao l = layout(1);
    // Only an exact "X" marks selection, and " X" does not. The ages give the months that decide
    // each reclassification.
    const Lido lido = ler(l, lote(1),
                          {"1;1;N;N;1;A;2;100;X", "2;1;N;N;1;A;2;100; X", "3;1;N;N;1;A;6;100;",
                           "4;1;NO;N;1;A;8;100;", "5;1;N;N;1;A;4;100;"});
    QCOMPARE(lido.erro, QString());
    QCOMPARE(lido.carcacas.size(), 5u);
    const auto c = [&lido](int i) { return lido.carcacas[i]; };
    QCOMPARE(c(0).id_idade.toDouble(), 1.0); // downgraded
    QCOMPARE(c(0).id_idade_original.toDouble(), 2.0);
    QCOMPARE(c(0).selecionado_reclassificacao, QStringLiteral("X"));
    QCOMPARE(c(0).id_especie_gado.toDouble(), 3.0);
    QCOMPARE(c(1).id_idade.toDouble(), 2.0); // " X" is not selected
    QCOMPARE(c(1).selecionado_reclassificacao, QStringLiteral(" "));
    QCOMPARE(c(2).id_especie_gado.toDouble(), 2.0); // heifer of 36 months
    QCOMPARE(c(2).id_especie_gado_original.toDouble(), 3.0);
    QCOMPARE(c(3).id_especie_gado.toDouble(), 4.0); // young bull of 48 months
    QCOMPARE(c(4).id_especie_gado.toDouble(), 3.0); // heifer of 30 months keeps
    // Every carcass gets the default address 1, the lot's tare and the terminal name given to the
    // reading.
    for (const CarcacaImportada& k : lido.carcacas) {
        QCOMPARE(k.id_endereco_almoxarifado.toDouble(), 1.0); // the default address
        QCOMPARE(k.tara, 1.5);
        QCOMPARE(k.nome_terminal, QStringLiteral("BALANCA01"));
    }
}

void tst_ImportacaoPesagem::headCounts_data() {
    QTest::addColumn<int>("lot");
    QTest::addColumn<int>("carcasses");
    QTest::addColumn<bool>("validate");
    QTest::addColumn<QString>("message");
    QTest::newRow("all received") << 1 << 10 << true << "";
    // An excess over what was received is refused even with the check off.
    QTest::newRow("one beyond the received") << 1 << 11 << false
                                             << "Operação não permitida! Quantidade de animais informada(11) "
                                                "ultrapassou a quantidade restante do Lote "
                                                "(10), (Recebidas = 10) - (Pesadas = 0)!";
    // With the check on, fewer carcasses than received is refused, and with it off they pass.
    QTest::newRow("fewer than received, checked")
        << 1 << 9 << true
        << "Operação não permitida! Quantidade de animais Importada(9) é diferente da quantidade "
           "do Lote (10)";
    QTest::newRow("fewer than received, not checked") << 1 << 9 << false << "";
    // Lot 2 received 40 and has 12 weighed, so 28 remain, one fewer than the 29 read.
    QTest::newRow("beyond what remains after the weighed")
        << 2 << 29 << false
        << "Operação não permitida! Quantidade de animais informada(29) ultrapassou a quantidade restante do "
           "Lote "
           "(28), (Recebidas = 40) - (Pesadas = 12)!";
}

void tst_ImportacaoPesagem::headCounts() {
    QFETCH(int, lot);
    QFETCH(int, carcasses);
    QFETCH(bool, validate);
    QFETCH(QString, message);
    LayoutImportacao l = layout(1);
    // The flag governs only the equality check; an excess is refused either way.
    l.validarQuantidadeCabecas = validate;
    QStringList lines;
    // One line per sequence gives one carcass each, with its second half 0.
    for (int i = 1; i <= carcasses; ++i)
        lines << QStringLiteral("%1;%2;B;N;1;A;4;120;").arg(i).arg(lot);
    const Lido lido = ler(l, lote(lot), lines);
    QCOMPARE(lido.erro, message);
    if (message.isEmpty())
        QCOMPARE(int(lido.carcacas.size()), carcasses);
}

void tst_ImportacaoPesagem::layoutWithoutSlaughterSequence() {
    LayoutImportacao l = layout(1);
    // Passes on the stock layout, and throws once the sequence field is no longer imported.
    LeituraPesagem::exigeSequenciaAbate(l);
    for (velko::CampoLayout& c : l.campos)
        if (c.nome == QStringLiteral("Sequência Abate"))
            c.importar = false;
    QVERIFY_THROWS_EXCEPTION(velko::db::AppError, LeituraPesagem::exigeSequenciaAbate(l));
}

void tst_ImportacaoPesagem::manyCodesOfOneTranslation_data() {
    QTest::addColumn<int>("codes");
    for (int codes : {3, 16, 17, 40})
        QTest::newRow(qPrintable(QStringLiteral("%1 quality codes").arg(codes))) << codes;
}

// Each code of a file keeps its own translation however many codes the file brings, read once or
// again on later lines; a code without one is refused each time with its message.
void tst_ImportacaoPesagem::manyCodesOfOneTranslation() {
    QFETCH(int, codes);
    // Codes are "Q" plus two zero-padded digits: Q00, Q01, ...
    const auto code = [](int i) { return QStringLiteral("Q%1").arg(i, 2, 10, QLatin1Char('0')); };
    // room in the lot for a carcass per line
    m_db->exec(QStringLiteral("update velko_pec.lote_abate_curral set quantidade = 100 "
                              "where id_lote_abate = 1 and id_item_recebimento_gado = 1"));
    // Code i translates to quality 1 + i % 3, e.g. Q04 to 2.
    for (int i = 0; i < codes; ++i)
        m_db->exec(
            QStringLiteral("insert into velko_pec.qualidade_carcaca_integra (id_fornecedor_integracao, "
                           "id_qualidade_carcaca_origem, id_qualidade_carcaca) values (1, :C, :Q)"),
            TestDatabase::params({{QStringLiteral("C"), code(i)}, {QStringLiteral("Q"), 1 + i % 3}}));
    QStringList lines;
    QList<double> expected;
    // Each code is read twice, forward and then backward, with sequences numbered on from the line
    // count; 40 codes make 80 carcasses, within the 100 head room.
    for (int round = 0; round < 2; ++round)
        for (int i = 0; i < codes; ++i) {
            const int k = round == 0 ? i : codes - 1 - i;
            lines << QStringLiteral("%1;1;B;N;1;%2;4;128,4;").arg(lines.size() + 1).arg(code(k));
            expected << 1 + k % 3;
        }
    const Lido lido = ler(layout(1), lote(1), lines);
    QCOMPARE(lido.erro, QString());
    QList<double> read;
    for (const CarcacaImportada& c : lido.carcacas)
        read << c.id_qualidade_carcaca.toDouble();
    QCOMPARE(read, expected);

    // The same lines plus one with the untranslated code QX must be refused, and the message must
    // name that code.
    const QString refusal =
        ler(layout(1), lote(1), lines + QStringList{QStringLiteral("99;1;B;N;1;QX;4;128,4;")}).erro;
    QVERIFY2(refusal.contains(QStringLiteral("\"de para\" para a Qualidade QX")), qPrintable(refusal));
}

QTEST_MAIN(tst_ImportacaoPesagem)
#include "tst_ImportacaoPesagem.moc"
