/*
 * Tests for storing imported carcasses (GravaCarcacasImportadas) and the copy of the imported file
 * (GravaArquivoImportado). Every test runs once per engine row, on a TestDatabase that init
 * creates and cleanup releases. A typical test first reads lines through ler, which feeds them to
 * a LeituraPesagem and calls conclui, then stores the result and inspects the tables with the
 * count helper and the shared count queries. Failures are forced with injectFailure, a trigger
 * that aborts matching statements, to show that nothing partial is left and no transaction stays
 * open. A second Connection on its own thread stores the same lot at the same time to check that
 * only one import is kept.
 */
#include "platform/db/core/DbError.h"
#include "platform/db/dataset/Connection.h"
#include "platform/db/dataset/Query.h"
#include "support/ScratchDatabase.h"
#include "support/TestDatabase.h"
#include "weighing/PesagemStatements.h"
#include "weighing/import/GravacaoPesagem.h"

#include <QtTest>

#include <thread>

using velko::CarcacaImportada;
using velko::LayoutImportacao;
using velko::LeituraPesagem;
using velko::LoteImportacao;
using velko::db::EngineKind;
using velko::test::TestDatabase;

// Storing the carcasses read from a weighing file, and the copy of the file, on the demo plant:
// lot 1 (10 animals received, no carcass), lot 3 (imported, with its stored file copy).
class tst_GravacaoPesagem : public QObject {
    Q_OBJECT
private slots:
    // The engine rows make each test run once per database engine.
    void initTestCase_data() { VELKO_ENGINE_GLOBAL_ROWS(); }
    void init();
    // init makes a new TestDatabase for each test, and here it is released.
    void cleanup() { m_db.reset(); }

    void storesCarcassesRecordsAndMark();
    void withoutAddressBothBandsStayEmpty();
    void failureStoresNothing_data();
    void failureStoresNothing();
    void lotChangedSinceTheReading_data();
    void lotChangedSinceTheReading();
    void twoStationsImportOneLot();
    void lotClosedSinceTheReading();
    void fileCopyText_data();
    void fileCopyText();
    void importAgainAfterUndoReplacesTheCopy();
    void copyThatCannotBeWrittenKeepsTheEarlier();

private:
    LoteImportacao lote(double id);
    std::vector<CarcacaImportada> ler(double lot, const QStringList& lines,
                                      velko::db::Connection* c = nullptr,
                                      const velko::db::Variant& address = 1.0);
    // Makes the server refuse the statements on table that meet the condition (on NEW).
    void injectFailure(const QString& table, const char* event, const QString& condition);
    int count(const QString& sql, double lot);
    QStringList lines(int carcasses, double lot);
    TestDatabase& db() { return *m_db; }
    std::unique_ptr<TestDatabase> m_db;
};

void tst_GravacaoPesagem::init() {
    VELKO_FETCH_GLOBAL_ENGINE(kind);
    m_db = std::make_unique<TestDatabase>(kind);
}

// Builds the lot as the storing expects it: the date is read from lote_abate, while the number
// (equal to the id), company 1 and tare 1.5 are fixed; that 1.5 shows up in the stored tara
// column.
LoteImportacao tst_GravacaoPesagem::lote(double id) {
    LoteImportacao l;
    l.id = id;
    l.data = db().value(QStringLiteral("select data from velko_pec.lote_abate where id_lote_abate = :L"),
                        TestDatabase::params({{QStringLiteral("L"), id}}))
                 .toDateTime();
    l.numero = id;
    l.empresa = 1;
    l.tara = 1.5;
    return l;
}

// Two lines per carcass, both with sequence i and the lot, weighing 120+i and 119+i; n carcasses
// give 2n lines.
QStringList tst_GravacaoPesagem::lines(int carcasses, double lot) {
    QStringList out;
    for (int i = 1; i <= carcasses; ++i)
        out << QStringLiteral("%1;%2;B;N;1;A;4;%3;").arg(i).arg(lot).arg(120 + i)
            << QStringLiteral("%1;%2;B;N;1;A;4;%3;").arg(i).arg(lot).arg(119 + i);
    return out;
}

// Reads the lines through the given connection, or the test's own when none is given, so a second
// station can do its own reading.
std::vector<CarcacaImportada> tst_GravacaoPesagem::ler(double lot, const QStringList& text,
                                                       velko::db::Connection* c,
                                                       const velko::db::Variant& address) {
    velko::db::Connection& connection = c ? *c : db().connection();
    auto layout = LayoutImportacao::le(connection, 1);
    // The head-count check is turned off so that the lots can be read with fewer animals than were
    // received.
    layout->validarQuantidadeCabecas = false;
    layout->enderecoPadrao = address;
    LeituraPesagem leitura(connection, *layout, lote(lot), QStringLiteral("BALANCA01"));
    for (int i = 0; i < text.size(); ++i)
        leitura.processaLinha(text.at(i), i + 1);
    // conclui runs after the last line and before carcacas is taken.
    leitura.conclui();
    return leitura.carcacas();
}

// Creates a trigger named FALHA_INJETADA that aborts every statement of the given event on the
// table whose row meets the condition. Because the trigger name is fixed, a test can inject only
// one failure.
void tst_GravacaoPesagem::injectFailure(const QString& table, const char* event, const QString& condition) {
    if (db().kind() == EngineKind::Sqlite) {
        QString name = table.toUpper();
        // On SQLite the schema-qualified name becomes one upper-case name with "__" in place of
        // the dot, e.g. VELKO_PEC.CARCACA_PESAGEM becomes VELKO_PEC__CARCACA_PESAGEM.
        name.replace(QLatin1Char('.'), QLatin1String("__"));
        db().connection().engine().executeScript(
            QStringLiteral("CREATE TRIGGER FALHA_INJETADA BEFORE %1 ON %2 WHEN %3 "
                           "BEGIN SELECT RAISE(ABORT, 'falha injetada'); END")
                .arg(QLatin1String(event), name, condition));
    } else {
        // On the other engine a plpgsql function raises the exception, and a row-level trigger
        // calls it under the condition given in WHEN; the table name is lower-cased.
        db().connection().engine().executeScript(
            QStringLiteral("CREATE FUNCTION velko_pec.falha_injetada() RETURNS trigger LANGUAGE plpgsql AS "
                           "$$ BEGIN RAISE EXCEPTION 'falha injetada'; END $$; "
                           "CREATE TRIGGER falha_injetada BEFORE %1 ON %2 FOR EACH ROW WHEN (%3) "
                           "EXECUTE FUNCTION velko_pec.falha_injetada()")
                .arg(QLatin1String(event), table.toLower(), condition));
    }
}

// Binds the lot to :L and returns the single value as an int; it is also used for min, max and
// nextval queries.
int tst_GravacaoPesagem::count(const QString& sql, double lot) {
    return db().value(sql, TestDatabase::params({{QStringLiteral("L"), lot}})).toInt();
}

// Carcasses of the lot.
const QString kCarcacas =
    QStringLiteral("select count(*) from velko_pec.carcaca_pesagem where id_lote_abate = :L");
// Import records whose carcass belongs to the lot.
const QString kRegistros = QStringLiteral("select count(*) from velko_pec.carcaca_pesagem_importacao i, "
                                          "velko_pec.carcaca_pesagem c where c.id_carcaca_pesagem = "
                                          "i.id_carcaca_pesagem and c.id_lote_abate = :L");
// The lot's pesagens_importadas mark, with null read as 0.
const QString kMarca =
    QStringLiteral("select nvl(pesagens_importadas,0) from velko_pec.lote_abate where id_lote_abate = :L");

// Six lines make three carcasses, one per sequence, with half numbers 1/2, 3/4 and 5/6.
void tst_GravacaoPesagem::storesCarcassesRecordsAndMark() {
    // The heifer (3) of 36 months (age 4) becomes a cow (2); the selected ox of 24 months gets age 1.
    auto carcacas = ler(1, {"1;1;N;N;1;A;6;110;", "1;1;N;N;1;A;6;111;", "2;1;B;E;2;B;2;130;X",
                            "2;1;B;E;2;B;2;131;X", "3;1;B;N;1;C;4;150;", "3;1;B;N;1;C;4;151;"});
    QList<int> progress;
    velko::GravaCarcacasImportadas(db().connection(), lote(1), carcacas,
                                   [&progress](int n) { progress << n; });
    // The progress callback is called once per stored carcass with the running count.
    QCOMPARE(progress, (QList<int>{1, 2, 3}));
    QCOMPARE(count(kCarcacas, 1), 3);
    QCOMPARE(count(kRegistros, 1), 3);
    QCOMPARE(count(kMarca, 1), 1);
    velko::db::Query rows(&db().connection());
    rows.setSql(QStringLiteral(
        "select c.carcaca1, c.carcaca2, c.peso1, c.peso2, c.id_especie_gado, c.id_idade, "
        "c.id_qualidade_carcaca, "
        "c.id_qualidade_carcaca_b, c.id_tipificacao_gado, c.id_tipificacao_gado_b, c.id_tipificacao_carcaca, "
        "c.id_endereco_almoxarifado, c.id_endereco_almoxarifado_b, c.origem, c.modificado, c.tara, "
        "c.nome_terminal, c.id_ocorrencia_abate, c.id_classificacao_pesagem, i.sequencia_abate, "
        "i.id_especie, "
        "i.id_idade idade_lida, i.selecionado, i.data_abate "
        "from velko_pec.carcaca_pesagem c, velko_pec.carcaca_pesagem_importacao i "
        "where i.id_carcaca_pesagem = c.id_carcaca_pesagem and c.id_lote_abate = 1 "
        "order by c.id_carcaca_pesagem"));
    rows.open();
    QStringList got;
    for (rows.first(); !rows.eof(); rows.next()) {
        QStringList row;
        for (int i = 0; i < rows.fieldCount(); ++i)
            row << (rows.field(i).isNull() ? QStringLiteral("-") : rows.field(i).asString());
        got << row.join(QLatin1Char(' '));
    }
    const QString day = lote(1).data.toString(QStringLiteral("dd/MM/yyyy"));
    // The columns in select order, with "-" for null. The carcass row holds the reclassified
    // values, while the import record keeps the values that were read: species 2 against 3 read in
    // the first row, and age 1 against 2 read in the second row, which is selected ("X").
    QCOMPARE(got, (QStringList{
                      "1 2 110 111 2 4 1 1 1 1 1 1 1 M 0 1.5 BALANCA01 - 122 1 3 4 - " + day,
                      "3 4 130 131 1 1 2 2 2 2 2 1 1 M 0 1.5 BALANCA01 - 112 2 1 2 X " + day,
                      "5 6 150 151 1 3 3 3 1 1 1 1 1 M 0 1.5 BALANCA01 - 113 3 1 3 - " + day,
                  }));
    // The server made the slaughter record of every carcass.
    QCOMPARE(
        count(QStringLiteral("select count(*) from velko_pec.registro_abate where id_lote_abate = :L"), 1),
        3);
    // The keys are the sequences' next values, in the file's order, and the sequences go on after them.
    for (const auto& [table, sequence] :
         {std::pair{QStringLiteral("carcaca_pesagem c"), QStringLiteral("sq_carcaca_pesagem")},
          std::pair{QStringLiteral("carcaca_pesagem_importacao c"),
                    QStringLiteral("sq_carcaca_pesagem_importacao")}}) {
        // The key column depends on which table the alias "c" stands for.
        const QString key = table.startsWith(QLatin1String("carcaca_pesagem_importacao"))
                                ? QStringLiteral("c.id_carcaca_pesagem_importacao")
                                : QStringLiteral("c.id_carcaca_pesagem");
        const QString ofLot = QStringLiteral(" from velko_pec.%1 where c.id_carcaca_pesagem in (select "
                                             "id_carcaca_pesagem from velko_pec.carcaca_pesagem where "
                                             "id_lote_abate = :L)")
                                  .arg(table);
        // With three rows, consecutive keys give max = min + 2, and the sequence's next value is
        // min + 3 because nothing else drew from it.
        const int lowest = count(QStringLiteral("select min(") + key + QLatin1Char(')') + ofLot, 1);
        QCOMPARE(count(QStringLiteral("select max(") + key + QLatin1Char(')') + ofLot, 1), lowest + 2);
        QCOMPARE(count(QStringLiteral("select velko_pec.%1.nextval from dual").arg(sequence), 1), lowest + 3);
    }
    // Every import record's key minus its carcass's key must equal the difference of the minima,
    // so the two runs of keys pair up in the same order; all three rows must pass.
    QCOMPARE(count(QStringLiteral(
                       "select count(*) from velko_pec.carcaca_pesagem c, "
                       "velko_pec.carcaca_pesagem_importacao i where i.id_carcaca_pesagem = "
                       "c.id_carcaca_pesagem and c.id_lote_abate = :L and "
                       "i.id_carcaca_pesagem_importacao - c.id_carcaca_pesagem = "
                       "(select min(i2.id_carcaca_pesagem_importacao) - min(c2.id_carcaca_pesagem) "
                       "from velko_pec.carcaca_pesagem c2, velko_pec.carcaca_pesagem_importacao i2 "
                       "where i2.id_carcaca_pesagem = c2.id_carcaca_pesagem and c2.id_lote_abate = :L)"),
                   1),
             3);
}

// A null default address leaves both address bands null on each of the two carcasses.
void tst_GravacaoPesagem::withoutAddressBothBandsStayEmpty() {
    auto carcacas = ler(1, lines(2, 1), nullptr, velko::db::Variant::null());
    velko::GravaCarcacasImportadas(db().connection(), lote(1), carcacas);
    QCOMPARE(
        count(QStringLiteral("select count(*) from velko_pec.carcaca_pesagem where id_lote_abate = :L "
                             "and id_endereco_almoxarifado is null and id_endereco_almoxarifado_b is null"),
              1),
        2);
}

void tst_GravacaoPesagem::failureStoresNothing_data() {
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("event");
    QTest::addColumn<QString>("condition");
    // Five carcasses have first halves 1, 3, 5, 7 and 9, so these conditions hit the first, the
    // middle and the last carcass row; the other rows hit the third import record and the mark
    // update.
    QTest::newRow("first carcass row") << "VELKO_PEC.CARCACA_PESAGEM"
                                       << "INSERT"
                                       << "NEW.CARCACA1 = 1";
    QTest::newRow("middle carcass row") << "VELKO_PEC.CARCACA_PESAGEM"
                                        << "INSERT"
                                        << "NEW.CARCACA1 = 5";
    QTest::newRow("last carcass row") << "VELKO_PEC.CARCACA_PESAGEM"
                                      << "INSERT"
                                      << "NEW.CARCACA1 = 9";
    QTest::newRow("an import record") << "VELKO_PEC.CARCACA_PESAGEM_IMPORTACAO"
                                      << "INSERT"
                                      << "NEW.SEQUENCIA_ABATE = 3";
    QTest::newRow("the lot mark") << "VELKO_PEC.LOTE_ABATE"
                                  << "UPDATE"
                                  << "NEW.PESAGENS_IMPORTADAS = 1";
}

void tst_GravacaoPesagem::failureStoresNothing() {
    QFETCH(QString, table);
    QFETCH(QString, event);
    QFETCH(QString, condition);
    auto carcacas = ler(1, lines(5, 1));
    // Import records are counted over all lots (the query has no :L), before and after the
    // failure.
    const int records = count(QStringLiteral("select count(*) from velko_pec.carcaca_pesagem_importacao"), 0);
    injectFailure(table, qPrintable(event), condition);
    // After the failure no transaction may stay open, and no row from any step may remain,
    // including the slaughter records that the server makes.
    QVERIFY_THROWS_EXCEPTION(velko::db::DbError,
                             velko::GravaCarcacasImportadas(db().connection(), lote(1), carcacas));
    QVERIFY(!db().connection().inTransaction());
    QCOMPARE(count(kCarcacas, 1), 0);
    QCOMPARE(
        count(QStringLiteral("select count(*) from velko_pec.registro_abate where id_lote_abate = :L"), 1),
        0);
    QCOMPARE(count(QStringLiteral("select count(*) from velko_pec.carcaca_pesagem_importacao"), 0), records);
    QCOMPARE(count(kMarca, 1), 0);
}

void tst_GravacaoPesagem::lotChangedSinceTheReading_data() {
    QTest::addColumn<int>("read");        // carcasses in the file
    QTest::addColumn<int>("meanwhile");   // carcasses another station stored since
    QTest::addColumn<QString>("message"); // empty: stored
    QTest::addColumn<QString>("numbers"); // the half-carcass numbers stored by the import
    // The stored carcass took halves 1 and 2, so the two imported carcasses go on with 3, 4, 5 and
    // 6.
    QTest::newRow("numbers go on after a carcass stored meanwhile") << 2 << 1 << ""
                                                                    << "3 4 5 6";
    // Ten were read while the lot was empty, but one stored in the meantime leaves 9, so the
    // storing refuses and keeps nothing.
    QTest::newRow("no animal left for all of them")
        << 10 << 1
        << "Operação não permitida! Quantidade de animais informada(10) ultrapassou a quantidade restante do "
           "Lote "
           "(9), (Recebidas = 10) - (Pesadas = 1)!\nNada foi importado."
        << "";
}

void tst_GravacaoPesagem::lotChangedSinceTheReading() {
    QFETCH(int, read);
    QFETCH(int, meanwhile);
    QFETCH(QString, message);
    QFETCH(QString, numbers);
    auto carcacas = ler(1, lines(read, 1));
    // Direct inserts with keys 900+i and halves 2i-1 and 2i stand for another station's carcasses;
    // the check below tells the import's rows apart by a key below 900.
    for (int i = 1; i <= meanwhile; ++i)
        db().exec(
            QStringLiteral("insert into velko_pec.carcaca_pesagem (id_carcaca_pesagem, id_lote_abate, "
                           "id_especie_gado, carcaca1, carcaca2, peso1, peso2, id_classificacao_pesagem, "
                           "id_qualidade_carcaca, id_tipificacao_gado, id_tipificacao_carcaca, origem, "
                           "modificado) values (900 + :I, 1, 1, 2 * :I - 1, 2 * :I, 0, 0, 111, 1, 1, 1, "
                           "'M', 0)"),
            TestDatabase::params({{QStringLiteral("I"), i}}));
    QString raised;
    try {
        velko::GravaCarcacasImportadas(db().connection(), lote(1), carcacas);
    } catch (const velko::db::AppError& e) {
        raised = e.message();
    }
    QCOMPARE(raised, message);
    velko::db::Query stored(&db().connection());
    stored.setSql(
        QStringLiteral("select carcaca1, carcaca2 from velko_pec.carcaca_pesagem where id_lote_abate = 1 "
                       "and id_carcaca_pesagem < 900 order by carcaca1"));
    stored.open();
    QStringList got;
    for (stored.first(); !stored.eof(); stored.next())
        got << stored.field(0).asString() << stored.field(1).asString();
    QCOMPARE(got.join(QLatin1Char(' ')), numbers);
    // The lot is marked only when the import was stored.
    QCOMPARE(count(kMarca, 1), message.isEmpty() ? 1 : 0);
}

void tst_GravacaoPesagem::twoStationsImportOneLot() {
    // Both stations read the file while the lot is empty, so both pass the head counts; then
    // both store at once.
    velko::db::Connection other;
    // A second connection on the same database stands for the other station.
    other.open(db().url());
    auto mine = ler(1, lines(10, 1));
    auto theirs = ler(1, lines(10, 1), &other);
    const LoteImportacao lot = lote(1);
    QString theirMessage;
    // The other station stores on a thread while this one stores at the same time on the main
    // thread.
    std::thread station([&]() {
        try {
            velko::GravaCarcacasImportadas(other, lot, theirs);
        } catch (const velko::db::AppError& e) {
            theirMessage = e.message();
        }
    });
    QString myMessage;
    try {
        velko::GravaCarcacasImportadas(db().connection(), lot, mine);
    } catch (const velko::db::AppError& e) {
        myMessage = e.message();
    }
    station.join();
    // Exactly one of the two must be refused; the message shows both texts if not.
    QVERIFY2(myMessage.isEmpty() != theirMessage.isEmpty(), qPrintable(myMessage + " | " + theirMessage));
    // One of the messages is empty, so the sum is the refused station's message.
    QCOMPARE(myMessage + theirMessage,
             QStringLiteral("Atenção! As pesagens do lote 1 já foram importadas (10 "
                            "carcaças gravadas), possivelmente por outra estação. Nada "
                            "foi importado."));
    // Only one set of ten carcasses is kept, with halves numbered up to 20.
    QCOMPARE(count(kCarcacas, 1), 10);
    QCOMPARE(count(kRegistros, 1), 10);
    QCOMPARE(
        count(QStringLiteral("select max(carcaca2) from velko_pec.carcaca_pesagem where id_lote_abate = :L"),
              1),
        20);
}

void tst_GravacaoPesagem::fileCopyText_data() {
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("stored");
    // Each line, the last included, is ended by CR LF; blank and blank-only lines are kept as they
    // are, and accented text comes back unchanged.
    QTest::newRow("lines each ended by CR LF") << QStringList{"a", "b"} << "a\r\nb\r\n";
    QTest::newRow("blank lines kept") << QStringList{"a", "", "  ", "b"} << "a\r\n\r\n  \r\nb\r\n";
    QTest::newRow("accents") << QStringList{"Gênero;Peso"} << "Gênero;Peso\r\n";
}

void tst_GravacaoPesagem::fileCopyText() {
    QFETCH(QStringList, lines);
    QFETCH(QString, stored);
    velko::GravaArquivoImportado(db().connection(), 1, lines);
    QCOMPARE(
        db().value(QStringLiteral("select arquivo from velko_pec.lote_abate_arquivo where id_lote_abate = 1"))
            .toString(),
        stored);
}

// Undoes lot 3's import with the undo statement, imports six carcasses again, and expects exactly
// one file copy for the lot, holding the new text.
void tst_GravacaoPesagem::importAgainAfterUndoReplacesTheCopy() {
    velko::db::Query undo(&db().connection());
    // The undo statement takes the lot as a float parameter named id_lote_abate.
    undo.setSql(velko::pesagem::desfazImportacao());
    undo.paramByName(QStringLiteral("id_lote_abate")).setAsFloat(3);
    undo.execSql();
    const QStringList text = lines(6, 3);
    auto carcacas = ler(3, text);
    velko::GravaCarcacasImportadas(db().connection(), lote(3), carcacas);
    // The copy is stored after the carcasses, as the screen would do.
    velko::GravaArquivoImportado(db().connection(), 3, text);
    QCOMPARE(
        count(QStringLiteral("select count(*) from velko_pec.lote_abate_arquivo where id_lote_abate = :L"),
              3),
        1);
    QCOMPARE(
        db().value(QStringLiteral("select arquivo from velko_pec.lote_abate_arquivo where id_lote_abate = 3"))
            .toString(),
        text.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
    QCOMPARE(count(kCarcacas, 3), 6);
}

void tst_GravacaoPesagem::copyThatCannotBeWrittenKeepsTheEarlier() {
    // Lot 3 starts with a copy, and a failed write must leave that text in place.
    const QString earlier =
        db().value(QStringLiteral("select arquivo from velko_pec.lote_abate_arquivo where id_lote_abate = 3"))
            .toString();
    QVERIFY(!earlier.isEmpty());
    // Only inserts for lot 3 into the copy table are made to fail.
    injectFailure(QStringLiteral("VELKO_PEC.LOTE_ABATE_ARQUIVO"), "INSERT",
                  QStringLiteral("NEW.ID_LOTE_ABATE = 3"));
    QVERIFY_THROWS_EXCEPTION(velko::db::DbError,
                             velko::GravaArquivoImportado(db().connection(), 3, QStringList{"novo"}));
    QCOMPARE(
        db().value(QStringLiteral("select arquivo from velko_pec.lote_abate_arquivo where id_lote_abate = 3"))
            .toString(),
        earlier);
}

// Closed at another station after the file was read and checked: the storing refuses it under the
// lot's lock, naming the closing, and stores nothing.
void tst_GravacaoPesagem::lotClosedSinceTheReading() {
    // The lot is closed after the reading, so only the storing can see the closing.
    auto carcacas = ler(1, lines(2, 1));
    db().exec(QStringLiteral("update velko_pec.lote_abate set data_encerramento = sysdate, "
                             "usuario_encerramento = 'OUTRA' where id_lote_abate = 1"));
    QString raised;
    try {
        velko::GravaCarcacasImportadas(db().connection(), lote(1), carcacas);
    } catch (const velko::db::AppError& e) {
        raised = e.message();
    }
    // The start and end of the message are fixed, and the closing time is in between.
    QVERIFY2(raised.startsWith(QStringLiteral("O lote 1 foi encerrado em ")), qPrintable(raised));
    QVERIFY2(raised.endsWith(QStringLiteral(" por OUTRA em outra estação.")), qPrintable(raised));
    QCOMPARE(count(kCarcacas, 1), 0);
    QCOMPARE(count(kMarca, 1), 0);
    // The refusal leaves no transaction open.
    QVERIFY(!db().connection().inTransaction());
}

// QTEST_MAIN creates the application object that the tests run under.
QTEST_MAIN(tst_GravacaoPesagem)
#include "tst_GravacaoPesagem.moc"
