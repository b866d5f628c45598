// The work behind the entry points, run in this program's own copy of the library.
#include "entry/Library.h"

#include "data/U_Datamodule_Library.h"
#include "errors/U_Erro.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/Variant.h"
#include "platform/ui/ExceptionGuard.h"
#include "support/ModalAnswer.h"
#include "support/TestDatabase.h"
#include "weighing/U_CarcacaPesagem.h"

#include <QPlainTextEdit>
#include <QtTest>

using velko::db::Variant;
using velko::test::TestDatabase;

class tst_Library : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();

    void clockTolerance_data();
    void clockTolerance();
    void errorsGoToTheErrorFormAfterSync();
    void serverClockFailurePropagates_data();
    void serverClockFailurePropagates();
    void errorsAfterLibExitStillShow();

private:
    std::unique_ptr<TestDatabase> m_db;
};

void tst_Library::initTestCase() {
    m_db = std::make_unique<TestDatabase>();
    velko::entry::load();
    QVERIFY(velko::entry::loaded());
}

void tst_Library::cleanupTestCase() {
    velko::entry::unload();
    QVERIFY(!velko::entry::loaded());
}

void tst_Library::clockTolerance_data() {
    QTest::addColumn<QDateTime>("server");
    QTest::addColumn<QDateTime>("local");
    QTest::addColumn<bool>("tooFar");
    const QDateTime local = Variant::dateTime(2026, 12, 15, 22, 30);
    QTest::newRow("same time") << local << local << false;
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

void tst_Library::errorsGoToTheErrorFormAfterSync() {
    velko::entry::DBSync(&m_db->connection().engine());
    const QString raw = QStringLiteral("ORA-00942: table or view does not exist");
    const QString translated =
        m_db->value(QStringLiteral("select velko.pkg_erro.mensagem_erro(:m) from dual"),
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
    velko::ui::runGuarded([&raw]() { throw velko::db::DbError(raw); });
    QCOMPARE(shownBy, QStringLiteral("F_Erro"));
    QCOMPARE(shown, translated);
    QCOMPARE(velko::F_Erro->sMensagemTecnica, raw);
}

void tst_Library::serverClockFailurePropagates_data() {
    QTest::addColumn<bool>("modal");
    QTest::newRow("modal") << true;
    QTest::newRow("non-modal") << false;
}

void tst_Library::serverClockFailurePropagates() {
    QFETCH(bool, modal);
    velko::entry::DBSync(&m_db->connection().engine());
    velko::DataModule_Library->Database1->close();
    QVERIFY_THROWS_EXCEPTION(velko::db::DbError, velko::entry::Ex_F_CarcacaPesagem(modal));
    // A modal screen is freed on the way out; a non-modal one stays with the application object.
    QCOMPARE(velko::F_CarcacaPesagem.isNull(), modal);
    if (!modal)
        QVERIFY(!velko::F_CarcacaPesagem->isVisible());
}

void tst_Library::errorsAfterLibExitStillShow() {
    velko::entry::DBSync(&m_db->connection().engine());
    velko::entry::LibExit();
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
