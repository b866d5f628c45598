#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QList>
#include <QObject>
#include <QRectF>
#include <QString>

namespace velko::ui {

enum class ReportItemKind { Label, DataText, Image, Line, PrintDateTime, PageNumber };

// One item of a report band, placed in layout units (screen pixels at 96 per inch) inside its band.
class ReportItem : public QObject {
    Q_OBJECT
public:
    ReportItem(ReportItemKind kind, const QString& name, QObject* band);

    ReportItemKind kind;
    QRectF rect;
    // Labels; the date-time item shows its own. A page number shows its number, or this text with
    // %1 for the page and %2 for the page count ("Página %1 de %2").
    QString text;
    QString fieldName; // data texts: the field of the report's data set
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
    // Placed against the band's edge on the side of its alignment, wherever its left edge is.
    bool alignToBand = false;
    QFont font;
    bool enabled = true;
    QImage picture; // images: stretched into the item's box

    double right() const { return rect.left() + rect.width(); }
};

// Summary prints once, after the last detail line (on a page of its own when it does not fit).
enum class ReportBandKind { PageHeader, ColumnHeader, Detail, Summary, PageFooter };

// A horizontal strip of the page that prints once per page (headers, footer) or once per record
// (detail), as wide as the page's printable area.
class ReportBand : public QObject {
    Q_OBJECT
public:
    ReportBand(ReportBandKind kind, const QString& name, double height, QObject* report);

    ReportBandKind kind;
    double height;
    QColor color = Qt::white;
    bool topLine = false; // a line along the band's top edge
    bool enabled = true;

    ReportItem* addItem(ReportItemKind kind, const QString& name, const QRectF& rect);
    // Items in the order they were added.
    QList<ReportItem*> items() const {
        return findChildren<ReportItem*>(QString(), Qt::FindDirectChildrenOnly);
    }
    ReportItem* item(const QString& name) const;
    // The right edge of the rightmost item, 0 without items.
    double rightmostEdge() const;
};

} // namespace velko::ui
