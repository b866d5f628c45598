/*
 * Turns a banded report into pages of placed bands and items, then paints them. layOut runs the
 * callbacks, finds the first band of each kind and fills pages one at a time: page header, column
 * header, as many detail lines as fit above the footer, the summary once after the last record,
 * then the footer. Page-number patterns get their counts once all pages exist. print scales layout
 * units to the device's resolution and paints each page with paintPage; exportPdf sends the same
 * path to a PDF writer.
 */
#include "platform/ui/Report.h"

#include "platform/db/dataset/Field.h"
#include "platform/db/dataset/Query.h"
#include "platform/ui/DisplayFormat.h"

#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace velko::ui {

namespace {

// Millimetres to whole layout units, e.g. 190 mm is 190 / 25.4 × 96 = 718.11, which rounds to 718.
double unitsOf(double mm) {
    return std::round(mm / 25.4 * Report::UnitsPerInch);
}

// Orders items by top edge, then by left edge when the tops are equal.
bool itemBefore(const Report::PlacedItem& a, const Report::PlacedItem& b) {
    return a.rect.top() != b.rect.top() ? a.rect.top() < b.rect.top() : a.rect.left() < b.rect.left();
}

} // namespace

// An item belongs to a band when its centre lies inside the band's rectangle; lines and images
// carry no text and are left out.
QStringList Report::Page::texts(ReportBandKind kind) const {
    std::vector<PlacedItem> inBand;
    for (const PlacedBand& band : bands) {
        if (band.kind != kind)
            continue;
        for (const PlacedItem& item : items)
            if (band.rect.contains(item.rect.center()) && item.kind != ReportItemKind::Line &&
                item.kind != ReportItemKind::Image)
                inBand.push_back(item);
    }
    // Stable, so items with the same top and left keep the order in which they were added.
    std::stable_sort(inBand.begin(), inBand.end(), itemBefore);
    QStringList result;
    for (const PlacedItem& item : inBand)
        result << item.text;
    return result;
}

Report::Report(QObject* parent) : QObject(parent) {}

db::Query* Report::dataSet() const {
    return m_dataSet;
}

void Report::setDataSet(db::Query* dataSet) {
    m_dataSet = dataSet;
}

ReportBand* Report::addBand(ReportBandKind kind, const QString& name, double height) {
    return new ReportBand(kind, name, height, this);
}

ReportBand* Report::band(ReportBandKind kind) const {
    for (ReportBand* b : bands())
        if (b->kind == kind)
            return b;
    return nullptr;
}

QPageLayout Report::pageLayout() const {
    return QPageLayout(pageSize, orientation, QMarginsF(marginMm, marginMm, marginMm, marginMm),
                       QPageLayout::Millimeter);
}

double Report::bandWidth() const {
    const QSizeF paper = pageSize.size(QPageSize::Millimeter);
    const double width = orientation == QPageLayout::Portrait ? paper.width() : paper.height();
    return unitsOf(width - 2 * marginMm);
}

double Report::bodyHeight() const {
    const QSizeF paper = pageSize.size(QPageSize::Millimeter);
    const double height = orientation == QPageLayout::Portrait ? paper.height() : paper.width();
    return unitsOf(height - 2 * marginMm);
}

std::vector<Report::Page> Report::layOut(const QDateTime& printedAt) {
    if (beforePrint)
        beforePrint();
    const double width = bandWidth();
    const double bottom = bodyHeight();
    ReportBand* header = band(ReportBandKind::PageHeader);
    ReportBand* columns = band(ReportBandKind::ColumnHeader);
    ReportBand* detail = band(ReportBandKind::Detail);
    ReportBand* summary = band(ReportBandKind::Summary);
    ReportBand* footer = band(ReportBandKind::PageFooter);
    auto usable = [](ReportBand* b) { return b && b->enabled; };
    // No detail band means no lines; an inactive data set gives none either; without a data set,
    // detailCount lines are placed.
    const int records = !detail     ? 0
                        : m_dataSet ? (m_dataSet->active() ? m_dataSet->recordCount() : 0)
                                    : detailCount;

    std::vector<Page> pages;
    // Places a band at vertical offset top and fills in each enabled item's text for the given
    // record (-1 outside the detail band); returns the offset just below the band.
    auto place = [&](Page& page, ReportBand* b, double top, int record) {
        const QRectF bandRect(0, top, width, b->height);
        page.bands.push_back({b->kind, b->objectName(), bandRect, b->color, b->topLine});
        for (ReportItem* item : b->items()) {
            if (!item->enabled)
                continue;
            QRectF r = item->rect.translated(0, top);
            // With alignToBand and right alignment, an item 100 units wide on a 718-unit band
            // moves to left 618.
            if (item->alignToBand && (item->alignment & Qt::AlignRight))
                r.moveLeft(width - r.width());
            QString text = item->text;
            switch (item->kind) {
            case ReportItemKind::DataText:
                // A missing field, or one without an index, prints as empty rather than keeping
                // the designed text.
                text.clear();
                if (db::Field* f = m_dataSet ? m_dataSet->findField(item->fieldName) : nullptr;
                    f && f->index() >= 0)
                    text = displayText(m_dataSet->valueAt(record, f->index()), f->displayFormat);
                break;
            case ReportItemKind::PrintDateTime:
                text = printedAt.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
                break;
            // The current page was appended before its bands are placed, so pages.size() is this
            // page's 1-based number.
            case ReportItemKind::PageNumber:
                // The page count is known once every page is laid out: a pattern is filled in below.
                if (!text.contains(QLatin1String("%1")))
                    text = QString::number(pages.size());
                break;
            default:
                break;
            }
            page.items.push_back(
                {item->objectName(), item->kind, r, text, item->alignment, item->font, item->picture});
        }
        return top + b->height;
    };

    int record = 0;
    bool summaryDue = usable(summary);
    // do-while, so a report with no records and no summary still yields one page.
    do {
        pages.emplace_back();
        Page& page = pages.back();
        double y = 0;
        if (usable(header)) {
            if (beforePageHeader)
                beforePageHeader();
            y = place(page, header, y, -1);
        }
        if (usable(columns))
            y = place(page, columns, y, -1);
        // Detail lines stop above the footer: with a body of 1047 and a 40-unit footer, the limit
        // is 1007.
        const double limit = usable(footer) ? bottom - footer->height : bottom;
        // At least one line per page, so that a band taller than the page cannot stall the report.
        bool first = true;
        // Example: header 60 and column header 20 start y at 80; 20-unit lines fit while y + 20 <=
        // 1007, so 46 lines go on the page.
        while (record < records && (first || y + detail->height <= limit)) {
            if (beforeDetail)
                beforeDetail(record);
            y = place(page, detail, y, record);
            ++record;
            first = false;
        }
        // The summary follows the last line, or opens a page of its own when it does not fit under it.
        if (summaryDue && record >= records && (first || y + summary->height <= limit)) {
            // With no records, first is still true, so the summary goes on page one; if it
            // overflowed the last detail page, the next page has no lines and takes it at the top.
            place(page, summary, y, -1);
            summaryDue = false;
        }
        // Pinned at the limit, so the footer sits at the page bottom however full the page is.
        if (usable(footer))
            place(page, footer, limit, -1);
    } while (record < records || summaryDue);

    // Second pass: "Página %1 de %2" on page 2 of 5 becomes "Página 2 de 5".
    const int count = int(pages.size());
    for (int i = 0; i < count; ++i)
        for (PlacedItem& item : pages[size_t(i)].items)
            if (item.kind == ReportItemKind::PageNumber && item.text.contains(QLatin1String("%1")))
                item.text = item.text.arg(i + 1).arg(count);
    return pages;
}

void Report::paintPage(QPainter& painter, const Page& page) const {
    // Bands are painted first so their fills lie under the items.
    for (const PlacedBand& band : page.bands) {
        painter.fillRect(band.rect, band.color);
        if (band.topLine) {
            painter.setPen(QPen(Qt::black, 1));
            painter.drawLine(band.rect.topLeft(), band.rect.topRight());
        }
    }
    for (const PlacedItem& item : page.items) {
        switch (item.kind) {
        case ReportItemKind::Line:
            painter.setPen(QPen(Qt::black, 1));
            // A line item is drawn as a horizontal line through its box's vertical centre, from
            // left edge to right edge.
            painter.drawLine(QPointF(item.rect.left(), item.rect.center().y()),
                             QPointF(item.rect.right(), item.rect.center().y()));
            break;
        case ReportItemKind::Image:
            if (!item.picture.isNull())
                painter.drawImage(item.rect, item.picture);
            break;
        default: {
            // Font sizes are points; the painter works in layout units.
            QFont font = item.font;
            // An 8-point font becomes 8 × 96 / 72 = 10.67, rounded to 11 layout pixels; a font
            // without a point size is kept as it is.
            if (font.pointSizeF() > 0)
                font.setPixelSize(std::max(1, int(std::lround(font.pointSizeF() * UnitsPerInch / 72.0))));
            painter.setFont(font);
            painter.setPen(Qt::black);
            painter.drawText(item.rect, int(item.alignment) | Qt::TextSingleLine, item.text);
            break;
        }
        }
    }
}

void Report::print(QPagedPaintDevice& device) {
    const std::vector<Page> pages = layOut();
    device.setPageLayout(pageLayout());
    QPainter painter;
    if (!painter.begin(&device))
        throw std::runtime_error("the report cannot be painted on this device");
    // Layout units are 1/96 inch, so a 300 dpi device gives a scale of 3.125.
    const double scale = device.logicalDpiX() / UnitsPerInch;
    for (size_t i = 0; i < pages.size(); ++i) {
        if (i > 0)
            device.newPage();
        // save and restore keep the scale from compounding across pages.
        painter.save();
        painter.scale(scale, scale);
        paintPage(painter, pages[i]);
        painter.restore();
    }
    painter.end();
}

void Report::exportPdf(const QString& path) {
    QPdfWriter writer(path);
    writer.setTitle(title);
    writer.setCreator(QStringLiteral("VELKO"));
    // 300 dpi, which makes print's scale 300 / 96.
    writer.setResolution(300);
    print(writer);
}

} // namespace velko::ui
