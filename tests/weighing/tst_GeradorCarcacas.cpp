/*
 * Runs GeradorCarcacas against fresh test databases on SQLite and Postgres, checking how gera
 * numbers a series of heads in a lot and what it leaves behind when it refuses or fails. gera
 * returns Gerada, LoteEsgotado or LoteEncerrado, or throws DbError or AppError; geradas and
 * primeiroNumero report on the last series. Two threads, each with a connection of its own,
 * generate into the same lot at once, and the rows are then read through a separate connection.
 * Other tests cover a lot closed beforehand, a server error partway through a series, and
 * half-carcass numbers past 2^31 and up to the exact-integer limit. After each failure the tests
 * also check that no transaction is left open and that the lot's start time is unchanged.
 */
#include "platform/db/core/DbError.h"
#include "platform/db/dataset/Connection.h"
#include "support/ScratchDatabase.h"
#include "support/TestDatabase.h"
#include "weighing/GeradorCarcacas.h"
#include "weighing/InteiroExato.h"

#include <QtTest>

#include <latch>
#include <set>
#include <thread>

using velko::GeradorCarcacas;
using velko::SerieCarcacas;
using velko::test::TestDatabase;

namespace {

// A series of the demo plant's lot 1 (10 animals received, no carcasses): oxen, normal
// destination, first quality, no address.
SerieCarcacas serieDoLote1(int quantidade) {
    // Each head of a series gets two half-carcass numbers, one after the other; the series runs
    // from 8:00 to 9:00 today.
    SerieCarcacas s;
    s.lote = 1;
    s.quantidade = quantidade;
    s.especie = 1;
    s.classificacao = 111;
    s.destinoA = 1;
    s.tipificacao = 1;
    s.qualidade = 1;
    s.tara = 1.5;
    s.terminal = QStringLiteral("ESTACAO");
    s.inicio = QDateTime(QDate::currentDate(), QTime(8, 0));
    s.fim = QDateTime(QDate::currentDate(), QTime(9, 0));
    return s;
}

} // namespace

// Series written by several stations into one lot: each on a connection of its own, all at once.
class tst_GeradorCarcacas : public QObject {
    Q_OBJECT
private slots:
    void twoStationsAtOnce_data();
    void twoStationsAtOnce();
    void closedLotGetsNothing_data();
    void closedLotGetsNothing();
    void serverFailureLeavesNothing_data();
    void serverFailureLeavesNothing();
    void numbersPast2To31_data();
    void numbersPast2To31();
};

void tst_GeradorCarcacas::twoStationsAtOnce_data() {
    QTest::addColumn<int>("engine");
    // alreadyWeighed heads are generated before the two stations start, expected is the lot's
    // carcass count at the end, and refused is how many of the two series must come back as
    // LoteEsgotado.
    QTest::addColumn<int>("alreadyWeighed");
    QTest::addColumn<int>("expected");
    QTest::addColumn<int>("refused");
    for (auto kind : {velko::db::EngineKind::Sqlite, velko::db::EngineKind::Postgres}) {
        const QString engine = velko::test::engineName(kind);
        QTest::newRow(qPrintable(engine + QStringLiteral(": room for both")))
            << static_cast<int>(kind) << 0 << 10 << 0;
        // Lot 1 has 10 animals: with 3 already weighed one series of 5 fits (8), and the second
        // would make 13, so it is refused whole.
        QTest::newRow(qPrintable(engine + QStringLiteral(": room for seven heads")))
            << static_cast<int>(kind) << 3 << 8 << 1;
    }
}

// Two stations generating five heads each into one lot at the same time never share a
// half-carcass number, and never pass the lot's head count together: where only one series fits,
// the other is refused whole.
void tst_GeradorCarcacas::twoStationsAtOnce() {
    VELKO_FETCH_ENGINE(kind);
    QFETCH(int, alreadyWeighed);
    QFETCH(int, expected);
    QFETCH(int, refused);
    TestDatabase db(kind);
    if (alreadyWeighed > 0) {
        // The earlier series runs on its own connection, which closes at the end of the block
        // before the threads start.
        velko::db::Connection station(QStringLiteral("Estacao"));
        station.open(db.url());
        GeradorCarcacas gerador(station);
        QCOMPARE(gerador.gera(serieDoLote1(alreadyWeighed)), GeradorCarcacas::Resultado::Gerada);
    }

    // Both threads open their connections first and then call gera together, so the two series
    // overlap as much as possible.
    std::latch start(2);
    // Each thread writes only its own slot, and the slots are read only after both joins.
    GeradorCarcacas::Resultado results[2];
    QString errors[2];
    // Exceptions are caught inside the thread, since one escaping a std::thread ends the process;
    // their messages are then compared with an empty string.
    auto station = [&](int i) {
        try {
            velko::db::Connection connection(QStringLiteral("Estacao%1").arg(i));
            connection.open(db.url());
            GeradorCarcacas gerador(connection);
            start.arrive_and_wait();
            results[i] = gerador.gera(serieDoLote1(5));
        } catch (const velko::db::DbError& e) {
            errors[i] = e.message();
        } catch (const std::exception& e) {
            errors[i] = QString::fromUtf8(e.what());
        }
    };
    std::thread first(station, 0);
    std::thread second(station, 1);
    first.join();
    second.join();
    QCOMPARE(errors[0], QString());
    QCOMPARE(errors[1], QString());
    int refusedSeries = 0;
    for (auto r : results)
        if (r == GeradorCarcacas::Resultado::LoteEsgotado)
            ++refusedSeries;
        else
            QCOMPARE(r, GeradorCarcacas::Resultado::Gerada);
    QCOMPARE(refusedSeries, refused);

    // A separate connection sees only what the stations committed.
    velko::db::Connection reader;
    reader.open(db.url());
    auto rows = reader.execute(QStringLiteral("SELECT CARCACA1, CARCACA2 FROM VELKO_PEC.CARCACA_PESAGEM "
                                              "WHERE ID_LOTE_ABATE = 1 ORDER BY CARCACA1"));
    std::set<int> numbers;
    int carcasses = 0;
    while (rows->next()) {
        const int a = rows->value(0).toInt();
        const int b = rows->value(1).toInt();
        QCOMPARE(b, a + 1);
        // insert reports false for a number already in the set, so a half number given twice fails
        // here and names the number.
        QVERIFY2(numbers.insert(a).second && numbers.insert(b).second, qPrintable(QString::number(a)));
        ++carcasses;
    }
    QCOMPARE(carcasses, expected);
    // Numbered one after the other from 1, with no gap and no number twice.
    QCOMPARE(*numbers.begin(), 1);
    QCOMPARE(*numbers.rbegin(), 2 * expected);
}

void tst_GeradorCarcacas::closedLotGetsNothing_data() {
    QTest::addColumn<int>("engine");
    VELKO_ENGINE_ROWS("closed lot");
}

// A lot closed meanwhile by another station gets no carcass and keeps its times.
void tst_GeradorCarcacas::closedLotGetsNothing() {
    VELKO_FETCH_ENGINE(kind);
    TestDatabase db(kind);
    // Closes lot 1 before any series is generated.
    db.exec(QStringLiteral(
        "UPDATE VELKO_PEC.LOTE_ABATE SET DATA_ENCERRAMENTO = SYSDATE WHERE ID_LOTE_ABATE = 1"));
    const velko::db::Variant before =
        db.value(QStringLiteral("SELECT DATA_INICIO FROM VELKO_PEC.LOTE_ABATE WHERE ID_LOTE_ABATE = 1"));
    GeradorCarcacas gerador(db.connection());
    QCOMPARE(gerador.gera(serieDoLote1(2)), GeradorCarcacas::Resultado::LoteEncerrado);
    QCOMPARE(gerador.geradas(), 0);
    QCOMPARE(
        db.value(QStringLiteral("SELECT COUNT(*) FROM VELKO_PEC.CARCACA_PESAGEM WHERE ID_LOTE_ABATE = 1"))
            .toInt(),
        0);
    // Only whether the start time is null is compared, so a start time written by the refused
    // series would show up here.
    QVERIFY(db.value(QStringLiteral("SELECT DATA_INICIO FROM VELKO_PEC.LOTE_ABATE WHERE ID_LOTE_ABATE = 1"))
                .isNull() == before.isNull());
    QVERIFY(!db.connection().inTransaction());
}

void tst_GeradorCarcacas::serverFailureLeavesNothing_data() {
    QTest::addColumn<int>("engine");
    VELKO_ENGINE_ROWS("second head refused by the server");
}

// The server refuses the second head of a series (its id is taken): the error reaches the caller
// and nothing of the series stays, not even the lot's times.
void tst_GeradorCarcacas::serverFailureLeavesNothing() {
    VELKO_FETCH_ENGINE(kind);
    TestDatabase db(kind);
    // Fetching NEXTVAL uses up one value, so the series' first head should get next + 1 and its
    // second next + 2, the id this row takes first.
    const double next =
        db.value(QStringLiteral("SELECT VELKO_PEC.SQ_CARCACA_PESAGEM.NEXTVAL FROM DUAL")).toDouble();
    db.exec(QStringLiteral(
                "INSERT INTO VELKO_PEC.CARCACA_PESAGEM (ID_CARCACA_PESAGEM, ID_LOTE_ABATE, ID_ESPECIE_GADO, "
                "CARCACA1, CARCACA2, PESO1, PESO2, ID_CLASSIFICACAO_PESAGEM, ID_QUALIDADE_CARCACA, "
                "ID_TIPIFICACAO_GADO, ID_TIPIFICACAO_CARCACA, ORIGEM) "
                "VALUES (:ID, 2, 1, 101, 102, 120, 121, 111, 1, 1, 1, 'M')"),
            TestDatabase::params({{QStringLiteral("ID"), velko::db::Variant(next + 2)}}));
    GeradorCarcacas gerador(db.connection());
    bool refused = false;
    try {
        gerador.gera(serieDoLote1(3));
    } catch (const velko::db::DbError&) {
        refused = true;
    }
    QVERIFY(refused);
    // The failed series is rolled back and no transaction is left open on the connection.
    QVERIFY(!db.connection().inTransaction());
    QCOMPARE(
        db.value(QStringLiteral("SELECT COUNT(*) FROM VELKO_PEC.CARCACA_PESAGEM WHERE ID_LOTE_ABATE = 1"))
            .toInt(),
        0);
    QVERIFY(db.value(QStringLiteral("SELECT DATA_INICIO FROM VELKO_PEC.LOTE_ABATE WHERE ID_LOTE_ABATE = 1"))
                .isNull());
}

void tst_GeradorCarcacas::numbersPast2To31_data() {
    QTest::addColumn<int>("engine");
    QTest::addColumn<qint64>("highest"); // the lot's highest half-carcass number before the series
    QTest::addColumn<qint64>("first");   // half A of the series' first carcass; 0: refused
    // Each series of two heads takes four numbers, so the rows place the last of them exactly at
    // top or one past it.
    const qint64 top = velko::kMaiorInteiroExato;
    for (auto kind : {velko::db::EngineKind::Sqlite, velko::db::EngineKind::Postgres}) {
        const QString engine = velko::test::engineName(kind) + QStringLiteral(": ");
        const auto row = [&](const char* name, qint64 highest, qint64 first) {
            QTest::newRow(qPrintable(engine + QLatin1String(name)))
                << static_cast<int>(kind) << highest << first;
        };
        // The previous highest is the largest 32-bit int, so the series has to start at 2^31.
        row("2^31 - 1", 2147483647, 2147483648);
        row("3,000,000,000", 3000000000, 3000000001);
        // highest top - 4 gives top - 3 through top, the last series that fits; highest top - 3
        // would need top + 1.
        row("two heads up to 2^53", top - 4, top - 3);
        row("past 2^53", top - 3, 0);
        // A number already stored past the limit makes any further series be refused.
        row("a stored number past 2^53", top + 2, 0);
    }
}

// A series of two heads goes on after the lot's highest number in 64 bits (3,000,000,000 gives
// 3000000001, never a wrapped int); where the numbers would pass 2^53 the series is refused with a
// message and nothing is written, not even the lot's times.
void tst_GeradorCarcacas::numbersPast2To31() {
    VELKO_FETCH_ENGINE(kind);
    QFETCH(qint64, highest);
    QFETCH(qint64, first);
    TestDatabase db(kind);
    // The seeded row holds highest - 1 and highest as its two halves, with a fixed id that the
    // reader later leaves out.
    db.exec(QStringLiteral("INSERT INTO VELKO_PEC.CARCACA_PESAGEM (ID_CARCACA_PESAGEM, ID_LOTE_ABATE, "
                           "ID_ESPECIE_GADO, CARCACA1, CARCACA2, PESO1, PESO2, ID_CLASSIFICACAO_PESAGEM, "
                           "ID_QUALIDADE_CARCACA, ID_TIPIFICACAO_GADO, ID_TIPIFICACAO_CARCACA, ORIGEM) "
                           "VALUES (900001, 1, 1, %1, %2, 120, 121, 111, 1, 1, 1, 'M')")
                .arg(highest - 1)
                .arg(highest));
    GeradorCarcacas gerador(db.connection());
    QString refusal;
    try {
        // A refusal throws before QCOMPARE runs, and the catch below keeps its message for the
        // checks that follow.
        QCOMPARE(gerador.gera(serieDoLote1(2)), GeradorCarcacas::Resultado::Gerada);
    } catch (const velko::db::AppError& e) {
        refusal = e.message();
    }
    QVERIFY(!db.connection().inTransaction());
    velko::db::Connection reader;
    reader.open(db.url());
    auto rows = reader.execute(QStringLiteral("SELECT CARCACA1, CARCACA2 FROM VELKO_PEC.CARCACA_PESAGEM "
                                              "WHERE ID_LOTE_ABATE = 1 AND ID_CARCACA_PESAGEM <> 900001 "
                                              "ORDER BY CARCACA1"));
    QList<qint64> numbers;
    while (rows->next())
        numbers << static_cast<qint64>(rows->value(0).toDouble())
                << static_cast<qint64>(rows->value(1).toDouble());
    if (first == 0) {
        // The refusal names 9007199254740992 and ends by saying nothing was saved.
        QVERIFY2(refusal.contains(QStringLiteral("9007199254740992")), qPrintable(refusal));
        QVERIFY2(refusal.endsWith(QStringLiteral("Nada foi gravado.")), qPrintable(refusal));
        QCOMPARE(numbers, QList<qint64>());
        QVERIFY(
            db.value(QStringLiteral("SELECT DATA_INICIO FROM VELKO_PEC.LOTE_ABATE WHERE ID_LOTE_ABATE = 1"))
                .isNull());
        return;
    }
    QCOMPARE(refusal, QString());
    // For example, highest 3000000000 gives 3000000001 through 3000000004, half A then half B of
    // each head.
    QCOMPARE(numbers, (QList<qint64>{first, first + 1, first + 2, first + 3}));
    // primeiroNumero is half A of the series' first carcass.
    QCOMPARE(gerador.primeiroNumero(), first);
}

QTEST_GUILESS_MAIN(tst_GeradorCarcacas)
#include "tst_GeradorCarcacas.moc"
