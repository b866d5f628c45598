/*
 * Checks `velko::codigos::confere` on a fresh database per test, made in `init` for the current
 * global engine row and dropped in `cleanup`. It takes a list of `Codigo` values (catalogue,
 * value, field label, required flag) and returns an optional refusal. The refusal holds the index
 * of the refused code and its message. `oneCode` sends one code at a time, and
 * `firstRefusalInOrder` checks which code wins when several would be refused.
 */
#include "support/ScratchDatabase.h"
#include "support/TestDatabase.h"
#include "weighing/CodigosCarcaca.h"

#include <QtTest>

using velko::codigos::Catalogo;
using velko::codigos::Codigo;

// Declared so `Catalogo` can be a QTest column type and be read back with `QFETCH`.
Q_DECLARE_METATYPE(Catalogo)

// The codes a carcass may be stored with, on the demo plant's catalogues: species 1 to 6,
// destinations 1 to 6, carcass typifications and qualities 1 to 3, weight classes 111 and up.
class tst_CodigosCarcaca : public QObject {
    Q_OBJECT
private slots:
    // One global row per engine, so every test runs once on each.
    void initTestCase_data() { VELKO_ENGINE_GLOBAL_ROWS(); }
    void init();
    void cleanup() { m_db.reset(); }

    void oneCode_data();
    void oneCode();
    void firstRefusalInOrder();

private:
    std::unique_ptr<velko::test::TestDatabase> m_db;
};

void tst_CodigosCarcaca::init() {
    VELKO_FETCH_GLOBAL_ENGINE(kind);
    m_db = std::make_unique<velko::test::TestDatabase>(kind);
}

void tst_CodigosCarcaca::oneCode_data() {
    QTest::addColumn<Catalogo>("catalogo");
    QTest::addColumn<double>("valor");
    QTest::addColumn<bool>("obrigatorio");
    QTest::addColumn<QString>("message"); // empty: may be stored
    // Used where a required code has the value 0, as the species and destination rows show.
    const QString missing = QStringLiteral("É necessário informar o campo \"Campo\".");
    // The `%1` is filled with the value as text: `"99"`, `"7"`, `"-1"`, `"4"`, `"5"`.
    const QString unknown = QStringLiteral("O código %1 informado no campo \"Campo\" não está cadastrado.");
    QTest::newRow("species") << Catalogo::Especie << 1.0 << true << QString();
    QTest::newRow("species 0") << Catalogo::Especie << 0.0 << true << missing;
    QTest::newRow("unknown species") << Catalogo::Especie << 99.0 << true << unknown.arg("99");
    QTest::newRow("destination") << Catalogo::Destino << 6.0 << true << QString();
    QTest::newRow("unknown destination") << Catalogo::Destino << 7.0 << true << unknown.arg("7");
    // A negative value is reported as an unknown code, not as a missing one.
    QTest::newRow("negative destination") << Catalogo::Destino << -1.0 << true << unknown.arg("-1");
    QTest::newRow("carcass typification") << Catalogo::TipificacaoCarcaca << 3.0 << true << QString();
    QTest::newRow("unknown carcass typification")
        << Catalogo::TipificacaoCarcaca << 4.0 << true << unknown.arg("4");
    QTest::newRow("quality") << Catalogo::Qualidade << 2.0 << true << QString();
    QTest::newRow("unknown quality") << Catalogo::Qualidade << 7.0 << true << unknown.arg("7");
    // With the required flag off, 0 passes as not given.
    QTest::newRow("occurrence not given") << Catalogo::Ocorrencia << 0.0 << false << QString();
    // The required flag only spares the value 0: an occurrence that is not required but
    // unregistered is still refused.
    QTest::newRow("unknown occurrence") << Catalogo::Ocorrencia << 99.0 << false << unknown.arg("99");
    QTest::newRow("weight class") << Catalogo::ClassificacaoPesagem << 111.0 << true << QString();
    QTest::newRow("unknown weight class")
        << Catalogo::ClassificacaoPesagem << 5.0 << true << unknown.arg("5");
}

void tst_CodigosCarcaca::oneCode() {
    QFETCH(Catalogo, catalogo);
    QFETCH(double, valor);
    QFETCH(bool, obrigatorio);
    QFETCH(QString, message);
    const auto recusa = velko::codigos::confere(
        m_db->connection(), {Codigo{catalogo, valor, QStringLiteral("Campo"), obrigatorio}});
    // A refusal must come back exactly when the row expects a message.
    QCOMPARE(recusa.has_value(), !message.isEmpty());
    if (recusa) {
        // The list holds one code, so the refused one is at index 0.
        QCOMPARE(recusa->indice, std::size_t(0));
        QCOMPARE(recusa->mensagem, message);
    }
}

// Codes are looked at in the order given; the refusal says which one and names its field.
void tst_CodigosCarcaca::firstRefusalInOrder() {
    // Index 1 is an occurrence of 0 that is not required, so it passes. Index 2 is a destination
    // of 0 given without the flag, and it is refused as missing. The quality 9 at index 3 would
    // also be refused, but only the first refusal is returned, with the label as given.
    const auto recusa = velko::codigos::confere(
        m_db->connection(), {Codigo{Catalogo::Especie, 1, QStringLiteral("Espécie")},
                             Codigo{Catalogo::Ocorrencia, 0, QStringLiteral("Ocorrência"), false},
                             Codigo{Catalogo::Destino, 0, QStringLiteral("Tipificação")},
                             Codigo{Catalogo::Qualidade, 9, QStringLiteral("Qualidade")}});
    QVERIFY(recusa);
    QCOMPARE(recusa->indice, std::size_t(2));
    QCOMPARE(recusa->mensagem, QStringLiteral("É necessário informar o campo \"Tipificação\"."));
    // An empty list has nothing to refuse.
    QVERIFY(!velko::codigos::confere(m_db->connection(), {}));
}

QTEST_GUILESS_MAIN(tst_CodigosCarcaca)
#include "tst_CodigosCarcaca.moc"
