/*
 * Builds the white toolbar strip: a fixed-height column holding a 5-pixel band, a row of buttons
 * and a 3-pixel sunken line. The row's layout ends in a stretch, and every add function inserts
 * just before it, so buttons, gaps and dividers pack to the left in the order they are added.
 * Button height follows the caption font's metrics, and the strip's height grows by the same
 * amount so the row always fits.
 */
#include "platform/ui/ToolBarStrip.h"

#include <QApplication>
#include <QFontMetrics>
#include <QFrame>
#include <QHBoxLayout>
#include <QPainter>
#include <QStyle>
#include <QVBoxLayout>

namespace velko::ui {

namespace {

// Text colour of enabled buttons.
const QColor navy(0, 0, 128);
constexpr int kGlyphSize = 14;

// If the named family is not installed, the SansSerif style hint steers the fallback.
QFont captionFont() {
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setStyleHint(QFont::SansSerif);
    f.setPointSize(8);
    f.setBold(true);
    return f;
}

QWidget* whitePanel(QWidget* parent, const QString& name) {
    auto* w = new QWidget(parent);
    w->setObjectName(name);
    w->setAutoFillBackground(true);
    QPalette p = w->palette();
    p.setColor(QPalette::Window, Qt::white);
    w->setPalette(p);
    return w;
}

// Draws a dark line with a light line one pixel to its right, inset 2 pixels at top and bottom,
// for an engraved look.
class Divider : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        const int x = width() / 2;
        p.setPen(palette().color(QPalette::Mid));
        p.drawLine(x - 1, 2, x - 1, height() - 3);
        p.setPen(palette().color(QPalette::Light));
        p.drawLine(x, 2, x, height() - 3);
    }
};

} // namespace

ToolButton::ToolButton(QWidget* parent) : QToolButton(parent) {
    setAutoRaise(true);
    setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    setFocusPolicy(Qt::NoFocus); // speed buttons never take the focus from the fields
    setIconSize(QSize(kGlyphSize, kGlyphSize));
    setFont(captionFont());
    // 65 wide, or as wide as a longer caption needs (in any language): a caption is never cut.
    setFixedHeight(defaultHeight());
    setMinimumWidth(DefaultWidth);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    resize(DefaultWidth, defaultHeight());
    QPalette p = palette();
    // Only the Active and Inactive groups get navy; disabled text turns gray.
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive}) {
        p.setColor(g, QPalette::ButtonText, navy);
        p.setColor(g, QPalette::WindowText, navy);
    }
    p.setColor(QPalette::Disabled, QPalette::ButtonText, Qt::gray);
    p.setColor(QPalette::Disabled, QPalette::WindowText, Qt::gray);
    setPalette(p);
    // No padding or margin, so the glyph and caption fit the fixed height.
    setStyleSheet(QStringLiteral("QToolButton { padding: 0px; margin: 0px; }"));
}

QSize ToolButton::sizeHint() const {
    // Accelerator ampersands are not drawn, so they are removed before measuring; 8 pixels of room
    // are added. A caption 80 wide gives 88, one 50 wide gives 65.
    const int caption = fontMetrics().horizontalAdvance(QString(text()).remove(QLatin1Char('&'))) + 8;
    return {std::max(DefaultWidth, caption), defaultHeight()};
}

// Matches the size hint so a layout never squeezes a caption.
QSize ToolButton::minimumSizeHint() const {
    return sizeHint();
}

int ToolButton::defaultHeight() {
    // Computed once, on the first call: 14 for the glyph, the font's height, and 4; e.g. a height
    // of 13 gives 31.
    static const int height = std::max(26, kGlyphSize + QFontMetrics(captionFont()).height() + 4);
    return height;
}

int ToolBarStrip::stripHeight() {
    // Buttons 31 high make the strip 37 + 5 = 42.
    return 37 + ToolButton::defaultHeight() - 26;
}

ToolBarStrip::ToolBarStrip(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Panel_ToolBar"));
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
    setFixedHeight(stripHeight());
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    m_topBand = whitePanel(this, QStringLiteral("Panel_TopToolBar"));
    m_topBand->setFixedHeight(5);
    column->addWidget(m_topBand);
    m_row = whitePanel(this, QStringLiteral("ToolBar1"));
    // The row takes whatever remains after the 5-pixel band and the 3-pixel bevel, e.g. 37 − 8 =
    // 29.
    m_row->setFixedHeight(stripHeight() - 5 - 3);
    m_rowLayout = new QHBoxLayout(m_row);
    m_rowLayout->setContentsMargins(0, 0, 0, 0);
    m_rowLayout->setSpacing(0);
    m_rowLayout->addStretch(1);
    column->addWidget(m_row);
    auto* bevel = new QFrame(this);
    bevel->setObjectName(QStringLiteral("Bevel_Panel"));
    bevel->setFrameShape(QFrame::HLine);
    bevel->setFrameShadow(QFrame::Sunken);
    bevel->setLineWidth(1);
    bevel->setFixedHeight(3);
    column->addWidget(bevel);
}

ToolButton* ToolBarStrip::addButton(const QString& objectName, const QString& caption, const QString& hint,
                                    const QIcon& glyph) {
    auto* b = new ToolButton(m_row);
    b->setObjectName(objectName);
    b->setText(caption);
    b->setToolTip(hint);
    b->setIcon(glyph);
    // count() − 1 is the index of the trailing stretch; with two buttons already in place, the new
    // one goes in at 2.
    m_rowLayout->insertWidget(m_rowLayout->count() - 1, b, 0, Qt::AlignVCenter);
    return b;
}

QWidget* ToolBarStrip::addSeparator(const QString& objectName, int width) {
    QWidget* w = whitePanel(m_row, objectName);
    w->setFixedWidth(width);
    m_rowLayout->insertWidget(m_rowLayout->count() - 1, w);
    return w;
}

QWidget* ToolBarStrip::addDivider(const QString& objectName, int width) {
    auto* w = new Divider(m_row);
    w->setObjectName(objectName);
    w->setFixedWidth(width);
    m_rowLayout->insertWidget(m_rowLayout->count() - 1, w);
    return w;
}

// Uses the application's current style, so a QApplication must exist.
QIcon standardGlyph(QStyle::StandardPixmap which) {
    return QApplication::style()->standardIcon(which);
}

} // namespace velko::ui
