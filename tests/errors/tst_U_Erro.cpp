/*
 * Tests the error dialog TF_Erro. Translate shows the server's translation of a message in a
 * read-only memo inside a modal dialog, and keeps the raw text in sMensagemTecnica. The tests also
 * cover the dialog's fixed layout, how it closes, what it copies to the clipboard, and two paths
 * where the dialog never appears: a failed translation, and the accounting-error path that opens
 * the inconsistency list instead. Checks that need the dialog open are registered with whenModal
 * before Translate is called, because Translate returns only after the modal window has closed.
 * ShowCounter watches Show events on every object, so a test can prove that a window never
 * appeared.
 */
#include "errors/U_Erro.h"
#include "errors/U_ProcessarContabilizacaoInconsistencia.h"

#include "data/U_Datamodule_Library.h"
#include "platform/db/core/DbError.h"
#include "platform/db/dataset/Connection.h"
#include "platform/ui/DbGrid.h"
#include "support/LibraryDatabase.h"
#include "support/ModalAnswer.h"
#include "support/ScratchDatabase.h"

#include <QAction>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QToolButton>
#include <QtTest>

using velko::TF_Erro;
using velko::db::Variant;
using velko::test::LibraryDatabase;
using velko::test::TestDatabase;

namespace {

// Counts the times a window of the given name was shown.
class ShowCounter : public QObject {
public:
    // Installs itself on qApp so it sees the events of every object in the application; the
    // destructor removes it, so qApp never calls a filter that has been destroyed.
    explicit ShowCounter(QString name) : m_name(std::move(name)) { qApp->installEventFilter(this); }
    ~ShowCounter() override { qApp->removeEventFilter(this); }
    int count() const { return m_count; }

protected:
    // Only Show events on an object whose objectName equals m_name are counted. Returning false
    // passes every event on to its target, so the watching changes nothing.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && watched->objectName() == m_name)
            ++m_count;
        return false;
    }

private:
    QString m_name;
    int m_count = 0;
};

// What the inconsistency list showed while it was open.
struct SeenList {
    bool shown = false;
    QString title;
    int rows = 0;
    QStringList columns;
    QString footer;
};

// Inserts one unresolved row (RESOLVIDO 0) for company 1, dated 15/12/2026, with the key and
// document derived from the id; for example, id 2 gives key NF-2 and document 2.
void addAccountingError(TestDatabase& db, int id, const QString& description) {
    db.exec(
        QStringLiteral("insert into VELKO_FIS.ERRO_CONTABILIZACAO (ID_ERRO_CONTABILIZACAO, CODIGO_EMPRESA, "
                       "DATA, CHAVE, ESPECIE, DOCUMENTO, DESCRICAO_ERRO, RESOLVIDO) values (:id, 1, "
                       "to_date('15/12/2026', 'dd/mm/yyyy'), :chave, 'NFE', :documento, :descricao, 0)"),
        TestDatabase::params({{QStringLiteral("id"), id},
                              {QStringLiteral("chave"), QStringLiteral("NF-%1").arg(id)},
                              {QStringLiteral("documento"), QString::number(id)},
                              {QStringLiteral("descricao"), description}}));
}

// Counts the rows of the inconsistency table with no filter; tests use it to check that the table
// is left empty.
int pendingInconsistencies(TestDatabase& db) {
    return db.value(QStringLiteral("select count(*) from VELKO_FIS.INCONSISTENCIA_CONTABILIZACAO")).toInt();
}

} // namespace

class tst_U_Erro : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void layout();
    void showsTheServersText_data();
    void showsTheServersText();
    void closesByEnter();
    void clipboardText();
    void failedTranslationShowsNothing();
    void serverGoneShowsTheMessageAsItIs();
    void accountingErrorsListInconsistencies_data();
    void accountingErrorsListInconsistencies();

private:
    // Replaces the default-engine database made by init with one of the given engine; the old one
    // is destroyed when the pointer is reassigned.
    void open(velko::db::EngineKind kind) { m_library = std::make_unique<LibraryDatabase>(kind); }
    std::unique_ptr<LibraryDatabase> m_library;
    // Valid only while m_library holds a database, that is, between init and cleanup.
    TestDatabase& db() { return m_library->database(); }
};

void tst_U_Erro::init() {
    // Tests without an engine row use this default database; the data-driven tests replace it
    // through open.
    m_library = std::make_unique<LibraryDatabase>();
}

void tst_U_Erro::cleanup() {
    m_library.reset();
}

void tst_U_Erro::layout() {
    TF_Erro form;
    QCOMPARE(form.windowTitle(), QStringLiteral("Mensagem"));
    QVERIFY(form.windowFlags().testFlag(Qt::FramelessWindowHint));
    QCOMPARE(form.size(), QSize(479, 208));
    QCOMPARE(form.Memo1->geometry(), QRect(159, 71, 305, 90));
    QVERIFY(form.Memo1->isReadOnly());
    QCOMPARE(form.SpeedButton1->geometry(), QRect(270, 169, 100, 25));
    QCOMPARE(form.SpeedButton1->text(), QStringLiteral("&OK"));
    QCOMPARE(form.Copiarinformaestcnicas1->text(), QStringLiteral("Copiar informações técnicas"));
    QCOMPARE(form.Fechar1->text(), QStringLiteral("Fechar"));
    QCOMPARE(form.Fechar1->shortcut(), QKeySequence(Qt::Key_Return));
}

// The engine column is left to VELKO_ENGINE_ROWS; the streamed string fills the message column of
// each row.
void tst_U_Erro::showsTheServersText_data() {
    QTest::addColumn<int>("engine");
    QTest::addColumn<QString>("message");
    VELKO_ENGINE_ROWS(QStringLiteral("engine error"))
        << "ORA-00001: unique constraint (VELKO_PEC.PK_CARCACA_PESAGEM) violated";
    VELKO_ENGINE_ROWS(QStringLiteral("application error")) << "Sequence VELKO_PEC.SQ_X não existe!";
    VELKO_ENGINE_ROWS(QStringLiteral("several lines")) << "ORA-20001: Lote encerrado.\nORA-06512: at line 3";
}

void tst_U_Erro::showsTheServersText() {
    VELKO_FETCH_ENGINE(kind);
    open(kind);
    QFETCH(QString, message);
    // The expected text comes from the same server function, velko.pkg_erro.mensagem_erro, so no
    // translation is written into the test and the check holds for each engine.
    const QString translated = db().value(QStringLiteral("select velko.pkg_erro.mensagem_erro(:m) from dual"),
                                          TestDatabase::params({{QStringLiteral("m"), message}}))
                                   .toString();
    TF_Erro form;
    QString shown;
    bool modal = false;
    // Runs while the dialog is modal. Comparing window with &form proves that the modal window was
    // this form; the memo is read before OK is clicked.
    velko::test::whenModal([&](QWidget* window) {
        modal = window == &form;
        shown = form.Memo1->toPlainText();
        QTest::mouseClick(form.SpeedButton1, Qt::LeftButton);
    });
    form.Translate(nullptr, message);
    QVERIFY(modal);
    QCOMPARE(shown, translated);
    QCOMPARE(form.sMensagemTecnica, message);
    // Clicking OK accepts the dialog, so after Translate returns the result is Accepted and the
    // form is hidden.
    QCOMPARE(form.result(), int(QDialog::Accepted));
    QVERIFY(!form.isVisible());
}

void tst_U_Erro::closesByEnter() {
    TF_Erro form;
    bool answered = false;
    bool closedByEnter = false;
    velko::test::whenModal([&](QWidget* window) {
        answered = true;
        QTest::keyClick(window, Qt::Key_Return);
        // Waits up to 5000 ms for the window to hide after the Return key.
        closedByEnter = QTest::qWaitFor([window] { return !window->isVisible(); }, 5000);
        if (!closedByEnter) // fail the test below rather than leave the form waiting
            form.reject();
    });
    form.Translate(nullptr, QStringLiteral("ORA-01400: cannot insert NULL"));
    QVERIFY(answered);
    QVERIFY(closedByEnter);
    QVERIFY(!form.isVisible());
}

void tst_U_Erro::clipboardText() {
    TF_Erro form;
    // Copying runs first, while the form still holds both texts; Fechar then closes the dialog so
    // that Translate returns.
    velko::test::whenModal([&](QWidget*) {
        form.Copiarinformaestcnicas1->trigger();
        form.Fechar1->trigger();
    });
    form.Translate(nullptr, QStringLiteral("ORA-02292: integrity constraint (VELKO_PEC.FK_X) violated"));
    // The clipboard holds a header line, the shown text, a blank line, a second header and the
    // technical text. The expected value is built from the form's own fields, so it matches
    // whatever translation the server gave.
    const QString expected =
        QStringLiteral("****** Mensagem Exibida ******\n%1\n\n****** Mensagem Técnica ******\n%2")
            .arg(form.Memo1->toPlainText(), form.sMensagemTecnica);
    QCOMPARE(QGuiApplication::clipboard()->text(), expected);
    QVERIFY(!form.Memo1->toPlainText().isEmpty());
    QCOMPARE(form.sMensagemTecnica,
             QStringLiteral("ORA-02292: integrity constraint (VELKO_PEC.FK_X) violated"));
}

void tst_U_Erro::failedTranslationShowsNothing() {
    TF_Erro form;
    ShowCounter shows(QStringLiteral("F_Erro"));
    // With Database1 closed the translation query cannot run. Translate must throw DbError before
    // any Show of F_Erro, which the counter confirms.
    m_library->dataModule().Database1->close();
    QVERIFY_THROWS_EXCEPTION(velko::db::DbError,
                             form.Translate(nullptr, QStringLiteral("ORA-03113: end-of-file")));
    QCOMPARE(shows.count(), 0);
}

// The database went away (its file removed): the message that says so is shown as it is, since
// nothing is left to translate it with.
void tst_U_Erro::serverGoneShowsTheMessageAsItIs() {
    TF_Erro form;
    // Removes the database file together with its SQLite write-ahead log and shared-memory side
    // files, so nothing is left to query.
    for (const char* suffix : {"", "-wal", "-shm"})
        QFile::remove(db().path() + QLatin1String(suffix));
    const QString lost =
        QStringLiteral("O arquivo do banco de dados foi movido, substituído ou removido; nada foi gravado.");
    QString shown;
    velko::test::whenModal([&](QWidget* window) {
        shown = form.Memo1->toPlainText();
        // Closes the window instead of pressing OK, because only the texts are checked here.
        window->close();
    });
    form.Translate(nullptr, lost);
    QCOMPARE(shown, lost);
    QCOMPARE(form.sMensagemTecnica, lost);
}

// pending is the number of unresolved accounting errors inserted before Translate.
void tst_U_Erro::accountingErrorsListInconsistencies_data() {
    QTest::addColumn<int>("engine");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("pending");
    // The rows put the CTB_ONLINE marker at the start of the message, in the middle, or alone with
    // nothing pending.
    VELKO_ENGINE_ROWS(QStringLiteral("three pending")) << "CTB_ONLINE: lançamento recusado" << 3;
    VELKO_ENGINE_ROWS(QStringLiteral("marker in the middle"))
        << "ORA-20100: erro CTB_ONLINE na contabilização" << 1;
    VELKO_ENGINE_ROWS(QStringLiteral("nothing pending")) << "CTB_ONLINE" << 0;
}

void tst_U_Erro::accountingErrorsListInconsistencies() {
    VELKO_FETCH_ENGINE(kind);
    open(kind);
    QFETCH(QString, message);
    QFETCH(int, pending);
    // Empties the table, so only the rows added here can be listed.
    db().exec(QStringLiteral("delete from VELKO_FIS.ERRO_CONTABILIZACAO"));
    for (int i = 1; i <= pending; ++i)
        addAccountingError(db(), i, QString(300, QLatin1Char('a' + i)));
    // Already resolved: not listed.
    db().exec(QStringLiteral("insert into VELKO_FIS.ERRO_CONTABILIZACAO (ID_ERRO_CONTABILIZACAO, RESOLVIDO) "
                             "values (99, 1)"));
    TF_Erro form;
    // Preset so that the check after Translate proves the accounting path leaves the technical
    // text untouched.
    form.sMensagemTecnica = QStringLiteral("erro anterior");
    ShowCounter errorFormShows(QStringLiteral("F_Erro"));
    ShowCounter listShows(QStringLiteral("F_ProcessarContabilizacaoInconsistencia"));
    SeenList seen;
    // The handler is registered only when a list is expected; with nothing pending no modal window
    // may appear, which listShows confirms.
    if (pending > 0) {
        velko::test::whenModal([&](QWidget* window) {
            // The grid and the footer are found by their object names, DBGrid1 and Rodape.
            auto* list = window->findChild<velko::ui::DbGrid*>(QStringLiteral("DBGrid1"));
            seen.shown = true;
            seen.title = window->windowTitle();
            seen.rows = list->model()->rowCount();
            for (int c = 0; c < list->model()->columnCount(); ++c)
                seen.columns << list->model()->headerData(c, Qt::Horizontal).toString();
            seen.footer = window->findChild<QLabel*>(QStringLiteral("Rodape"))->text();
            window->close();
        });
    }

    form.Translate(nullptr, message);

    // With pending rows the list shows exactly once, and in every row the error form itself never
    // shows.
    QCOMPARE(listShows.count(), pending > 0 ? 1 : 0);
    QCOMPARE(errorFormShows.count(), 0);
    QCOMPARE(form.sMensagemTecnica, QStringLiteral("erro anterior"));
    // The inconsistency table is empty after Translate in every row, including after the list has
    // been shown and closed.
    QCOMPARE(pendingInconsistencies(db()), 0);
    if (pending == 0)
        return;
    QCOMPARE(seen.title, QStringLiteral("Inconsistências Contábeis"));
    QCOMPARE(seen.rows, pending);
    QCOMPARE(seen.columns, QStringList({QStringLiteral("Empresa"), QStringLiteral("Data"),
                                        QStringLiteral("Chave"), QStringLiteral("Espécie"),
                                        QStringLiteral("Documento"), QStringLiteral("Descrição")}));
    // The footer is "Total:" followed by the count; for example, 3 pending rows give Total:3.
    QCOMPARE(seen.footer, QStringLiteral("Total:%1").arg(pending));
}

QTEST_MAIN(tst_U_Erro)
#include "tst_U_Erro.moc"
