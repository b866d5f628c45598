/*
 * Lays out the default report page: a page header band with an image, a right-aligned title and a
 * full-width line, and a page footer band with a line, fixed labels, the print date and time and
 * the page number. The logo is read lazily by carregaLogo, hooked to both beforePrint and
 * beforePageHeader, so whichever runs first reads it and m_logoLoaded blocks any later read.
 * preview hands the finished report to the preview window.
 */
#include "framework/C_Relatorio_Default5.h"

#include "data/U_RotinasBanco.h"
#include "platform/ui/ReportPreview.h"

namespace velko {

namespace {

// Builds a font by family name with a fractional point size; bold is optional.
QFont arial(double points, bool bold = false) {
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

} // namespace

TF_Relatorio_Default5::TF_Relatorio_Default5(QObject* parent) : ui::Report(parent) {
    setObjectName(QStringLiteral("F_Relatorio_Default5"));
    title = tr("Visualização");
    // Read once, so the header and footer lines both span the band width as it is at construction.
    const double width = bandWidth();

    QRBand2 = addBand(ui::ReportBandKind::PageHeader, QStringLiteral("QRBand2"), 56);
    QRImage1 = QRBand2->addItem(ui::ReportItemKind::Image, QStringLiteral("QRImage1"), QRectF(0, 2, 140, 48));
    QRLabel1 =
        QRBand2->addItem(ui::ReportItemKind::Label, QStringLiteral("QRLabel1"), QRectF(300, 16, 418, 24));
    QRLabel1->text = tr("Título do Relatório");
    QRLabel1->font = arial(14, true);
    QRLabel1->alignment = Qt::AlignRight | Qt::AlignVCenter;
    QRLabel1->alignToBand = true;
    QRShape2 =
        QRBand2->addItem(ui::ReportItemKind::Line, QStringLiteral("QRShape2"), QRectF(0, 52, width, 2));

    QRBand4 = addBand(ui::ReportBandKind::PageFooter, QStringLiteral("QRBand4"), 24);
    ShapeRodape =
        QRBand4->addItem(ui::ReportItemKind::Line, QStringLiteral("ShapeRodape"), QRectF(0, 0, width, 2));
    QRLabel4 = QRBand4->addItem(ui::ReportItemKind::Label, QStringLiteral("QRLabel4"), QRectF(0, 5, 240, 16));
    QRLabel4->text = QStringLiteral(" VELKO - Sistemas Corporativos");
    QRLabel5 =
        QRBand4->addItem(ui::ReportItemKind::Label, QStringLiteral("QRLabel5"), QRectF(330, 5, 60, 16));
    QRLabel5->text = tr("Emissão:");
    QRSysData1 = QRBand4->addItem(ui::ReportItemKind::PrintDateTime, QStringLiteral("QRSysData1"),
                                  QRectF(394, 5, 140, 16));
    QRLabel6 =
        QRBand4->addItem(ui::ReportItemKind::Label, QStringLiteral("QRLabel6"), QRectF(600, 5, 52, 16));
    QRLabel6->text = tr("Página:");
    QRSysData2 = QRBand4->addItem(ui::ReportItemKind::PageNumber, QStringLiteral("QRSysData2"),
                                  QRectF(652, 5, 66, 16));
    QRSysData2->alignment = Qt::AlignRight | Qt::AlignVCenter;
    QRSysData2->alignToBand = true;
    // Runs after every footer item exists, so all of them, including the date and page number, get
    // 10 pt Arial; header items keep their own fonts.
    for (ui::ReportItem* item : QRBand4->items())
        item->font = arial(10);

    // Both hooks call the same loader, and its flag limits the read to one per report object.
    beforePrint = [this]() { carregaLogo(); };
    beforePageHeader = [this]() { carregaLogo(); };
}

void TF_Relatorio_Default5::carregaLogo() {
    // A disabled image causes no read and leaves the flag false, so enabling it later still lets
    // the logo load.
    if (!QRImage1->enabled || m_logoLoaded)
        return;
    m_logoLoaded = true;
    // A logo that cannot be read comes back empty: the report prints without it.
    QRImage1->picture = LogotipoEmpresa();
}

void TF_Relatorio_Default5::preview() {
    ui::previewReport(*this);
}

} // namespace velko
