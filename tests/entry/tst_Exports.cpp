// The module as a host sees it: loaded with dlopen, driven through its three entry points.
#include "entry/VelkoModule.h"
#include "support/ModalAnswer.h"
#include "support/ScratchDatabase.h"
#include "support/TestDatabase.h"

#include <QAbstractButton>
#include <QApplication>
#include <QProcess>
#include <QScopeGuard>
#include <QtTest>

#include <dlfcn.h>

using velko::test::TestDatabase;

namespace {

const QString kModulePath = QStringLiteral(VELKO_MODULE_PATH);

// Returns the first top-level widget with that object name, or nullptr when none has it.
QWidget* topLevel(const QString& name) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == name)
            return w;
    return nullptr;
}

// Keeps only names starting with "F_", so message boxes and other windows are ignored. Sorting
// makes comparisons independent of creation order. Duplicates stay in the list, which lets a later
// test count the screens with one name.
QStringList topLevelNames() {
    QStringList names;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName().startsWith(QLatin1String("F_")))
            names << w->objectName();
    names.sort();
    return names;
}

// Searches only the direct children of the application object, so this returns null once the
// module has deleted its data module.
QObject* dataModule() {
    return qApp->findChild<QObject*>(QStringLiteral("DataModule_Library"), Qt::FindDirectChildrenOnly);
}

// What opened while the weighing screen was asked for.
struct Opened {
    // Filled by the modal handler: name and title for any window, text only when the window is a
    // QMessageBox.
    QString name;
    QString title;
    QString text;
};

} // namespace

// QtTest runs the private slots in declaration order, and state carries from one to the next: the
// module is loaded once in initTestCase, synced by the middle tests, then released by LibExit and
// dlclose at the end. Moving a slot changes what the slots after it see.
class tst_Exports : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();

    void exportsOnlyTheEntryPoints();
    void loadCreatesTheGlobalObjects();
    void handOver_data();
    void handOver();
    void secondSyncFindsNoRowsLeft();
    void languageSwitchesTheScreens();
    void modalScreenAndTheClock_data();
    void modalScreenAndTheClock();
    void nonModalScreenSkipsTheClock();
    void libExitFreesTheGlobalObjects();
    void unloadFreesTheRest();

private:
    void writeHandOver(TestDatabase& db, const QStringList& rows);
    void sync(const QStringList& rows = {});
    void sync(TestDatabase& db, const QStringList& rows);

    // SQLite database shared by all tests; handOver points the module at other engines for one row
    // and then back here.
    std::unique_ptr<TestDatabase> m_db;
    void* m_module = nullptr;
    // Resolved by name in initTestCase and called without null checks afterwards; they must not be
    // used after unloadFreesTheRest.
    velko::module::DBSyncFunction m_dbSync = nullptr;
    velko::module::ExFCarcacaPesagemFunction m_exFCarcacaPesagem = nullptr;
    velko::module::LibExitFunction m_libExit = nullptr;
};

void tst_Exports::initTestCase() {
    m_db = std::make_unique<TestDatabase>();
    // RTLD_NOW resolves every symbol at load time, so a missing dependency fails here with a
    // readable dlerror() instead of later inside a test. RTLD_LOCAL keeps the module's symbols out
    // of the global namespace, so the three entry points are reached only through dlsym on this
    // handle.
    m_module = dlopen(QFile::encodeName(kModulePath).constData(), RTLD_NOW | RTLD_LOCAL);
    QVERIFY2(m_module, dlerror());
    m_dbSync = reinterpret_cast<velko::module::DBSyncFunction>(dlsym(m_module, "DBSync"));
    m_exFCarcacaPesagem =
        reinterpret_cast<velko::module::ExFCarcacaPesagemFunction>(dlsym(m_module, "Ex_F_CarcacaPesagem"));
    m_libExit = reinterpret_cast<velko::module::LibExitFunction>(dlsym(m_module, "LibExit"));
    // A null pointer here means an export is missing, and every later call through these pointers
    // would crash.
    QVERIFY(m_dbSync && m_exFCarcacaPesagem && m_libExit);
}

// Each row must hold three '|'-separated fields. For example, "*BDE*LANGUAGE|3|1" inserts NAME
// "*BDE*LANGUAGE", C_VALUE "3" and N_VALUE 1.0.
void tst_Exports::writeHandOver(TestDatabase& db, const QStringList& rows) {
    for (const QString& row : rows) {
        const QStringList parts = row.split(QLatin1Char('|'));
        db.exec(
            QStringLiteral("insert into velko.velko_session (NAME, C_VALUE, N_VALUE) values (:n, :c, :v)"),
            TestDatabase::params({{QStringLiteral("n"), parts[0]},
                                  {QStringLiteral("c"), parts[1]},
                                  {QStringLiteral("v"), parts[2].toDouble()}}));
    }
}

void tst_Exports::sync(const QStringList& rows) {
    sync(*m_db, rows);
}

void tst_Exports::sync(TestDatabase& db, const QStringList& rows) {
    writeHandOver(db, rows);
    // The module reads the handed-over rows during this call, so the rows must be written before
    // it.
    m_dbSync(nullptr, &db.connection().engine(), nullptr);
}

void tst_Exports::exportsOnlyTheEntryPoints() {
    QProcess nm;
    // nm -D --defined-only lists the dynamic symbols the library defines, one "address type name"
    // line each.
    nm.start(QStringLiteral("nm"), {QStringLiteral("-D"), QStringLiteral("--defined-only"), kModulePath});
    QVERIFY(nm.waitForFinished());
    QCOMPARE(nm.exitCode(), 0);
    QStringList symbols;
    for (const QString& line : QString::fromLocal8Bit(nm.readAllStandardOutput()).split(QLatin1Char('\n'))) {
        const QStringList columns = line.simplified().split(QLatin1Char(' '));
        // Only three-column lines are symbol lines; blank or header lines fall out here.
        if (columns.size() == 3)
            symbols << columns[2];
    }
    symbols.sort();
    // An exact comparison, so any extra exported symbol fails as well as a missing one.
    QCOMPARE(symbols, QStringList({"DBSync", "Ex_F_CarcacaPesagem", "LibExit"}));
}

void tst_Exports::loadCreatesTheGlobalObjects() {
    // Runs before any DBSync: dlopen alone must create these five hidden forms and an empty
    // parameter list.
    QCOMPARE(topLevelNames(), QStringList({"F_Erro", "F_PesquisaGlobal", "F_PesquisaGlobal2",
                                           "F_PesquisaGlobal5", "F_PesquisaGlobal5Report"}));
    for (const QString& name : topLevelNames())
        QVERIFY2(!topLevel(name)->isVisible(), qPrintable(name));
    QObject* dm = dataModule();
    QVERIFY(dm);
    QVERIFY(dm->findChild<QObject*>(QStringLiteral("Database1")));
    QVERIFY(dm->property("databaseParams").toStringList().isEmpty());
}

void tst_Exports::handOver_data() {
    QTest::addColumn<int>("engine");
    // Rows are NAME|C_VALUE|N_VALUE. The expected params are "NAME without the *BDE*
    // prefix=C_VALUE" in ascending N_VALUE order. In "ordered by N_VALUE" the N values 10, 20 and
    // 30 give LANGUAGE=2, USER NAME=operador, LANGUAGE=3, and the language expected is 2, the one
    // with the lowest N_VALUE. No rows, or a non-numeric value, gives language 1.
    QTest::addColumn<QStringList>("rows"); // NAME|C_VALUE|N_VALUE
    QTest::addColumn<QStringList>("params");
    QTest::addColumn<int>("language");
    VELKO_ENGINE_ROWS(QStringLiteral("no rows")) << QStringList() << QStringList() << 1;
    VELKO_ENGINE_ROWS(QStringLiteral("parameters of the host"))
        << QStringList{"*BDE*LANGUAGE|3|1", "*BDE*DEFAULT COMPANY|2|2", "*BDE*SERVER NAME|banco|3"}
        << QStringList{"LANGUAGE=3", "DEFAULT COMPANY=2", "SERVER NAME=banco"} << 3;
    VELKO_ENGINE_ROWS(QStringLiteral("ordered by N_VALUE"))
        << QStringList{"*BDE*USER NAME|operador|20", "*BDE*LANGUAGE|2|10", "*BDE*LANGUAGE|3|30"}
        << QStringList{"LANGUAGE=2", "USER NAME=operador", "LANGUAGE=3"} << 2;
    VELKO_ENGINE_ROWS(QStringLiteral("language not a number"))
        << QStringList{"*BDE*LANGUAGE|abc|1"} << QStringList{"LANGUAGE=abc"} << 1;
    VELKO_ENGINE_ROWS(QStringLiteral("rows of others stay"))
        << QStringList{"OUTRO SISTEMA|x|1", "*BDE*LANGUAGE|2|2"} << QStringList{"LANGUAGE=2"} << 2;
}

void tst_Exports::handOver() {
    VELKO_FETCH_ENGINE(kind);
    QFETCH(QStringList, rows);
    QFETCH(QStringList, params);
    QFETCH(int, language);
    std::unique_ptr<TestDatabase> other;
    // Non-SQLite engines get a fresh database holding only the schema.
    if (kind != velko::db::EngineKind::Sqlite)
        other = std::make_unique<TestDatabase>(kind, TestDatabase::Content::Schema);
    TestDatabase& db = other ? *other : *m_db;
    // The module must not keep a handle that goes with this row.
    const auto back = qScopeGuard([this, &other]() {
        if (other)
            m_dbSync(nullptr, &m_db->connection().engine(), nullptr);
    });
    // The session table is shared by every row of this test, so rows left over from the previous
    // row are cleared first.
    db.exec(QStringLiteral("delete from velko.velko_session"));
    sync(db, rows);
    QCOMPARE(dataModule()->property("databaseParams").toStringList(), params);
    QCOMPARE(dataModule()->property("activeLanguage").toInt(), language);
    // Every *BDE* row must be consumed by the sync.
    QCOMPARE(
        db.value(QStringLiteral("select count(*) from velko.velko_session where name like '*BDE*%'")).toInt(),
        0);
    // The negative lookahead keeps rows that do not start with "*BDE*"; in "rows of others stay"
    // that gives 1, and that row must still be in the table.
    const int others = rows.filter(QRegularExpression(QStringLiteral("^(?!\\*BDE\\*)"))).size();
    QCOMPARE(db.value(QStringLiteral("select count(*) from velko.velko_session")).toInt(), others);
}

void tst_Exports::secondSyncFindsNoRowsLeft() {
    sync({QStringLiteral("*BDE*LANGUAGE|3|1")});
    QCOMPARE(dataModule()->property("activeLanguage").toInt(), 3);
    // The first sync consumed its row, so this sync sees an empty table, and the parameters and
    // language fall back to their defaults.
    sync();
    QCOMPARE(dataModule()->property("databaseParams").toStringList(), QStringList());
    QCOMPARE(dataModule()->property("activeLanguage").toInt(), 1);
}

void tst_Exports::languageSwitchesTheScreens() {
    sync({QStringLiteral("*BDE*LANGUAGE|2|1")});
    // false asks for the non-modal screen, so the call returns with the screen shown.
    m_exFCarcacaPesagem(nullptr, false);
    QWidget* screen = topLevel(QStringLiteral("F_CarcacaPesagem"));
    QVERIFY(screen && screen->isVisible());
    auto* exit = screen->findChild<QAbstractButton*>(QStringLiteral("B_Sair"));
    QCOMPARE(exit->text(), QStringLiteral("&Salir"));
    sync({QStringLiteral("*BDE*LANGUAGE|1|1")});
    // Flushing the posted LanguageChange events makes the already open screen retranslate in
    // place, without being reopened.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    QCOMPARE(exit->text(), QStringLiteral("&Sair"));
    screen->close();
}

void tst_Exports::modalScreenAndTheClock_data() {
    QTest::addColumn<int>("serverAhead"); // seconds
    QTest::addColumn<bool>("opens");
    // These rows sit just inside and just outside three hours, in both directions; the exact
    // boundary is checked in tst_Library.
    QTest::newRow("server 2 h 59 min ahead") << (2 * 3600 + 59 * 60) << true;
    QTest::newRow("server 2 h 59 min behind") << -(2 * 3600 + 59 * 60) << true;
    QTest::newRow("server 3 h 01 min behind") << -(3 * 3600 + 60) << false;
    QTest::newRow("server 3 h 01 min ahead") << (3 * 3600 + 60) << false;
}

void tst_Exports::modalScreenAndTheClock() {
    QFETCH(int, serverAhead);
    QFETCH(bool, opens);
    sync();
    // The offset, in seconds, stays in the engine's session state until it is removed, so it is
    // removed right after the call to keep later tests unaffected.
    m_db->connection().engine().sessionState().insert(QStringLiteral("SYSDATE_OFFSET"), serverAhead);
    const QStringList before = topLevelNames();
    Opened opened;
    // A modal call blocks, so the handler must end whatever window opens: it presses OK on a
    // message box and closes any other window, recording what it saw.
    velko::test::whenModal([&opened](QWidget* window) {
        opened.name = window->objectName();
        opened.title = window->windowTitle();
        if (auto* box = qobject_cast<QMessageBox*>(window)) {
            opened.text = box->text();
            box->button(QMessageBox::Ok)->click();
        } else {
            window->close();
        }
    });
    m_exFCarcacaPesagem(nullptr, true);
    m_db->connection().engine().sessionState().remove(QStringLiteral("SYSDATE_OFFSET"));

    if (opens) {
        QCOMPARE(opened.name, QStringLiteral("F_CarcacaPesagem"));
        QCOMPARE(opened.title, QStringLiteral("Carcaça Pesagem"));
    } else {
        QCOMPARE(opened.title, QStringLiteral("Advertência"));
        QCOMPARE(opened.text, QStringLiteral("Data/hora do servidor é muito diferente do computador local."));
    }
    // Either way the screen is gone when the call returns.
    QCOMPARE(topLevelNames(), before);
}

void tst_Exports::nonModalScreenSkipsTheClock() {
    sync();
    // Five hours would fail the clock check, so the screen opening shows the check is skipped in
    // non-modal mode.
    m_db->connection().engine().sessionState().insert(QStringLiteral("SYSDATE_OFFSET"), 5 * 3600);
    // The test counts screens because earlier tests leave hidden F_CarcacaPesagem screens behind;
    // the loop below picks the visible one.
    const int screensBefore = topLevelNames().count(QStringLiteral("F_CarcacaPesagem"));
    m_exFCarcacaPesagem(nullptr, false);
    m_db->connection().engine().sessionState().remove(QStringLiteral("SYSDATE_OFFSET"));
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    QCOMPARE(topLevelNames().count(QStringLiteral("F_CarcacaPesagem")), screensBefore + 1);
    QWidget* screen = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("F_CarcacaPesagem") && w->isVisible())
            screen = w;
    QVERIFY(screen);
    QPointer<QWidget> alive(screen);
    screen->close();
    // processEvents runs any pending deferred deletion, so a null QPointer afterwards would mean
    // close() freed the screen.
    QCoreApplication::processEvents();
    QVERIFY2(alive, "closing hides the screen, it does not free it");
    QVERIFY(!alive->isVisible());
}

void tst_Exports::libExitFreesTheGlobalObjects() {
    // After LibExit the data module and four of the forms are gone, but F_PesquisaGlobal5Report
    // must survive until the module is unloaded.
    m_libExit();
    QVERIFY(!dataModule());
    const QStringList left = topLevelNames();
    QVERIFY(left.contains(QStringLiteral("F_PesquisaGlobal5Report")));
    QVERIFY(!left.contains(QStringLiteral("F_PesquisaGlobal")));
    QVERIFY(!left.contains(QStringLiteral("F_PesquisaGlobal2")));
    QVERIFY(!left.contains(QStringLiteral("F_PesquisaGlobal5")));
    QVERIFY(!left.contains(QStringLiteral("F_Erro")));
    // The host's connection is not the module's to close.
    QCOMPARE(m_db->value(QStringLiteral("select 1 from dual")).toInt(), 1);
}

void tst_Exports::unloadFreesTheRest() {
    // dlclose returns 0 on success. With RTLD_NOLOAD, dlopen returns a handle only if the library
    // is still resident, so null proves it is unloaded.
    QCOMPARE(dlclose(m_module), 0);
    m_module = nullptr;
    QVERIFY2(!dlopen(QFile::encodeName(kModulePath).constData(), RTLD_NOW | RTLD_NOLOAD),
             "the module stays loaded after dlclose");
    QCOMPARE(topLevelNames(), QStringList());
}

QTEST_MAIN(tst_Exports)
#include "tst_Exports.moc"
