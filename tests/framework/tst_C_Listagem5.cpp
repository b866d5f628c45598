/*
 * Tests the listing report built from a database grid. Each test runs once per engine row. init
 * opens a fresh library database and seeds two cattle species. Lista puts a grid over them,
 * TF_Listagem5::CriaRelatorio turns that grid into header and detail items, and layOut, the
 * preview or exportPdf then produce the pages that the checks inspect. Seeding OVINO (ID 2) before
 * BOVINO (ID 1) shows that the listed order comes from the query's ORDER BY DESCRICAO and not from
 * insertion order. cleanup drops the database after every test, so rows added or deleted in one
 * test never reach the next.
 */
#include "data/U_Datamodule_Library.h"
#include "framework/C_EntryGrid5.h"
#include "framework/C_Listagem5.h"
#include "platform/db/dataset/Query.h"
#include "platform/ui/DbGrid.h"
#include "support/LibraryDatabase.h"
#include "support/ModalAnswer.h"
#include "support/ScratchDatabase.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

using velko::TF_Listagem5;
using velko::ui::ReportBandKind;
using Source = velko::EntryGridListing::Source;

namespace {

// A list of cattle species in a grid with the given column widths (0 hides nothing: every width is
// that of a visible column; a negative width hides the column).
struct Lista {
    QWidget window;
    velko::db::Query query{&velko::sharedConnection()};
    velko::ui::DbGrid* grid;

    // Column i takes its field and title from slot i % 3, so a fourth width repeats
    // ID_ESPECIE_GADO. Every column from the fourth on gets its index appended to the title: index
    // 3 is "Código3" and index 4 is "Descrição4".
    explicit Lista(const std::vector<int>& widths) {
        auto* layout = new QVBoxLayout(&window);
        grid = new velko::ui::DbGrid(&window);
        layout->addWidget(grid);
        // The inner select is wrapped and sorted by DESCRICAO, so BOVINO always comes before OVINO
        // whatever the insertion order.
        query.setSql(QStringLiteral("SELECT * FROM (SELECT ID_ESPECIE_GADO, DESCRICAO, ATIVO "
                                    "FROM VELKO_PEC.ESPECIE_GADO) ORDER BY DESCRICAO"));
        query.open();
        grid->setQuery(&query);
        const char* fields[] = {"ID_ESPECIE_GADO", "DESCRICAO", "ATIVO"};
        const char* titles[] = {"Código", "Descrição", "Ativo"};
        std::vector<velko::ui::GridColumn> columns;
        for (size_t i = 0; i < widths.size(); ++i) {
            velko::ui::GridColumn c;
            c.fieldName = QLatin1String(fields[i % 3]);
            c.title = QString::fromUtf8(titles[i % 3]) + (i >= 3 ? QString::number(i) : QString());
            // The absolute value keeps the width of a hidden column. A width of -50 gives a hidden
            // column 50 wide, which the grid-flavour test relies on when it checks hidden columns.
            c.width = std::abs(widths[i]);
            c.visible = widths[i] > 0;
            columns.push_back(c);
        }
        grid->setColumns(columns);
        grid->applyColumns();
    }
};

// Reads the left edge of the named item in QRBand4. The landscape test uses it to measure how far
// the footer items move when the page turns.
double leftOf(const TF_Listagem5& report, const char* item) {
    return report.QRBand4->item(QLatin1String(item))->rect.left();
}

} // namespace

class tst_C_Listagem5 : public QObject {
    Q_OBJECT
private slots:
    // Each row of this macro runs the whole test list again, and init reads the row back as the
    // engine kind.
    void initTestCase_data() { VELKO_ENGINE_GLOBAL_ROWS(); }
    void init();
    void cleanup();
    void pageAndFixedTexts();
    void portraitWithAllColumns();
    void landscapeOnceAndColumnsThatFitNowhere();
    void emptyListStillPrintsItsFrame();
    void alignmentAndColumnsByGridFlavour_data();
    void alignmentAndColumnsByGridFlavour();
    void logoReadOnceAndLeftOutWhenUnreadable();
    void manyRecordsFlowOverPages();
    void printSequenceOfTheListScreenPreviews();
    void pdfExport();

private:
    std::unique_ptr<velko::test::LibraryDatabase> m_db;
    void addSpecies(int id, const QString& name) {
        m_db->database().exec(
            QStringLiteral(
                "INSERT INTO VELKO_PEC.ESPECIE_GADO (ID_ESPECIE_GADO, DESCRICAO, ATIVO) VALUES (:ID, :D, 1)"),
            velko::test::TestDatabase::params({{QStringLiteral("ID"), id}, {QStringLiteral("D"), name}}));
    }
};

void tst_C_Listagem5::init() {
    VELKO_FETCH_GLOBAL_ENGINE(kind);
    m_db = std::make_unique<velko::test::LibraryDatabase>(kind, velko::test::TestDatabase::Content::Schema);
    addSpecies(2, QStringLiteral("OVINO"));
    // IDs are given explicitly and out of order, so the detail check can tell sorting by
    // description from sorting by key.
    addSpecies(1, QStringLiteral("BOVINO"));
}

void tst_C_Listagem5::cleanup() {
    m_db.reset();
}

void tst_C_Listagem5::pageAndFixedTexts() {
    TF_Listagem5 report;
    QCOMPARE(report.title, QStringLiteral("Visualização"));
    const QPageLayout page = report.pageLayout();
    QCOMPARE(page.pageSize().id(), QPageSize::A4);
    QCOMPARE(page.orientation(), QPageLayout::Portrait);
    QCOMPARE(page.margins(QPageLayout::Millimeter), QMarginsF(10, 10, 10, 10));
    QCOMPARE(report.bandWidth(), 718.0);
    QCOMPARE(report.QRBand2->height, 66.0);
    QCOMPARE(report.ColumnHeaderBand1->height, 20.0);
    QCOMPARE(report.ColumnHeaderBand1->color, QColor(192, 192, 192));
    QCOMPARE(report.DetailBand1->height, 17.0);
    QCOMPARE(report.QRLabel1->text, QStringLiteral("Título do Relatório"));
    QCOMPARE(report.QRLabel1->font.pointSizeF(), 14.0);
    QVERIFY(!report.QRShape2->enabled);
    QVERIFY(!report.ShapeRodape->enabled);
    QVERIFY(report.QRBand4->topLine);
    QCOMPARE(report.QRLabel4->font.family(), QStringLiteral("Arial"));
    QCOMPARE(report.QRLabel4->font.pointSizeF(), 10.0);
}

void tst_C_Listagem5::portraitWithAllColumns() {
    Lista lista({60, 200, 50});
    TF_Listagem5 report;
    report.CriaRelatorio(lista.grid, Source::Grid);
    report.setTitle(QStringLiteral("Listagem Espécies"));
    QCOMPARE(report.orientation, QPageLayout::Portrait);
    // A fixed emission time makes the footer date text predictable: 5 March 2024 08:09:10 prints
    // as "05/03/2024 08:09:10".
    const auto pages = report.layOut(QDateTime(QDate(2024, 3, 5), QTime(8, 9, 10)));
    QCOMPARE(pages.size(), size_t(1));
    QCOMPARE(pages[0].texts(ReportBandKind::ColumnHeader), (QStringList{"Código", "Descrição", "Ativo"}));
    // One line per record, in the list's order.
    QCOMPARE(pages[0].texts(ReportBandKind::Detail), (QStringList{"1", "BOVINO", "1", "2", "OVINO", "1"}));
    QCOMPARE(pages[0].texts(ReportBandKind::PageHeader), (QStringList{"Listagem Espécies"}));
    QCOMPARE(
        pages[0].texts(ReportBandKind::PageFooter),
        (QStringList{" VELKO - Sistemas Corporativos", "Emissão:", "05/03/2024 08:09:10", "Página:", "1"}));
    // Placed side by side, 10 apart, the first at 1, with the grid's widths.
    std::vector<QRectF> titles;
    for (velko::ui::ReportItem* item : report.ColumnHeaderBand1->items())
        titles.push_back(item->rect);
    QCOMPARE(titles.size(), size_t(3));
    // Columns start at 1 and sit 10 apart. The second starts at 1 + 60 + 10 = 71 and the third at
    // 71 + 200 + 10 = 281.
    QCOMPARE(titles[0].left(), 1.0);
    QCOMPARE(titles[0].width(), 60.0);
    QCOMPARE(titles[1].left(), 71.0);
    QCOMPARE(titles[2].left(), 281.0);
    QCOMPARE(titles[2].width(), 50.0);
    const auto data = report.DetailBand1->items();
    // Every data item must line up with the title above it, index by index.
    for (qsizetype i = 0; i < data.size(); ++i)
        QCOMPARE(data[i]->rect.left(), titles[size_t(i)].left());
}

void tst_C_Listagem5::landscapeOnceAndColumnsThatFitNowhere() {
    // 1..301, 311..611, 621..921 turns the page; 931..1131 fits nowhere; 931..981 still fits.
    Lista lista({300, 300, 300, 200, 50, 400});
    TF_Listagem5 report;
    // The footer positions are read before CriaRelatorio, which moves them when the page turns
    // landscape.
    const double emissao = leftOf(report, "QRLabel5");
    const double data = leftOf(report, "QRSysData1");
    const double pagina = leftOf(report, "QRLabel6");
    const double numero = leftOf(report, "QRSysData2");
    const double marca = leftOf(report, "QRLabel4");
    report.CriaRelatorio(lista.grid, Source::Grid);
    QCOMPARE(report.orientation, QPageLayout::Landscape);
    QCOMPARE(report.pageLayout().orientation(), QPageLayout::Landscape);
    QCOMPARE(report.bandWidth(), 1047.0);
    // Emission, date, page label and page number all move right by 328. QRLabel4, on the left,
    // stays where it was.
    QCOMPARE(leftOf(report, "QRLabel5"), emissao + 328);
    QCOMPARE(leftOf(report, "QRSysData1"), data + 328);
    QCOMPARE(leftOf(report, "QRLabel6"), pagina + 328);
    QCOMPARE(leftOf(report, "QRSysData2"), numero + 328);
    QCOMPARE(leftOf(report, "QRLabel4"), marca);
    const auto pages = report.layOut();
    QCOMPARE(pages[0].texts(ReportBandKind::ColumnHeader),
             (QStringList{"Código", "Descrição", "Ativo", "Descrição4"}));
    QCOMPARE(report.DetailBand1->items().size(), 4);
    // The kept fourth column starts 10 after the third column ends at 921.
    QCOMPARE(report.DetailBand1->items()[3]->rect.left(), 931.0);
    // The page number stays against the right edge of the wider band.
    for (const auto& item : pages[0].items)
        if (item.name == QLatin1String("QRSysData2"))
            QCOMPARE(item.rect.right(), 1047.0);
}

void tst_C_Listagem5::emptyListStillPrintsItsFrame() {
    // The table is emptied before the grid opens, so the report is built from a query with no
    // rows.
    m_db->database().exec(QStringLiteral("DELETE FROM VELKO_PEC.ESPECIE_GADO"));
    Lista lista({60, 200, 50});
    TF_Listagem5 report;
    report.CriaRelatorio(lista.grid, Source::Grid);
    report.setTitle(QStringLiteral("Listagem Vazia"));
    const auto pages = report.layOut();
    QCOMPARE(pages.size(), size_t(1));
    QCOMPARE(pages[0].texts(ReportBandKind::PageHeader), (QStringList{"Listagem Vazia"}));
    QCOMPARE(pages[0].texts(ReportBandKind::ColumnHeader), (QStringList{"Código", "Descrição", "Ativo"}));
    QVERIFY(pages[0].texts(ReportBandKind::Detail).isEmpty());
    QCOMPARE(pages[0].texts(ReportBandKind::PageFooter).size(), 5);
    // The footer sits at the bottom of the page.
    for (const auto& band : pages[0].bands)
        if (band.kind == ReportBandKind::PageFooter)
            QCOMPARE(band.rect.bottom(), report.bodyHeight());
}

void tst_C_Listagem5::alignmentAndColumnsByGridFlavour_data() {
    QTest::addColumn<int>("source");
    QTest::addColumn<QStringList>("titles");
    // Each row of this table builds the same grid, whose third column (Ativo) is hidden, and
    // changes only the grid flavour.
    QTest::addColumn<QList<int>>("rightAligned"); // per listed column, 1 when right-aligned
    QTest::newRow("plain grid: numbers right, texts left, hidden columns too")
        << int(Source::Grid) << QStringList{"Código", "Descrição", "Ativo"} << QList<int>{1, 0, 1};
    QTest::newRow("table view: texts right too, hidden columns too")
        << int(Source::TableView) << QStringList{"Código", "Descrição", "Ativo"} << QList<int>{1, 1, 1};
    QTest::newRow("banded view: visible columns only")
        << int(Source::BandedTableView) << QStringList{"Código", "Descrição"} << QList<int>{1, 1};
}

void tst_C_Listagem5::alignmentAndColumnsByGridFlavour() {
    QFETCH(int, source);
    QFETCH(QStringList, titles);
    QFETCH(QList<int>, rightAligned);
    // The negative width hides Ativo while it keeps its width of 50.
    Lista lista({60, 200, -50});
    TF_Listagem5 report;
    report.CriaRelatorio(lista.grid, Source(source));
    QStringList listed;
    QList<int> right;
    const auto data = report.DetailBand1->items();
    const auto heads = report.ColumnHeaderBand1->items();
    QCOMPARE(data.size(), heads.size());
    for (qsizetype i = 0; i < heads.size(); ++i) {
        listed << heads[i]->text;
        // Records 1 when the AlignRight bit is set on the detail item. Headers must match the
        // detail alignment, so the header alignment is checked only through the comparison with
        // the detail item.
        right << int(bool(data[i]->alignment & Qt::AlignRight));
        QCOMPARE(heads[i]->alignment, data[i]->alignment);
        QVERIFY(heads[i]->font.bold());
    }
    QCOMPARE(listed, titles);
    QCOMPARE(right, rightAligned);
}

void tst_C_Listagem5::logoReadOnceAndLeftOutWhenUnreadable() {
    // A 40 by 20 red PNG is made in memory and stored as company 1's logo, so the report has a
    // known picture size to check against.
    QImage logo(40, 20, QImage::Format_RGB32);
    logo.fill(Qt::red);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    logo.save(&buffer, "PNG");
    m_db->database().exec(
        QStringLiteral("INSERT INTO VELKO_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, LOGOTIPO) "
                       "VALUES (1, 'Frigo Um', :LOGO)"),
        velko::test::TestDatabase::params({{QStringLiteral("LOGO"), velko::db::Variant(png)}}));
    // The package function is called with the company code inserted just above.
    m_db->database().exec(QStringLiteral("SELECT VELKO.PKG_VELKO.SET_EMPRESA(1) FROM DUAL"));
    Lista lista({60, 200, 50});
    {
        TF_Listagem5 report;
        report.CriaRelatorio(lista.grid, Source::Grid);
        // CriaRelatorio alone does not load the logo; the first layOut does.
        QVERIFY(!report.logoLoaded());
        report.layOut();
        QVERIFY(report.logoLoaded());
        QCOMPARE(report.QRImage1->picture.size(), QSize(40, 20));
        // Read once: a logo changed meanwhile does not reach this report.
        m_db->database().exec(QStringLiteral("UPDATE VELKO_FIS.EMPRESA SET LOGOTIPO = NULL"));
        const auto pages = report.layOut();
        QCOMPARE(report.QRImage1->picture.size(), QSize(40, 20));
        QVERIFY(std::any_of(pages[0].items.begin(), pages[0].items.end(), [](const auto& i) {
            return i.name == QLatin1String("QRImage1") && !i.picture.isNull();
        }));
    }
    m_db->database().exec(
        QStringLiteral("UPDATE VELKO_FIS.EMPRESA SET LOGOTIPO = :LOGO"),
        velko::test::TestDatabase::params(
            {{QStringLiteral("LOGO"), velko::db::Variant(QByteArray("no picture at all"))}}));
    TF_Listagem5 report;
    report.CriaRelatorio(lista.grid, Source::Grid);
    const auto pages = report.layOut();
    QVERIFY(report.QRImage1->picture.isNull());
    QCOMPARE(pages[0].texts(ReportBandKind::Detail).size(), 6);
}

void tst_C_Listagem5::manyRecordsFlowOverPages() {
    // This adds IDs 3 to 102, 100 more species, for 102 rows in all. The zero-padded names, such
    // as "ESPECIE 003", keep the description sort in numeric order.
    for (int id = 3; id < 103; ++id)
        addSpecies(id, QStringLiteral("ESPECIE %1").arg(id, 3, 10, QLatin1Char('0')));
    Lista lista({60, 200, 50});
    TF_Listagem5 report;
    report.CriaRelatorio(lista.grid, Source::Grid);
    const auto pages = report.layOut();
    QVERIFY(pages.size() > 1);
    int lines = 0;
    for (size_t p = 0; p < pages.size(); ++p) {
        // Each record puts 3 detail texts on its page, so dividing by 3 counts lines.
        lines += pages[p].texts(ReportBandKind::Detail).size() / 3;
        QCOMPARE(pages[p].texts(ReportBandKind::ColumnHeader).size(), 3);
        // The last footer text is the page number, counted from 1.
        QCOMPARE(pages[p].texts(ReportBandKind::PageFooter).last(), QString::number(p + 1));
        for (const auto& band : pages[p].bands)
            QVERIFY(band.rect.bottom() <= report.bodyHeight());
    }
    QCOMPARE(lines, 102);
}

void tst_C_Listagem5::printSequenceOfTheListScreenPreviews() {
    // The listing factory is installed so that the entry screen's print button builds a
    // TF_Listagem5. It is cleared at the end, so later tests do not inherit it.
    TF_Listagem5::registerWithEntryGrid();
    velko::TF_EntryGrid5 screen;
    screen.setWindowTitle(QStringLiteral("Espécies"));
    auto* grid = new velko::ui::DbGrid(screen.clientArea());
    screen.MainTable->setSql(QStringLiteral("SELECT * FROM( SELECT DESCRICAO FROM VELKO_PEC.ESPECIE_GADO )"));
    grid->setQuery(screen.MainTable);
    screen.Grid = grid;
    screen.show();
    QString title;
    bool maximised = false;
    int zoom = -1;
    int pages = 0;
    // Runs when the preview dialog opens. It records the title, the window state, the zoom mode
    // and the page count, saves a screenshot under the build's artefacts directory, then closes
    // the dialog so B_PrintClick can return.
    velko::test::whenModal([&](QWidget* modal) {
        title = modal->windowTitle();
        maximised = modal->isMaximized();
        if (auto* view = modal->findChild<QPrintPreviewWidget*>()) {
            // If no preview widget is found, zoom stays -1 and pages stays 0, so the checks below
            // fail.
            zoom = int(view->zoomMode());
            pages = view->pageCount();
        }
        const QString pictures = QStringLiteral(VELKO_BINARY_DIR "/artefacts");
        QDir().mkpath(pictures);
        modal->grab().save(QDir(pictures).filePath(QStringLiteral("ReportPreview.png")));
        modal->close();
    });
    screen.B_PrintClick(nullptr);
    QCOMPARE(title, QStringLiteral("Visualização"));
    QVERIFY(maximised);
    QCOMPARE(zoom, int(QPrintPreviewWidget::FitInView));
    QCOMPARE(pages, 1);
    velko::TF_EntryGrid5::setListingFactory({});
}

void tst_C_Listagem5::pdfExport() {
    Lista lista({60, 200, 50});
    TF_Listagem5 report;
    report.CriaRelatorio(lista.grid, Source::Grid);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("listagem.pdf"));
    report.exportPdf(path);
    QFile pdf(path);
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    // A valid file starts with the PDF signature.
    QVERIFY(pdf.read(5) == "%PDF-");
    // Writing into a directory that does not exist must throw, not fail silently.
    QVERIFY_THROWS_EXCEPTION(std::exception,
                             report.exportPdf(dir.filePath(QStringLiteral("no/such/dir/x.pdf"))));
}

QTEST_MAIN(tst_C_Listagem5)
#include "tst_C_Listagem5.moc"
