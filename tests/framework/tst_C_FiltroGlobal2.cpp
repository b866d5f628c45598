/*
 * Runs the TF_FiltroGlobal2 criteria dialog, registered as TF_EntryGrid5's filter dialog, against
 * a list of slaughter lots of one purchase order. Each test answers the dialog when it turns
 * modal: it fills or edits the criteria rows, confirms or cancels, and records any message box
 * that follows. The tests then check the rows listed and the rewritten statement of MainTable,
 * including the WHERE and ORDER BY marker lines. They also check the criteria the form remembers
 * in Q_Criterio_Filtro2, which only a filter that passed keeps. The cases cover operators, value
 * formats, messages for refused criteria, keyboard use of the rows, and a failure to reopen the
 * list.
 */
#include "data/U_Datamodule_Library.h"
#include "framework/C_EntryGrid5.h"
#include "framework/C_FiltroGlobal2.h"
#include "platform/db/dataset/Query.h"
#include "platform/ui/DbComboBox.h"
#include "platform/ui/DbCtrlGrid.h"
#include "platform/ui/DbEdit.h"
#include "platform/ui/DbGrid.h"
#include "platform/ui/DbNavigator.h"
#include "platform/ui/ToolBarStrip.h"
#include "support/LibraryDatabase.h"
#include "support/ModalAnswer.h"
#include "support/ScratchDatabase.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

using velko::TF_EntryGrid5;
using velko::TF_FiltroGlobal2;

namespace {

// Filtered means the list changed. DateMessage and CriterionMessage mean a message box refused the
// criteria and the statement stayed as it was.
enum class Outcome { Filtered, DateMessage, CriterionMessage };

// A list of slaughter lots of one purchase order (its own parameter), sorted by lot number by a title
// click, as a derived screen builds it.
struct Screen {
    TF_EntryGrid5 form;
    velko::ui::DbGrid* grid;

    // The constructor shows the form and sorts by column 1 before returning, so every test starts
    // with "ORDER BY \"NUMERO_LOTE\"" at the end of the statement and no WHERE part.
    Screen() {
        auto* layout = new QVBoxLayout(form.clientArea());
        grid = new velko::ui::DbGrid(form.clientArea());
        layout->addWidget(grid);
        form.MainTable->setSql(QStringList{
            QStringLiteral("SELECT * FROM("),
            QStringLiteral("SELECT ID_LOTE_ABATE, NUMERO_LOTE, USUARIO_ENCERRAMENTO USUARIO, DATA"),
            QStringLiteral("  FROM VELKO_PEC.LOTE_ABATE"),
            QStringLiteral(" WHERE ID_ORDEM_COMPRA_GADO = :ORDEM"), QStringLiteral(")")});
        // Order 7 holds lots 1 to 5. Lot 6 belongs to order 8, so its number 60 must never be
        // listed whatever the filter.
        form.MainTable->paramByName(QStringLiteral("ORDEM")).setAsFloat(7);
        grid->setQuery(form.MainTable);
        // Grid is the form member the entry-grid code uses for this list.
        form.Grid = grid;
        form.show();
        form.activateWindow();
        [[maybe_unused]] bool active = QTest::qWaitForWindowActive(&form);
        form.CliqueTitulo(grid, 1);
    }

    // Reads NUMERO_LOTE, column 1, of every row in list order.
    QStringList numbers() const {
        QStringList values;
        for (int r = 0; r < form.MainTable->recordCount(); ++r)
            values << form.MainTable->valueAt(r, 1).toString();
        return values;
    }
    QStringList tail(int n) const { return form.MainTable->sql().mid(form.MainTable->sql().size() - n); }
};

// Criteria rows written "CONECTOR|CAMPO|OPERADOR|VALOR1|VALOR2".
void addCriteria(velko::db::Query& rows, const QStringList& criteria) {
    // Qt's split keeps empty parts, so "E|USUARIO|IGUAL|  ABC  |" gives five parts. Its last part
    // sets VALOR2 to an empty string, and fields are filled by position.
    for (const QString& c : criteria) {
        const QStringList parts = c.split(QLatin1Char('|'));
        rows.append();
        for (int i = 0; i < parts.size(); ++i)
            rows.field(i).setAsString(parts[i]);
        rows.post();
    }
}

// Answers the filter dialog: fills its rows, then confirms or cancels; a message box that follows is
// answered and recorded.
void answerFilter(std::function<void(TF_FiltroGlobal2*)> fill, bool confirm, velko::test::SeenBox* seen) {
    // The handler runs when a modal widget opens. A modal that is not the filter dialog is closed
    // so the test cannot hang on it.
    velko::test::whenModal([fill = std::move(fill), confirm, seen](QWidget* modal) {
        auto* dialog = qobject_cast<TF_FiltroGlobal2*>(modal);
        if (!dialog) {
            modal->close();
            return;
        }
        if (fill)
            fill(dialog);
        // The answer to a message box is set up before the button click, since the click can open
        // a box that must be answered Ok and recorded in seen.
        if (seen)
            velko::test::answerMessageBox(QMessageBox::Ok, seen);
        (confirm ? dialog->B_OK : dialog->B_Cancela)->click();
    });
}

} // namespace

class tst_C_FiltroGlobal2 : public QObject {
    Q_OBJECT
private slots:
    void initTestCase_data() { VELKO_ENGINE_GLOBAL_ROWS(); }
    // From here on, B_FiltroClick opens TF_FiltroGlobal2 in every test of this file.
    void initTestCase() { TF_FiltroGlobal2::registerWithEntryGrid(); }
    // Clears the registration so the entry grid's default factory is back for anything after these
    // tests.
    void cleanupTestCase() { TF_EntryGrid5::setFilterDialogFactory({}); }
    void init();
    void cleanup();
    void windowAndNamedParts();
    void criteriaOnTheList_data();
    void criteriaOnTheList();
    void statementShapeAfterASort();
    void noRowsRemoveTheFilterAndKeepTheSort();
    void cancelAndFailuresChangeNothing_data();
    void cancelAndFailuresChangeNothing();
    void rowsWorkedByKeyboard();
    void criteriaAddedAndDroppedByKeys();
    void reopenFailureKeepsTheNewStatement();

private:
    std::unique_ptr<velko::test::LibraryDatabase> m_db;
    // An invalid usuario is stored as NULL, which is what NULO criteria find.
    void addLot(int id, int ordem, int numero, const QVariant& usuario, const QDateTime& data) {
        m_db->database().exec(
            QStringLiteral(
                "INSERT INTO VELKO_PEC.LOTE_ABATE (ID_LOTE_ABATE, ID_ORDEM_COMPRA_GADO, NUMERO_LOTE, "
                "USUARIO_ENCERRAMENTO, DATA) VALUES (:ID, :ORDEM, :NUMERO, :USUARIO, :DATA)"),
            velko::test::TestDatabase::params(
                {{QStringLiteral("ID"), id},
                 {QStringLiteral("ORDEM"), ordem},
                 {QStringLiteral("NUMERO"), numero},
                 {QStringLiteral("USUARIO"),
                  usuario.isValid() ? velko::db::Variant(usuario.toString()) : velko::db::Variant::null()},
                 {QStringLiteral("DATA"), velko::db::Variant(data)}}));
    }
};

void tst_C_FiltroGlobal2::init() {
    VELKO_FETCH_GLOBAL_ENGINE(kind);
    m_db = std::make_unique<velko::test::LibraryDatabase>(kind, velko::test::TestDatabase::Content::Schema);
    // Dates are in UTC with whole hours. Lot 3 at 14:00 on 31/01 and lot 5 at 23:00 on 31/12/2023
    // sit just outside the day boundaries the date cases test.
    auto at = [](int y, int m, int d, int h) { return QDateTime(QDate(y, m, d), QTime(h, 0), Qt::UTC); };
    addLot(1, 7, 10, QStringLiteral("ABC"), at(2024, 1, 1, 0));
    addLot(2, 7, 20, QStringLiteral("O'NEIL"), at(2024, 1, 31, 0));
    addLot(3, 7, 30, QStringLiteral("50%"), at(2024, 1, 31, 14));
    addLot(4, 7, 40, QVariant(), at(2024, 2, 1, 0));
    addLot(5, 7, 50, QStringLiteral("50X"), at(2023, 12, 31, 23));
    addLot(6, 8, 60, QStringLiteral("ABC"), at(2024, 1, 1, 0));
}

void tst_C_FiltroGlobal2::cleanup() {
    m_db.reset();
}

void tst_C_FiltroGlobal2::windowAndNamedParts() {
    TF_FiltroGlobal2 dialog;
    QCOMPARE(dialog.objectName(), QStringLiteral("F_FiltroGlobal2"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Filtro"));
    QCOMPARE(dialog.size(), QSize(602, 309));
    QCOMPARE(dialog.B_OK->text(), QStringLiteral("&OK"));
    QCOMPARE(dialog.B_Cancela->text(), QStringLiteral("&Cancela"));
    QCOMPARE(dialog.DBCtrlGrid1->rowCount(), 8);
    QStringList captions;
    for (QLabel* l : {dialog.Label_Criterio, dialog.Label_Campo, dialog.Label_Operador, dialog.Label_Valor})
        captions << l->text();
    QCOMPARE(captions, (QStringList{"Critério de Seleção", "Campo", "Operador", "Valor"}));
    QStringList shown;
    // Only the Insert and Delete buttons of the navigator may be visible.
    for (int b = 0; b < velko::ui::DbNavigator::ButtonCount; ++b)
        if (!dialog.DBNavigator1->button(velko::ui::DbNavigator::Button(b))->isHidden())
            shown << QString::number(b);
    QCOMPARE(shown, (QStringList{QString::number(velko::ui::DbNavigator::Insert),
                                 QString::number(velko::ui::DbNavigator::Delete)}));
    QWidget* panel = dialog.DBCtrlGrid1->panel(0);
    QCOMPARE(panel->findChild<QComboBox*>(QStringLiteral("DBComboBox3"))->count(), 2);
    auto* operators = panel->findChild<QComboBox*>(QStringLiteral("DBComboBox2"));
    QStringList items;
    for (int i = 0; i < operators->count(); ++i)
        items << operators->itemText(i);
    // The operator combo lists exactly TF_FiltroGlobal2::operators(), and that list is already in
    // alphabetical order.
    QCOMPARE(items, TF_FiltroGlobal2::operators());
    QStringList sorted = items;
    sorted.sort();
    QCOMPARE(items, sorted);
    QVERIFY(panel->findChild<velko::ui::DbEdit*>(QStringLiteral("DBEdit1")));
    QVERIFY(panel->findChild<velko::ui::DbEdit*>(QStringLiteral("DBEdit2")));
}

void tst_C_FiltroGlobal2::criteriaOnTheList_data() {
    QTest::addColumn<QStringList>("criteria");
    QTest::addColumn<int>("outcome");
    // All five lots of order 7 are listed when a message refused the criteria.
    QTest::addColumn<QStringList>("numbers"); // NUMERO_LOTE of the rows listed afterwards
    QTest::addColumn<QString>("named");       // the criterion a message names, as it names it
    const QStringList all{"10", "20", "30", "40", "50"};
    auto row = [](const char* name, QStringList criteria, Outcome outcome, QStringList numbers,
                  const char* named = "") {
        QTest::newRow(name) << criteria << int(outcome) << numbers << QString::fromUtf8(named);
    };
    row("blanks around a text are trimmed", {"E|USUARIO|IGUAL|  ABC  |"}, Outcome::Filtered, {"10"});
    row("wildcard operator on a date column", {"E|DATA|INICIADO|01/01/2024|"}, Outcome::DateMessage, all,
        "Linha 1: DATA INICIADO 01/01/2024");
    row("date not in day/month/year form", {"E|DATA|IGUAL|2024-01-01|"}, Outcome::DateMessage, all,
        "Linha 1: DATA IGUAL 2024-01-01");
    // The bad number is in row 1, yet the message is about the date in row 2, so dates across all
    // rows are checked before any other check names a row.
    row("date message wins over a bad number before it",
        {"E|NUMERO_LOTE|IGUAL|dez|", "E|DATA|IGUAL|32/01/2024|"}, Outcome::DateMessage, all,
        "Linha 2: DATA IGUAL 32/01/2024");
    // ENTRE 01/01/2024 to 31/01/2024 lists lots 10 and 20 only. Lot 30 at 14:00 on 31/01 falls
    // after midnight of that day, and lot 50 is in 2023.
    row("between dates ends at midnight of the last day", {"E|DATA|ENTRE|01/01/2024|31/01/2024"},
        Outcome::Filtered, {"10", "20"});
    row("null ignores both values", {"E|USUARIO|NULO|ABC|XYZ"}, Outcome::Filtered, {"40"});
    // Two OU rows join as "A OR B" and give 10 and 20. The next case's "MAIOR 10 AND MENOR 40"
    // gives 20 and 30.
    row("OU joins with OR, the first connector is ignored",
        {"OU|NUMERO_LOTE|IGUAL|10|", "OU|NUMERO_LOTE|IGUAL|20|"}, Outcome::Filtered, {"10", "20"});
    row("E joins with AND", {"OU|NUMERO_LOTE|MAIOR|10|", "E|NUMERO_LOTE|MENOR|40|"}, Outcome::Filtered,
        {"20", "30"});
    row("apostrophe compared as typed", {"E|USUARIO|IGUAL|O'NEIL|"}, Outcome::Filtered, {"20"});
    row("percent compared as typed", {"E|USUARIO|IGUAL|50%|"}, Outcome::Filtered, {"30"});
    // INICIADO 50% matches both "50%" and "50X", lots 30 and 50. The IGUAL case above matched only
    // the exact "50%".
    row("percent is a wildcard for LIKE", {"E|USUARIO|INICIADO|50%|"}, Outcome::Filtered, {"30", "50"});
    row("quoted text finds nothing extra", {"E|USUARIO|IGUAL|x' OR '1'='1|"}, Outcome::Filtered, {});
    row("word on a number column", {"E|NUMERO_LOTE|IGUAL|dez|"}, Outcome::CriterionMessage, all,
        "Linha 1: NUMERO_LOTE IGUAL dez");
    row("wildcard on a number column", {"E|NUMERO_LOTE|CONTENDO|1|"}, Outcome::CriterionMessage, all,
        "Linha 1: NUMERO_LOTE CONTENDO 1");
    row("unknown column", {"E|NAO_EXISTE|IGUAL|1|"}, Outcome::CriterionMessage, all,
        "Linha 1: NAO_EXISTE IGUAL 1");
    row("the refused one of three is named",
        {"E|NUMERO_LOTE|MAIOR|1|", "OU|USUARIO|IGUAL|ABC|", "E|NAO_EXISTE|IGUAL|1|"},
        Outcome::CriterionMessage, all, "Linha 3: NAO_EXISTE IGUAL 1");
    row("a bad number after a good one is named", {"E|NUMERO_LOTE|MAIOR|1|", "OU|NUMERO_LOTE|IGUAL|dez|"},
        Outcome::CriterionMessage, all, "Linha 2: NUMERO_LOTE IGUAL dez");
    row("number with the decimal comma the list shows", {"E|NUMERO_LOTE|MENOR IGUAL|20,0|"},
        Outcome::Filtered, {"10", "20"});
    // "1.000,5" reads as 1000.5, so MENOR keeps every lot.
    row("number with thousands and a decimal comma", {"E|NUMERO_LOTE|MENOR|1.000,5|"}, Outcome::Filtered,
        all);
    row("within numbers with decimal commas, split at semicolons", {"E|NUMERO_LOTE|DENTRO|10,0; 30,0|"},
        Outcome::Filtered, {"10", "30"});
    row("number with a decimal point", {"E|NUMERO_LOTE|MENOR IGUAL|20.0|"}, Outcome::Filtered, {"10", "20"});
    row("different and greater or equal", {"E|NUMERO_LOTE|DIFERENTE|30|", "E|NUMERO_LOTE|MAIOR IGUAL|20|"},
        Outcome::Filtered, {"20", "40", "50"});
    row("within a list of numbers", {"E|NUMERO_LOTE|DENTRO|10, 30 ,40|"}, Outcome::Filtered,
        {"10", "30", "40"});
    // 1/2/2024 is 1 February, matching lot 40 at midnight. Lot 60 shares 01/01/2024 with lot 10
    // but belongs to order 8.
    row("within a list of dates", {"E|DATA|DENTRO|01/01/2024,1/2/2024|"}, Outcome::Filtered, {"10", "40"});
    row("within with a word among numbers", {"E|NUMERO_LOTE|DENTRO|10,dez|"}, Outcome::CriterionMessage, all,
        "Linha 1: NUMERO_LOTE DENTRO 10,dez");
    // CONTENDO NE matches O'NEIL (20), and FINALIZADO BC matches ABC (10).
    row("containing and ending", {"E|USUARIO|CONTENDO|NE|", "OU|USUARIO|FINALIZADO|BC|"}, Outcome::Filtered,
        {"10", "20"});
}

void tst_C_FiltroGlobal2::criteriaOnTheList() {
    QFETCH(QStringList, criteria);
    QFETCH(int, outcome);
    QFETCH(QStringList, numbers);
    QFETCH(QString, named);
    Screen s;
    // The statement as the constructor left it, sorted and unfiltered, for comparing after a
    // refused filter.
    const QStringList before = s.form.MainTable->sql();
    velko::test::SeenBox seen;
    // seen is passed only when a message is expected, so an unexpected box in a Filtered case is
    // closed without being answered.
    answerFilter([&criteria](TF_FiltroGlobal2* d) { addCriteria(*d->Q_Criterio, criteria); }, true,
                 outcome == int(Outcome::Filtered) ? nullptr : &seen);
    s.form.B_FiltroClick(nullptr);
    QCOMPARE(s.numbers(), numbers);
    switch (Outcome(outcome)) {
    case Outcome::Filtered:
        // A filter that passed remembers one criterion row for each row given to the dialog.
        QCOMPARE(s.form.Q_Criterio_Filtro2->recordCount(), criteria.size());
        QCOMPARE(s.tail(2).first(), QStringLiteral("/* Clausula ORDER BY */"));
        break;
    case Outcome::DateMessage:
        QVERIFY(seen.shown);
        QCOMPARE(seen.text, QStringLiteral("Data Inválida!\n\rFormato válido : DD/MM/AAAA\n") + named);
        QCOMPARE(seen.icon, QMessageBox::Critical);
        QCOMPARE(seen.buttons.size(), 1);
        QCOMPARE(s.form.MainTable->sql(), before);
        // A refused filter leaves the statement and the remembered criteria untouched.
        QCOMPARE(s.form.Q_Criterio_Filtro2->recordCount(), 0);
        break;
    case Outcome::CriterionMessage:
        QVERIFY(seen.shown);
        QCOMPARE(seen.text, QStringLiteral("Erro no Critério de Seleção!\n") + named);
        QCOMPARE(seen.icon, QMessageBox::Critical);
        QCOMPARE(s.form.MainTable->sql(), before);
        QCOMPARE(s.form.Q_Criterio_Filtro2->recordCount(), 0);
        break;
    }
    // The list's own parameter still applies: the lot of the other order never shows.
    QVERIFY(!s.numbers().contains(QStringLiteral("60")));
}

void tst_C_FiltroGlobal2::statementShapeAfterASort() {
    Screen s;
    answerFilter(
        [](TF_FiltroGlobal2* d) {
            addCriteria(*d->Q_Criterio, {"E|USUARIO|IGUAL|ABC|", "OU|USUARIO|NULO||"});
        },
        true, nullptr);
    s.form.B_FiltroClick(nullptr);
    // After a filter on a sorted list, the statement ends with six lines: the WHERE marker, "WHERE
    // ", one line per criterion, each starting with its connector (empty for the first), then the
    // ORDER BY marker and its clause.
    const QStringList tail = s.tail(6);
    QCOMPARE(tail.mid(0, 2), (QStringList{"/* Clausula WHERE */", "WHERE "}));
    QVERIFY(tail[2].startsWith(QStringLiteral("  \"USUARIO\" = :")));
    QCOMPARE(tail[3], QStringLiteral("OR  \"USUARIO\" IS NULL"));
    QCOMPARE(tail.mid(4), (QStringList{"/* Clausula ORDER BY */", "ORDER BY \"NUMERO_LOTE\""}));
    // The typed text is a parameter, never statement text.
    QVERIFY(!s.form.MainTable->sqlText().contains(QStringLiteral("ABC")));
    // ABC is lot 10 and the NULL user is lot 40.
    QCOMPARE(s.numbers(), (QStringList{"10", "40"}));
    // A second filter replaces the first WHERE part and keeps the sort; a later sort keeps the filter.
    answerFilter(
        [](TF_FiltroGlobal2* d) {
            // The dialog opens with the two criteria remembered from the first filter, and
            // dropping the NULO row leaves only the ABC row.
            QCOMPARE(d->Q_Criterio->recordCount(), 2);
            d->Q_Criterio->last();
            d->Q_Criterio->remove();
        },
        true, nullptr);
    s.form.B_FiltroClick(nullptr);
    QCOMPARE(s.form.MainTable->sqlText().count(QStringLiteral("/* Clausula WHERE */")), 1);
    QCOMPARE(s.numbers(), (QStringList{"10"}));
    s.form.CliqueTitulo(s.grid, 0);
    QCOMPARE(s.numbers(), (QStringList{"10"}));
}

void tst_C_FiltroGlobal2::noRowsRemoveTheFilterAndKeepTheSort() {
    Screen s;
    answerFilter([](TF_FiltroGlobal2* d) { addCriteria(*d->Q_Criterio, {"E|NUMERO_LOTE|MAIOR|30|"}); }, true,
                 nullptr);
    s.form.B_FiltroClick(nullptr);
    QCOMPARE(s.numbers(), (QStringList{"40", "50"}));
    answerFilter(
        [](TF_FiltroGlobal2* d) {
            // Each navigator Delete click removes one row, until the dialog has no criteria left.
            while (d->Q_Criterio->recordCount() > 0)
                d->DBNavigator1->button(velko::ui::DbNavigator::Delete)->click();
        },
        true, nullptr);
    s.form.B_FiltroClick(nullptr);
    QCOMPARE(s.numbers(), (QStringList{"10", "20", "30", "40", "50"}));
    QVERIFY(!s.form.MainTable->sqlText().contains(QStringLiteral("/* Clausula WHERE */")));
    QCOMPARE(s.tail(2), (QStringList{"/* Clausula ORDER BY */", "ORDER BY \"NUMERO_LOTE\""}));
    QCOMPARE(s.form.Q_Criterio_Filtro2->recordCount(), 0);
}

void tst_C_FiltroGlobal2::cancelAndFailuresChangeNothing_data() {
    QTest::addColumn<bool>("confirm");
    QTest::addColumn<QString>("criterion");
    QTest::newRow("cancel") << false << QStringLiteral("E|NUMERO_LOTE|IGUAL|50|");
    QTest::newRow("invalid date") << true << QStringLiteral("E|DATA|IGUAL|31/02/2024|");
    QTest::newRow("refused criterion") << true << QStringLiteral("E|NUMERO_LOTE|IGUAL|cinquenta|");
}

void tst_C_FiltroGlobal2::cancelAndFailuresChangeNothing() {
    QFETCH(bool, confirm);
    QFETCH(QString, criterion);
    // The first filter, NUMERO_LOTE below 30, lists 10 and 20. The second run edits the remembered
    // row to 99 and adds a bad or cancelled row; afterwards the statement, the list and the
    // remembered 30 must all be as after the first run.
    Screen s;
    answerFilter([](TF_FiltroGlobal2* d) { addCriteria(*d->Q_Criterio, {"E|NUMERO_LOTE|MENOR|30|"}); }, true,
                 nullptr);
    s.form.B_FiltroClick(nullptr);
    const QStringList statement = s.form.MainTable->sql();
    velko::test::SeenBox seen;
    answerFilter(
        [&criterion](TF_FiltroGlobal2* d) {
            // The remembered criteria come back into the dialog.
            QCOMPARE(d->Q_Criterio->recordCount(), 1);
            QCOMPARE(d->Q_Criterio->fieldByName("VALOR1").asString(), QStringLiteral("30"));
            d->Q_Criterio->edit();
            d->Q_Criterio->fieldByName("VALOR1").setAsString(QStringLiteral("99"));
            d->Q_Criterio->post();
            addCriteria(*d->Q_Criterio, {criterion});
        },
        confirm, confirm ? &seen : nullptr);
    s.form.B_FiltroClick(nullptr);
    // A cancel must show no message, and each confirmed failure must show one.
    QCOMPARE(seen.shown, confirm);
    QCOMPARE(s.form.MainTable->sql(), statement);
    QCOMPARE(s.numbers(), (QStringList{"10", "20"}));
    QCOMPARE(s.form.Q_Criterio_Filtro2->recordCount(), 1);
    s.form.Q_Criterio_Filtro2->first();
    QCOMPARE(s.form.Q_Criterio_Filtro2->fieldByName("VALOR1").asString(), QStringLiteral("30"));
}

// Without the mouse: Insert adds a criterion under the others with the focus on its column, Tab
// goes on through its operator and values, Ctrl+Del drops the current criterion. A value still
// being typed when the next criterion is added stays in its own.
void tst_C_FiltroGlobal2::criteriaAddedAndDroppedByKeys() {
    Screen s;
    QList<int> rows;
    QStringList focused;
    velko::test::SeenBox seen;
    const auto focus = []() { return QApplication::focusWidget(); };
    // Names the focused widget as "row:objectName" when it sits in one of the dialog's row panels,
    // as its bare object name otherwise, or as "none" without focus.
    const auto where = [focus](TF_FiltroGlobal2* d) {
        QWidget* w = focus();
        for (int i = 0; w && i < d->DBCtrlGrid1->rowCount(); ++i)
            if (d->DBCtrlGrid1->panel(i)->isAncestorOf(w))
                return QStringLiteral("%1:%2").arg(i).arg(w->objectName());
        return w ? w->objectName() : QStringLiteral("none");
    };
    QStringList tips;
    answerFilter(
        [&](TF_FiltroGlobal2* d) {
            // The navigator's buttons name their keys.
            tips << d->DBNavigator1->button(velko::ui::DbNavigator::Insert)->toolTip()
                 << d->DBNavigator1->button(velko::ui::DbNavigator::Delete)->toolTip();
            // Insert sent to the dialog adds the first row and puts the focus on its column combo,
            // 0:DBComboBox1.
            QTest::keyClick(d, Qt::Key_Insert);
            rows << d->Q_Criterio->recordCount();
            focused << where(d);
            QTest::keyClick(focus(), Qt::Key_Down); // NUMERO_LOTE, the second column
            QTest::keyClick(focus(), Qt::Key_Tab);
            focused << where(d);
            QTest::keyClick(focus(), Qt::Key_Tab);
            focused << where(d);
            QTest::keyClicks(focus(), QStringLiteral("20"));
            // Insert pressed while "20" is still in the edit adds row 2, and the typed value stays
            // in row 1.
            QTest::keyClick(focus(), Qt::Key_Insert);
            rows << d->Q_Criterio->recordCount();
            focused << where(d);
            // Ctrl+Del drops the current, empty row 2, leaving NUMERO_LOTE IGUAL 20, which lists
            // lot 20 only.
            QTest::keyClick(focus(), Qt::Key_Delete, Qt::ControlModifier);
            rows << d->Q_Criterio->recordCount();
        },
        true, &seen);
    s.form.B_FiltroClick(nullptr);
    // Any message box here is a failure, and its text is printed.
    QVERIFY2(!seen.shown, qPrintable(seen.text));
    QCOMPARE(rows, (QList<int>{1, 2, 1}));
    QCOMPARE(tips, (QStringList{"Inserir registro (Ins)", "Excluir registro (Ctrl+Del)"}));
    QCOMPARE(focused, (QStringList{"0:DBComboBox1", "0:DBComboBox2", "0:DBEdit1", "1:DBComboBox1"}));
    QCOMPARE(s.numbers(), QStringList{"20"});
    QCOMPARE(s.form.Q_Criterio_Filtro2->recordCount(), 1);
}

void tst_C_FiltroGlobal2::rowsWorkedByKeyboard() {
    Screen s;
    QStringList seenDefaults;
    bool clearedByNull = false;
    bool secondLockedOutsideBetween = false;
    bool firstLockedUnderNull = false;
    answerFilter(
        [&](TF_FiltroGlobal2* d) {
            d->DBNavigator1->button(velko::ui::DbNavigator::Insert)->click();
            QWidget* panel = d->DBCtrlGrid1->panel(0);
            auto* conector = panel->findChild<velko::ui::DbComboBox*>(QStringLiteral("DBComboBox3"));
            auto* campo = panel->findChild<velko::ui::DbComboBox*>(QStringLiteral("DBComboBox1"));
            auto* op = panel->findChild<velko::ui::DbComboBox*>(QStringLiteral("DBComboBox2"));
            auto* valor1 = panel->findChild<velko::ui::DbEdit*>(QStringLiteral("DBEdit1"));
            auto* valor2 = panel->findChild<velko::ui::DbEdit*>(QStringLiteral("DBEdit2"));
            // New-row defaults: connector E, the list's first column, operator IGUAL.
            seenDefaults << conector->currentText() << campo->currentText() << op->currentText();
            // Column: USUARIO is the third of the list's columns.
            campo->setFocus();
            // Two Down presses move from ID_LOTE_ABATE past NUMERO_LOTE to USUARIO.
            QTest::keyClick(campo, Qt::Key_Down);
            QTest::keyClick(campo, Qt::Key_Down);
            valor1->setFocus();
            QTest::keyClicks(valor1, QStringLiteral("ABC"));
            valor2->setFocus();
            QTest::keyClicks(valor2, QStringLiteral("lixo"));
            // Outside ENTRE the second value is read-only, so the typed "lixo" must not land.
            secondLockedOutsideBetween = valor2->isReadOnly() && valor2->text().isEmpty();
            // NULO (last item) clears both values and locks the first.
            op->setFocus();
            // End selects the last operator, NULO.
            QTest::keyClick(op, Qt::Key_End);
            valor1->setFocus();
            firstLockedUnderNull = valor1->isReadOnly();
            clearedByNull = d->Q_Criterio->fieldByName("VALOR1").isNull() && valor1->text().isEmpty();
            // Back to IGUAL.
            op->setFocus();
            QTest::keyClick(op, Qt::Key_Home);
            // Home and then five Down presses reach IGUAL in the sorted operator list.
            for (int i = 0; i < 5; ++i)
                QTest::keyClick(op, Qt::Key_Down);
            // A picture of the dialog with a few rows, kept next to the build.
            addCriteria(*d->Q_Criterio, {"OU|DATA|ENTRE|01/01/2024|31/01/2024", "E|NUMERO_LOTE|MAIOR|10|"});
            d->Q_Criterio->first();
            // The picture goes under the build directory. The two rows added for it are removed
            // again below, leaving only the USUARIO row.
            const QString pictures = QStringLiteral(VELKO_BINARY_DIR "/artefacts");
            QDir().mkpath(pictures);
            d->grab().save(QDir(pictures).filePath(QStringLiteral("F_FiltroGlobal2.png")));
            for (int i = 0; i < 2; ++i) {
                d->Q_Criterio->last();
                d->Q_Criterio->remove();
            }
            d->Q_Criterio->first();
            // The value typed last is still in the edit when OK is pressed.
            valor1->setFocus();
            // O'NEIL is typed without leaving the edit, and the OK click must still post it,
            // giving lot 20.
            QTest::keyClicks(valor1, QStringLiteral("O'NEIL"));
        },
        true, nullptr);
    s.form.B_FiltroClick(nullptr);
    QCOMPARE(seenDefaults, (QStringList{"E", "ID_LOTE_ABATE", "IGUAL"}));
    QVERIFY(secondLockedOutsideBetween);
    QVERIFY(firstLockedUnderNull);
    QVERIFY(clearedByNull);
    QCOMPARE(s.numbers(), (QStringList{"20"}));
    s.form.Q_Criterio_Filtro2->first();
    QCOMPARE(s.form.Q_Criterio_Filtro2->fieldByName("CAMPO").asString(), QStringLiteral("USUARIO"));
}

void tst_C_FiltroGlobal2::reopenFailureKeepsTheNewStatement() {
    Screen s;
    // The list refuses to open again after the test passed: the failure is the caller's to show.
    int opens = 0;
    // Throws from every open while set, so the open after the statement was rewritten fails and
    // the exception leaves B_FiltroClick.
    s.form.MainTable->beforeOpen = [&opens](velko::db::Query&) {
        if (++opens > 0)
            throw std::runtime_error("sem conexao");
    };
    answerFilter([](TF_FiltroGlobal2* d) { addCriteria(*d->Q_Criterio, {"E|NUMERO_LOTE|IGUAL|10|"}); }, true,
                 nullptr);
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, s.form.B_FiltroClick(nullptr));
    // The hook is cleared before the checks, so nothing else in the test meets the throwing open.
    s.form.MainTable->beforeOpen = nullptr;
    // The new WHERE part stayed in the statement although the list did not open. The criteria were
    // not remembered, because the filter did not finish.
    QVERIFY(s.form.MainTable->sqlText().contains(QStringLiteral("\"NUMERO_LOTE\" = :")));
    QCOMPARE(s.tail(2).first(), QStringLiteral("/* Clausula ORDER BY */"));
    QCOMPARE(s.form.Q_Criterio_Filtro2->recordCount(), 0);
}

QTEST_MAIN(tst_C_FiltroGlobal2)
#include "tst_C_FiltroGlobal2.moc"
