/*
 * Builds the printed listing of a list screen's grid. The constructor extends the inherited
 * default report with a subtitle line, a grey column-header band and a detail band. CriaRelatorio
 * then walks the grid's columns from left to right, adding a bold header label and a data-text
 * item of the same width and alignment for each one. Every new column is placed after the
 * rightmost item already in the header band, so the order of the columns decides their position.
 * registerWithEntryGrid installs a factory on TF_EntryGrid5 that makes a fresh instance each time
 * it is called.
 */
#include "framework/C_Listagem5.h"

#include "platform/db/dataset/Field.h"
#include "platform/db/dataset/Query.h"
#include "platform/ui/DbGrid.h"
#include "platform/ui/QueryModel.h"

#include <QHeaderView>

namespace velko {

namespace {

// Numbers are right-aligned from any source. Text and dates are right-aligned only from the view
// sources: a DateTime column goes right from BandedTableView but left from Grid.
bool rightAligned(db::FieldType type, EntryGridListing::Source source) {
    if (type == db::FieldType::Number)
        return true;
    // The suite's views put texts and dates on the right as well.
    return source != EntryGridListing::Source::Grid &&
           (type == db::FieldType::Text || type == db::FieldType::DateTime);
}

} // namespace

void TF_Listagem5::registerWithEntryGrid() {
    TF_EntryGrid5::setListingFactory([]() { return std::make_unique<TF_Listagem5>(); });
}

TF_Listagem5::TF_Listagem5(QObject* parent) : TF_Relatorio_Default5(parent) {
    setObjectName(QStringLiteral("F_Listagem5"));
    // The band grows to 66 so that the subtitle, placed at top 53 with height 13, ends exactly at
    // its bottom edge (53 + 13 = 66).
    QRBand2->height = 66;
    QRLabel1->rect.moveTop(30);
    QRLabelSubtitulo = QRBand2->addItem(ui::ReportItemKind::Label, QStringLiteral("QRLabelSubtitulo"),
                                        QRectF(0, 53, QRLabel1->rect.right(), 13));
    QRLabelSubtitulo->font = QFont(QStringLiteral("Arial"));
    QRLabelSubtitulo->font.setPointSizeF(9);
    QRLabelSubtitulo->alignment = Qt::AlignRight | Qt::AlignVCenter;
    QRLabelSubtitulo->alignToBand = true;
    QRLabelSubtitulo->enabled = false; // printed only when there is something to say
    QRShape2->enabled = false;
    ShapeRodape->enabled = false;
    QRBand4->topLine = true;
    ColumnHeaderBand1 = addBand(ui::ReportBandKind::ColumnHeader, QStringLiteral("ColumnHeaderBand1"), 20);
    ColumnHeaderBand1->color = QColor(192, 192, 192);
    DetailBand1 = addBand(ui::ReportBandKind::Detail, QStringLiteral("DetailBand1"), 17);
}

// With no grid, or a grid without a query, the data set is cleared and no column is added.
void TF_Listagem5::CriaRelatorio(ui::DbGrid* grid, Source source) {
    db::Query* query = grid ? grid->query() : nullptr;
    setDataSet(query);
    if (!query)
        return;
    for (int c = 0; c < grid->columnCount(); ++c) {
        const bool hidden = grid->isColumnHidden(c) || !grid->column(c).visible;
        // Hidden columns are skipped only for the banded table view; the other sources list them
        // too, using their stored width.
        if (source == Source::BandedTableView && hidden)
            continue;
        db::Field* field = grid->queryModel()->fieldOf(c);
        const ui::GridColumn& column = grid->column(c);
        const Qt::Alignment alignment =
            (field && rightAligned(field->dataType(), source) ? Qt::AlignRight : Qt::AlignLeft) |
            Qt::AlignVCenter;
        // A hidden column has no on-screen width, so the width stored on the column is used
        // instead. A width of zero or less falls back to the header's default section size.
        double width = hidden ? column.width : grid->columnWidth(c);
        if (width <= 0)
            width = grid->horizontalHeader()->defaultSectionSize();
        const double existing = ColumnHeaderBand1->rightmostEdge();
        // The first column starts at 1 and each later one 10 past the rightmost edge, so a column
        // ending at 120 puts the next at 130.
        const double left = existing > 0 ? existing + 10 : 1;

        const QString name = QStringLiteral("Coluna%1").arg(c);
        ui::ReportItem* title = ColumnHeaderBand1->addItem(
            ui::ReportItemKind::Label, QStringLiteral("QRLabel") + name, QRectF(left, 3, width, 15));
        title->text = grid->model()->headerData(c, Qt::Horizontal).toString();
        title->font.setBold(true);
        title->alignment = alignment;
        ui::ReportItem* data = DetailBand1->addItem(
            ui::ReportItemKind::DataText, QStringLiteral("QRDBText") + name, QRectF(left, 1, width, 15));
        data->fieldName = field ? field->fieldName() : column.fieldName;
        data->alignment = alignment;

        // The first item that overruns the portrait band turns the page to landscape once and
        // shifts the date and page-number items right by LandscapeShift.
        if (data->right() > bandWidth() && orientation == QPageLayout::Portrait) {
            orientation = QPageLayout::Landscape;
            for (ui::ReportItem* item : {QRLabel5, QRSysData1, QRLabel6, QRSysData2})
                item->rect.translate(LandscapeShift, 0);
        }
        // bandWidth() is read again after any turn, so a column that still overruns is dropped.
        // The later columns are still tried.
        if (data->right() > bandWidth()) {
            delete title;
            delete data;
        }
    }
}

} // namespace velko
