// The capture rule on recorded sequences of readings: one capture per pass, none for a drift, none
// for a bounce that never reached the zero band, both of two passes close together, and nothing
// from before a lost connection.
#include "weighing/scale/RegraCaptura.h"
#include "weighing/scale/SimuladorBalanca.h"

#include <QtTest>

using velko::pesagem::LeituraBalanca;
using velko::pesagem::RegraCaptura;

class tst_RegraCaptura : public QObject {
    Q_OBJECT
private slots:
    void sequences_data();
    void sequences();
    void restartWaitsForZero();
    void simulatedPasses_data();
    void simulatedPasses();
};

namespace {

// "z" zero, "m120" moving at 120 kg, "s131.2" stable at 131.2 kg; a reading every 100 ms, or
// after "+N" ms.
QList<double> play(RegraCaptura& rule, const QString& sequence) {
    QList<double> captured;
    qint64 ms = 0;
    for (const QString& token : sequence.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (token.startsWith(QLatin1Char('+'))) {
            ms += token.mid(1).toLongLong() - 100;
            continue;
        }
        LeituraBalanca l;
        l.estavel = token[0] != QLatin1Char('m');
        l.pesoKg = token == QLatin1String("z") ? 0.0 : token.mid(1).toDouble();
        if (auto c = rule.recebe(l, ms))
            captured << c->pesoKg;
        ms += 100;
    }
    return captured;
}

} // namespace

void tst_RegraCaptura::sequences_data() {
    QTest::addColumn<QString>("sequence");
    QTest::addColumn<QList<double>>("captured");
    QTest::newRow("a pass") << "z z m40 m120 m133 m129 s131.2 s131.2 s131.2 s131.2 s131.2 s131.2 m60 z"
                            << QList<double>{131.2};
    QTest::newRow("held long: still one capture")
        << "z m90 s131.2 s131.2 s131.2 s131.2 s131.2 s131.2 s131.2 s131.2 s131.2 s131.2 s131.2 z"
        << QList<double>{131.2};
    QTest::newRow("stable but too short") << "z m90 s131.2 s131.2 s131.2 s131.2 m60 z" << QList<double>{};
    QTest::newRow("three readings but not 500 ms")
        << "z m90 s131.2 +50 s131.2 +50 s131.2 +50 s131.2 z" << QList<double>{};
    QTest::newRow("a drift is never captured")
        << "z m90 s130.0 s130.4 s130.8 s131.2 s131.6 s132.0 s132.4 s132.8 s133.2 z" << QList<double>{};
    QTest::newRow("a drift that settles is captured once settled")
        << "z m90 s130.0 s130.6 s131.2 s131.2 s131.3 s131.2 s131.2 s131.2 z" << QList<double>{131.2};
    QTest::newRow("moving readings break the run")
        << "z m90 s131.2 s131.2 s131.2 m131.2 s131.2 s131.2 s131.2 m60 z" << QList<double>{};
    QTest::newRow("below the minimum") << "z m10 s15 s15 s15 s15 s15 s15 s15 z" << QList<double>{};
    QTest::newRow("a bounce above the zero band is the same pass")
        << "z m90 s131.2 s131.2 s131.2 s131.2 s131.2 s131.2 m40 m8 m50 s131.0 s131.0 s131.0 s131.0 s131.0 "
           "s131.0 z"
        << QList<double>{131.2};
    QTest::newRow("two passes close together") << "z m90 s131.2 s131.2 s131.2 s131.2 s131.2 s131.2 m40 z m80 "
                                                  "s129.8 s129.8 s129.8 s129.8 s129.8 s129.8 z"
                                               << QList<double>{131.2, 129.8};
    QTest::newRow("a carcass already on the scale at start")
        << "s131.2 s131.2 s131.2 s131.2 s131.2 s131.2 s131.2 z m80 s129.8 s129.8 s129.8 s129.8 s129.8 s129.8 "
           "z"
        << QList<double>{129.8};
}

void tst_RegraCaptura::sequences() {
    QFETCH(QString, sequence);
    QFETCH(QList<double>, captured);
    RegraCaptura rule;
    QCOMPARE(play(rule, sequence), captured);
}

// After a lost connection the run so far is forgotten and the scale must show zero again.
void tst_RegraCaptura::restartWaitsForZero() {
    RegraCaptura rule;
    QCOMPARE(play(rule, "z m90 s131.2 s131.2 s131.2"), QList<double>{});
    rule.reinicia();
    QVERIFY(!rule.armada());
    QCOMPARE(play(rule, "s131.2 s131.2 s131.2 s131.2 s131.2 s131.2 s131.2"), QList<double>{});
    QCOMPARE(play(rule, "z m90 s129.8 s129.8 s129.8 s129.8 s129.8 s129.8"), QList<double>{129.8});
}

void tst_RegraCaptura::simulatedPasses_data() {
    QTest::addColumn<double>("noise");
    QTest::addColumn<int>("garbage");
    QTest::newRow("clean") << 0.0 << 0;
    QTest::newRow("noise within the tolerance") << 0.2 << 0;
    QTest::newRow("noise and garbage") << 0.2 << 5;
}

// A hundred passes of the simulator at 20 readings a second: each captured once, in order, at its
// weight (within the noise).
void tst_RegraCaptura::simulatedPasses() {
    QFETCH(double, noise);
    QFETCH(int, garbage);
    velko::pesagem::SimuladorBalanca::Opcoes o;
    o.passes = 100;
    o.ruidoKg = noise;
    o.lixoCada = garbage;
    velko::pesagem::SimuladorBalanca sim(o);
    RegraCaptura rule;
    QList<double> captured;
    qint64 ms = 0;
    while (!sim.terminou()) {
        const auto r = sim.proxima();
        ms += 50;
        if (r.lixo)
            continue;
        if (auto c = rule.recebe({r.kg, r.estavel, false, {}}, ms))
            captured << c->pesoKg;
    }
    const QList<double>& passes = sim.pesosDosPasses();
    QCOMPARE(captured.size(), passes.size());
    for (int i = 0; i < passes.size(); ++i)
        QVERIFY2(qAbs(captured[i] - passes[i]) <= noise + 1e-9,
                 qPrintable(QStringLiteral("pass %1: %2 for %3").arg(i).arg(captured[i]).arg(passes[i])));
}

QTEST_GUILESS_MAIN(tst_RegraCaptura)
#include "tst_RegraCaptura.moc"
