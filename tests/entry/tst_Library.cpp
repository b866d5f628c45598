// The work behind the entry points, run in this program's own copy of the library.
#include "entry/Library.h"

#include "data/U_Datamodule_Library.h"
#include "errors/U_Erro.h"
#include "platform/db/core/DbError.h"
#include "platform/db/core/Variant.h"
#include "platform/db/dataset/Connection.h"
#include "platform/ui/ExceptionGuard.h"
#include "support/ModalAnswer.h"
#include "support/ScratchDatabase.h"
#include "support/TestDatabase.h"
#include "weighing/U_CarcacaPesagem.h"

#include <QPlainTextEdit>
#include <QtTest>

#include <map>

using velko::db::EngineKind;
using velko::db::Variant;
using velko::test::TestDatabase;

// Calls the velko::entry functions linked into this test directly, instead of through dlsym, so
// library globals such as F_Erro can be inspected.
class tst_Library : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void cleanupTestCase();

    void clockTolerance_data();
    void clockTolerance();
    void errorsGoToTheErrorFormAfterSync_data();
    void errorsGoToTheErrorFormAfterSync();
    void serverClockFailurePropagates_data();
    void serverClockFailurePropagates();
    void errorsAfterLibExitStillShow_data();
    void errorsAfterLibExitStillShow();

private:
    // The demo database on the engine, made once and kept for the tests after.
    TestDatabase& database(EngineKind kind);

    // One database per engine. operator[] inserts a null entry that database() fills on first use,
    // and the databases live until cleanupTestCase.
    std::map<EngineKind, std::unique_ptr<TestDatabase>> m_databases;
};

void tst_Library::initTestCase() {
    velko::entry::load();
    QVERIFY(velko::entry::loaded());
}

void tst_Library::cleanup() {
    // After LibExit the library takes no DBSync: load it afresh for the tests after.
    if (!velko::DataModule_Library) {
        velko::entry::unload();
        velko::entry::load();
        QVERIFY(velko::entry::loaded());
    }
}

void tst_Library::cleanupTestCase() {
    velko::entry::unload();
    QVERIFY(!velko::entry::loaded());
    // Cleared after unload, so the library no longer points at an engine while the databases are
    // destroyed.
    m_databases.clear();
}

TestDatabase& tst_Library::database(EngineKind kind) {
    auto& db = m_databases[kind];
    if (!db)
        db = std::make_unique<TestDatabase>(kind);
    return *db;
}

void tst_Library::clockTolerance_data() {
    QTest::addColumn<QDateTime>("server");
    QTest::addColumn<QDateTime>("local");
    QTest::addColumn<bool>("tooFar");
    // 22:30 sits close to midnight, so "3 h and 1 s ahead" lands at 01:30:01 on the next day,
    // which checks that the comparison crosses the date.
    const QDateTime local = Variant::dateTime(2026, 12, 15, 22, 30);
    QTest::newRow("same time") << local << local << false;
    // The limit is inclusive: exactly three hours apart either way does not count as too far,
    // while one second more does.
    QTest::newRow("exactly 3 h ahead") << local.addSecs(3 * 3600) << local << false;
    QTest::newRow("exactly 3 h behind") << local.addSecs(-3 * 3600) << local << false;
    QTest::newRow("3 h and 1 s ahead, next day") << local.addSecs(3 * 3600 + 1) << local << true;
    QTest::newRow("3 h and 1 s behind") << local.addSecs(-3 * 3600 - 1) << local << true;
    QTest::newRow("2 h 59 min ahead") << local.addSecs(2 * 3600 + 59 * 60) << local << false;
    QTest::newRow("a day apart") << local.addDays(-1) << local << true;
}

void tst_Library::clockTolerance() {
    QFETCH(QDateTime, server);
    QFETCH(QDateTime, local);
    QFETCH(bool, tooFar);
    QCOMPARE(velko::entry::relogioDivergente(server, local), tooFar);
}

void tst_Library::errorsGoToTheErrorFormAfterSync_data() {
    QTest::addColumn<int>("engine");
    VELKO_ENGINE_ROWS(QStringLiteral("server error"));
}

void tst_Library::errorsGoToTheErrorFormAfterSync() {
    VELKO_FETCH_ENGINE(kind);
    TestDatabase& db = database(kind);
    // DBSync comes first so the error form has a connection to translate messages through.
    velko::entry::DBSync(&db.connection().engine());
    const QString raw = QStringLiteral("ORA-00942: table or view does not exist");
    const QString translated = db.value(QStringLiteral("select velko.pkg_erro.mensagem_erro(:m) from dual"),
                                        TestDatabase::params({{QStringLiteral("m"), raw}}))
                                   .toString();
    QString shownBy;
    QString shown;
    velko::test::whenModal([&](QWidget* window) {
        shownBy = window->objectName();
        if (auto* memo = window->findChild<QPlainTextEdit*>(QStringLiteral("Memo1")))
            shown = memo->toPlainText();
        window->close();
    });
    // runGuarded catches the DbError and is expected to show F_Erro modally, with the translated
    // text in Memo1 and the raw text kept in sMensagemTecnica.
    velko::ui::runGuarded([&raw]() { throw velko::db::DbError(raw); });
    // This check stops the next comparison from passing on two empty strings.
    QVERIFY(!translated.isEmpty());
    QCOMPARE(shownBy, QStringLiteral("F_Erro"));
    QCOMPARE(shown, translated);
    QCOMPARE(velko::F_Erro->sMensagemTecnica, raw);
}

void tst_Library::serverClockFailurePropagates_data() {
    QTest::addColumn<int>("engine");
    QTest::addColumn<bool>("modal");
    VELKO_ENGINE_ROWS(QStringLiteral("modal")) << true;
    VELKO_ENGINE_ROWS(QStringLiteral("non-modal")) << false;
}

void tst_Library::serverClockFailurePropagates() {
    VELKO_FETCH_ENGINE(kind);
    QFETCH(bool, modal);
    velko::entry::DBSync(&database(kind).connection().engine());
    // With Database1 closed, the server-clock query fails, and the DbError must leave
    // Ex_F_CarcacaPesagem instead of being swallowed.
    velko::DataModule_Library->Database1->close();
    QVERIFY_THROWS_EXCEPTION(velko::db::DbError, velko::entry::Ex_F_CarcacaPesagem(modal));
    // A modal screen is freed on the way out; a non-modal one stays with the application object.
    QCOMPARE(velko::F_CarcacaPesagem.isNull(), modal);
    if (!modal)
        QVERIFY(!velko::F_CarcacaPesagem->isVisible());
}

void tst_Library::errorsAfterLibExitStillShow_data() {
    QTest::addColumn<int>("engine");
    VELKO_ENGINE_ROWS(QStringLiteral("after LibExit"));
}

void tst_Library::errorsAfterLibExitStillShow() {
    VELKO_FETCH_ENGINE(kind);
    velko::entry::DBSync(&database(kind).connection().engine());
    velko::entry::LibExit();
    // With the error form and data module gone, runGuarded must fall back to a plain message box
    // titled "Erro" showing the raw text. answerMessageBox presses OK on it and records what it
    // showed into seen.
    QVERIFY(!velko::F_Erro);
    QVERIFY(!velko::DataModule_Library);
    velko::test::SeenBox seen;
    velko::test::answerMessageBox(QMessageBox::Ok, &seen);
    velko::ui::runGuarded([]() { throw velko::db::DbError(QStringLiteral("ORA-03113: end-of-file")); });
    QVERIFY(seen.shown);
    QCOMPARE(seen.title, QStringLiteral("Erro"));
    QCOMPARE(seen.text, QStringLiteral("ORA-03113: end-of-file"));
}

QTEST_MAIN(tst_Library)
#include "tst_Library.moc"
