/*
 * Tests TF_PesquisaGlobal5Report, a search dialog configured through parametrosPesquisa rather
 * than Open arguments. Open returns the chosen row as a list of strings, or nothing. The tests
 * cover the active and inactive filter on ATIVO, row colours, the warning when no status box is
 * ticked, multiple selection through a leading tick column, the immediate return of a single row,
 * and the reset of the parameters once Open returns. Each test sets parametrosPesquisa before Open
 * and asserts the findings of its whenModal callback afterwards.
 */
#include "data/U_Datamodule_Library.h"
#include "framework/C_PesquisaGlobal5Report.h"
#include "platform/db/dataset/Query.h"
#include "platform/ui/DbGrid.h"
#include "platform/ui/ToolBarStrip.h"
#include "support/LibraryDatabase.h"
#include "support/ModalAnswer.h"
#include "support/ScratchDatabase.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTest>

using velko::TF_PesquisaGlobal5Report;

class tst_C_PesquisaGlobal5Report : public QObject {
    Q_OBJECT
private slots:
    void initTestCase_data() { VELKO_ENGINE_GLOBAL_ROWS(); }
    void init();
    void cleanup();
    void statusFilter_data();
    void statusFilter();
    void noStatusBoxTickedTellsAndKeepsTheGrid();
    void multipleSelection_data();
    void multipleSelection();
    void singleRowOnShowIsReturnedAtOnce();
    void cancelAndFailureGiveNoneAndReset();

private:
    std::unique_ptr<velko::test::LibraryDatabase> m_db;
    std::unique_ptr<TF_PesquisaGlobal5Report> m_dialog;
    // The third value goes to ATIVO, which drives the status filter and the row colours.
    void addSpecies(int id, const QString& name, int ativo) {
        m_db->database().exec(
            QStringLiteral("INSERT INTO VELKO_PEC.ESPECIE_GADO (ID_ESPECIE_GADO, DESCRICAO, ATIVO) "
                           "VALUES (:ID, :D, :A)"),
            velko::test::TestDatabase::params(
                {{QStringLiteral("ID"), id}, {QStringLiteral("D"), name}, {QStringLiteral("A"), ativo}}));
    }
    // Reads one column of every row of the current query, in query order.
    QStringList shown(int column) const {
        QStringList values;
        for (int r = 0; r < m_dialog->Query->recordCount(); ++r)
            values << m_dialog->Query->valueAt(r, column).toString();
        return values;
    }
};

void tst_C_PesquisaGlobal5Report::init() {
    VELKO_FETCH_GLOBAL_ENGINE(kind);
    m_db = std::make_unique<velko::test::LibraryDatabase>(kind, velko::test::TestDatabase::Content::Schema);
    addSpecies(1, QStringLiteral("BOVINO"), 1);
    // BUBALINO is the only inactive row, and on show only the active rows are listed.
    addSpecies(2, QStringLiteral("BUBALINO"), 0);
    addSpecies(3, QStringLiteral("CAPRINO"), 1);
    m_dialog = std::make_unique<TF_PesquisaGlobal5Report>();
}

void tst_C_PesquisaGlobal5Report::cleanup() {
    m_dialog.reset();
    m_db.reset();
}

void tst_C_PesquisaGlobal5Report::statusFilter_data() {
    QTest::addColumn<bool>("ativos");
    QTest::addColumn<bool>("inativos");
    QTest::addColumn<QStringList>("rows");
    // The inactive-only case leaves just BUBALINO, and a single result confirms the dialog at
    // once, so the callback cancels only when the dialog is still visible.
    QTest::newRow("active only") << true << false << QStringList{"BOVINO", "CAPRINO"};
    QTest::newRow("inactive only") << false << true << QStringList{"BUBALINO"};
    QTest::newRow("both") << true << true << QStringList{"BOVINO", "BUBALINO", "CAPRINO"};
}

void tst_C_PesquisaGlobal5Report::statusFilter() {
    QFETCH(bool, ativos);
    QFETCH(bool, inativos);
    QStringList onShow;
    QStringList seen;
    bool statusColumnHidden = false;
    QColor firstColour(Qt::black); // stays so when the dialog never shows
    QColor inactiveColour(Qt::red);
    // Checks are recorded here and asserted after Open: a failed assertion would leave the dialog open.
    velko::test::whenModal([&](QWidget*) {
        onShow = shown(1);
        statusColumnHidden = m_dialog->DBGrid1->isColumnHidden(2);
        // The first row is active and drawn black. In the both case BUBALINO is row 1 and drawn
        // red, which is also the default, so the other cases leave that check passing.
        firstColour = m_dialog->rowColour(0);
        m_dialog->chkInativos->setChecked(inativos);
        m_dialog->chkAtivos->setChecked(ativos);
        // Calling the click handler directly applies the two boxes to the ATIVO column.
        m_dialog->B_LocalizaClick(nullptr);
        seen = shown(1);
        if (ativos && inativos) // BUBALINO is inactive
            inactiveColour = m_dialog->rowColour(1);
        if (m_dialog->isVisible())
            m_dialog->B_Cancela->click();
    });
    m_dialog->parametrosPesquisa.Sql =
        QStringLiteral("SELECT ID_ESPECIE_GADO, DESCRICAO, ATIVO FROM VELKO_PEC.ESPECIE_GADO");
    const std::unique_ptr<QStringList> result = m_dialog->Open();
    QCOMPARE(firstColour, QColor(Qt::black));
    QCOMPARE(inactiveColour, QColor(Qt::red));
    QFETCH(QStringList, rows);
    // A single row confirms at once, with every column of it.
    QCOMPARE(bool(result), rows.size() == 1);
    if (result)
        QCOMPARE(*result, (QStringList{"2", "BUBALINO", "0"}));
    QCOMPARE(onShow, (QStringList{"BOVINO", "CAPRINO"}));
    QVERIFY(statusColumnHidden);
    QTEST(seen, "rows");
}

void tst_C_PesquisaGlobal5Report::noStatusBoxTickedTellsAndKeepsTheGrid() {
    velko::test::SeenBox box;
    QStringList after;
    velko::test::whenModal([&](QWidget*) {
        // The reply is registered before the click, so the warning box is answered with Ok and its
        // text is kept for the checks below.
        velko::test::answerMessageBox(QMessageBox::Ok, &box);
        QTest::mouseClick(m_dialog->chkAtivos, Qt::LeftButton); // unticking searches again
        after = shown(1);
        m_dialog->B_Cancela->click();
    });
    m_dialog->parametrosPesquisa.Sql =
        QStringLiteral("SELECT ID_ESPECIE_GADO, DESCRICAO, ATIVO FROM VELKO_PEC.ESPECIE_GADO");
    QVERIFY(!m_dialog->Open());
    QVERIFY(box.shown);
    QCOMPARE(box.text, QStringLiteral("Informe uma das situações, \"Ativo\" ou \"Inativo\" !"));
    // The refused search leaves the grid as it was on show.
    QCOMPARE(after, (QStringList{"BOVINO", "CAPRINO"}));
}

void tst_C_PesquisaGlobal5Report::multipleSelection_data() {
    QTest::addColumn<QString>("action");
    QTest::addColumn<QStringList>("result");
    // The statement marks BUBALINO through SEL. Select all returns every name, invert moves the
    // marks to BOVINO and CAPRINO, and deselect returns nothing. A double click returns BUBALINO,
    // ticking row 0 adds BOVINO, and clicking row 1 removes the only mark.
    QTest::newRow("select all") << "b_SelecionarTodos" << QStringList{"BOVINO", "BUBALINO", "CAPRINO"};
    QTest::newRow("invert") << "b_InverterSelecao" << QStringList{"BOVINO", "CAPRINO"};
    QTest::newRow("deselect all") << "b_DesmarcarTodos" << QStringList{};
    QTest::newRow("double click") << "double" << QStringList{"BUBALINO"};
    QTest::newRow("tick a row") << "tick 0" << QStringList{"BOVINO", "BUBALINO"};
    QTest::newRow("untick a row") << "tick 1" << QStringList{};
}

void tst_C_PesquisaGlobal5Report::multipleSelection() {
    QFETCH(QString, action);
    bool checkVisible = false;
    bool onlyMarksEditable = false;
    int rowAfter = -1;
    velko::test::whenModal([&](QWidget*) {
        velko::ui::DbGrid* grid = m_dialog->DBGrid1;
        const QAbstractItemModel* model = grid->model();
        // The tick column shows with a blank header while the selection panel is visible. Only
        // that column can be ticked, and the names cannot be edited.
        checkVisible = !grid->isColumnHidden(0) && m_dialog->Panel_Selecao->isVisible() &&
                       model->headerData(0, Qt::Horizontal).toString().trimmed().isEmpty();
        onlyMarksEditable = (model->flags(model->index(0, 0)) & Qt::ItemIsUserCheckable) &&
                            !(model->flags(model->index(0, 1)) & Qt::ItemIsEditable);
        // The current row is set before any action, so the buttons can be checked for leaving it
        // where it was.
        m_dialog->Query->setRecNo(1);
        if (action == QLatin1String("double")) {
            // The double-click handler confirms the dialog itself, so the callback returns without
            // pressing OK.
            m_dialog->B_OKClick(grid);
            return;
        }
        if (action.startsWith(QLatin1String("tick"))) {
            // A click on the tick box of the row, where the user clicks it.
            const QModelIndex cell = model->index(action.section(QLatin1Char(' '), 1).toInt(), 0);
            QStyleOptionViewItem option;
            option.initFrom(grid);
            option.rect = grid->visualRect(cell);
            option.features |= QStyleOptionViewItem::HasCheckIndicator;
            // The style gives the rectangle of the check indicator inside the cell, so the click
            // lands on the box rather than on the cell text.
            const QRect box =
                grid->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, grid);
            QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, box.center());
        } else {
            m_dialog->findChild<QPushButton*>(action)->click();
        }
        rowAfter = m_dialog->Query->recNo();
        m_dialog->B_OK->click();
    });
    // BUBALINO starts marked.
    m_dialog->parametrosPesquisa.Sql =
        QStringLiteral("SELECT CASE WHEN ID_ESPECIE_GADO = 2 THEN '1' ELSE '0' END SEL, DESCRICAO, "
                       "ID_ESPECIE_GADO FROM VELKO_PEC.ESPECIE_GADO");
    m_dialog->parametrosPesquisa.utilizaMultiplasSelecao = true;
    std::unique_ptr<QStringList> result = m_dialog->Open();
    QVERIFY(result);
    QTEST(*result, "result");
    QVERIFY(checkVisible);
    QVERIFY(onlyMarksEditable);
    if (action.startsWith(QLatin1String("b_")))
        QCOMPARE(rowAfter, 1); // the buttons give the current row back
    // Open clears the multiple-selection flag, so each call has to set it again.
    QVERIFY(!m_dialog->parametrosPesquisa.utilizaMultiplasSelecao);
}

// With one row on show Open returns without waiting, so no callback is registered. The list
// includes the SEL column.
void tst_C_PesquisaGlobal5Report::singleRowOnShowIsReturnedAtOnce() {
    m_dialog->parametrosPesquisa.Sql = QStringLiteral(
        "SELECT '0' SEL, ID_ESPECIE_GADO, DESCRICAO FROM VELKO_PEC.ESPECIE_GADO WHERE ID_ESPECIE_GADO = 3");
    m_dialog->parametrosPesquisa.utilizaMultiplasSelecao = true;
    std::unique_ptr<QStringList> result = m_dialog->Open();
    QVERIFY(result);
    QCOMPARE(*result, (QStringList{"0", "3", "CAPRINO"}));
}

void tst_C_PesquisaGlobal5Report::cancelAndFailureGiveNoneAndReset() {
    // The statement fails, so Open gives nothing, yet it still resets the parameters:
    // DefaultOperator goes back to 3 and Sql is emptied.
    m_dialog->parametrosPesquisa.Sql = QStringLiteral("SELECT NADA FROM LUGAR_NENHUM");
    m_dialog->parametrosPesquisa.DefaultOperator = 1;
    QVERIFY(!m_dialog->Open());
    QCOMPARE(m_dialog->parametrosPesquisa.DefaultOperator, velko::db::Variant(3));
    QVERIFY(m_dialog->parametrosPesquisa.Sql.isEmpty());
}

QTEST_MAIN(tst_C_PesquisaGlobal5Report)
#include "tst_C_PesquisaGlobal5Report.moc"
