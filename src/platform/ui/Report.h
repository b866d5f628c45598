#pragma once

#include "platform/ui/ReportBand.h"

#include <QDateTime>
#include <QObject>
#include <QPageLayout>
#include <QPageSize>
#include <QPointer>
#include <QStringList>

#include <functional>
#include <vector>

class QPainter;
class QPagedPaintDevice;

namespace velko::db {
class Query;
}

namespace velko::ui {

// A banded report: page header, column header, one detail line per record of its data set and page
// footer, laid out in layout units (screen pixels at 96 per inch) on a paper page, then painted on a
// printer, a PDF file or the preview.
class Report : public QObject {
    Q_OBJECT
public:
    static constexpr double UnitsPerInch = 96.0;

    explicit Report(QObject* parent = nullptr);

    QString title; // the preview window's and the PDF's title
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    QPageSize pageSize = QPageSize(QPageSize::A4);
    int detailCount = 0;
    double marginMm = 10;

    // The records of the detail band: those of the data set, or, without one, detailCount lines
    // whose items beforeDetail fills.
    db::Query* dataSet() const;
    void setDataSet(db::Query* dataSet);

    ReportBand* addBand(ReportBandKind kind, const QString& name, double height);
    // The first band of a kind, or none.
    ReportBand* band(ReportBandKind kind) const;
    QList<ReportBand*> bands() const {
        return findChildren<ReportBand*>(QString(), Qt::FindDirectChildrenOnly);
    }

    QPageLayout pageLayout() const;
    // Width and height of the printable area in layout units, for the current orientation.
    double bandWidth() const;
    double bodyHeight() const;

    // Run before the report is laid out, and before each page header prints.
    std::function<void()> beforePrint;
    std::function<void()> beforePageHeader;
    // Run before each detail line is placed, with the record's index: items whose content is not a
    // field (a picture made from the record, say) are set here.
    std::function<void(int record)> beforeDetail;

    // What one page shows: the bands and items in place, in layout units from the printable area's
    // top left corner, with their final texts.
    struct PlacedBand {
        ReportBandKind kind;
        QString name;
        QRectF rect;
        QColor color;
        bool topLine = false;
    };
    struct PlacedItem {
        QString name;
        ReportItemKind kind;
        QRectF rect;
        QString text;
        Qt::Alignment alignment;
        QFont font;
        QImage picture;
    };
    struct Page {
        std::vector<PlacedBand> bands;
        std::vector<PlacedItem> items;
        // The texts of the items of a band kind, top to bottom and left to right.
        QStringList texts(ReportBandKind kind) const;
    };
    // Lays the report out: every record of the data set in its current order, on as many pages as it
    // needs; at least one page, also without records.
    std::vector<Page> layOut(const QDateTime& printedAt = QDateTime::currentDateTime());

    // Paints laid-out pages on a printer or PDF writer set to pageLayout(). Throws when the device
    // cannot be painted on.
    void print(QPagedPaintDevice& device);
    void exportPdf(const QString& path);

private:
    void paintPage(QPainter& painter, const Page& page) const;

    QPointer<db::Query> m_dataSet;
};

} // namespace velko::ui
