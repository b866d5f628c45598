#pragma once

#include <QIcon>
#include <QStyle>
#include <QToolButton>
#include <QWidget>

class QFrame;
class QHBoxLayout;

namespace velko::ui {

// A flat toolbar button: caption under its glyph, bold navy text, a hint; the glyph greys out by
// itself when the button is disabled.
class ToolButton : public QToolButton {
    Q_OBJECT
public:
    explicit ToolButton(QWidget* parent = nullptr);

    static constexpr int DefaultWidth = 65;
    // 26 pixels, or more when the caption's font needs it under the glyph (descenders, cedillas
    // and the accelerator's underline stay visible).
    static int defaultHeight();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
};

// The white strip across the top of every screen: a 5-pixel band, the row of buttons and a
// 3-pixel line along the lower edge. Its children carry the names the screens use
// (Panel_TopToolBar, ToolBar1, Bevel_Panel); the strip itself is Panel_ToolBar.
class ToolBarStrip : public QWidget {
    Q_OBJECT
public:
    explicit ToolBarStrip(QWidget* parent = nullptr);

    // 37 pixels, plus what taller buttons need.
    static int stripHeight();

    QWidget* topBand() const { return m_topBand; }
    QWidget* buttonRow() const { return m_row; }

    ToolButton* addButton(const QString& objectName, const QString& caption, const QString& hint,
                          const QIcon& glyph = {});
    // A blank gap (white panel) of the given width.
    QWidget* addSeparator(const QString& objectName, int width);
    // A gap with a thin vertical line in its middle.
    QWidget* addDivider(const QString& objectName, int width);

private:
    QWidget* m_topBand;
    QWidget* m_row;
    QHBoxLayout* m_rowLayout;
};

// A glyph for toolbar buttons drawn from the style's standard pictures.
QIcon standardGlyph(QStyle::StandardPixmap which);

} // namespace velko::ui
