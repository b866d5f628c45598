/*
 * Builds the lot summary report. The figures read by pesagem::leResumoLote become fixed labels
 * under the title, and Q_Grupos gives one detail line per group. The group and description columns
 * are plain labels that beforeDetail fills for each record. It derives them from the row's ORDEM
 * and DESCRICAO through pesagem::grupoResumo and descricaoResumo. The quantity and weight columns
 * are bound directly to their fields.
 */
#include "weighing/U_ResumoLote.h"

#include "platform/db/dataset/Connection.h"
#include "platform/db/dataset/Field.h"
#include "platform/db/dataset/Query.h"
#include "platform/ui/DisplayFormat.h"
#include "weighing/ResumoLoteStatements.h"

#include <string_view>

namespace velko {

namespace {

const QString kPeso = QStringLiteral("##,###,##0.00");

} // namespace

TF_ResumoLote::TF_ResumoLote(db::Connection& connection, double lote, QObject* parent)
    : TF_Relatorio_Default5(parent), m_resumo(pesagem::leResumoLote(connection, lote)) {
    setObjectName(QStringLiteral("F_ResumoLote"));
    QRLabel1->text = tr("Resumo do Lote %1").arg(ui::formatFloat(lote, QString()));
    const double width = bandWidth();

    // The lot's figures under the title, on every page.
    const QStringList figuras = m_resumo.figuras();
    // The lines start 6 below the title; the gap after the second line is 24 instead of 18, which
    // sets the two bold lines apart. With a band of 30 and four figures, the lines sit at 36, 54,
    // 78 and 96, and the band becomes 122 high.
    double y = QRBand2->height + 6;
    for (int i = 0; i < figuras.size(); ++i) {
        ui::ReportItem* item = QRBand2->addItem(
            ui::ReportItemKind::Label, QStringLiteral("QRLabelResumo%1").arg(i), QRectF(0, y, width, 17));
        item->text = figuras[i];
        item->font.setPointSizeF(10);
        item->font.setBold(i < 2);
        y += i == 1 ? 24 : 18;
    }
    QRBand2->height = y + 8;

    ColumnHeaderBand1 = addBand(ui::ReportBandKind::ColumnHeader, QStringLiteral("ColumnHeaderBand1"), 20);
    ColumnHeaderBand1->color = QColor(192, 192, 192);
    DetailBand1 = addBand(ui::ReportBandKind::Detail, QStringLiteral("DetailBand1"), 17);
    const struct {
        const char* field;
        const char* title;
        double left;
        double width;
        Qt::Alignment alignment;
    } columns[] = {{"GRUPO", QT_TR_NOOP("Agrupamento"), 1, 150, Qt::AlignLeft},
                   {"DESCRICAO", QT_TR_NOOP("Descrição"), 160, 280, Qt::AlignLeft},
                   {"QUANTIDADE", QT_TR_NOOP("Carcaças"), 450, 100, Qt::AlignRight},
                   {"PESO", QT_TR_NOOP("Peso (kg)"), 560, 150, Qt::AlignRight}};
    for (const auto& c : columns) {
        ui::ReportItem* title = ColumnHeaderBand1->addItem(ui::ReportItemKind::Label,
                                                           QStringLiteral("QRLabel") + QLatin1String(c.field),
                                                           QRectF(c.left, 3, c.width, 15));
        title->text = tr(c.title);
        title->font.setBold(true);
        title->alignment = c.alignment | Qt::AlignVCenter;
        // The group and the description are named by the program, in the station's language.
        const bool nomeado = c.field == std::string_view("GRUPO") || c.field == std::string_view("DESCRICAO");
        ui::ReportItem* data = DetailBand1->addItem(
            nomeado ? ui::ReportItemKind::Label : ui::ReportItemKind::DataText,
            QStringLiteral("QRDBText") + QLatin1String(c.field), QRectF(c.left, 1, c.width, 15));
        // A label has no field, so only QUANTIDADE and PESO are bound.
        if (!nomeado)
            data->fieldName = QLatin1String(c.field);
        data->alignment = c.alignment | Qt::AlignVCenter;
    }

    Q_Grupos = new db::Query(&connection, this);
    Q_Grupos->setObjectName(QStringLiteral("Q_Grupos"));
    Q_Grupos->setSql(resumo::grupos());
    Q_Grupos->paramByName(QStringLiteral("ID_LOTE_ABATE")).setAsFloat(lote);
    Q_Grupos->open();
    Q_Grupos->fieldByName(QStringLiteral("PESO")).displayFormat = kPeso;
    setDataSet(Q_Grupos);
    // Found by the names given in the loop above. If those names change, these lookups must change
    // with them.
    ui::ReportItem* grupo = DetailBand1->findChild<ui::ReportItem*>(QStringLiteral("QRDBTextGRUPO"));
    ui::ReportItem* descricao = DetailBand1->findChild<ui::ReportItem*>(QStringLiteral("QRDBTextDESCRICAO"));
    beforeDetail = [this, grupo, descricao](int record) {
        // valueAt reads the given record's column by index, so the lambda depends on the record
        // number it is passed and not on the query's current row.
        const double ordem =
            Q_Grupos->valueAt(record, Q_Grupos->fieldByName(QStringLiteral("ORDEM")).index()).toDouble();
        // The group and the description are both derived from the same ORDEM value, so the two
        // columns stay consistent for each line.
        grupo->text = pesagem::grupoResumo(ordem);
        descricao->text = pesagem::descricaoResumo(
            ordem, Q_Grupos->valueAt(record, Q_Grupos->fieldByName(QStringLiteral("DESCRICAO")).index()));
    };
}

} // namespace velko
