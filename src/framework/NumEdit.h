#pragma once

#include <QLineEdit>

#include <functional>

namespace velko {

// Single-line edit for numbers: accepts only what can make a number, keeps the decimal digits
// within `Decimals` while the user types, toggles the sign with "-", shows the value formatted
// when it has no focus, and can refuse to lose the focus while the value is out of range.
class TNumEdit : public QLineEdit {
    Q_OBJECT
    Q_PROPERTY(double Value READ value WRITE setValue)
    Q_PROPERTY(int Decimals READ decimals WRITE setDecimals)
    Q_PROPERTY(Qt::Alignment Alignment READ alignment WRITE setAlignment)
    Q_PROPERTY(bool ShowSeparator READ showSeparator WRITE setShowSeparator)
    Q_PROPERTY(double MinValue READ minValue WRITE setMinValue)
    Q_PROPERTY(double MaxValue READ maxValue WRITE setMaxValue)
public:
    explicit TNumEdit(QWidget* parent = nullptr);

    // Parsed from the text on every read: digits and the first decimal separator count, everything
    // else is skipped; a leading "-" makes a non-zero value negative.
    double value() const;
    // The text becomes the value with exactly `Decimals` decimals, without thousands separators.
    void setValue(double v);
    static double parse(const QString& text, QChar decimalSeparator);

    int decimals() const { return m_decimals; }
    void setDecimals(int decimals); // 0 to 255

    Qt::Alignment alignment() const { return QLineEdit::alignment(); }
    void setAlignment(Qt::Alignment a);

    bool showSeparator() const { return m_showSeparator; }
    void setShowSeparator(bool on);

    double minValue() const { return m_minValue; }
    void setMinValue(double v) { m_minValue = v; }
    double maxValue() const { return m_maxValue; }
    void setMaxValue(double v) { m_maxValue = v; }
    // Both bounds 0 means no range; otherwise both apply, inclusive.
    bool inRange() const;

    // What the field shows while it has no focus.
    QString displayText() const;

    // Events of the control. Exit runs only when the range check lets the focus go; a handler may
    // throw Abort. Key press may change the key, or clear it to drop it, before the rules apply.
    std::function<void(QObject* sender)> OnEnter;
    std::function<void(QObject* sender)> OnExit;
    std::function<void(QObject* sender, int& key, Qt::KeyboardModifiers modifiers)> OnKeyDown;
    std::function<void(QObject* sender, QChar& key)> OnKeyPress;
    // Called instead of the beep when the value is out of range on exit.
    std::function<void(QObject* sender)> OnOutOfRange;

protected:
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    QChar separator() const;
    QString formatted(bool withSeparators) const;
    void selectAllIfFocused();
    void typeCharacter(QChar key, QKeyEvent* e);

    int m_decimals = 2;
    bool m_showSeparator = true;
    double m_minValue = 0;
    double m_maxValue = 0;
    bool m_selectOnPress = false;
    bool m_refocusing = false;
    bool m_inside = false; // entered and not yet exited
};

} // namespace velko
