#pragma once

#include "platform/ui/Report.h"
#include "weighing/EtiquetaCarcaca.h"

#include <vector>

namespace velko {

// Half-carcass labels, one a page of the label's size (a workstation setting, 100 × 70 mm unless
// set): plant, line, date, lot, carcass and half, weight, class, destination, quality, typification
// and a GS1-128 barcode of lot, carcass and half, weight and date with its human-readable line.
class TF_EtiquetaCarcaca : public ui::Report {
    Q_OBJECT
public:
    explicit TF_EtiquetaCarcaca(std::vector<pesagem::EtiquetaMeiaCarcaca> etiquetas,
                                QObject* parent = nullptr);

    const std::vector<pesagem::EtiquetaMeiaCarcaca>& etiquetas() const { return m_etiquetas; }

    ui::ReportBand* DetailBand1;
    ui::ReportItem* QRImageCodigo;

    // Shows the labels in the preview window, to print or save.
    void preview();
    // Prints on this workstation's label printer (setting etiqueta/impressora; the default printer
    // when empty), or into the PDF file of setting etiqueta/arquivo_pdf when that is set.
    void imprimeNaEstacao();

private:
    void preencheEtiqueta(int indice);

    std::vector<pesagem::EtiquetaMeiaCarcaca> m_etiquetas;
    std::vector<ui::ReportItem*> m_linhas;
    ui::ReportItem* m_legivel;
};

} // namespace velko
