/*
 * Builds the producer's statement report for one slaughter lot. The constructor first reads the
 * statement with pesagem::leDemonstrativoProdutor and keeps it in m_demonstrativo. The header
 * lines and totals are therefore fixed text, computed before any band exists. Only the carcass
 * lines come from a query: Q_Carcacas is opened here and set as the report's dataset. The bands
 * are built top to bottom: the title band grows to fit the statement's lines, then the column
 * header and detail bands come from one column table, then a summary band is sized to the totals.
 */
#include "weighing/U_DemonstrativoProdutor.h"

#include "platform/db/dataset/Connection.h"
#include "platform/db/dataset/Field.h"
#include "platform/db/dataset/Query.h"
#include "platform/ui/DisplayFormat.h"
#include "weighing/DemonstrativoProdutorStatements.h"

namespace velko {

namespace {

// Two decimals with thousands grouping, used for the three weight columns of each carcass line.
const QString kPeso = QStringLiteral("##,###,##0.00");

} // namespace

TF_DemonstrativoProdutor::TF_DemonstrativoProdutor(db::Connection& connection, double lote, QObject* parent)
    : TF_Relatorio_Default5(parent), m_demonstrativo(pesagem::leDemonstrativoProdutor(connection, lote)) {
    setObjectName(QStringLiteral("F_DemonstrativoProdutor"));
    QRLabel1->text = tr("Demonstrativo do Produtor - Lote %1").arg(ui::formatFloat(lote, QString()));
    QRSysData2->text = tr("%1 de %2");
    const double width = bandWidth();

    // The lot, its producer, heads, dead and state under the title, on every page; an open lot's
    // statement says on each page that it is provisional.
    const QStringList cabecalho = m_demonstrativo.cabecalho();
    // The lines start 4 below the title band's height and each takes 18. With a band of 30 and
    // three lines, they sit at 34, 52 and 70, y ends at 88 and the band becomes 94 high.
    double y = QRBand2->height + 4;
    for (int i = 0; i < cabecalho.size(); ++i) {
        ui::ReportItem* item = QRBand2->addItem(
            ui::ReportItemKind::Label, QStringLiteral("QRLabelCabecalho%1").arg(i), QRectF(0, y, width, 17));
        item->text = cabecalho[i];
        item->font.setPointSizeF(10);
        // The first line is always bold; the last is bold only when provisional() is true.
        item->font.setBold(i == 0 || (i == cabecalho.size() - 1 && m_demonstrativo.provisorio()));
        y += 18;
    }
    QRBand2->height = y + 6;

    ColumnHeaderBand1 = addBand(ui::ReportBandKind::ColumnHeader, QStringLiteral("ColumnHeaderBand1"), 20);
    ColumnHeaderBand1->color = QColor(192, 192, 192);
    DetailBand1 = addBand(ui::ReportBandKind::Detail, QStringLiteral("DetailBand1"), 16);
    // Each entry places both the column title and the detail field at the same left and width, so
    // headers and data stay aligned, and its field name also names both items.
    const struct {
        const char* field;
        const char* title;
        double left;
        double width;
        Qt::Alignment alignment;
    } columns[] = {{"CARCACA1", QT_TR_NOOP("Carcaça A"), 1, 72, Qt::AlignRight},
                   {"PESO1", QT_TR_NOOP("Peso A"), 78, 64, Qt::AlignRight},
                   {"CARCACA2", QT_TR_NOOP("Carcaça B"), 148, 72, Qt::AlignRight},
                   {"PESO2", QT_TR_NOOP("Peso B"), 225, 64, Qt::AlignRight},
                   {"TOTAL", QT_TR_NOOP("Total"), 294, 70, Qt::AlignRight},
                   {"CLASSE", QT_TR_NOOP("Classe"), 376, 112, Qt::AlignLeft},
                   {"DESTINO", QT_TR_NOOP("Destino"), 492, 122, Qt::AlignLeft},
                   {"TIPIFICACAO", QT_TR_NOOP("Tipificação"), 618, 100, Qt::AlignLeft}};
    for (const auto& c : columns) {
        ui::ReportItem* title = ColumnHeaderBand1->addItem(ui::ReportItemKind::Label,
                                                           QStringLiteral("QRLabel") + QLatin1String(c.field),
                                                           QRectF(c.left, 3, c.width, 15));
        // QT_TR_NOOP only marks the titles for extraction; tr does the lookup here, at run time.
        title->text = tr(c.title);
        title->font.setBold(true);
        title->alignment = c.alignment | Qt::AlignVCenter;
        ui::ReportItem* data = DetailBand1->addItem(ui::ReportItemKind::DataText,
                                                    QStringLiteral("QRDBText") + QLatin1String(c.field),
                                                    QRectF(c.left, 1, c.width, 14));
        data->fieldName = QLatin1String(c.field);
        data->alignment = c.alignment | Qt::AlignVCenter;
        data->font.setPointSizeF(9);
    }

    // Totals, means, groups, tare and discount after the last carcass.
    SummaryBand1 = addBand(ui::ReportBandKind::Summary, QStringLiteral("SummaryBand1"), 0);
    SummaryBand1->topLine = true;
    const QStringList totais = m_demonstrativo.totais();
    double s = 6;
    for (int i = 0; i < totais.size(); ++i) {
        ui::ReportItem* item = SummaryBand1->addItem(
            ui::ReportItemKind::Label, QStringLiteral("QRLabelTotal%1").arg(i), QRectF(0, s, width, 16));
        item->text = totais[i];
        item->font.setPointSizeF(10);
        // The first three lines, and any line ending in a colon, are bold.
        item->font.setBold(i < 3 || totais[i].endsWith(QLatin1Char(':')));
        s += 17;
    }
    // With five lines s ends at 6 + 5 × 17 = 91, so the band is 95 high.
    SummaryBand1->height = s + 4;

    Q_Carcacas = new db::Query(&connection, this);
    Q_Carcacas->setObjectName(QStringLiteral("Q_Carcacas"));
    Q_Carcacas->setSql(demonstrativo::carcacas());
    Q_Carcacas->paramByName(QStringLiteral("ID_LOTE_ABATE")).setAsFloat(lote);
    // Opened before setDataSet and before the formats below, since the fields must exist to
    // receive a display format.
    Q_Carcacas->open();
    for (const char* f : {"PESO1", "PESO2", "TOTAL"})
        Q_Carcacas->fieldByName(QLatin1String(f)).displayFormat = kPeso;
    for (const char* f : {"CARCACA1", "CARCACA2"})
        Q_Carcacas->fieldByName(QLatin1String(f)).displayFormat = QStringLiteral("000");
    setDataSet(Q_Carcacas);
}

} // namespace velko
