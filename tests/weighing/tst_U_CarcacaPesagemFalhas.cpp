// The weighing screen when storage or the server fails under it: a PostgreSQL server of the test's
// own stopped at once and started again, database files made immutable, a full disk (a small tmpfs
// mounted by the test), a server session that refuses writes. A weight correction that was not
// stored is said so in Portuguese, stays in the row and is posted again; Sair asks before dropping
// it; nothing ends the program.
#include "data/U_Datamodule_Library.h"
#include "framework/C_PesquisaGlobal5.h"
#include "framework/NumEdit.h"
#include "platform/db/core/DbError.h"
#include "platform/db/dataset/Connection.h"
#include "platform/db/dataset/Query.h"
#include "platform/db/engines/OpenEngine.h"
#include "platform/ui/DbGrid.h"
#include "platform/ui/ToolBarStrip.h"
#include "support/LibraryDatabase.h"
#include "support/ModalAnswer.h"
#include "support/OwnPgServer.h"
#include "support/ScratchDatabase.h"
#include "weighing/U_CarcacaPesagem.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QtTest>

#include <memory>

using velko::TF_CarcacaPesagem;
using velko::db::EngineKind;

namespace {

// The opening sentence of every refusal box: 150.5 typed with a dot appears here as 150,5, and
// each expected text is built as kTyped, then the fault's reason, then kKept.
const QString kTyped = QStringLiteral("A correção da carcaça 001 (Peso1 150,5) não foi gravada.\n");
// The closing part of every refusal box, telling the operator how the kept weight is stored again
// or dropped.
const QString kKept =
    QStringLiteral("\nO peso digitado continua na lista: saia da linha ou tecle Localiza para "
                   "gravá-lo de novo; Esc o descarta.");

// Reports success only if the command finished within 30 seconds, exited normally and returned 0,
// so a program that cannot start or hangs counts as a failure that callers can QVERIFY or QSKIP
// on.
bool run(const QString& program, const QStringList& args) {
    QProcess p;
    p.start(program, args);
    return p.waitForFinished(30000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

// The database's files made immutable, or writable again.
bool freeze(const QString& path, bool on) {
    // Starts true and is ANDed with each result, with run evaluated before ok, so every file is
    // still processed after an earlier chattr failed, and one failure fails the whole call.
    bool ok = true;
    // Covers the main file and SQLite's -wal and -shm companions, and only those that exist, so a
    // database without a write-ahead log is handled by the same call.
    for (const char* suffix : {"", "-wal", "-shm"})
        if (QFile::exists(path + QLatin1String(suffix)))
            ok = run(QStringLiteral("chattr"),
                     {on ? QStringLiteral("+i") : QStringLiteral("-i"), path + QLatin1String(suffix)}) &&
                 ok;
    return ok;
}

} // namespace

// Each test builds its own LibraryDatabase and weighing screen, breaks storage or the server under
// a typed correction, checks the Portuguese box and the row kept in Edit, mends the fault and
// reads back with storedNow; cleanup undoes whatever a failing test left broken.
class tst_U_CarcacaPesagemFalhas : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void serverRestartsWithAWeightTyped();
    void storageRefusesTheWeight_data();
    void storageRefusesTheWeight();

private:
    // Opens the weighing screen for company 1 with lot 2 loaded; m_library must already exist.
    void show();
    // Leaves the cell's edit open and unposted, so the next action on the screen is what tries to
    // store it.
    void typeWeight(int row, int column, const QString& text);
    // PESO1 of carcass 1 as a connection of its own reads it now.
    double storedNow();

    // Lives for the whole run; crash and resume stop and restart it inside a single test.
    std::unique_ptr<velko::test::OwnPgServer> m_server;
    std::unique_ptr<velko::test::LibraryDatabase> m_library;
    std::unique_ptr<velko::TF_PesquisaGlobal5> m_search;
    std::unique_ptr<TF_CarcacaPesagem> m_screen;
    // The full-disk case: the database copied onto a small tmpfs, the screen's connection on it.
    QTemporaryDir m_mount;
    // Set only after mount succeeded, so cleanup unmounts only what this test mounted.
    bool m_mounted = false;
    // Database1 only adopts this engine, so it is released in cleanup after Database1 is closed
    // and before the umount, which would refuse a filesystem with the copy still open.
    std::unique_ptr<velko::db::Engine> m_onTmpfs;
};

void tst_U_CarcacaPesagemFalhas::initTestCase() {
    // Before any test database: they are made on this server.
    m_server = std::make_unique<velko::test::OwnPgServer>();
}

// Order matters: the screens go first, then the connection is closed, then the files are made
// mutable again, since immutable files cannot be written or removed, and the umount comes last,
// once nothing holds a file on the tmpfs.
void tst_U_CarcacaPesagemFalhas::cleanup() {
    if (m_server->started())
        m_server->resume(); // after a test that failed with the server stopped
    m_screen.reset();
    m_search.reset();
    if (m_library)
        m_library->dataModule().Database1->close();
    // Only an SQLite database has files to freeze; chattr -i on a file that was never frozen
    // changes nothing, so this runs after every SQLite test.
    if (m_library && m_library->database().kind() == EngineKind::Sqlite)
        freeze(m_library->database().path(), false);
    m_onTmpfs.reset();
    m_library.reset();
    if (m_mounted)
        run(QStringLiteral("umount"), {m_mount.path()});
    m_mounted = false;
}

// The global search form points at this test's instance before the screen is built; typing 2 and
// moving the focus away is what loads the lot, as loteCarregado confirms.
void tst_U_CarcacaPesagemFalhas::show() {
    m_search = std::make_unique<velko::TF_PesquisaGlobal5>();
    velko::F_PesquisaGlobal5 = m_search.get();
    m_library->dataModule().SetEmpresa(1);
    m_screen = std::make_unique<TF_CarcacaPesagem>();
    m_screen->show();
    QVERIFY(QTest::qWaitForWindowActive(m_screen.get()));
    m_screen->NumEdit1->setFocus();
    m_screen->NumEdit1->selectAll();
    QTest::keyClicks(m_screen->NumEdit1, QStringLiteral("2"));
    m_screen->E_HorarioInicio->setFocus();
    QCOMPARE(m_screen->loteCarregado(), 2.0);
}

void tst_U_CarcacaPesagemFalhas::typeWeight(int row, int column, const QString& text) {
    velko::ui::DbGrid* grid = m_screen->DBGrid1;
    grid->setFocus();
    grid->setCurrentIndex(grid->model()->index(row, column));
    QTest::keyClick(grid, Qt::Key_F2);
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    // Fails the test if F2 did not put the focus into an editor inside this grid.
    QVERIFY(editor && grid->isAncestorOf(editor));
    editor->selectAll();
    QTest::keyClicks(editor, text);
}

// Opens a connection of its own at the location of the screen's engine, so it sees only committed
// data and never the screen's pending edit; in the full-disk case that location is the tmpfs copy.
double tst_U_CarcacaPesagemFalhas::storedNow() {
    velko::db::Connection c;
    c.open(m_library->dataModule().Database1->engine().location());
    velko::db::Query q(&c);
    q.setSql(QStringLiteral("select PESO1 from VELKO_PEC.CARCACA_PESAGEM where ID_CARCACA_PESAGEM = 1"));
    q.open();
    return q.field(0).asFloat();
}

// Lot 2 with 150,5 typed into Peso1 of its first carcass when the server stops; leaving the row is
// refused while it is down, the status line says so, and once it is back Localiza stores the weight
// and reloads the lot.
void tst_U_CarcacaPesagemFalhas::serverRestartsWithAWeightTyped() {
    VELKO_REQUIRE_OWN_PG(*m_server);
    m_library = std::make_unique<velko::test::LibraryDatabase>(EngineKind::Postgres);
    show();
    // Column 2 of row 0 is Peso1 of carcass 001.
    typeWeight(0, 2, QStringLiteral("150.5"));
    // The server stops with the edit still pending, so Localiza has to post it to a server that is
    // gone.
    QVERIFY(m_server->crash());

    velko::test::SeenBox box;
    // The next message box is answered Ok, and its title and text are recorded into box.
    velko::test::answerMessageBox(QMessageBox::Ok, &box);
    m_screen->B_Localiza->click();
    // The box is raised while Localiza is handled, so the test waits up to 5 seconds for it
    // instead of checking at once.
    QVERIFY(QTest::qWaitFor([&box] { return box.shown; }, 5000));
    QCOMPARE(box.text,
             kTyped +
                 QStringLiteral("O servidor de banco de dados não responde; nada foi gravado. Tente de "
                                "novo quando ele voltar.") +
                 kKept);
    QVERIFY(m_screen->Label_Conexao->isVisible());
    QCOMPARE(
        m_screen->Label_Conexao->text(),
        QStringLiteral("O servidor de banco de dados não está acessível: a próxima ação tenta conectar de "
                       "novo."));
    // The refused post leaves the row in Edit with the typed value, as kKept tells the operator.
    QCOMPARE(m_screen->MainTable->state(), velko::db::DatasetState::Edit);
    QCOMPARE(m_screen->MainTable->fieldByName(QStringLiteral("PESO1")).asFloat(), 150.5);

    // The pending edit survives the restart; the same click must now post it and reload the lot
    // without a single box.
    QVERIFY(m_server->resume());
    {
        // Every box shown in this scope is answered Ok and its text collected, so an empty list
        // means none appeared.
        velko::test::BoxWatch none(QMessageBox::Ok);
        m_screen->B_Localiza->click();
        QVERIFY2(none.texts.isEmpty(), qPrintable(none.texts.join(QLatin1Char('\n'))));
    }
    QVERIFY(!m_screen->Label_Conexao->isVisible());
    QCOMPARE(m_screen->MainTable->state(), velko::db::DatasetState::Browse);
    QCOMPARE(m_screen->loteCarregado(), 2.0);
    // Lot 2 still lists its 12 carcasses after the reload; the correction changes a weight, not
    // the number of rows.
    QCOMPARE(m_screen->MainTable->recordCount(), 12);
    // Read on a fresh connection, so 150.5 here proves the value was committed, not merely held by
    // the screen.
    QCOMPARE(storedNow(), 150.5);
}

// Each row gives an engine, a fault made after typing, the reason sentence expected between kTyped
// and kKept, and the last step: Localiza again, or Sair answered Sim or Não.
void tst_U_CarcacaPesagemFalhas::storageRefusesTheWeight_data() {
    QTest::addColumn<int>("engine");
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<QString>("then"); // once the fault is mended
    const QString readOnly =
        QStringLiteral("O banco de dados não aceita gravações (somente leitura); nada foi gravado.");
    const QString full = QStringLiteral("Não há espaço livre no disco do banco de dados; nada foi gravado.");
    const struct {
        const char* label;
        EngineKind engine;
        const char* fault;
        QString reason;
        const char* then;
    } rows[] = {
        {"immutable files, Localiza", EngineKind::Sqlite, "immutable", readOnly, "Localiza"},
        {"immutable files, Sair and store", EngineKind::Sqlite, "immutable", readOnly, "Sair: Sim"},
        {"full disk, Sair and store", EngineKind::Sqlite, "full", full, "Sair: Sim"},
        {"full disk, Sair and drop", EngineKind::Sqlite, "full", full, "Sair: Não"},
        {"read-only server session, Localiza", EngineKind::Postgres, "read-only session", readOnly,
         "Localiza"},
    };
    // The engine goes in as an int; fault is ASCII and read as Latin-1, while then holds Não and
    // is read as UTF-8 to keep the ã.
    for (const auto& r : rows)
        QTest::newRow(r.label) << static_cast<int>(r.engine) << QString::fromLatin1(r.fault) << r.reason
                               << QString::fromUtf8(r.then);
}

void tst_U_CarcacaPesagemFalhas::storageRefusesTheWeight() {
    QFETCH(int, engine);
    QFETCH(QString, fault);
    QFETCH(QString, reason);
    QFETCH(QString, then);
    // Only the read-only session row runs on Postgres and needs the test's own server.
    const auto kind = static_cast<EngineKind>(engine);
    if (kind == EngineKind::Postgres)
        VELKO_REQUIRE_OWN_PG(*m_server);
    m_library = std::make_unique<velko::test::LibraryDatabase>(kind);
    velko::test::TestDatabase& db = m_library->database();
    QString filler;
    if (fault == QLatin1String("full")) {
        // The database alone on a small disk of its own, filled up once the screen is open.
        const qint64 size = QFileInfo(db.path()).size() + 1024 * 1024;
        if (!run(QStringLiteral("mount"),
                 {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                  QStringLiteral("size=%1").arg(size), QStringLiteral("tmpfs"), m_mount.path()}))
            QSKIP("a small tmpfs could not be mounted here (mounting needs root)");
        m_mounted = true;
        // Folds the write-ahead log into the main file and empties it, so copying the main file
        // alone carries every row.
        db.connection().engine().executeScript(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
        const QString copy = m_mount.filePath(QStringLiteral("velko.db"));
        QVERIFY(QFile::copy(db.path(), copy));
        m_onTmpfs = velko::db::openEngine(QStringLiteral("sqlite:") + copy);
        // From here the screen's connection works on the copy, while db.path() still names the
        // original file.
        m_library->dataModule().Database1->adopt(m_onTmpfs.get());
        filler = m_mount.filePath(QStringLiteral("filler"));
    }
    show();
    typeWeight(0, 2, QStringLiteral("150.5"));

    // Each fault is made only after typing, so the screen opened and the edit began on working
    // storage.
    if (fault == QLatin1String("immutable")) {
        QVERIFY2(freeze(db.path(), true), "chattr +i is not available here");
    } else if (fault == QLatin1String("full")) {
        QFile fill(filler);
        QVERIFY(fill.open(QIODevice::WriteOnly));
        const QByteArray block(64 * 1024, '\0');
        // Writes 64 KiB blocks until one falls short or a flush fails, which is the disk running
        // out of space; the loop needs no body.
        while (fill.write(block) == block.size() && fill.flush()) {
        }
        fill.close();
    } else {
        // Later transactions of this session default to read only, so the post is refused by the
        // server rather than by the files.
        m_library->engine().executeScript(
            QStringLiteral("SET SESSION CHARACTERISTICS AS TRANSACTION READ ONLY"));
    }

    velko::test::SeenBox box;
    velko::test::answerMessageBox(QMessageBox::Ok, &box);
    m_screen->B_Localiza->click();
    QVERIFY(QTest::qWaitFor([&box] { return box.shown; }, 5000));
    // The whole text is compared: the opening and closing parts are the same for every fault, and
    // only the reason differs.
    QCOMPARE(box.text, kTyped + reason + kKept);
    QCOMPARE(box.title, QStringLiteral("Erro"));
    QCOMPARE(m_screen->MainTable->state(), velko::db::DatasetState::Edit);
    QCOMPARE(m_screen->MainTable->fieldByName(QStringLiteral("PESO1")).asFloat(), 150.5);
    QCOMPARE(m_screen->loteCarregado(), 2.0);

    // Sair with the weight unstored asks; Cancel stays on the row.
    velko::test::SeenBox asked;
    // Cancel answers the question Sair asks, so the screen stays open with the edit pending.
    velko::test::answerMessageBox(QMessageBox::Cancel, &asked);
    m_screen->B_Sair->click();
    QVERIFY(QTest::qWaitFor([&asked] { return asked.shown; }, 5000));
    QCOMPARE(asked.text,
             QStringLiteral("A correção da carcaça 001 (Peso1 150,5) ainda não foi gravada.\nSim "
                            "grava de novo, Não descarta a correção, Cancelar continua na tela."));
    QVERIFY(m_screen->isVisible());
    QCOMPARE(m_screen->MainTable->state(), velko::db::DatasetState::Edit);

    // Each fault is undone the same way it was made, before the last step tries to store again.
    if (fault == QLatin1String("immutable"))
        QVERIFY(freeze(db.path(), false));
    else if (fault == QLatin1String("full"))
        QVERIFY(QFile::remove(filler));
    else
        m_library->engine().executeScript(
            QStringLiteral("SET SESSION CHARACTERISTICS AS TRANSACTION READ WRITE"));

    if (then == QLatin1String("Localiza")) {
        velko::test::BoxWatch none(QMessageBox::Ok);
        m_screen->B_Localiza->click();
        QVERIFY2(none.texts.isEmpty(), qPrintable(none.texts.join(QLatin1Char('\n'))));
        QVERIFY(m_screen->isVisible());
        QCOMPARE(m_screen->MainTable->state(), velko::db::DatasetState::Browse);
    } else {
        // Sair: Sim answers Yes and stores; Sair: Não answers No and drops the correction.
        const bool store = then.endsWith(QStringLiteral("Sim"));
        velko::test::SeenBox again;
        velko::test::answerMessageBox(store ? QMessageBox::Yes : QMessageBox::No, &again);
        m_screen->B_Sair->click();
        QVERIFY(QTest::qWaitFor([&again] { return again.shown; }, 5000));
        // Either answer closes the screen, and the close can come after the box, hence the wait.
        QVERIFY(QTest::qWaitFor([this] { return !m_screen->isVisible(); }, 5000));
    }
    // Only Sair: Não leaves PESO1 at 131.2, its value before the typing; every other row ends with
    // 150.5 stored.
    QCOMPARE(storedNow(), then.endsWith(QStringLiteral("Não")) ? 131.2 : 150.5);
}

QTEST_MAIN(tst_U_CarcacaPesagemFalhas)
#include "tst_U_CarcacaPesagemFalhas.moc"
