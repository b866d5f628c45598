/*
 * Lays out and prints half-carcass labels, one per page. The constructor takes the labels by value
 * and sizes each page from the workstation configuration. It builds a single detail band of eight
 * text lines, a barcode image and the barcode's readable text. beforeDetail refills those same
 * items for each record, and detailCount makes the report run once per label. The finished report
 * goes to the preview window, to a PDF file or to a named or default printer.
 */
#include "weighing/U_EtiquetaCarcaca.h"

#include "platform/db/core/DbError.h"
#include "platform/ui/ReportPreview.h"
#include "weighing/CodigoBarras.h"
#include "weighing/ConfiguracaoEstacao.h"

#include <QPrinter>
#include <QPrinterInfo>

namespace velko {

TF_EtiquetaCarcaca::TF_EtiquetaCarcaca(std::vector<pesagem::EtiquetaMeiaCarcaca> etiquetas, QObject* parent)
    : ui::Report(parent), m_etiquetas(std::move(etiquetas)) {
    setObjectName(QStringLiteral("F_EtiquetaCarcaca"));
    title = tr("Etiquetas");
    // The size settings are read once, at construction, so a change applies only to reports built
    // afterwards.
    const auto config = pesagem::configuracaoEstacao();
    const double largura = config->value(QStringLiteral("etiqueta/largura_mm"), 100).toDouble();
    const double altura = config->value(QStringLiteral("etiqueta/altura_mm"), 70).toDouble();
    pageSize = QPageSize(QSizeF(largura, altura), QPageSize::Millimeter, QStringLiteral("Etiqueta"),
                         QPageSize::ExactMatch);
    marginMm = 3;
    // Each label is one detail pass, so the pass count is the vector's size.
    detailCount = int(m_etiquetas.size());

    // One label a page: the detail band takes the whole printable area.
    const double w = bandWidth();
    const double h = bodyHeight();
    DetailBand1 = addBand(ui::ReportBandKind::Detail, QStringLiteral("DetailBand1"), h);
    // The fourth and fifth rows share top 40 and height 22: the carcass sits at the left and the
    // weight is right-aligned on the same line. m_linhas keeps this order, which must match the
    // order of e.linhas().
    const struct {
        double top, height, points;
        bool bold;
        Qt::Alignment alignment;
    } linhas[] = {
        {0, 14, 9, true, Qt::AlignLeft},    // plant
        {14, 12, 8, false, Qt::AlignLeft},  // line
        {26, 12, 8, false, Qt::AlignLeft},  // date and lot
        {40, 22, 13, true, Qt::AlignLeft},  // carcass and half
        {40, 22, 16, true, Qt::AlignRight}, // weight
        {64, 12, 8, false, Qt::AlignLeft},  // class
        {76, 12, 8, false, Qt::AlignLeft},  // destination and quality
        {88, 12, 8, false, Qt::AlignLeft},  // typification
    };
    int i = 0;
    for (const auto& l : linhas) {
        ui::ReportItem* item =
            DetailBand1->addItem(ui::ReportItemKind::Label, QStringLiteral("QRLabelEtiqueta%1").arg(i++),
                                 QRectF(0, l.top, w, l.height));
        item->font.setPointSizeF(l.points);
        item->font.setBold(l.bold);
        item->alignment = l.alignment | Qt::AlignVCenter;
        m_linhas.push_back(item);
    }
    const double topoCodigo = 104;
    const double alturaLegivel = 12;
    // The barcode gets the height left below 104 after the readable line and 2 spare, but never
    // less than 20. For example, h = 150 gives 150 − 104 − 12 − 2 = 32.
    const double alturaCodigo = std::max(20.0, h - topoCodigo - alturaLegivel - 2);
    // The quiet zones of the symbol: ten modules or more each side at the widths a label allows.
    QRImageCodigo = DetailBand1->addItem(ui::ReportItemKind::Image, QStringLiteral("QRImageCodigo"),
                                         QRectF(12, topoCodigo, w - 24, alturaCodigo));
    m_legivel = DetailBand1->addItem(ui::ReportItemKind::Label, QStringLiteral("QRLabelCodigo"),
                                     QRectF(0, topoCodigo + alturaCodigo + 1, w, alturaLegivel));
    m_legivel->font.setPointSizeF(8);
    m_legivel->alignment = Qt::AlignHCenter | Qt::AlignVCenter;
    // The report calls this with the record index before drawing each pass; it is what lets the
    // single set of items show a different label every page.
    beforeDetail = [this](int record) { preencheEtiqueta(record); };
}

void TF_EtiquetaCarcaca::preencheEtiqueta(int indice) {
    // at() throws std::out_of_range for an index past the end instead of reading beyond the
    // vector.
    const pesagem::EtiquetaMeiaCarcaca& e = m_etiquetas.at(size_t(indice));
    // The items follow the text's lines; the weight's stands beside the carcass's, at the right.
    const QStringList texto = e.linhas();
    for (size_t i = 0; i < m_linhas.size(); ++i)
        m_linhas[i]->text = texto.value(int(i));
    // The image and the readable text come from one result, so the bars and the printed digits
    // always describe the same elements.
    const pesagem::CodigoGs1 codigo = pesagem::codigoGs1_128(e.elementosGs1());
    QRImageCodigo->picture = codigo.barras;
    m_legivel->text = codigo.textoLegivel;
}

void TF_EtiquetaCarcaca::preview() {
    ui::previewReport(*this);
}

void TF_EtiquetaCarcaca::imprimeNaEstacao() {
    const auto config = pesagem::configuracaoEstacao();
    const QString arquivo = config->value(QStringLiteral("etiqueta/arquivo_pdf")).toString();
    // A PDF path in the settings takes precedence over any printer.
    if (!arquivo.isEmpty()) {
        exportPdf(arquivo);
        return;
    }
    const QString nome = config->value(QStringLiteral("etiqueta/impressora")).toString();
    const QPrinterInfo info =
        nome.isEmpty() ? QPrinterInfo::defaultPrinter() : QPrinterInfo::printerInfo(nome);
    // A null QPrinterInfo means either no default printer or no printer by that name; the message
    // tells which.
    if (info.isNull())
        throw db::AppError(nome.isEmpty()
                               ? tr("Esta estação não tem impressora de etiquetas.")
                               : tr("A impressora de etiquetas \"%1\" não foi encontrada.").arg(nome));
    QPrinter printer(info, QPrinter::HighResolution);
    print(printer);
}

} // namespace velko
