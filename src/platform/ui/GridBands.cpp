/*
 * Draws band captions above a DbGrid's header. Each band's rectangle is worked out again at every
 * paint from the header's current section positions, and nothing is cached. Section resizes,
 * section moves, header geometry changes and horizontal scrolling only schedule a repaint, and
 * setBands just stores the list and asks for one.
 */
#include "platform/ui/GridBands.h"

#include "platform/ui/DbGrid.h"

#include <QHeaderView>
#include <QPainter>
#include <QScrollBar>
#include <QStyleOptionHeader>

namespace velko::ui {

GridBands::GridBands(DbGrid* grid, QWidget* parent) : QWidget(parent), m_grid(grid) {
    // The fixed vertical policy keeps the row at the header height that sizeHint gives.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    QHeaderView* header = grid->horizontalHeader();
    auto repaint = [this]() { update(); };
    connect(header, &QHeaderView::sectionResized, this, repaint);
    connect(header, &QHeaderView::sectionMoved, this, repaint);
    connect(header, &QHeaderView::geometriesChanged, this, repaint);
    connect(grid->horizontalScrollBar(), &QScrollBar::valueChanged, this, repaint);
}

void GridBands::setBands(std::vector<Band> bands) {
    m_bands = std::move(bands);
    update();
}

QRect GridBands::bandRect(int band) const {
    // at() throws std::out_of_range for a band index outside the list.
    const Band& b = m_bands.at(static_cast<size_t>(band));
    const QHeaderView* header = m_grid->horizontalHeader();
    int left = INT_MAX;
    int right = INT_MIN;
    // Columns beyond the header's count are skipped, so a band that reaches past the grid is cut
    // short rather than failing.
    for (int c = b.firstColumn; c <= b.lastColumn && c < header->count(); ++c) {
        // Hidden and zero-width sections add nothing. If every column is skipped, left stays
        // INT_MAX and the empty rect below means the band is not drawn.
        if (header->isSectionHidden(c) || header->sectionSize(c) == 0)
            continue;
        const int x = header->sectionViewportPosition(c);
        left = std::min(left, x);
        right = std::max(right, x + header->sectionSize(c));
    }
    if (left == INT_MAX)
        return {};
    // The header starts after the grid's frame and its row indicator.
    const QPoint origin = mapFromGlobal(header->mapToGlobal(QPoint(0, 0)));
    // Example: the header begins 30 px right of this widget, and the band's columns sit at
    // viewport x 0 to 80 and 80 to 200. That gives QRect(30, 0, 200, height()).
    return QRect(origin.x() + left, 0, right - left, height());
}

QSize GridBands::sizeHint() const {
    return {m_grid->sizeHint().width(), m_grid->horizontalHeader()->sizeHint().height()};
}

void GridBands::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QHeaderView* header = m_grid->horizontalHeader();
    // Clipping to the header's span stops bands whose columns are scrolled to negative viewport
    // positions from painting over the frame and row indicator.
    const QRect clip(mapFromGlobal(header->mapToGlobal(QPoint(0, 0))).x(), 0, header->width(), height());
    painter.setClipRect(clip);
    for (int i = 0; i < static_cast<int>(m_bands.size()); ++i) {
        const QRect r = bandRect(i);
        if (r.isEmpty())
            continue;
        QStyleOptionHeader option;
        option.initFrom(this);
        option.rect = r;
        option.text = m_bands[static_cast<size_t>(i)].caption;
        option.textAlignment = Qt::AlignCenter;
        option.position = QStyleOptionHeader::Middle;
        style()->drawControl(QStyle::CE_Header, &option, &painter, this);
    }
}

} // namespace velko::ui
