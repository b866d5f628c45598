/*
 * Tests the detail screen base TF_DetailGrid5 through TF_IdadeDetalhe, a small subclass that edits
 * the age table through a cached-update Query and shows a separate grid Query. init builds an
 * application whose exception handler collects every message into m_errors, resets the table to
 * two known ages (ids 1 and 2, codes A and B), and prepares the update statements and both
 * queries; cleanup destroys them in reverse order. The tests drive the screen's display modes
 * (AlteraRegistro, NovoRegistro, ConsultaRegistro and ExcluiRegistro) and check enabled states,
 * questions, stored values and dataset state. The helper whileShown runs each test's checks while
 * the screen is modal and then makes sure it closes.
 */
#include "framework/C_DetailGrid5.h"

#include "data/U_Datamodule_Library.h"
#include "platform/db/core/DbError.h"
#include "platform/db/dataset/Query.h"
#include "platform/db/dataset/UpdateSql.h"
#include "platform/ui/Application.h"
#include "platform/ui/DbEdit.h"
#include "platform/ui/DbGrid.h"
#include "platform/ui/ExceptionGuard.h"
#include "platform/ui/LanguageDispatcher.h"
#include "platform/ui/ToolBarStrip.h"
#include "support/LibraryDatabase.h"
#include "support/ModalAnswer.h"
#include "support/ScratchDatabase.h"

#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QMenu>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include <memory>
#include <stdexcept>

using velko::TF_DetailGrid5;
using velko::db::DatasetState;
using velko::db::Query;
using velko::db::Variant;
using velko::test::LibraryDatabase;
using velko::test::TestDatabase;

namespace {

// A small editor of the age catalogue: two edits, a grid, a search button of its own and a menu
// item in the grids' menu, and a count of its show handler.
class TF_IdadeDetalhe : public TF_DetailGrid5 {
public:
    // Edits bound to CODIGO_IDADE and DESCRICAO of the table query.
    velko::ui::DbEdit* E_Codigo;
    velko::ui::DbEdit* E_Descricao;
    velko::ui::DbGrid* Grid;
    velko::ui::ToolButton* B_Pesquisa;
    QAction* Extra1;
    // Number of completed FormShow calls, one per display of the screen.
    int shows = 0;

    // extraButtons adds tool buttons that are not put in the layout; they exist only to raise the
    // number of objects the base has to record when it disables them.
    TF_IdadeDetalhe(Query& table, Query& gridQuery, int extraButtons = 0) {
        setObjectName(QStringLiteral("F_IdadeDetalhe"));
        auto* layout = new QVBoxLayout(clientArea());
        E_Codigo = new velko::ui::DbEdit(clientArea());
        E_Codigo->setObjectName(QStringLiteral("E_Codigo"));
        E_Codigo->setField(&table, QStringLiteral("CODIGO_IDADE"));
        E_Descricao = new velko::ui::DbEdit(clientArea());
        E_Descricao->setObjectName(QStringLiteral("E_Descricao"));
        E_Descricao->setField(&table, QStringLiteral("DESCRICAO"));
        B_Pesquisa = new velko::ui::ToolButton(clientArea());
        Grid = new velko::ui::DbGrid(clientArea());
        Grid->setQuery(&gridQuery);
        for (QWidget* w : std::initializer_list<QWidget*>{E_Codigo, E_Descricao, B_Pesquisa, Grid})
            layout->addWidget(w);
        for (int i = 0; i < extraButtons; ++i)
            new velko::ui::ToolButton(clientArea());
        // Added to the base's PopupMenu2 so a test can check that a menu item's own disabled state
        // is given back unchanged.
        Extra1 = PopupMenu2->addAction(QStringLiteral("Extra"));
        // Grid title clicks are routed to the base's CliqueTitulo, wrapped by velko::ui::guarded.
        connect(Grid, &velko::ui::DbGrid::titleClicked, this,
                velko::ui::guarded(this, [this](int column) { CliqueTitulo(Grid, column); }));
        // The tests expect focus on E_Codigo whenever a new record is started.
        FirstTabField = E_Codigo;
    }

    // Calls the base first, so shows counts only displays whose base handling finished.
    void FormShow(QObject* sender) override {
        TF_DetailGrid5::FormShow(sender);
        ++shows;
    }
};

// Answers every message box that shows up while it lives and records its text.
using velko::test::BoxWatch;

// The wait's result is ignored, so an activation timeout does not fail the test here.
void waitActive(QWidget* w) {
    QApplication::setActiveWindow(w);
    [[maybe_unused]] bool active = QTest::qWaitForWindowActive(w);
}

// Selecting everything first makes the typed text replace the field's value instead of being added
// to it.
void retype(velko::ui::DbEdit* edit, const QString& text) {
    edit->setFocus(Qt::TabFocusReason);
    edit->selectAll();
    QTest::keyClicks(edit, text);
}

// Runs `inside` on the screen once it is shown modally by `operation`; a screen still open
// afterwards is closed discarding its changes, so a failed check never leaves the test hanging.
template <typename Op, typename In> void whileShown(TF_IdadeDetalhe& screen, Op operation, In inside) {
    // inside is captured by value and the lambda is mutable, so inside can be called as a
    // non-const object; the screen is captured by reference.
    velko::test::whenModal([&screen, inside](QWidget*) mutable {
        waitActive(&screen);
        inside();
        // First tries the exit button, with No answering any save question so changes are
        // discarded; if the screen is still shown after that, done(0) ends its modal loop.
        if (screen.isVisible()) {
            BoxWatch discard(QMessageBox::No);
            screen.B_Sair->click();
        }
        if (screen.isVisible())
            screen.done(0);
    });
    // operation shows the screen modally; it returns once the handler above has closed the screen.
    operation();
}

} // namespace

class tst_C_DetailGrid5 : public QObject {
    Q_OBJECT
private slots:
    void initTestCase_data() { VELKO_ENGINE_GLOBAL_ROWS(); }
    void init();
    void cleanup();

    void namedElementsAndTexts();
    void translationTable_data();
    void translationTable();
    void enterRule();
    void readOnlyDisplayThenNewRecordOnTheSameInstance();
    void readOnlyStoreKeepsWithinItsSlots();
    void secondReadOnlyDisplayKeepsTheFirstStates();
    void deleting_data();
    void deleting();
    void closeQuestion_data();
    void closeQuestion();
    void refusedSaveStaysInEdit_data();
    void refusedSaveStaysInEdit();
    void ctrlSRunsTheExitCheckOnce_data();
    void ctrlSRunsTheExitCheckOnce();
    void newRecordSavesAndStartsAnother();
    void viewOnlyDisablesSavingForItsDuration();
    void titleClicksReplaceTheSort_data();
    void titleClicksReplaceTheSort();

private:
    // The id is bound as a double, the same type onNewRecord gives new rows.
    Variant storedValue(const QString& column, int id) {
        return m_library->database().value(
            QStringLiteral("SELECT %1 FROM VELKO_PEC.IDADE WHERE ID_IDADE = :ID").arg(column),
            TestDatabase::params({{QStringLiteral("ID"), Variant(double(id))}}));
    }
    // One row for grantee PUBLIC on every screen ('*'), forbidding updates only; tests lift it by
    // deleting the rows of VELKO.USUARIO_TELA.
    void restrictUpdates() {
        m_library->database().exec(QStringLiteral("INSERT INTO VELKO.USUARIO_TELA (GRANTEE, TELA, NO_INSERT, "
                                                  "NO_UPDATE, NO_DELETE) VALUES ('PUBLIC', '*', 0, 1, 0)"));
    }
    // Reads the value in the query's current buffer, which includes typed but unsaved text.
    QString codigoAtual() const {
        return m_table->fieldByName(QStringLiteral("CODIGO_IDADE")).value().toString();
    }

    std::unique_ptr<LibraryDatabase> m_library;
    std::unique_ptr<velko::ui::Application> m_application;
    std::unique_ptr<Query> m_table;
    std::unique_ptr<velko::db::UpdateSql> m_update;
    std::unique_ptr<Query> m_grid;
    // Every message the application's exception handler received during the current test.
    QStringList m_errors;
};

void tst_C_DetailGrid5::init() {
    VELKO_FETCH_GLOBAL_ENGINE(kind);
    // The application is created first and destroyed last, so it outlives the database, the
    // queries and the screens.
    m_application = std::make_unique<velko::ui::Application>();
    m_errors.clear();
    m_application->setExceptionHandler(
        [this](const QString& message, const std::exception_ptr&) { m_errors << message; });
    m_library = std::make_unique<LibraryDatabase>(kind);
    // Two ages of its own, so that codes and order are known.
    m_library->database().exec(QStringLiteral("DELETE FROM VELKO_PEC.IDADE"));
    m_library->database().exec(QStringLiteral("INSERT INTO VELKO_PEC.IDADE (ID_IDADE, CODIGO_IDADE, "
                                              "DESCRICAO, MESES_FIM) VALUES (1, 'A', 'ATE 12 MESES', 12)"));
    m_library->database().exec(QStringLiteral("INSERT INTO VELKO_PEC.IDADE (ID_IDADE, CODIGO_IDADE, "
                                              "DESCRICAO, MESES_FIM) VALUES (2, 'B', 'ATE 24 MESES', 24)"));

    m_update = std::make_unique<velko::db::UpdateSql>();
    // Rows are updated and deleted by OLD_ID_IDADE, the id the cached row held before editing.
    m_update->modifySql = {QStringLiteral("UPDATE VELKO_PEC.IDADE SET CODIGO_IDADE = :CODIGO_IDADE, "
                                          "DESCRICAO = :DESCRICAO WHERE ID_IDADE = :OLD_ID_IDADE")};
    m_update->insertSql = {QStringLiteral("INSERT INTO VELKO_PEC.IDADE (ID_IDADE, CODIGO_IDADE, DESCRICAO) "
                                          "VALUES (:ID_IDADE, :CODIGO_IDADE, :DESCRICAO)")};
    m_update->deleteSql = {QStringLiteral("DELETE FROM VELKO_PEC.IDADE WHERE ID_IDADE = :OLD_ID_IDADE")};
    m_table = std::make_unique<Query>(&velko::sharedConnection());
    m_table->setSql(
        QStringLiteral("SELECT ID_IDADE, CODIGO_IDADE, DESCRICAO FROM VELKO_PEC.IDADE ORDER BY ID_IDADE"));
    // With cached updates, changes stay in the query until they are applied; tests check
    // updatesPending to see that nothing was left behind.
    m_table->setCachedUpdates(true);
    m_table->setUpdateObject(m_update.get());
    m_table->open();
    // New rows take the next free number, as the screens of the system do on a new record.
    m_table->onNewRecord = [](Query& q) {
        q.fieldByName(QStringLiteral("ID_IDADE")).setValue(Variant(double(q.recordCount() + 10)));
    };

    m_grid = std::make_unique<Query>(&velko::sharedConnection());
    // The statement is wrapped in SELECT * FROM( ... ), so clauses can be appended after the
    // closing parenthesis; the sort test appends its markers and ORDER BY there.
    m_grid->setSql(
        QStringList{QStringLiteral("SELECT * FROM("),
                    QStringLiteral("SELECT ID_IDADE, CODIGO_IDADE, DESCRICAO FROM VELKO_PEC.IDADE"),
                    QStringLiteral(")")});
    m_grid->open();
}

// Queries go before the update object they use and before the database; the application goes last.
void tst_C_DetailGrid5::cleanup() {
    m_grid.reset();
    m_table.reset();
    m_update.reset();
    m_library.reset();
    m_application.reset();
}

void tst_C_DetailGrid5::namedElementsAndTexts() {
    TF_DetailGrid5 screen;
    QCOMPARE(screen.objectName(), QStringLiteral("F_DetailGrid5"));
    QCOMPARE(screen.size(), QSize(525, 347));
    QCOMPARE(screen.B_Novo->text(), QStringLiteral("&Novo"));
    QCOMPARE(screen.B_Grava->toolTip(), QStringLiteral("Gravar e fechar a tela"));
    QCOMPARE(screen.B_Sair->toolTip(), QStringLiteral("Fechar a janela"));
    QCOMPARE(screen.Novo1->shortcut(), QKeySequence(Qt::Key_Insert));
    QCOMPARE(screen.Grava1->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_S));
    QCOMPARE(screen.Sair1->shortcut(), QKeySequence(Qt::Key_Escape));
    QCOMPARE(screen.Exclui1->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Delete));
    QVERIFY(screen.N1->isSeparator());
    QVERIFY(screen.findChild<QWidget*>(QStringLiteral("Template_Separator1")));
    QVERIFY(!screen.findChild<QWidget*>(QStringLiteral("Panel_Separator_1")));
    // Both commit and cancel hooks are set on a plain screen.
    QVERIFY(screen.OnCommit);
    QVERIFY(screen.OnCancel);
}

void tst_C_DetailGrid5::translationTable_data() {
    QTest::addColumn<int>("language");
    QTest::addColumn<QStringList>("captions"); // B_Novo, B_Grava, B_Sair, Adiciona1, Modifica1, Exclui1
    QTest::addColumn<QString>("question");
    QTest::newRow("Portuguese") << 1 << QStringList{"&Novo",     "&Grava",    "&Sair",
                                                    "&Adiciona", "&Modifica", "&Exclui"}
                                << "Deseja excluir registro?";
    QTest::newRow("Spanish") << 2
                             << QStringList{"&Nuevo", "&Graba", "&Salir", "&Añade", "&Modifica", "&Borra"}
                             << "Desea borrar el registro?";
    QTest::newRow("English") << 3 << QStringList{"&New", "&Save", "E&xit", "&Adds", "&Modify", "&Delete"}
                             << "Do you delete record?";
}

void tst_C_DetailGrid5::translationTable() {
    QFETCH(int, language);
    QFETCH(QStringList, captions);
    QFETCH(QString, question);
    auto& languages = velko::ui::LanguageDispatcher::current();
    TF_DetailGrid5 screen;
    screen.show();
    // The language is changed after show, so the screen must take the change while it is already
    // displayed.
    languages.setActiveLanguage(language);
    QApplication::processEvents(); // the language change reaches the screens as an event
    const QStringList shown{screen.B_Novo->text(),    screen.B_Grava->text(),   screen.B_Sair->text(),
                            screen.Adiciona1->text(), screen.Modifica1->text(), screen.Exclui1->text()};
    const QStringList menu{screen.Novo1->text(), screen.Grava1->text(), screen.Sair1->text()};
    velko::test::SeenBox seen;
    // No is chosen, so the deletion question's text is recorded and nothing is deleted.
    velko::test::answerMessageBox(QMessageBox::No, &seen);
    screen.ExcluiRegistro(*m_table, true, 6);
    // Portuguese is restored before the checks, so a failed check does not leave later tests in
    // another language.
    languages.setActiveLanguage(velko::ui::LanguageDispatcher::Portuguese);
    QApplication::processEvents();
    QCOMPARE(shown, captions);
    QCOMPARE(menu, captions.mid(0, 3));
    QCOMPARE(seen.text, question);
}

// Return in an edit moves focus to the next edit. In the grid, Return on the last column wraps the
// selection to column 0 and focus stays in the grid.
void tst_C_DetailGrid5::enterRule() {
    TF_IdadeDetalhe screen(*m_table, *m_grid);
    screen.show();
    waitActive(&screen);
    screen.E_Codigo->setFocus();
    QTest::keyClick(screen.E_Codigo, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), screen.E_Descricao);
    QCOMPARE(m_errors, QStringList());

    screen.Grid->setFocus();
    screen.Grid->setSelectedIndex(screen.Grid->columnCount() - 1);
    QTest::keyClick(screen.Grid, Qt::Key_Return);
    QCOMPARE(screen.Grid->selectedIndex(), 0);
    QCOMPARE(QApplication::focusWidget(), screen.Grid);
}

void tst_C_DetailGrid5::readOnlyDisplayThenNewRecordOnTheSameInstance() {
    TF_IdadeDetalhe screen(*m_table, *m_grid);
    screen.Extra1->setEnabled(false); // its own state, to be given back as it was
    restrictUpdates();

    QList<bool> enabledWhileShown;
    bool gridReadOnly = false;
    QStringList asked;
    whileShown(
        screen, [&]() { screen.AlteraRegistro(*m_table); },
        [&]() {
            // Waits for the base to disable saving; if that never happens the lists stay empty and
            // the checks below fail.
            if (!QTest::qWaitFor([&]() { return !screen.B_Grava->isEnabled(); }))
                return;
            enabledWhileShown = {screen.B_Novo->isEnabled(),     screen.B_Grava->isEnabled(),
                                 screen.B_Pesquisa->isEnabled(), screen.Novo1->isEnabled(),
                                 screen.Grava1->isEnabled(),     screen.Adiciona1->isEnabled(),
                                 screen.B_Sair->isEnabled(),     screen.Sair1->isEnabled()};
            gridReadOnly = screen.Grid->isReadOnly();
            retype(screen.E_Descricao, QStringLiteral("NOVA"));
            screen.E_Codigo->setFocus();
            BoxWatch watch(QMessageBox::No);
            screen.B_Sair->click();
            asked = watch.texts;
        });
    QVERIFY(screen.NO_Update);
    // Only the exit button and the exit action stay enabled on a read-only display.
    QCOMPARE(enabledWhileShown, (QList<bool>{false, false, false, false, false, false, true, true}));
    QVERIFY(gridReadOnly);
    // Typing on a read-only display does not lead to a save question on exit.
    QCOMPARE(asked, QStringList());
    QCOMPARE(m_errors, QStringList());
    QCOMPARE(screen.shows, 1);
    QCOMPARE(m_table->state(), DatasetState::Browse);
    QCOMPARE(storedValue(QStringLiteral("DESCRICAO"), 1).toString(), QStringLiteral("ATE 12 MESES"));

    m_library->database().exec(QStringLiteral("DELETE FROM VELKO.USUARIO_TELA"));
    QList<bool> enabledAfter;
    bool focusOnFirst = false;
    whileShown(
        screen, [&]() { screen.NovoRegistro(*m_table); },
        [&]() {
            enabledAfter = {screen.B_Novo->isEnabled(),     screen.B_Grava->isEnabled(),
                            screen.B_Pesquisa->isEnabled(), screen.Novo1->isEnabled(),
                            screen.Grava1->isEnabled(),     screen.Adiciona1->isEnabled(),
                            screen.Extra1->isEnabled(),     screen.Grid->isReadOnly()};
            focusOnFirst = QApplication::focusWidget() == screen.E_Codigo;
        });
    QVERIFY(!screen.NO_Update);
    // Once the restriction is lifted, the same instance enables everything again, except Extra1,
    // which was disabled before the first display; the grid is editable again.
    QCOMPARE(enabledAfter, (QList<bool>{true, true, true, true, true, true, false, false}));
    QCOMPARE(screen.shows, 2);
    QVERIFY(focusOnFirst);
    // No recorded states remain after they were given back.
    QCOMPARE(screen.savedObjectsCount(), 0);
    QCOMPARE(m_table->state(), DatasetState::Browse);
}

void tst_C_DetailGrid5::readOnlyStoreKeepsWithinItsSlots() {
    // With 600 extra buttons there are more objects to disable than the base records.
    TF_IdadeDetalhe screen(*m_table, *m_grid, 600);
    restrictUpdates();
    int lastEnabled = 0;
    whileShown(
        screen, [&]() { screen.AlteraRegistro(*m_table); },
        [&]() {
            if (!QTest::qWaitFor([&]() { return !screen.B_Grava->isEnabled(); }))
                return;
            const auto buttons = screen.findChildren<velko::ui::ToolButton*>();
            for (velko::ui::ToolButton* b : buttons)
                lastEnabled += b->isEnabled() ? 1 : 0;
        });
    // The base records exactly 513 objects in this case.
    QCOMPARE(screen.savedObjectsCount(), 513);
    // Everything recorded was disabled; what did not fit stays as it was (B_Sair too).
    QVERIFY(lastEnabled > 1);
    QVERIFY(!screen.B_Novo->isEnabled());
    QVERIFY(!screen.Grava1->isEnabled());

    // After the restriction is lifted, a new record leaves every tool button enabled, including
    // those the base never recorded.
    m_library->database().exec(QStringLiteral("DELETE FROM VELKO.USUARIO_TELA"));
    whileShown(
        screen, [&]() { screen.NovoRegistro(*m_table); }, []() {});
    for (velko::ui::ToolButton* b : screen.findChildren<velko::ui::ToolButton*>())
        QVERIFY2(b->isEnabled(), qPrintable(b->objectName()));
}

// The screen is shown read-only twice. The second display must not record the already-disabled
// states as the originals, or those states would be given back disabled.
void tst_C_DetailGrid5::secondReadOnlyDisplayKeepsTheFirstStates() {
    TF_IdadeDetalhe screen(*m_table, *m_grid);
    restrictUpdates();
    bool disabledAgain = false;
    for (int i = 0; i < 2; ++i)
        whileShown(
            screen, [&]() { screen.AlteraRegistro(*m_table); },
            [&]() { disabledAgain = QTest::qWaitFor([&]() { return !screen.B_Grava->isEnabled(); }); });
    QVERIFY(disabledAgain);
    m_library->database().exec(QStringLiteral("DELETE FROM VELKO.USUARIO_TELA"));
    whileShown(
        screen, [&]() { screen.NovoRegistro(*m_table); }, []() {});
    QVERIFY(screen.B_Grava->isEnabled());
    QVERIFY(screen.B_Novo->isEnabled());
    QVERIFY(screen.Grava1->isEnabled());
    QVERIFY(!screen.Grid->isReadOnly());
}

void tst_C_DetailGrid5::deleting_data() {
    QTest::addColumn<bool>("pergunta");
    QTest::addColumn<int>("retorno");
    QTest::addColumn<int>("answer"); // the button chosen when asked
    QTest::addColumn<bool>("deleted");
    // Without asking, retorno 6 deletes and 7 does not; when asked, the chosen button decides.
    QTest::newRow("assumed yes") << false << 6 << 0 << true;
    QTest::newRow("assumed no") << false << 7 << 0 << false;
    QTest::newRow("asked, yes") << true << 7 << int(QMessageBox::Yes) << true;
    QTest::newRow("asked, no") << true << 6 << int(QMessageBox::No) << false;
}

void tst_C_DetailGrid5::deleting() {
    QFETCH(bool, pergunta);
    QFETCH(int, retorno);
    QFETCH(int, answer);
    QFETCH(bool, deleted);
    TF_IdadeDetalhe screen(*m_table, *m_grid);
    QList<bool> commits;
    screen.OnCommit = [&commits](bool exclusao) { commits << exclusao; };
    // Moves to the last row, id 2, since the query is ordered by ID_IDADE.
    m_table->last();
    velko::test::SeenBox seen;
    if (pergunta)
        velko::test::answerMessageBox(static_cast<QMessageBox::StandardButton>(answer), &seen);
    screen.ExcluiRegistro(*m_table, pergunta, retorno);

    QCOMPARE(seen.shown, pergunta);
    if (pergunta)
        QCOMPARE(seen.text, QStringLiteral("Deseja excluir registro?"));
    // A deletion is applied and committed: one row is left in the query, none is stored for id 2,
    // OnCommit runs once with true, no updates are pending and no transaction stays open.
    QCOMPARE(m_table->recordCount(), deleted ? 1 : 2);
    QCOMPARE(storedValue(QStringLiteral("COUNT(*)"), 2).toInt(), deleted ? 0 : 1);
    QCOMPARE(commits, deleted ? QList<bool>{true} : QList<bool>{});
    QVERIFY(!m_table->updatesPending());
    QVERIFY(!velko::sharedConnection().inTransaction());
    // MainTable is set to the table only when the deletion took place.
    QCOMPARE(screen.MainTable, deleted ? m_table.get() : nullptr);
}

void tst_C_DetailGrid5::closeQuestion_data() {
    QTest::addColumn<QString>("typed"); // empty: the record is put in edit and left alone
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("byEsc"); // Esc in the edit instead of the exit button
    QTest::newRow("unchanged") << QString() << int(QMessageBox::Yes) << false << "ATE 12 MESES" << false;
    QTest::newRow("yes saves") << "JOVEM" << int(QMessageBox::Yes) << true << "JOVEM" << false;
    QTest::newRow("no discards") << "JOVEM" << int(QMessageBox::No) << true << "ATE 12 MESES" << false;
    QTest::newRow("cancel keeps") << "JOVEM" << int(QMessageBox::Cancel) << true << "ATE 12 MESES" << false;
    QTest::newRow("esc, yes saves") << "JOVEM" << int(QMessageBox::Yes) << true << "JOVEM" << true;
    QTest::newRow("esc, cancel keeps")
        << "JOVEM" << int(QMessageBox::Cancel) << true << "ATE 12 MESES" << true;
}

void tst_C_DetailGrid5::closeQuestion() {
    QFETCH(QString, typed);
    QFETCH(int, answer);
    QFETCH(bool, asked);
    QFETCH(QString, stored);
    QFETCH(bool, byEsc);
    TF_IdadeDetalhe screen(*m_table, *m_grid);
    QStringList texts;
    bool openAfter = false;
    QString valueAfter;
    DatasetState stateAfter = DatasetState::Inactive;
    whileShown(
        screen, [&]() { screen.AlteraRegistro(*m_table); },
        [&]() {
            if (!typed.isEmpty())
                retype(screen.E_Descricao, typed);
            // The watch answers the save question with this row's button.
            BoxWatch watch(static_cast<QMessageBox::StandardButton>(answer));
            if (byEsc)
                QTest::keyClick(screen.E_Descricao, Qt::Key_Escape);
            else
                screen.B_Sair->click();
            texts = watch.texts;
            openAfter = screen.isVisible();
            valueAfter = m_table->fieldByName(QStringLiteral("DESCRICAO")).value().toString();
            stateAfter = m_table->state();
        });
    QCOMPARE(texts, asked ? QStringList{QStringLiteral("Dados alterados. Deseja gravar o registro?")}
                          : QStringList());
    const bool cancelled = answer == QMessageBox::Cancel;
    // Only Cancel keeps the screen open, leaving the typed value in the buffer and the table in
    // Edit.
    QCOMPARE(openAfter, cancelled);
    if (cancelled) {
        QCOMPARE(valueAfter, typed);
        QCOMPARE(stateAfter, DatasetState::Edit);
    }
    // Both the stored row and the query's buffer hold the expected description.
    QCOMPARE(storedValue(QStringLiteral("DESCRICAO"), 1).toString(), stored);
    QCOMPARE(m_table->fieldByName(QStringLiteral("DESCRICAO")).value().toString(), stored);
    QVERIFY(!m_table->updatesPending());
    QCOMPARE(m_errors, QStringList());
}

void tst_C_DetailGrid5::refusedSaveStaysInEdit_data() {
    QTest::addColumn<QString>("codigo");
    QTest::addColumn<bool>("hookRaises");
    // Code B already belongs to the second age; code Z is saved only by the server, while the
    // OnCommit hook throws.
    QTest::newRow("server refuses") << "B" << false;
    QTest::newRow("hook raises") << "Z" << true;
}

void tst_C_DetailGrid5::refusedSaveStaysInEdit() {
    QFETCH(QString, codigo);
    QFETCH(bool, hookRaises);
    TF_IdadeDetalhe screen(*m_table, *m_grid);
    if (hookRaises)
        screen.OnCommit = [](bool) { throw std::runtime_error("recusado"); };
    bool openAfter = false;
    QString valueAfter;
    DatasetState stateAfter = DatasetState::Inactive;
    bool inTransaction = true;
    whileShown(
        screen, [&]() { screen.AlteraRegistro(*m_table); },
        [&]() {
            retype(screen.E_Codigo, codigo);
            QTest::keyClick(screen.E_Codigo, Qt::Key_S, Qt::ControlModifier);
            openAfter = screen.isVisible();
            valueAfter = codigoAtual();
            stateAfter = m_table->state();
            inTransaction = velko::sharedConnection().inTransaction();
        });
    // Exactly one error reaches the handler. The screen stays open in Edit with the typed code, no
    // transaction is left open, and the stored code is still A.
    QCOMPARE(m_errors.size(), 1);
    QVERIFY(openAfter);
    QCOMPARE(valueAfter, codigo);
    QCOMPARE(stateAfter, DatasetState::Edit);
    QVERIFY(!inTransaction);
    QCOMPARE(storedValue(QStringLiteral("CODIGO_IDADE"), 1).toString(), QStringLiteral("A"));
}

void tst_C_DetailGrid5::ctrlSRunsTheExitCheckOnce_data() {
    QTest::addColumn<QString>("codigo");
    QTest::addColumn<bool>("saved");
    QTest::newRow("rejected") << "X" << false;
    QTest::newRow("accepted") << "C" << true;
}

void tst_C_DetailGrid5::ctrlSRunsTheExitCheckOnce() {
    QFETCH(QString, codigo);
    QFETCH(bool, saved);
    TF_IdadeDetalhe screen(*m_table, *m_grid);
    int checks = 0;
    // The check sees the typed value already in the field.
    screen.E_Codigo->OnExit = [this, &checks](QObject*) {
        ++checks;
        if (codigoAtual() == QLatin1String("X"))
            throw velko::db::Abort();
    };
    bool openAfter = false;
    bool focusKept = false;
    int checksAtSave = 0;
    whileShown(
        screen, [&]() { screen.AlteraRegistro(*m_table); },
        [&]() {
            retype(screen.E_Codigo, codigo);
            QTest::keyClick(screen.E_Codigo, Qt::Key_S, Qt::ControlModifier);
            checksAtSave = checks;
            openAfter = screen.isVisible();
            focusKept = QApplication::focusWidget() == screen.E_Codigo;
        });
    // The exit check ran exactly once for the Ctrl+S.
    QCOMPARE(checksAtSave, 1);
    QCOMPARE(openAfter, !saved);
    if (!saved)
        QVERIFY(focusKept);
    QCOMPARE(m_errors, QStringList()); // the rejection told the user itself
    QCOMPARE(storedValue(QStringLiteral("CODIGO_IDADE"), 1).toString(), saved ? codigo : QStringLiteral("A"));
    // The hook is still set after the save, whether it succeeded or not.
    QVERIFY(screen.E_Codigo->OnExit);
}

void tst_C_DetailGrid5::newRecordSavesAndStartsAnother() {
    TF_IdadeDetalhe screen(*m_table, *m_grid);
    int showsBefore = 0;
    DatasetState stateAfter = DatasetState::Inactive;
    bool focusOnFirst = false;
    whileShown(
        screen, [&]() { screen.NovoRegistro(*m_table); },
        [&]() {
            showsBefore = screen.shows;
            retype(screen.E_Codigo, QStringLiteral("N"));
            retype(screen.E_Descricao, QStringLiteral("NOVA"));
            // Insert in the edit saves the record and starts another: the table is back in Insert,
            // focus is on E_Codigo and FormShow ran once more.
            QTest::keyClick(screen.E_Descricao, Qt::Key_Insert);
            stateAfter = m_table->state();
            focusOnFirst = QApplication::focusWidget() == screen.E_Codigo;
        });
    QCOMPARE(stateAfter, DatasetState::Insert);
    QVERIFY(focusOnFirst);
    QCOMPARE(screen.shows, showsBefore + 1);
    QCOMPARE(m_library->database()
                 .value(QStringLiteral("SELECT COUNT(*) FROM VELKO_PEC.IDADE WHERE CODIGO_IDADE = 'N'"))
                 .toInt(),
             1);
    QCOMPARE(m_table->recordCount(), 3); // the second new record was left and cancelled
    QCOMPARE(m_errors, QStringList());
}

void tst_C_DetailGrid5::viewOnlyDisablesSavingForItsDuration() {
    TF_IdadeDetalhe screen(*m_table, *m_grid);
    QList<bool> during;
    DatasetState stateDuring = DatasetState::Inactive;
    whileShown(
        screen, [&]() { screen.ConsultaRegistro(*m_table); },
        [&]() {
            // While viewing, saving and starting a new record are disabled and only exit stays
            // enabled; the table stays in Browse.
            during = {screen.B_Grava->isEnabled(), screen.B_Novo->isEnabled(), screen.Grava1->isEnabled(),
                      screen.Novo1->isEnabled(), screen.B_Sair->isEnabled()};
            stateDuring = m_table->state();
        });
    QCOMPARE(during, (QList<bool>{false, false, false, false, true}));
    QCOMPARE(stateDuring, DatasetState::Browse);
    // After the view-only display ends, all four are enabled again.
    QVERIFY(screen.B_Grava->isEnabled());
    QVERIFY(screen.B_Novo->isEnabled());
    QVERIFY(screen.Grava1->isEnabled());
    QVERIFY(screen.Novo1->isEnabled());
}

void tst_C_DetailGrid5::titleClicksReplaceTheSort_data() {
    QTest::addColumn<bool>("withMarkers");
    QTest::newRow("sorted list statement") << true;
    QTest::newRow("plain statement") << false;
}

void tst_C_DetailGrid5::titleClicksReplaceTheSort() {
    QFETCH(bool, withMarkers);
    if (withMarkers) // as the list screen leaves it, already sorted
        m_grid->setSql(m_grid->sql() + QStringList{QStringLiteral("/* Clausula WHERE */"),
                                                   QStringLiteral("/* Clausula ORDER BY */"),
                                                   QStringLiteral("ORDER BY \"ID_IDADE\"")});
    // Code '0' sorts before A and B, so it is the first row once the grid is sorted by code.
    m_library->database().exec(QStringLiteral("INSERT INTO VELKO_PEC.IDADE (ID_IDADE, CODIGO_IDADE, "
                                              "DESCRICAO, MESES_FIM) VALUES (3, '0', 'RECEM', 1)"));
    m_grid->open();
    TF_IdadeDetalhe screen(*m_table, *m_grid);
    screen.show();
    waitActive(&screen);
    QHeaderView* header = screen.Grid->horizontalHeader();
    // The header's own click is the grid's business; here the title click as the grid reports it.
    auto clickTitle = [&](int column) { emit header->sectionClicked(column); };
    const int descricao = screen.Grid->columnOfField(QStringLiteral("DESCRICAO"));
    const int codigo = screen.Grid->columnOfField(QStringLiteral("CODIGO_IDADE"));
    // Clicks description, then code twice; in the rows of this test the code column ends
    // ascending, with '0' first.
    clickTitle(descricao);
    clickTitle(codigo);
    clickTitle(codigo);

    const QStringList sql = m_grid->sql();
    // Only one ORDER BY remains, and it is the last line; the WHERE marker stays exactly once.
    QCOMPARE(sql.filter(QStringLiteral("ORDER BY \"")).size(), 1);
    QCOMPARE(sql.filter(QStringLiteral("/* Clausula WHERE */")).size(), 1);
    QCOMPARE(sql.last(), QStringLiteral("ORDER BY \"CODIGO_IDADE\""));
    // The grid query is active again after the sort changes.
    QVERIFY(m_grid->active());
    m_grid->first();
    QCOMPARE(m_grid->fieldByName(QStringLiteral("CODIGO_IDADE")).value().toString(), QStringLiteral("0"));
    QCOMPARE(m_errors, QStringList());
}

QTEST_MAIN(tst_C_DetailGrid5)
#include "tst_C_DetailGrid5.moc"
