/*
 * Tests the keyboard rules and captions of TF_Single_Form5, a dialog screen. The Screen fixture
 * fills the form's client area with a line edit, a numeric edit, a memo, a combo and a last line
 * edit, then shows the form and waits until it is active so that key clicks and focus checks reach
 * real widgets. focusOf turns a data row's field name into one of those widgets. The tests check
 * how Enter behaves in single-line fields, the memo and a data grid, that Esc rejects the form
 * from any field, that the exit button, menu item and close box close it, and that captions change
 * with the active language.
 */
#include "framework/C_Single_Form5.h"
#include "framework/NumEdit.h"
#include "platform/db/dataset/Query.h"
#include "platform/ui/DbEdit.h"
#include "platform/ui/DbGrid.h"
#include "platform/ui/LanguageDispatcher.h"
#include "platform/ui/ToolBarStrip.h"
#include "support/ScratchDatabase.h"
#include "support/TestDatabase.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

using velko::TF_Single_Form5;

namespace {

// A plain screen with a field of every kind the keyboard rules tell apart.
struct Screen {
    TF_Single_Form5 form;
    QLineEdit* first;
    velko::TNumEdit* number;
    QPlainTextEdit* memo;
    QComboBox* combo;
    QLineEdit* last;

    // The fields are created in the order first, number, memo, combo, last, and Qt's default tab
    // chain follows creation order. The Enter tests rely on that chain, for example Enter in the
    // combo lands on last.
    Screen() {
        auto* layout = new QVBoxLayout(form.clientArea());
        first = new QLineEdit(form.clientArea());
        number = new velko::TNumEdit(form.clientArea());
        memo = new QPlainTextEdit(form.clientArea());
        combo = new QComboBox(form.clientArea());
        combo->addItems({QStringLiteral("E"), QStringLiteral("OU")});
        last = new QLineEdit(form.clientArea());
        for (QWidget* w : std::initializer_list<QWidget*>{first, number, memo, combo, last})
            layout->addWidget(w);
        form.resize(400, 320);
        show();
    }

    void show() {
        form.show();
        form.activateWindow();
        QApplication::setActiveWindow(&form);
        // The result is ignored, so a timeout does not fail here. An inactive window would instead
        // show up as wrong focusWidget results in the tests.
        [[maybe_unused]] bool active = QTest::qWaitForWindowActive(&form);
    }
};

// Any name not matched above, including "last", falls back to the last line edit. Data rows use it
// both for the start field and for the expected target.
QWidget* focusOf(Screen& s, const QString& which) {
    if (which == QLatin1String("edit"))
        return s.first;
    if (which == QLatin1String("number"))
        return s.number;
    if (which == QLatin1String("memo"))
        return s.memo;
    if (which == QLatin1String("combo"))
        return s.combo;
    return s.last;
}

} // namespace

class tst_C_Single_Form5 : public QObject {
    Q_OBJECT
private slots:
    void namedElements();
    void enterInASingleLineEditMovesOn_data();
    void enterInASingleLineEditMovesOn();
    void enterInAMemoIsALineBreak();
    void enterInADataGridMovesTheColumn_data();
    void enterInADataGridMovesTheColumn();
    void otherKeysPassUntouched();
    void escClosesFromAnyField_data();
    void escClosesFromAnyField();
    void exitButtonAndCloseBoxAreTheSame();
    void captionsFollowTheLanguage_data();
    void captionsFollowTheLanguage();
};

// Checks the fixed layout: object names, the exit captions and tooltip, the Escape shortcut on the
// menu item, and that the menu item sits in the popup menu. It also checks that the toolbar strip
// matches ToolBarStrip::stripHeight() and that the separator panel is 1 pixel wide.
void tst_C_Single_Form5::namedElements() {
    TF_Single_Form5 form;
    QCOMPARE(form.objectName(), QStringLiteral("F_Single_Form5"));
    QCOMPARE(form.B_Sair->objectName(), QStringLiteral("B_Sair"));
    QCOMPARE(form.B_Sair->text(), QStringLiteral("&Sair"));
    QCOMPARE(form.B_Sair->toolTip(), QStringLiteral("Fechar a tela"));
    QCOMPARE(form.Sair1->text(), QStringLiteral("&Sair"));
    QCOMPARE(form.Sair1->shortcut(), QKeySequence(Qt::Key_Escape));
    QVERIFY(form.PopupMenu3->actions().contains(form.Sair1));
    QCOMPARE(form.Panel_ToolBar->objectName(), QStringLiteral("Panel_ToolBar"));
    QCOMPARE(form.Panel_ToolBar->height(), velko::ui::ToolBarStrip::stripHeight());
    QVERIFY(form.findChild<QWidget*>(QStringLiteral("Panel_TopToolBar")));
    QVERIFY(form.findChild<QWidget*>(QStringLiteral("ToolBar1")));
    QVERIFY(form.findChild<QWidget*>(QStringLiteral("Bevel_Panel")));
    QCOMPARE(form.Panel_Separator_1->width(), 1);
    // Resizable with a minimise box and no maximise box.
    QVERIFY(form.maximumWidth() > 398);
    QVERIFY(form.windowFlags() & Qt::WindowMinimizeButtonHint);
    QVERIFY(!(form.windowFlags() & Qt::WindowMaximizeButtonHint));
}

// Each row pairs the field that gets Enter with the field that should receive focus afterwards.
// The memo is never a start field, because Enter there is a line break.
void tst_C_Single_Form5::enterInASingleLineEditMovesOn_data() {
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::newRow("edit") << "edit"
                          << "number";
    QTest::newRow("numeric edit") << "number"
                                  << "memo";
    QTest::newRow("drop-down list") << "combo"
                                    << "last";
}

void tst_C_Single_Form5::enterInASingleLineEditMovesOn() {
    QFETCH(QString, from);
    QFETCH(QString, to);
    Screen s;
    QWidget* start = focusOf(s, from);
    start->setFocus();
    QApplication::processEvents();
    // For a start field that is a QLineEdit, the text must come through Enter unchanged.
    // qobject_cast gives null for the combo, and then the text check is skipped.
    auto* edit = qobject_cast<QLineEdit*>(start);
    const QString before = edit ? edit->text() : QString();
    // The spy watches only s.first, so it proves the key was consumed for the "edit" row. For the
    // other rows the count is zero anyway.
    QSignalSpy returned(s.first, &QLineEdit::returnPressed);
    QTest::keyClick(start, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), focusOf(s, to));
    if (edit)
        QCOMPARE(edit->text(), before);
    QCOMPARE(returned.count(), 0); // the key was consumed
}

// Typing "ab", Enter and "c" must give "ab\nc", with focus still in the memo. Enter here inserts a
// line break instead of moving on.
void tst_C_Single_Form5::enterInAMemoIsALineBreak() {
    Screen s;
    s.memo->setFocus();
    QTest::keyClicks(s.memo, QStringLiteral("ab"));
    QTest::keyClick(s.memo, Qt::Key_Return);
    QTest::keyClicks(s.memo, QStringLiteral("c"));
    QCOMPARE(s.memo->toPlainText(), QStringLiteral("ab\nc"));
    QCOMPARE(QApplication::focusWidget(), s.memo);
}

void tst_C_Single_Form5::enterInADataGridMovesTheColumn_data() {
    QTest::addColumn<int>("engine");
    VELKO_ENGINE_ROWS(QStringLiteral("species"));
}

void tst_C_Single_Form5::enterInADataGridMovesTheColumn() {
    VELKO_FETCH_ENGINE(kind);
    velko::test::TestDatabase database(kind);
    velko::db::Query query(&database.connection());
    // Four columns ordered by id, so row 0 and the column indexes 0 to 3 are the same on every
    // engine.
    query.setSql(QStringLiteral("SELECT ID_ESPECIE_GADO, DESCRICAO, ATIVO, SEXO FROM VELKO_PEC.ESPECIE_GADO "
                                "ORDER BY ID_ESPECIE_GADO"));
    query.open();

    Screen s;
    auto* grid = new velko::ui::DbGrid(s.form.clientArea());
    s.form.clientArea()->layout()->addWidget(grid);
    grid->setQuery(&query);
    grid->setColumnHidden(2, true); // a hidden column is skipped
    grid->setFocus();
    QApplication::processEvents();
    QCOMPARE(grid->selectedIndex(), 0);

    // Starting at column 0, Enter goes to 1, then skips hidden column 2 to reach 3, wraps to 0,
    // then goes to 1.
    const int expected[] = {1, 3, 0, 1};
    for (int column : expected) {
        QTest::keyClick(grid, Qt::Key_Return);
        QCOMPARE(grid->selectedIndex(), column);
        QCOMPARE(QApplication::focusWidget(), grid);
    }
    QCOMPARE(query.recNo(), 0); // the row stays

    // A grid that keeps Enter for itself is left alone.
    grid->setEnterMovesColumn(false);
    QTest::keyClick(grid, Qt::Key_Return);
    // The column stays at 1, where the loop above ended.
    QCOMPARE(grid->selectedIndex(), 1);
    QCOMPARE(QApplication::focusWidget(), grid);
}

void tst_C_Single_Form5::otherKeysPassUntouched() {
    Screen s;
    s.first->setFocus();
    QTest::keyClicks(s.first, QStringLiteral("x1"));
    QCOMPARE(s.first->text(), QStringLiteral("x1"));
    QCOMPARE(QApplication::focusWidget(), s.first);
}

void tst_C_Single_Form5::escClosesFromAnyField_data() {
    QTest::addColumn<QString>("field");
    QTest::newRow("edit") << "edit";
    QTest::newRow("numeric edit") << "number";
    QTest::newRow("memo") << "memo";
    QTest::newRow("drop-down list") << "combo";
    QTest::newRow("data-aware edit") << "dbedit";
}

// The "dbedit" row adds a DbEdit after the Screen is already shown. Esc from it, as from each
// fixture field, must hide the form and emit QDialog::rejected exactly once.
void tst_C_Single_Form5::escClosesFromAnyField() {
    QFETCH(QString, field);
    Screen s;
    QWidget* target = nullptr;
    if (field == QLatin1String("dbedit")) {
        auto* edit = new velko::ui::DbEdit(s.form.clientArea());
        s.form.clientArea()->layout()->addWidget(edit);
        target = edit;
    } else {
        target = focusOf(s, field);
    }
    target->setFocus();
    QApplication::processEvents();
    QSignalSpy rejected(&s.form, &QDialog::rejected);
    QTest::keyClick(target, Qt::Key_Escape);
    QVERIFY(!s.form.isVisible());
    QCOMPARE(rejected.count(), 1);
}

void tst_C_Single_Form5::exitButtonAndCloseBoxAreTheSame() {
    struct Counting : TF_Single_Form5 {
        int exits = 0;
        // The override counts each call and then calls the base, so the click still closes the
        // form.
        void B_SairClick(QObject* sender) override {
            ++exits;
            TF_Single_Form5::B_SairClick(sender);
        }
    };
    Counting form;
    form.show();
    QTest::mouseClick(form.B_Sair, Qt::LeftButton);
    QVERIFY(!form.isVisible());
    QCOMPARE(form.exits, 1);
    QCOMPARE(form.result(), int(QDialog::Rejected));
    // Esc goes through the menu item, which clicks the button.
    form.show();
    form.Sair1->trigger();
    QVERIFY(!form.isVisible());
    QCOMPARE(form.exits, 2);
    // Closing through close() only checks that the form hides; the exit counter is not checked for
    // this path.
    form.show();
    form.close();
    QVERIFY(!form.isVisible());
}

void tst_C_Single_Form5::captionsFollowTheLanguage_data() {
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("caption");
    // Language numbers map to captions; 7 has no caption of its own and shows the Portuguese text.
    QTest::newRow("Spanish") << 2 << "&Salir";
    QTest::newRow("English") << 3 << "E&xit";
    QTest::newRow("Portuguese") << 1 << "&Sair";
    QTest::newRow("unknown language shows Portuguese") << 7 << "&Sair";
}

void tst_C_Single_Form5::captionsFollowTheLanguage() {
    QFETCH(int, language);
    QFETCH(QString, caption);
    TF_Single_Form5 form;
    form.show();
    auto& languages = velko::ui::LanguageDispatcher::current();
    languages.setActiveLanguage(language);
    QApplication::processEvents(); // the language change reaches the screens as an event
    QCOMPARE(form.B_Sair->text(), caption);
    QCOMPARE(form.Sair1->text(), caption);
    // LanguageDispatcher::current() is shared by every row and test, so the language is set back
    // to Portuguese. Otherwise the next row would start from this row's language.
    languages.setActiveLanguage(velko::ui::LanguageDispatcher::Portuguese);
    QApplication::processEvents();
    QCOMPARE(form.B_Sair->text(), QStringLiteral("&Sair"));
}

QTEST_MAIN(tst_C_Single_Form5)
#include "tst_C_Single_Form5.moc"
