/*
 * Exercises a table view bound to a query through its model. Columns come from the query's fields
 * or from a fixed list of GridColumn settings, and the view's current row and the query's recNo
 * follow each other. A cell edit goes through the model's setData into the current row and starts
 * an edit that is posted into the cache when another row is chosen; refusals land in errors.
 * Read-only settings, check-box columns, row changes, title clicks, column selection and cell
 * styling are each checked against six species rows, while a QAbstractItemModelTester watches the
 * model throughout.
 */
#include "platform/db/core/DbError.h"
#include "platform/db/dataset/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/DbGrid.h"
#include "platform/ui/QueryModel.h"
#include "support/ScratchDatabase.h"
#include "support/TestDatabase.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QHeaderView>
#include <QSignalSpy>
#include <QTest>

using velko::db::Variant;
using velko::ui::GridColumn;

// Registers Variant with Qt's meta-type system so it can be held in a QVariant.
Q_DECLARE_METATYPE(velko::db::Variant)

namespace {

// The species catalogue of the demo plant (6 rows) in an editable query, shown in a grid whose
// model is watched by the model tester.
struct Fixture {
    // Members are built in declaration order and destroyed in reverse: the connection comes before
    // the query, and the tester goes first, before the grid and query whose model it watches.
    velko::test::TestDatabase database;
    velko::ui::Application application;
    QStringList errors;
    velko::db::Query query{&database.connection()};
    velko::ui::DbGrid grid;
    std::unique_ptr<QAbstractItemModelTester> tester;

    explicit Fixture(velko::db::EngineKind kind) : database(kind) {
        application.setExceptionHandler(
            [this](const QString& message, const std::exception_ptr&) { errors << message; });
        query.setSql(QStringLiteral("SELECT ID_ESPECIE_GADO, DESCRICAO, ATIVO, SEXO "
                                    "FROM VELKO_PEC.ESPECIE_GADO ORDER BY ID_ESPECIE_GADO"));
        query.setCachedUpdates(true);
        // Created before setQuery and open, so it checks the model through both of them and
        // reports any inconsistency as a test failure.
        tester = std::make_unique<QAbstractItemModelTester>(
            grid.queryModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        grid.setQuery(&query);
        query.open();
        grid.resize(500, 300);
        grid.show();
        grid.activateWindow();
        QApplication::setActiveWindow(&grid);
        [[maybe_unused]] bool active = QTest::qWaitForWindowActive(&grid);
    }

    // A cell's display text, read through the view's model.
    QString cell(int row, int column) const { return grid.model()->index(row, column).data().toString(); }
};

} // namespace

class tst_DbGrid : public QObject {
    Q_OBJECT
private slots:
    void initTestCase_data() { VELKO_ENGINE_GLOBAL_ROWS(); }
    void init() {
        VELKO_FETCH_GLOBAL_ENGINE(kind);
        m_kind = kind;
    }
    void defaultColumnsFollowTheFields();
    void fixedColumns();
    void currentRowFollowsBothWays();
    void editingACellEditsTheRow();
    void refusedPostKeepsTheRow();
    void readOnlyColumnsAndGrid();
    void typingWhereNothingIsTypedStays_data();
    void typingWhereNothingIsTypedStays();
    void checkBoxColumn();
    void rowsComeAndGo();
    void titleClick();
    void selectedIndexWraps();
    void cellStyleByRow();

private:
    velko::db::EngineKind m_kind = velko::db::EngineKind::Sqlite;
};

// By default there is one column per field, in the query's order, titled with the field name.
void tst_DbGrid::defaultColumnsFollowTheFields() {
    Fixture f(m_kind);
    QCOMPARE(f.grid.model()->rowCount(), 6);
    QCOMPARE(f.grid.columnCount(), 4);
    QCOMPARE(f.grid.model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("DESCRICAO"));
    QCOMPARE(f.cell(1, 1), QStringLiteral("VACA"));
    // Numbers to the right, texts to the left.
    QVERIFY(f.grid.model()->index(0, 0).data(Qt::TextAlignmentRole).value<Qt::Alignment>() & Qt::AlignRight);
    QVERIFY(f.grid.model()->index(0, 1).data(Qt::TextAlignmentRole).value<Qt::Alignment>() & Qt::AlignLeft);
    // Field settings made before opening are kept by the next open.
    velko::db::Field& sexo = f.query.fieldByName(QStringLiteral("SEXO"));
    // visible false hides the column, and displayLabel becomes its title.
    sexo.visible = false;
    sexo.displayLabel = QStringLiteral("Sexo");
    f.query.close();
    f.query.open();
    QVERIFY(f.grid.isColumnHidden(3));
    QCOMPARE(f.grid.model()->headerData(3, Qt::Horizontal).toString(), QStringLiteral("Sexo"));
    // Without a width of their own, columns are as wide as their title and their values.
    for (int c = 0; c < f.grid.model()->columnCount(); ++c) {
        if (f.grid.isColumnHidden(c))
            continue;
        const QString title = f.grid.model()->headerData(c, Qt::Horizontal).toString();
        QVERIFY2(f.grid.columnWidth(c) >= f.grid.fontMetrics().horizontalAdvance(title), qPrintable(title));
        for (int r = 0; r < f.grid.model()->rowCount(); ++r)
            QVERIFY(f.grid.columnWidth(c) >= f.grid.fontMetrics().horizontalAdvance(f.cell(r, c)));
    }
    // The row indicator shows whole row numbers.
    QVERIFY(f.grid.verticalHeader()->width() >= f.grid.fontMetrics().horizontalAdvance(QStringLiteral("99")));
}

// setColumns replaces the default columns with these three, and they stay through a reopen. The
// format "000" pads the id 1 to "001", the width 60 is kept as given, the title alignment applies
// to the header, and the hidden column still counts.
void tst_DbGrid::fixedColumns() {
    Fixture f(m_kind);
    GridColumn code;
    code.fieldName = QStringLiteral("ID_ESPECIE_GADO");
    code.title = QStringLiteral("Código");
    code.displayFormat = QStringLiteral("000");
    code.width = 60;
    code.titleAlignment = Qt::AlignCenter;
    GridColumn name;
    name.fieldName = QStringLiteral("DESCRICAO");
    name.title = QStringLiteral("Descrição");
    // Overrides the left alignment a text column gets by default.
    name.alignment = Qt::AlignRight;
    GridColumn hidden;
    hidden.fieldName = QStringLiteral("SEXO");
    hidden.visible = false;
    f.grid.setColumns({code, name, hidden});
    QCOMPARE(f.grid.columnCount(), 3);
    QCOMPARE(f.cell(0, 0), QStringLiteral("001"));
    QCOMPARE(f.grid.model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Código"));
    QCOMPARE(f.grid.model()->headerData(0, Qt::Horizontal, Qt::TextAlignmentRole).value<Qt::Alignment>(),
             Qt::Alignment(Qt::AlignCenter));
    QCOMPARE(f.grid.columnWidth(0), 60);
    QVERIFY(f.grid.model()->index(0, 1).data(Qt::TextAlignmentRole).value<Qt::Alignment>() & Qt::AlignRight);
    QVERIFY(f.grid.isColumnHidden(2));
    // The columns stay through a reopen.
    f.query.close();
    f.query.open();
    QCOMPARE(f.grid.columnCount(), 3);
    QCOMPARE(f.cell(5, 0), QStringLiteral("006"));
}

// The link works both ways: moving the query moves the view's current row, and choosing a cell, by
// code or by mouse, moves the query, with selectedIndex giving the chosen cell's column.
void tst_DbGrid::currentRowFollowsBothWays() {
    Fixture f(m_kind);
    QCOMPARE(f.grid.currentIndex().row(), 0);
    f.query.next();
    f.query.next();
    QCOMPARE(f.grid.currentIndex().row(), 2);
    f.grid.setCurrentIndex(f.grid.model()->index(4, 1));
    QCOMPARE(f.query.recNo(), 4);
    QCOMPARE(f.grid.selectedIndex(), 1);
    // The click goes to the viewport at the centre of cell (1, 2).
    const QRect cell = f.grid.visualRect(f.grid.model()->index(1, 2));
    QTest::mouseClick(f.grid.viewport(), Qt::LeftButton, {}, cell.center());
    QCOMPARE(f.query.recNo(), 1);
}

// setData on a cell moves the query to the cell's row and starts an edit there; the text "0"
// reaches the numeric ATIVO field as the number 0.
void tst_DbGrid::editingACellEditsTheRow() {
    Fixture f(m_kind);
    QVERIFY(f.grid.model()->setData(f.grid.model()->index(2, 1), QStringLiteral("NOVILHA PRECOCE")));
    QCOMPARE(f.query.recNo(), 2);
    QCOMPARE(f.query.state(), velko::db::DatasetState::Edit);
    QCOMPARE(f.cell(2, 1), QStringLiteral("NOVILHA PRECOCE"));
    QVERIFY(f.grid.model()->setData(f.grid.model()->index(2, 2), QStringLiteral("0")));
    QCOMPARE(f.query.fieldByName(QStringLiteral("ATIVO")).value(), Variant(0));
    // Moving to another row posts the edit into the cache.
    f.grid.setCurrentIndex(f.grid.model()->index(3, 1));
    QCOMPARE(f.query.state(), velko::db::DatasetState::Browse);
    QVERIFY(f.query.updatesPending());
    // A text that is no number for a number column is refused with the reason.
    QVERIFY(!f.grid.model()->setData(f.grid.model()->index(3, 2), QStringLiteral("x")));
    QCOMPARE(f.errors, QStringList{QStringLiteral("'x' não é um valor numérico válido")});
    // Typing into the cell through the view: the first key opens the cell's editor.
    f.errors.clear();
    f.grid.setFocus();
    f.grid.setCurrentIndex(f.grid.model()->index(4, 1));
    // Key B without Shift gives the letter b, which opens the cell's editor and becomes its first
    // character, so the committed text is "bOI GORDO".
    QTest::keyClick(&f.grid, Qt::Key_B, Qt::NoModifier);
    // The open editor holds the focus, so the focus widget is the editor and not the grid.
    QWidget* editor = QApplication::focusWidget();
    QVERIFY(editor && editor != &f.grid);
    QTest::keyClicks(editor, QStringLiteral("OI GORDO"));
    QTest::keyClick(editor, Qt::Key_Return);
    QTRY_COMPARE(f.cell(4, 1),
                 QStringLiteral("bOI GORDO")); // the editor hands its text over from the event loop
    // Return commits the text into the row but leaves it in Edit, since no other row was chosen.
    QCOMPARE(f.query.state(), velko::db::DatasetState::Edit);
}

// beforePost refuses an empty description: moving off row 1 tries the post, and the refusal keeps
// the query on row 1 in Edit and brings the view back to row 1. QTRY_COMPARE retries until that
// holds, so the view may return there through the event loop.
void tst_DbGrid::refusedPostKeepsTheRow() {
    Fixture f(m_kind);
    f.query.beforePost = [](velko::db::Query& q) {
        if (q.fieldByName(QStringLiteral("DESCRICAO")).asString().isEmpty())
            throw velko::db::AppError(QStringLiteral("Descrição obrigatória!"));
    };
    QVERIFY(f.grid.model()->setData(f.grid.model()->index(1, 1), QString()));
    f.grid.setCurrentIndex(f.grid.model()->index(3, 1));
    QCOMPARE(f.errors, QStringList{QStringLiteral("Descrição obrigatória!")});
    QCOMPARE(f.query.recNo(), 1);
    QCOMPARE(f.query.state(), velko::db::DatasetState::Edit);
    QTRY_COMPARE(f.grid.currentIndex().row(), 1);
}

// Editability is checked at three levels, each earlier one kept while the next is added: a
// read-only field, a read-only grid column, then the whole grid.
void tst_DbGrid::readOnlyColumnsAndGrid() {
    Fixture f(m_kind);
    f.query.fieldByName(QStringLiteral("ID_ESPECIE_GADO")).readOnly = true;
    const QAbstractItemModel* m = f.grid.model();
    QVERIFY(!(m->flags(m->index(0, 0)) & Qt::ItemIsEditable));
    QVERIFY(m->flags(m->index(0, 1)) & Qt::ItemIsEditable);
    f.grid.column(1).readOnly = true;
    QVERIFY(!(m->flags(m->index(0, 1)) & Qt::ItemIsEditable));
    QVERIFY(m->flags(m->index(0, 2)) & Qt::ItemIsEditable);
    f.grid.setReadOnly(true);
    QVERIFY(!(m->flags(m->index(0, 2)) & Qt::ItemIsEditable));
    // The model itself refuses the write, not only its flags, and the query stays in Browse.
    QVERIFY(!f.grid.queryModel()->setData(m->index(0, 2), QStringLiteral("0")));
    QCOMPARE(f.query.state(), velko::db::DatasetState::Browse);
}

void tst_DbGrid::typingWhereNothingIsTypedStays_data() {
    QTest::addColumn<bool>("wholeGrid"); // the grid read-only, or only the column
    QTest::newRow("read-only column") << false;
    QTest::newRow("read-only grid") << true;
}

// Letters and digits typed on a cell that takes no text go nowhere: the cursor stays on the row,
// never jumping to another whose text begins with them (the operator would go on typing there).
void tst_DbGrid::typingWhereNothingIsTypedStays() {
    QFETCH(bool, wholeGrid);
    Fixture f(m_kind);
    if (wholeGrid)
        f.grid.setReadOnly(true);
    else
        f.grid.column(1).readOnly = true;
    f.grid.setFocus();
    // Row 0 holds "BOI" and row 1 "VACA", so a view that searched by the typed text would jump to
    // row 1.
    f.grid.setCurrentIndex(f.grid.model()->index(0, 1));
    QCOMPARE(f.cell(0, 1), QStringLiteral("BOI"));
    QTest::keyClicks(&f.grid, QStringLiteral("VACA"));
    QTest::keyClicks(&f.grid, QStringLiteral("1"));
    QCOMPARE(f.grid.currentIndex(), f.grid.model()->index(0, 1));
    QCOMPARE(f.query.recNo(), 0);
    QCOMPARE(f.query.state(), velko::db::DatasetState::Browse);
    QVERIFY(f.errors.isEmpty());
}

// A check-box column shows ATIVO 1 as checked and 0 as unchecked, and ticking writes 1 into the
// field.
void tst_DbGrid::checkBoxColumn() {
    Fixture f(m_kind);
    GridColumn active;
    active.fieldName = QStringLiteral("ATIVO");
    active.checkBox = true;
    GridColumn name;
    name.fieldName = QStringLiteral("DESCRICAO");
    f.grid.setColumns({active, name});
    QAbstractItemModel* m = f.grid.model();
    QCOMPARE(m->index(0, 0).data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
    QCOMPARE(m->index(5, 0).data(Qt::CheckStateRole).toInt(), int(Qt::Unchecked)); // BUFALO is inactive
    QVERIFY(m->flags(m->index(0, 0)) & Qt::ItemIsUserCheckable);
    QVERIFY(m->setData(m->index(5, 0), Qt::Checked, Qt::CheckStateRole));
    QCOMPARE(f.query.fieldByName(QStringLiteral("ATIVO")).value(), Variant(1));
}

// The model's row count follows the query: append adds row 6 and makes it current, cancel drops
// it, removing row 2 moves "TOURO" up from row 3, cancelUpdates brings the removed row back, and
// close empties the model.
void tst_DbGrid::rowsComeAndGo() {
    Fixture f(m_kind);
    f.query.append();
    QCOMPARE(f.grid.model()->rowCount(), 7);
    QCOMPARE(f.grid.currentIndex().row(), 6);
    f.query.cancel();
    QCOMPARE(f.grid.model()->rowCount(), 6);
    f.query.setRecNo(2);
    f.query.remove();
    QCOMPARE(f.grid.model()->rowCount(), 5);
    QCOMPARE(f.cell(2, 1), QStringLiteral("TOURO"));
    f.query.cancelUpdates();
    QCOMPARE(f.grid.model()->rowCount(), 6);
    f.query.close();
    QCOMPARE(f.grid.model()->rowCount(), 0);
}

void tst_DbGrid::titleClick() {
    Fixture f(m_kind);
    // Records each titleClicked emission with its arguments.
    QSignalSpy clicked(&f.grid, &velko::ui::DbGrid::titleClicked);
    const QHeaderView* header = f.grid.horizontalHeader();
    // The middle of section 1 in the header's viewport: its left edge plus half its width.
    const int x = header->sectionViewportPosition(1) + header->sectionSize(1) / 2;
    QTest::mouseClick(f.grid.horizontalHeader()->viewport(), Qt::LeftButton, {},
                      QPoint(x, header->height() / 2));
    QCOMPARE(clicked.count(), 1);
    // The signal's first argument is the clicked column.
    QCOMPARE(clicked.first().first().toInt(), 1);
    QCOMPARE(f.grid.column(1).fieldName, QStringLiteral("DESCRICAO"));
}

// selectNextColumn steps to the next visible column and wraps: from 2 to 3, then to 0, then past
// the hidden column 1 straight to 2, while the row stays at 0.
void tst_DbGrid::selectedIndexWraps() {
    Fixture f(m_kind);
    f.grid.setColumnHidden(1, true);
    f.grid.setSelectedIndex(2);
    f.grid.selectNextColumn();
    QCOMPARE(f.grid.selectedIndex(), 3);
    f.grid.selectNextColumn();
    QCOMPARE(f.grid.selectedIndex(), 0);
    f.grid.selectNextColumn();
    QCOMPARE(f.grid.selectedIndex(), 2); // the hidden column is skipped
    QCOMPARE(f.query.recNo(), 0);
}

void tst_DbGrid::cellStyleByRow() {
    // Rows of inactive species in red, the others as the view draws them.
    Fixture f(m_kind);
    const int active = f.query.fieldByName(QStringLiteral("ATIVO")).index();
    // The callback is asked for each cell and role, and an invalid QVariant leaves the view's own
    // drawing. It captures f by reference, so it is only valid while f lives.
    f.grid.queryModel()->setCellStyle([&f, active](int row, int, int role) -> QVariant {
        if (role == Qt::ForegroundRole && f.query.valueAt(row, active) == Variant(0))
            return QColor(Qt::red);
        return {};
    });
    QCOMPARE(f.grid.model()->index(5, 1).data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::red));
    QVERIFY(!f.grid.model()->index(0, 1).data(Qt::ForegroundRole).isValid());
}

QTEST_MAIN(tst_DbGrid)
#include "tst_DbGrid.moc"
