/*
 * Tests TNumEdit, a line edit for numbers that uses a comma as the decimal mark and a point as the
 * thousands separator. The Window fixture shows the edit next to a second field so focus can enter
 * and leave it. velko::ui::beepCount() differences count the keys or exits the edit rejects. The
 * rows cover what each key does to text and caret, how text is parsed and written, formatting and
 * selection on focus entry, the range check on exit, and the OnEnter, OnExit, OnOutOfRange and
 * OnKeyPress handlers.
 */
#include "framework/NumEdit.h"
#include "platform/ui/Beep.h"

#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

using velko::TNumEdit;

namespace {

// A window with the numeric edit and a second field to move the focus to.
struct Window {
    QWidget window;
    TNumEdit* edit;
    QLineEdit* next;

    Window() {
        auto* layout = new QVBoxLayout(&window);
        edit = new TNumEdit(&window);
        next = new QLineEdit(&window);
        layout->addWidget(edit);
        layout->addWidget(next);
        window.show();
        window.activateWindow();
        QApplication::setActiveWindow(&window);
        [[maybe_unused]] bool exposed = QTest::qWaitForWindowActive(&window);
    }

    void focusEdit() {
        // A Tab reason makes this a real focus entry, which formats and selects the text.
        // Processing events delivers the focus-in before the test goes on.
        edit->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
    }
};

// Types the keys one by one; "\b" is Backspace.
void type(QWidget* w, const QString& keys) {
    // Keys are sent one at a time, and '\b' becomes the Backspace key, because sent as text it
    // would not delete.
    for (QChar c : keys) {
        if (c == QLatin1Char('\b'))
            QTest::keyClick(w, Qt::Key_Backspace);
        else
            QTest::keyClicks(w, QString(c));
    }
}

} // namespace

class tst_NumEdit : public QObject {
    Q_OBJECT
private slots:
    void typing_data();
    void typing();
    void parsing_data();
    void parsing();
    void writingValue_data();
    void writingValue();
    void writingDecimalsKeepsTheValue();
    void focusEntryFormatsAndSelects();
    void firstClickSelectsAll();
    void rangeCheckOnExit_data();
    void rangeCheckOnExit();
    void outOfRangeHandlerReplacesTheBeep();
    void keyPressHandlerRunsFirst();
    void unfocusedPaintingShowsTheDisplayText();
};

// Each row gives the decimals, starting text, caret, whether all text is selected, keys typed, and
// the expected text, caret and beep count. Example: "12,34" with the caret at 4 and "9" typed
// becomes "12,394"; the third decimal is dropped, leaving "12,39" with the caret at 5.
void tst_NumEdit::typing_data() {
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("caret");
    QTest::addColumn<bool>("selectAll");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("expectedCaret");
    QTest::addColumn<int>("beeps");

    QTest::newRow("digits into an empty field") << 2 << "" << 0 << false << "12"
                                                << "12" << 2 << 0;
    QTest::newRow("a letter beeps") << 2 << "12" << 2 << false << "a"
                                    << "12" << 2 << 1;
    QTest::newRow("a plus sign beeps") << 2 << "12" << 2 << false << "+"
                                       << "12" << 2 << 1;
    QTest::newRow("a blank beeps") << 2 << "12" << 1 << false << " "
                                   << "12" << 1 << 1;
    QTest::newRow("comma without decimals beeps") << 0 << "12" << 2 << false << ","
                                                  << "12" << 2 << 1;
    QTest::newRow("point without decimals beeps") << 0 << "12" << 2 << false << "."
                                                  << "12" << 2 << 1;
    QTest::newRow("point becomes the comma") << 2 << "12" << 2 << false << "."
                                             << "12," << 3 << 0;
    QTest::newRow("full decimals, caret at the end") << 2 << "12,34" << 5 << false << "5"
                                                     << "12,34" << 5 << 1;
    QTest::newRow("full decimals, caret inside") << 2 << "12,34" << 4 << false << "9"
                                                 << "12,39" << 5 << 0;
    QTest::newRow("full decimals, caret after the comma") << 2 << "12,34" << 3 << false << "5"
                                                          << "12,53" << 4 << 0;
    QTest::newRow("room for one more decimal") << 2 << "12,3" << 4 << false << "4"
                                               << "12,34" << 5 << 0;
    QTest::newRow("digits before the comma are free") << 2 << "12,34" << 1 << false << "7"
                                                      << "172,34" << 2 << 0;
    // With the caret at 0, a comma typed when the text already has one moves the caret just past
    // that comma (position 3) and changes nothing.
    QTest::newRow("second comma jumps past the first") << 2 << "12,34" << 0 << false << ","
                                                       << "12,34" << 3 << 0;
    // "123456" with a comma typed at 3 becomes "123,456", which is cut to two decimals, giving
    // "123,45".
    QTest::newRow("comma inside cuts the surplus") << 2 << "123456" << 3 << false << ","
                                                   << "123,45" << 4 << 0;
    QTest::newRow("comma with few digits after it") << 2 << "1234" << 2 << false << ","
                                                    << "12,34" << 3 << 0;
    // Minus toggles the sign and shifts the caret by one so it stays beside the same digit. An
    // empty field or a zero value is left as it is. With all text selected, minus replaces it like
    // any typed character.
    QTest::newRow("minus makes negative") << 2 << "15" << 0 << false << "-"
                                          << "-15" << 1 << 0;
    QTest::newRow("minus keeps the caret at its digit") << 2 << "15" << 1 << false << "-"
                                                        << "-15" << 2 << 0;
    QTest::newRow("minus twice gives the value back") << 2 << "15" << 0 << false << "--"
                                                      << "15" << 0 << 0;
    QTest::newRow("minus on an empty field") << 2 << "" << 0 << false << "-"
                                             << "" << 0 << 0;
    QTest::newRow("minus on zero") << 2 << "0,00" << 4 << false << "-"
                                   << "0,00" << 4 << 0;
    QTest::newRow("minus over the whole text is typed") << 2 << "15" << 2 << true << "-"
                                                        << "-" << 1 << 0;
    QTest::newRow("nothing in front of the minus sign") << 2 << "-15" << 0 << false << "7"
                                                        << "-15" << 0 << 1;
    QTest::newRow("a selection may replace the sign") << 2 << "-15" << 0 << true << "7"
                                                      << "7" << 1 << 0;
    // Backspace after a full decimal part just deletes, with no beep. Backspace with the caret in
    // front of the sign beeps and keeps the text.
    QTest::newRow("backspace at the end of full decimals") << 2 << "12,34" << 5 << false << "\b"
                                                           << "12,3" << 4 << 0;
    QTest::newRow("backspace inside full decimals") << 2 << "12,34" << 4 << false << "\b"
                                                    << "12,4" << 3 << 0;
    QTest::newRow("backspace in front of the sign beeps") << 2 << "-15" << 0 << false << "\b"
                                                          << "-15" << 0 << 1;
}

// The text is set after focusEdit, because a focus entry reformats the text, for example "12"
// would become "12,00". Caret and selection are set last.
void tst_NumEdit::typing() {
    QFETCH(int, decimals);
    QFETCH(QString, text);
    QFETCH(int, caret);
    QFETCH(bool, selectAll);
    QFETCH(QString, keys);
    QFETCH(QString, expected);
    QFETCH(int, expectedCaret);
    QFETCH(int, beeps);

    Window w;
    w.edit->setDecimals(decimals);
    w.focusEdit();
    w.edit->setText(text);
    w.edit->setCursorPosition(caret);
    if (selectAll)
        w.edit->selectAll();
    // The beep counter keeps counting across tests, so only the difference is compared.
    const int before = velko::ui::beepCount();
    type(w.edit, keys);
    QCOMPARE(w.edit->text(), expected);
    QCOMPARE(w.edit->cursorPosition(), expectedCaret);
    QCOMPARE(velko::ui::beepCount() - before, beeps);
}

// Parsing skips points, letters and blanks, and takes only the first comma as the decimal mark
// ("1,2,3" gives 1.23). A minus counts only in front ("1-2" gives 12). No digits at all gives 0.
void tst_NumEdit::parsing_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");
    QTest::newRow("thousands separators skipped") << "1.234,56" << 1234.56;
    QTest::newRow("leading comma") << ",5" << 0.5;
    QTest::newRow("negative") << "-12" << -12.0;
    QTest::newRow("minus inside is skipped") << "1-2" << 12.0;
    QTest::newRow("empty") << "" << 0.0;
    QTest::newRow("lone minus") << "-" << 0.0;
    QTest::newRow("minus zero") << "-0,00" << 0.0;
    QTest::newRow("trailing comma") << "12," << 12.0;
    QTest::newRow("only the first comma counts") << "1,2,3" << 1.23;
    QTest::newRow("letters and blanks skipped") << " 7 kg" << 7.0;
    QTest::newRow("no digits") << "abc" << 0.0;
}

void tst_NumEdit::parsing() {
    QFETCH(QString, text);
    QFETCH(double, value);
    TNumEdit edit;
    edit.setText(text);
    QCOMPARE(edit.value(), value);
}

// text() holds the plain form rounded to the decimals with a comma. displayText() adds point
// separators when they are on. For example, -1234567.25 with one decimal gives "-1234567,3", shown
// as "-1.234.567,3". A tiny negative rounds to "0,00" with no sign.
void tst_NumEdit::writingValue_data() {
    QTest::addColumn<int>("decimals");
    QTest::addColumn<bool>("separator");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    QTest::newRow("rounded to two") << 2 << true << 1234.567 << "1234,57"
                                    << "1.234,57";
    QTest::newRow("without separator") << 2 << false << 1234.567 << "1234,57"
                                       << "1234,57";
    QTest::newRow("no decimals rounds half up") << 0 << true << 12.5 << "13"
                                                << "13";
    QTest::newRow("millions") << 1 << true << -1234567.25 << "-1234567,3"
                              << "-1.234.567,3";
    QTest::newRow("zero keeps its decimals") << 3 << true << 0.0 << "0,000"
                                             << "0,000";
    QTest::newRow("tiny negative is zero") << 2 << true << -0.001 << "0,00"
                                           << "0,00";
}

void tst_NumEdit::writingValue() {
    QFETCH(int, decimals);
    QFETCH(bool, separator);
    QFETCH(double, value);
    QFETCH(QString, text);
    QFETCH(QString, shown);
    TNumEdit edit;
    edit.setDecimals(decimals);
    edit.setShowSeparator(separator);
    edit.setValue(value);
    QCOMPARE(edit.text(), text);
    QCOMPARE(edit.displayText(), shown);
}

// Changing the decimals re-rounds the current text. So 12.345 cut to one decimal, then widened
// back to two, gives "12,30", not "12,35". While focused, the rewritten text is selected again.
void tst_NumEdit::writingDecimalsKeepsTheValue() {
    Window w;
    w.edit->setDecimals(3);
    w.edit->setValue(12.345);
    w.edit->setDecimals(1);
    QCOMPARE(w.edit->text(), QStringLiteral("12,3"));
    w.edit->setDecimals(2);
    QCOMPARE(w.edit->text(), QStringLiteral("12,30"));
    w.focusEdit();
    w.edit->setDecimals(0);
    QCOMPARE(w.edit->text(), QStringLiteral("12"));
    QCOMPARE(w.edit->selectedText(), QStringLiteral("12"));
}

// next holds focus first, so focusEdit is a real entry. OnEnter runs once and already sees the
// plain form: separators dropped and decimals padded, so "1.234,5" becomes "1234,50" with the
// default shown here.
void tst_NumEdit::focusEntryFormatsAndSelects() {
    Window w;
    w.next->setFocus();
    w.edit->setText(QStringLiteral("1.234,5"));
    int entered = 0;
    QString textOnEnter;
    w.edit->OnEnter = [&](QObject*) {
        ++entered;
        textOnEnter = w.edit->text();
    };
    w.focusEdit();
    QCOMPARE(entered, 1);
    QCOMPARE(textOnEnter, QStringLiteral("1234,50"));
    QCOMPARE(w.edit->selectedText(), QStringLiteral("1234,50"));
}

// A click that brings focus in selects all the text. A second click on the focused field only
// places the caret and clears the selection.
void tst_NumEdit::firstClickSelectsAll() {
    Window w;
    w.edit->setValue(123.45);
    w.next->setFocus();
    QApplication::processEvents();
    const QPoint inside(w.edit->width() - 8, w.edit->height() / 2);
    QTest::mouseClick(w.edit, Qt::LeftButton, {}, inside);
    QVERIFY(w.edit->hasFocus());
    QCOMPARE(w.edit->selectedText(), QStringLiteral("123,45"));
    QTest::mouseClick(w.edit, Qt::LeftButton, {}, inside);
    QVERIFY(!w.edit->hasSelectedText());
}

// Both bounds are inclusive. A minimum and maximum both 0 turns the check off, but a 0 becomes a
// real bound once the other is set. With a minimum of 5 and a maximum of 0, 3, 0 and 7 all fail.
void tst_NumEdit::rangeCheckOnExit_data() {
    QTest::addColumn<double>("minValue");
    QTest::addColumn<double>("maxValue");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("leaves");
    QTest::newRow("no range") << 0.0 << 0.0 << "-99" << true;
    QTest::newRow("above the range") << 1.0 << 10.0 << "11" << false;
    QTest::newRow("upper bound inclusive") << 1.0 << 10.0 << "10" << true;
    QTest::newRow("lower bound inclusive") << 1.0 << 10.0 << "1" << true;
    QTest::newRow("below the range") << 1.0 << 10.0 << "0,5" << false;
    QTest::newRow("only a minimum: 0 is the maximum") << 5.0 << 0.0 << "7" << false;
    QTest::newRow("only a minimum: below it") << 5.0 << 0.0 << "3" << false;
    QTest::newRow("only a minimum: zero") << 5.0 << 0.0 << "0" << false;
    QTest::newRow("only a maximum") << 0.0 << 10.0 << "-1" << false;
    QTest::newRow("only a maximum: inside") << 0.0 << 10.0 << "0" << true;
}

void tst_NumEdit::rangeCheckOnExit() {
    QFETCH(double, minValue);
    QFETCH(double, maxValue);
    QFETCH(QString, text);
    QFETCH(bool, leaves);
    Window w;
    w.edit->setMinValue(minValue);
    w.edit->setMaxValue(maxValue);
    int exits = 0;
    w.edit->OnExit = [&exits](QObject*) { ++exits; };
    w.focusEdit();
    w.edit->setText(text);
    const int before = velko::ui::beepCount();
    // Tab tries to leave. An out-of-range value keeps the focus, skips OnExit, beeps once and
    // leaves all the text selected.
    QTest::keyClick(w.edit, Qt::Key_Tab);
    QCOMPARE(w.edit->hasFocus(), !leaves);
    QCOMPARE(exits, leaves ? 1 : 0);
    QCOMPARE(velko::ui::beepCount() - before, leaves ? 0 : 1);
    if (!leaves)
        QCOMPARE(w.edit->selectedText(), w.edit->text());
}

void tst_NumEdit::outOfRangeHandlerReplacesTheBeep() {
    Window w;
    w.edit->setMinValue(1);
    w.edit->setMaxValue(10);
    QObject* sender = nullptr;
    // When set, the handler is called with the edit as sender instead of beeping. Focus stays in
    // the edit even when the mouse reason moves it away.
    w.edit->OnOutOfRange = [&sender](QObject* s) { sender = s; };
    w.focusEdit();
    w.edit->setText(QStringLiteral("11"));
    const int before = velko::ui::beepCount();
    w.next->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    QCOMPARE(sender, w.edit);
    QCOMPARE(velko::ui::beepCount(), before);
    QVERIFY(w.edit->hasFocus());
}

void tst_NumEdit::keyPressHandlerRunsFirst() {
    Window w;
    w.focusEdit();
    w.edit->setText(QString());
    // The handler may turn a key into another one, or drop it, before the rules see it.
    w.edit->OnKeyPress = [](QObject*, QChar& key) {
        if (key == QLatin1Char('x'))
            key = QLatin1Char('7');
        else if (key == QLatin1Char('9'))
            key = QChar();
    };
    const int before = velko::ui::beepCount();
    QTest::keyClicks(w.edit, QStringLiteral("x9a"));
    QCOMPARE(w.edit->text(), QStringLiteral("7"));
    QCOMPARE(velko::ui::beepCount() - before, 1);
}

void tst_NumEdit::unfocusedPaintingShowsTheDisplayText() {
    // The unfocused field paints the display form itself: with separators it takes more room
    // than the typed text would.
    Window w;
    w.edit->setValue(1234567.5);
    w.next->setFocus();
    QApplication::processEvents();
    // The edit is unfocused here, so the grabs show what it paints for each separator setting.
    // text() keeps the plain form in both cases.
    const QImage withSeparator = w.edit->grab().toImage();
    w.edit->setShowSeparator(false);
    const QImage plain = w.edit->grab().toImage();
    QVERIFY(withSeparator != plain);
    QCOMPARE(w.edit->text(), QStringLiteral("1234567,50"));
}

QTEST_MAIN(tst_NumEdit)
#include "tst_NumEdit.moc"
