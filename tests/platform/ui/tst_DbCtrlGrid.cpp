/*
 * Exercises a repeating-panel grid over an editable result that starts empty. The grid fills each
 * panel through the fixture's factory, which binds a combo box and an edit to the query's fields,
 * and it shows one row per panel from its top row on. Rows are appended and posted only into the
 * query's cache, then read back through the panels, the current panel, the top row and recNo. A
 * navigator on the same query adds and removes rows, and errors collects what the application
 * reports.
 */
#include "platform/db/dataset/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/DbComboBox.h"
#include "platform/ui/DbCtrlGrid.h"
#include "platform/ui/DbEdit.h"
#include "platform/ui/DbNavigator.h"
#include "support/ModalAnswer.h"
#include "support/ScratchDatabase.h"
#include "support/TestDatabase.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

using velko::db::Variant;
using velko::ui::DbNavigator;

// Registers Variant with Qt's meta-type system so it can be held in a QVariant.
Q_DECLARE_METATYPE(velko::db::Variant)

namespace {

// Criteria rows as the filter dialog keeps them: an in-memory result of five text columns that
// is only ever edited, shown in a repeating-panel grid with a connector list and two value edits,
// and a navigator with insert and delete.
struct Fixture {
    // Declared first: members are built in declaration order, so the connection exists before rows
    // takes it and is destroyed only after rows.
    velko::test::TestDatabase database;
    velko::ui::Application application;
    QStringList errors;
    velko::db::Query rows{&database.connection()};
    // Declared after rows, so it is destroyed first, taking the grid and navigator it owns with it
    // before the query they are bound to goes.
    QWidget window;
    velko::ui::DbCtrlGrid* grid;
    DbNavigator* navigator;

    explicit Fixture(velko::db::EngineKind kind)
        : database(kind, velko::test::TestDatabase::Content::Schema) {
        // Each reported error message is appended to errors, so tests can assert on it.
        application.setExceptionHandler(
            [this](const QString& message, const std::exception_ptr&) { errors << message; });
        // Each column is a blank text of a fixed width, and the condition 1 = 0 returns no rows,
        // so opening gives an empty result that still has its five columns.
        rows.setSql(
            QStringLiteral("SELECT RPAD(' ', 2) CONECTOR, RPAD(' ', 30) CAMPO, RPAD(' ', 15) OPERADOR, "
                           "RPAD(' ', 40) VALOR1, RPAD(' ', 40) VALOR2 FROM DUAL WHERE 1 = 0"));
        rows.setCachedUpdates(true);
        rows.open();
        auto* layout = new QVBoxLayout(&window);
        grid = new velko::ui::DbCtrlGrid(&window);
        // Three panels: with more rows than that the grid must scroll, which
        // scrollsToTheCurrentRow relies on.
        grid->setRowCount(3);
        grid->setPanelHeight(28);
        // Called to fill each panel; every widget is bound to rows and named so that inPanel can
        // find it. The lambda captures this, so it is only valid while the Fixture lives.
        grid->setPanelFactory([this](QWidget* panel) {
            auto* line = new QHBoxLayout(panel);
            line->setContentsMargins(2, 2, 2, 2);
            auto* connector = new velko::ui::DbComboBox(panel);
            connector->setObjectName(QStringLiteral("DBComboBox3"));
            connector->setItems({QStringLiteral("E"), QStringLiteral("OU")});
            connector->setField(&this->rows, QStringLiteral("CONECTOR"));
            auto* value = new velko::ui::DbEdit(panel);
            value->setObjectName(QStringLiteral("DBEdit1"));
            value->setField(&this->rows, QStringLiteral("VALOR1"));
            line->addWidget(connector);
            line->addWidget(value);
        });
        grid->setQuery(&rows);
        navigator = new DbNavigator(&window);
        // Only Insert and Delete are shown; navigatorInsertsAndDeletes checks that First is
        // hidden.
        navigator->setVisibleButtons({DbNavigator::Insert, DbNavigator::Delete});
        // No confirmation by default, so a Delete click removes the current row at once;
        // navigatorAsksBeforeDeletingWhenTold turns it back on.
        navigator->confirmDelete = false;
        navigator->setQuery(&rows);
        layout->addWidget(grid);
        layout->addWidget(navigator);
        // Showing and activating the window lets focus changes and simulated clicks reach the
        // panels; the wait's result is ignored, so an inactive window does not stop the fixture.
        window.resize(400, 200);
        window.show();
        window.activateWindow();
        QApplication::setActiveWindow(&window);
        [[maybe_unused]] bool active = QTest::qWaitForWindowActive(&window);
    }

    // Appends one row, fills the two bound fields and posts it into the cache, leaving the new row
    // current.
    void addRow(const QString& connector, const QString& value) {
        rows.append();
        rows.fieldByName(QStringLiteral("CONECTOR")).setValue(Variant(connector));
        rows.fieldByName(QStringLiteral("VALOR1")).setValue(Variant(value));
        rows.post();
    }

    // Returns null when no child has the name, and callers dereference the result directly, so the
    // names must match the factory's.
    template <typename T> T* inPanel(int panel, const char* name) const {
        return grid->panel(panel)->findChild<T*>(QString::fromLatin1(name));
    }
};

} // namespace

// Each test slot runs once for every engine row that initTestCase_data declares as global data;
// init copies that row's engine into m_kind, and each test builds its own Fixture on it.
class tst_DbCtrlGrid : public QObject {
    Q_OBJECT
private slots:
    void initTestCase_data() { VELKO_ENGINE_GLOBAL_ROWS(); }
    void init() {
        VELKO_FETCH_GLOBAL_ENGINE(kind);
        m_kind = kind;
    }
    void eachPanelShowsItsRow();
    void scrollsToTheCurrentRow();
    void editingAPanelEditsItsRow();
    void focusInAPanelMakesItsRowCurrent();
    void navigatorInsertsAndDeletes();
    void navigatorAsksBeforeDeletingWhenTold();

private:
    velko::db::EngineKind m_kind = velko::db::EngineKind::Sqlite;
};

void tst_DbCtrlGrid::eachPanelShowsItsRow() {
    Fixture f(m_kind);
    f.addRow(QStringLiteral("E"), QStringLiteral("ABC"));
    f.addRow(QStringLiteral("OU"), QStringLiteral("DEF"));
    QCOMPARE(f.inPanel<velko::ui::DbEdit>(0, "DBEdit1")->text(), QStringLiteral("ABC"));
    QCOMPARE(f.inPanel<velko::ui::DbEdit>(1, "DBEdit1")->text(), QStringLiteral("DEF"));
    QCOMPARE(f.inPanel<velko::ui::DbComboBox>(1, "DBComboBox3")->currentText(), QStringLiteral("OU"));
    // A panel past the last row shows nothing.
    QVERIFY(!f.inPanel<velko::ui::DbEdit>(2, "DBEdit1")->isVisible());
    // addRow leaves the last appended row, row 1, current, so its panel is the current one.
    QCOMPARE(f.grid->currentPanel(), f.grid->panel(1));
}

void tst_DbCtrlGrid::scrollsToTheCurrentRow() {
    Fixture f(m_kind);
    // Five rows in three panels: the last one appended, row 4, is current, and keeping it in the
    // bottom panel gives a top row of 4 - 3 + 1 = 2, so panel 2 shows "4".
    for (int i = 0; i < 5; ++i)
        f.addRow(QStringLiteral("E"), QString::number(i));
    QCOMPARE(f.grid->topRow(), 2); // the appended last row is in view
    QCOMPARE(f.inPanel<velko::ui::DbEdit>(2, "DBEdit1")->text(), QStringLiteral("4"));
    // Moving the query to row 0 scrolls the grid back so that row is in the first panel.
    f.rows.first();
    QCOMPARE(f.grid->topRow(), 0);
    QCOMPARE(f.inPanel<velko::ui::DbEdit>(0, "DBEdit1")->text(), QStringLiteral("0"));
    QCOMPARE(f.grid->currentPanel(), f.grid->panel(0));
}

// Focus moves the current row: entering row 1's edit makes row 1 current, and leaving it for row
// 0's combo box first writes the typed text into row 1 and then makes row 0 current.
void tst_DbCtrlGrid::editingAPanelEditsItsRow() {
    Fixture f(m_kind);
    f.addRow(QStringLiteral("E"), QStringLiteral("ABC"));
    f.addRow(QStringLiteral("E"), QStringLiteral("DEF"));
    f.rows.first();
    auto* second = f.inPanel<velko::ui::DbEdit>(1, "DBEdit1");
    second->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    QCOMPARE(f.rows.recNo(), 1);
    // Selecting all makes the typed text replace "DEF" instead of extending it.
    second->selectAll();
    QTest::keyClicks(second, QStringLiteral("XYZ"));
    auto* connector = f.inPanel<velko::ui::DbComboBox>(0, "DBComboBox3");
    connector->setFocus(Qt::MouseFocusReason); // leaving writes the text and moves to row 0
    QApplication::processEvents();
    // valueAt reads row 1 from the cache directly, whatever row is current.
    QCOMPARE(f.rows.valueAt(1, f.rows.fieldByName(QStringLiteral("VALOR1")).index()),
             Variant(QStringLiteral("XYZ")));
    QCOMPARE(f.rows.recNo(), 0);
    QVERIFY(f.errors.isEmpty());
}

void tst_DbCtrlGrid::focusInAPanelMakesItsRowCurrent() {
    Fixture f(m_kind);
    f.addRow(QStringLiteral("E"), QStringLiteral("A"));
    f.addRow(QStringLiteral("OU"), QStringLiteral("B"));
    QCOMPARE(f.rows.recNo(), 1);
    // The point (1, 1) lies inside the 2-pixel layout margin, so the click lands on the panel
    // itself and not on its combo box or edit.
    QTest::mouseClick(f.grid->panel(0), Qt::LeftButton, {}, QPoint(1, 1));
    QCOMPARE(f.rows.recNo(), 0);
    QCOMPARE(f.grid->currentPanel(), f.grid->panel(0));
}

void tst_DbCtrlGrid::navigatorInsertsAndDeletes() {
    Fixture f(m_kind);
    // Empty query: Insert is enabled and Delete is not, since there is no row to remove.
    QVERIFY(!f.navigator->button(DbNavigator::First)->isVisible());
    QVERIFY(f.navigator->button(DbNavigator::Insert)->isEnabled());
    QVERIFY(!f.navigator->button(DbNavigator::Delete)->isEnabled());
    QTest::mouseClick(f.navigator->button(DbNavigator::Insert), Qt::LeftButton);
    QCOMPARE(f.rows.recordCount(), 1);
    QCOMPARE(f.rows.state(), velko::db::DatasetState::Insert);
    f.rows.fieldByName(QStringLiteral("VALOR1")).setValue(Variant(QStringLiteral("1")));
    // addRow appends while the first row is still being inserted; the checks below expect that row
    // to be kept, holding "1".
    f.addRow(QStringLiteral("E"), QStringLiteral("2"));
    // Delete removes the current row, the one holding "2", leaving the inserted row alone in panel
    // 0.
    QTest::mouseClick(f.navigator->button(DbNavigator::Delete), Qt::LeftButton);
    QCOMPARE(f.rows.recordCount(), 1);
    QCOMPARE(f.inPanel<velko::ui::DbEdit>(0, "DBEdit1")->text(), QStringLiteral("1"));
}

void tst_DbCtrlGrid::navigatorAsksBeforeDeletingWhenTold() {
    Fixture f(m_kind);
    f.navigator->confirmDelete = true;
    f.addRow(QStringLiteral("E"), QStringLiteral("1"));
    velko::test::SeenBox seen;
    // Arranges the answer No for the next message box before the click that opens it, and records
    // the box's text in seen.
    velko::test::answerMessageBox(QMessageBox::No, &seen);
    QTest::mouseClick(f.navigator->button(DbNavigator::Delete), Qt::LeftButton);
    QCOMPARE(seen.text, QStringLiteral("Excluir registro?"));
    QCOMPARE(f.rows.recordCount(), 1);
    // This time the answer is Yes, so the same click removes the row.
    velko::test::answerMessageBox(QMessageBox::Yes);
    QTest::mouseClick(f.navigator->button(DbNavigator::Delete), Qt::LeftButton);
    QCOMPARE(f.rows.recordCount(), 0);
}

QTEST_MAIN(tst_DbCtrlGrid)
#include "tst_DbCtrlGrid.moc"
