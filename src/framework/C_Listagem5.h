#pragma once

#include "framework/C_EntryGrid5.h"
#include "framework/C_Relatorio_Default5.h"

namespace velko::ui {
class DbGrid;
}

namespace velko {

// The checking listing of a list screen: one report column per grid column, one line per record of the
// grid's query in its current order. Columns that do not fit the portrait page turn it to landscape;
// a column that fits nowhere is left out.
class TF_Listagem5 : public TF_Relatorio_Default5, public EntryGridListing {
    Q_OBJECT
public:
    explicit TF_Listagem5(QObject* parent = nullptr);

    // Makes this report the one the list screens print.
    static void registerWithEntryGrid();

    // How far the issue date and page number items move when the page turns to landscape.
    static constexpr double LandscapeShift = 328;

    ui::ReportBand* ColumnHeaderBand1;
    ui::ReportBand* DetailBand1;
    // Under the title: what is listed (the lot of a weighing list, for one).
    ui::ReportItem* QRLabelSubtitulo;

    // From a plain data grid (numbers right-aligned), a table view (every column) or a banded table
    // view (its visible columns), the last two with text and dates right-aligned too.
    void CriaRelatorio(ui::DbGrid* grid, Source source = Source::Grid);

    void build(ui::DbGrid* grid, Source source) override { CriaRelatorio(grid, source); }
    void setTitle(const QString& text) override { QRLabel1->text = text; }
    void setSubtitle(const QString& text) override {
        QRLabelSubtitulo->text = text;
        QRLabelSubtitulo->enabled = !text.isEmpty();
    }
    void preview() override { TF_Relatorio_Default5::preview(); }
};

} // namespace velko
