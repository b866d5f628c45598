/*
 * A right-aligned number field that keeps its text as a plain number while focused and paints it
 * formatted, with optional thousands separators, while not. Keys pass through OnKeyDown and then
 * typeCharacter, which filters characters, turns either '.' or ',' into the format's decimal
 * separator, toggles the sign and holds the fraction to m_decimals digits. The focus handlers
 * track entry and exit in m_inside, run OnEnter and OnExit, and refuse to let focus leave while
 * the value is out of range, using m_refocusing to keep that refocus from counting as an entry.
 * value always parses the current text again.
 */
#include "framework/NumEdit.h"

#include "platform/ui/Beep.h"
#include "platform/ui/DisplayFormat.h"
#include "platform/ui/ExceptionGuard.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>

#include <algorithm>

namespace velko {

// Formats zero right away, so the field never starts with empty text.
TNumEdit::TNumEdit(QWidget* parent) : QLineEdit(parent) {
    QLineEdit::setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setValue(0);
}

// Keeps digits and only the first separator behind a leading "0": "-1.234,5" with ',' becomes
// "01234.5", then -1234.5. Only a leading '-' counts, and text with no digits stays 0 with no
// sign.
double TNumEdit::parse(const QString& text, QChar decimalSeparator) {
    QString digits = QStringLiteral("0");
    bool separatorSeen = false;
    for (QChar c : text) {
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
            digits += c;
        } else if (c == decimalSeparator && !separatorSeen) {
            digits += QLatin1Char('.');
            separatorSeen = true;
        }
    }
    double v = digits.toDouble();
    if (digits != QLatin1String("0") && text.startsWith(QLatin1Char('-')))
        v = -v;
    return v;
}

double TNumEdit::value() const {
    return parse(text(), separator());
}

// Read from the shared format settings on each call, never cached.
QChar TNumEdit::separator() const {
    return ui::formatSettings().decimalSeparator;
}

// Picture ",0" adds group separators; decimals add ".0…", one zero per decimal place.
QString TNumEdit::formatted(bool withSeparators) const {
    QString picture = withSeparators ? QStringLiteral(",0") : QStringLiteral("0");
    if (m_decimals > 0)
        picture += QLatin1Char('.') + QString(m_decimals, QLatin1Char('0'));
    return ui::formatFloat(value(), picture);
}

QString TNumEdit::displayText() const {
    return formatted(m_showSeparator);
}

void TNumEdit::selectAllIfFocused() {
    if (hasFocus())
        selectAll();
}

// Writes the text without group separators, so it stays editable and parseable while focused.
void TNumEdit::setValue(double v) {
    QString picture = QStringLiteral("0");
    if (m_decimals > 0)
        picture += QLatin1Char('.') + QString(m_decimals, QLatin1Char('0'));
    setText(ui::formatFloat(v, picture));
    selectAllIfFocused();
    update();
}

// Reads the value under the old decimals before rewriting it; the count is kept within 0 to 255.
void TNumEdit::setDecimals(int decimals) {
    const double v = value();
    m_decimals = std::clamp(decimals, 0, 255);
    setValue(v);
}

void TNumEdit::setAlignment(Qt::Alignment a) {
    if (a == alignment())
        return;
    QLineEdit::setAlignment(a);
    selectAllIfFocused();
}

void TNumEdit::setShowSeparator(bool on) {
    if (on == m_showSeparator)
        return;
    m_showSeparator = on;
    update();
}

bool TNumEdit::inRange() const {
    // A minimum and maximum both at zero means no range check.
    if (m_minValue == 0 && m_maxValue == 0)
        return true;
    const double v = value();
    return m_minValue <= v && v <= m_maxValue;
}

void TNumEdit::focusInEvent(QFocusEvent* e) {
    QLineEdit::focusInEvent(e);
    // A focus that focusOutEvent forces back is no new entry: the text is not reformatted and
    // OnEnter does not run.
    if (m_refocusing)
        return;
    // The window coming back to the front is no entry into the field it left focused.
    if ((e->reason() == Qt::ActiveWindowFocusReason || e->reason() == Qt::PopupFocusReason) && m_inside)
        return;
    m_inside = true;
    // Entering drops group separators; selectAll runs after OnEnter, so text the handler sets is
    // selected too.
    setText(formatted(false));
    if (OnEnter)
        ui::runGuarded([this]() { OnEnter(this); });
    selectAll();
    // A mouse entry arms one select-all for the press that follows, in mousePressEvent.
    m_selectOnPress = e->reason() == Qt::MouseFocusReason;
}

void TNumEdit::focusOutEvent(QFocusEvent* e) {
    QLineEdit::focusOutEvent(e);
    m_selectOnPress = false;
    // Another window or a menu taking the keyboard is no exit from the field.
    if (m_refocusing || e->reason() == Qt::ActiveWindowFocusReason || e->reason() == Qt::PopupFocusReason) {
        update();
        return;
    }
    // The value stays and focus is forced back; m_inside stays true, so OnExit does not run.
    if (!inRange()) {
        if (OnOutOfRange)
            ui::runGuarded([this]() { OnOutOfRange(this); });
        else
            ui::beep();
        m_refocusing = true;
        setFocus(Qt::OtherFocusReason);
        m_refocusing = false;
        selectAll();
        return;
    }
    m_inside = false;
    update();
    if (OnExit)
        ui::runGuarded([this]() { OnExit(this); });
}

void TNumEdit::mousePressEvent(QMouseEvent* e) {
    QLineEdit::mousePressEvent(e);
    // The click that brought the focus selects the whole number; later clicks place the caret.
    if (m_selectOnPress) {
        m_selectOnPress = false;
        selectAll();
    }
}

void TNumEdit::keyPressEvent(QKeyEvent* e) {
    ui::runGuarded([this, e]() {
        int key = e->key();
        // OnKeyDown can set the key to 0 to swallow it before any handling here.
        if (OnKeyDown) {
            OnKeyDown(this, key, e->modifiers());
            if (key == 0)
                return;
        }
        const bool control = e->modifiers() & (Qt::ControlModifier | Qt::MetaModifier);
        // Clipboard shortcuts go straight to QLineEdit and skip the character filter below.
        if (e->matches(QKeySequence::Copy) || e->matches(QKeySequence::Paste) ||
            e->matches(QKeySequence::Cut)) {
            QLineEdit::keyPressEvent(e);
            return;
        }
        QChar k;
        // Ctrl plus a letter becomes its control character, Ctrl+A giving 1, which typeCharacter
        // rejects unless OnKeyPress replaces it.
        if (e->key() == Qt::Key_Backspace && !control)
            k = QLatin1Char('\b');
        else if (control && e->key() >= Qt::Key_A && e->key() <= Qt::Key_Z)
            k = QChar(e->key() - Qt::Key_A + 1); // the control character the key types
        else if (!control && !e->text().isEmpty() && e->text().at(0).isPrint())
            k = e->text().at(0);
        if (k.isNull()) {
            // Not a typed character: caret movement, Delete, Enter, Esc...
            QLineEdit::keyPressEvent(e);
            return;
        }
        typeCharacter(k, e);
    });
}

void TNumEdit::typeCharacter(QChar key, QKeyEvent* e) {
    // OnKeyPress may replace the character or clear it to swallow it.
    if (OnKeyPress) {
        OnKeyPress(this, key);
        if (key.isNull())
            return;
    }
    const QChar sep = separator();
    if (key == QLatin1Char('.') || key == QLatin1Char(','))
        key = sep;

    const bool isDigit = key >= QLatin1Char('0') && key <= QLatin1Char('9');
    const bool accepted = isDigit || key == sep || key == QLatin1Char('-') || key == QLatin1Char('\b');
    const QString current = text();
    const int caret = cursorPosition();
    const bool selection = hasSelectedText();
    const bool allSelected = !current.isEmpty() && selectedText() == current;
    // Beeps for a character outside the set, for any key but '-' with the caret before a leading
    // minus and nothing selected, and for a separator when there are no decimals.
    if (!accepted || (key != QLatin1Char('-') && value() < 0 && caret == 0 && !selection) ||
        (key == sep && m_decimals == 0)) {
        ui::beep();
        return;
    }

    // '-' flips the sign and shifts the caret or selection by one, so it stays on the same digits;
    // with all text selected it replaces it, and at zero it does nothing.
    if (key == QLatin1Char('-')) {
        if (allSelected) {
            insert(QString(key));
            return;
        }
        const double v = value();
        const int selStart = selectionStart();
        const int selLength = static_cast<int>(selectedText().size());
        int shift = 0;
        if (v > 0) {
            setText(QLatin1Char('-') + current);
            shift = 1;
        } else if (v < 0) {
            setText(current.mid(1));
            shift = -1;
        } else {
            return;
        }
        if (selLength > 0)
            setSelection(std::max(0, selStart + shift), selLength);
        else
            setCursorPosition(std::max(0, caret + shift));
        return;
    }

    const int sepAt = static_cast<int>(current.indexOf(sep));
    if (key == sep) {
        // With a separator already present, the key just moves the caret past it.
        if (sepAt >= 0 && !allSelected) {
            deselect();
            setCursorPosition(sepAt + 1);
            return;
        }
        // Cuts the text after the caret to m_decimals characters so it fits as the fraction:
        // decimals 2, "12345", caret at 2 gives "1234", then "12,34".
        if (sepAt < 0 && !allSelected && current.size() - caret > m_decimals) {
            setText(current.left(caret + m_decimals));
            setCursorPosition(caret);
        }
        insert(QString(key));
        return;
    }

    // A full fraction is overwritten: decimals 2, "1,23", caret after the comma, '5' drops the
    // last digit and inserts, giving "1,52"; at the end it beeps.
    if (isDigit && sepAt >= 0 && caret > sepAt && !selection && current.size() - sepAt - 1 >= m_decimals) {
        if (caret >= current.size()) {
            ui::beep();
            return;
        }
        setText(current.left(current.size() - 1));
        setCursorPosition(caret);
        insert(QString(key));
        return;
    }

    // Backspace goes to QLineEdit, so its own rules for deleting and selections apply.
    if (key == QLatin1Char('\b')) {
        QLineEdit::keyPressEvent(e);
        return;
    }
    insert(QString(key));
}

void TNumEdit::paintEvent(QPaintEvent* e) {
    // While unfocused, the frame is drawn and the formatted text painted in place of the edit
    // text.
    if (hasFocus()) {
        QLineEdit::paintEvent(e);
        return;
    }
    QPainter painter(this);
    QStyleOptionFrame option;
    initStyleOption(&option);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &option, &painter, this);
    QRect r =
        style()->subElementRect(QStyle::SE_LineEditContents, &option, this).marginsRemoved(textMargins());
    // The same horizontal margin the edit keeps around its text while typing.
    r.adjust(2, 0, -2, 0);
    const Qt::Alignment horizontal = alignment() & Qt::AlignHorizontal_Mask;
    // Right-aligned text is moved one more pixel in from the right edge.
    if (horizontal & Qt::AlignRight)
        r.adjust(0, 0, -1, 0);
    painter.setFont(font());
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Text));
    painter.drawText(r, static_cast<int>(horizontal | Qt::AlignVCenter), displayText());
}

} // namespace velko
