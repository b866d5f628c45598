// The report engine's layout: lines made by the caller, the summary after the last line (on a page of
// its own when it does not fit), the page count in the footer and a page of any size.
#include "platform/ui/Report.h"

#include <QtTest>

using velko::ui::Report;
using velko::ui::ReportBandKind;
using velko::ui::ReportItemKind;

class tst_Report : public QObject {
    Q_OBJECT
private slots:
    void summaryAndPageCount_data();
    void summaryAndPageCount();
    void labelSizedPages();
};

namespace {

// A4 page: body 1047 units high; header 50, footer 30, detail lines of 20: 48 lines a page.
struct Fixture {
    Report report;
    // Pointers into the report's bands, filled by addItem; the test writes each item's text
    // through them.
    velko::ui::ReportItem* line = nullptr;
    velko::ui::ReportItem* page = nullptr;
    // With a summaryHeight of 0 or less no summary band is added.
    Fixture(int lines, double summaryHeight) {
        report.addBand(ReportBandKind::PageHeader, QStringLiteral("Header"), 50);
        auto* detail = report.addBand(ReportBandKind::Detail, QStringLiteral("Detail"), 20);
        line = detail->addItem(ReportItemKind::Label, QStringLiteral("Line"), QRectF(0, 0, 200, 18));
        if (summaryHeight > 0) {
            auto* summary = report.addBand(ReportBandKind::Summary, QStringLiteral("Summary"), summaryHeight);
            summary->addItem(ReportItemKind::Label, QStringLiteral("Total"), QRectF(0, 0, 200, 18))->text =
                QStringLiteral("total");
        }
        auto* footer = report.addBand(ReportBandKind::PageFooter, QStringLiteral("Footer"), 30);
        page = footer->addItem(ReportItemKind::PageNumber, QStringLiteral("Page"), QRectF(0, 0, 100, 18));
        // %1 and %2 are filled with the page number and the page count, as the expected footers
        // below show.
        page->text = QStringLiteral("%1 de %2");
        report.detailCount = lines;
        report.beforeDetail = [this](int record) { line->text = QStringLiteral("line %1").arg(record + 1); };
    }
};

} // namespace

void tst_Report::summaryAndPageCount_data() {
    QTest::addColumn<int>("lines");
    QTest::addColumn<double>("summaryHeight");
    QTest::addColumn<int>("pages");
    QTest::addColumn<int>("summaryPage"); // 0: none
    QTest::newRow("no lines, summary on the first page") << 0 << 100.0 << 1 << 1;
    // 10 lines use 200 units, which leaves room for the 100-unit summary on page 1.
    QTest::newRow("summary under the last line") << 10 << 100.0 << 1 << 1;
    // 48 lines take 960 of the 967 units left after header and footer. The 100-unit summary does
    // not fit in the last 7, so it moves to page 2.
    QTest::newRow("a full page: summary on a page of its own") << 48 << 100.0 << 2 << 2;
    // 48 lines fill page 1 and the other 12 use 240 units of page 2, where the summary fits below
    // them.
    QTest::newRow("lines over two pages") << 60 << 100.0 << 2 << 2;
    // Without a summary band, 48 lines fit on one page exactly.
    QTest::newRow("no summary band") << 48 << 0.0 << 1 << 0;
}

void tst_Report::summaryAndPageCount() {
    QFETCH(int, lines);
    QFETCH(double, summaryHeight);
    QFETCH(int, pages);
    QFETCH(int, summaryPage);
    Fixture f(lines, summaryHeight);
    const auto laid = f.report.layOut();
    QCOMPARE(int(laid.size()), pages);
    int seen = 0;
    for (int p = 0; p < pages; ++p) {
        const auto& page = laid[size_t(p)];
        QCOMPARE(page.texts(ReportBandKind::PageFooter),
                 QStringList{QStringLiteral("%1 de %2").arg(p + 1).arg(pages)});
        const QStringList detail = page.texts(ReportBandKind::Detail);
        // seen runs across pages, so detail lines must appear in order, with none lost or
        // repeated.
        for (const QString& text : detail)
            QCOMPARE(text, QStringLiteral("line %1").arg(++seen));
        const bool summary = !page.texts(ReportBandKind::Summary).isEmpty();
        QCOMPARE(summary, p + 1 == summaryPage);
    }
    QCOMPARE(seen, lines);
}

void tst_Report::labelSizedPages() {
    Report report;
    // ExactMatch keeps the custom 100 x 70 mm size instead of letting it match a nearby standard
    // size.
    report.pageSize = QPageSize(QSizeF(100, 70), QPageSize::Millimeter, QString(), QPageSize::ExactMatch);
    report.marginMm = 3;
    // With 3 mm margins the page leaves 94 x 64 mm, converted at 96 units an inch: 94/25.4*96
    // rounds to 355 and 64/25.4*96 to 242.
    QCOMPARE(report.bandWidth(), std::round(94 / 25.4 * 96));
    QCOMPARE(report.bodyHeight(), std::round(64 / 25.4 * 96));
    // A detail band as tall as the whole body fits once on each page, so three records give three
    // pages.
    auto* detail = report.addBand(ReportBandKind::Detail, QStringLiteral("Detail"), report.bodyHeight());
    auto* text = detail->addItem(ReportItemKind::Label, QStringLiteral("Text"), QRectF(0, 0, 100, 18));
    report.detailCount = 3;
    report.beforeDetail = [text](int record) { text->text = QString::number(record); };
    const auto laid = report.layOut();
    QCOMPARE(laid.size(), size_t(3)); // one label a page
    // Records count from 0, so the third page shows 2.
    QCOMPARE(laid[2].texts(ReportBandKind::Detail), QStringList{QStringLiteral("2")});
    QCOMPARE(report.pageLayout().pageSize().size(QPageSize::Millimeter), QSizeF(100, 70));
}

// QTEST_GUILESS_MAIN runs the test with a QCoreApplication, so layout works without widgets.
QTEST_GUILESS_MAIN(tst_Report)
#include "tst_Report.moc"
