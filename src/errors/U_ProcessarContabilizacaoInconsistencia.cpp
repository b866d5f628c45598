/*
 * Lists the rows of velko_fis.inconsistencia_contabilizacao in a read-only grid ordered by date
 * and kind, with a right-aligned total kept under the first column. The constructor creates the
 * query but does not open it; whoever shows the screen opens it. The footer is worked out again
 * when the query's result is reset, when the header's sections move or resize, and when the screen
 * is resized. The print button builds a listing from the grid's columns, titled with the current
 * company's name and a period whose two ends are both the server's date.
 */
#include "errors/U_ProcessarContabilizacaoInconsistencia.h"

#include "data/U_Datamodule_Library.h"
#include "data/U_RotinasBanco.h"
#include "framework/C_Listagem5.h"
#include "platform/db/dataset/Query.h"
#include "platform/ui/DbGrid.h"
#include "platform/ui/DisplayFormat.h"
#include "platform/ui/ExceptionGuard.h"
#include "platform/ui/ToolBarStrip.h"

#include <QHeaderView>
#include <QLabel>
#include <QVBoxLayout>

namespace velko {

TF_ProcessarContabilizacaoInconsistencia::TF_ProcessarContabilizacaoInconsistencia(QWidget* parent)
    : TF_Single_Form5(parent) {
    setObjectName(QStringLiteral("F_ProcessarContabilizacaoInconsistencia"));
    setWindowTitle(tr("Inconsistências Contábeis"));
    resize(760, 420);

    B_Imprime = Panel_ToolBar->addButton(QStringLiteral("B_Imprime"), tr("&Imprime"), tr("Imprime a lista"),
                                         ui::standardGlyph(QStyle::SP_FileDialogDetailedView));
    connect(B_Imprime, &QAbstractButton::clicked, this,
            ui::guarded(this, [this]() { B_ImprimeClick(B_Imprime); }));

    // The query runs on the shared connection and is parented to the screen, so it is deleted with
    // it.
    Q_Inconsistencia = new db::Query(&sharedConnection(), this);
    Q_Inconsistencia->setObjectName(QStringLiteral("Q_Inconsistencia"));
    // descricao is the first 250 characters of descricao_erro and is the column the grid shows.
    // i.* carries the other columns the grid lists.
    Q_Inconsistencia->setSql(QStringList{
        QStringLiteral("select i.*,"),
        QStringLiteral("       substr(i.descricao_erro, 1, 250) descricao"),
        QStringLiteral("  from velko_fis.inconsistencia_contabilizacao i"),
        QStringLiteral("order by i.data,"),
        QStringLiteral("         i.especie"),
    });

    auto* layout = new QVBoxLayout(clientArea());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    DBGrid1 = new ui::DbGrid(clientArea());
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setReadOnly(true);
    DBGrid1->setQuery(Q_Inconsistencia);
    // Every column is read-only and bound to its field by the upper-case field name.
    auto column = [](const char* field, const QString& title, int width) {
        ui::GridColumn c;
        c.fieldName = QString::fromLatin1(field);
        c.title = title;
        c.width = width;
        c.readOnly = true;
        return c;
    };
    DBGrid1->setColumns({
        column("CODIGO_EMPRESA", tr("Empresa"), 80),
        column("DATA", tr("Data"), 80),
        column("CHAVE", tr("Chave"), 120),
        column("ESPECIE", tr("Espécie"), 80),
        column("DOCUMENTO", tr("Documento"), 100),
        column("DESCRICAO", tr("Descrição"), 260),
    });
    // Stretch factor 1 gives the grid all the height the fixed-height footer leaves.
    layout->addWidget(DBGrid1, 1);

    auto* footer = new QWidget(clientArea());
    footer->setObjectName(QStringLiteral("Panel_Rodape"));
    // The footer is one line of text tall plus 8 pixels of margin.
    footer->setFixedHeight(fontMetrics().height() + 8);
    Rodape = new QLabel(footer);
    Rodape->setObjectName(QStringLiteral("Rodape"));
    Rodape->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    layout->addWidget(footer);

    connect(Q_Inconsistencia, &db::Query::resultReset, this, [this]() { atualizarRodape(); });
    connect(DBGrid1->horizontalHeader(), &QHeaderView::sectionResized, this, [this]() { atualizarRodape(); });
    connect(DBGrid1->horizontalHeader(), &QHeaderView::geometriesChanged, this,
            [this]() { atualizarRodape(); });
    // Run once now while the query is still closed, so the footer starts with a count of zero.
    atualizarRodape();
}

// The grid and the query outlive this part of the screen while the base deletes its children; the
// footer must not follow their last signals.
TF_ProcessarContabilizacaoInconsistencia::~TF_ProcessarContabilizacaoInconsistencia() {
    // Only this object's connections are cut; other receivers of these signals keep theirs.
    DBGrid1->horizontalHeader()->disconnect(this);
    Q_Inconsistencia->disconnect(this);
}

void TF_ProcessarContabilizacaoInconsistencia::resizeEvent(QResizeEvent* e) {
    // The base handles the resize first, and the footer is then placed from the header's current
    // positions.
    TF_Single_Form5::resizeEvent(e);
    atualizarRodape();
}

std::unique_ptr<TF_Listagem5> TF_ProcessarContabilizacaoInconsistencia::criaRelatorio() {
    // The caller owns the report; B_ImprimeClick previews it and destroys it at the end of its
    // statement.
    auto report = std::make_unique<TF_Listagem5>();
    report->CriaRelatorio(DBGrid1, EntryGridListing::Source::Grid);
    report->setTitle(NomeEmpresa(EmpresaAtual().toDouble()));
    // The title label is moved to y 12, ahead of the period label added below at y 42.
    report->QRLabel1->rect.moveTop(12);
    const QString day = ui::formatDateTime(DataHoraServidor(), ui::formatSettings().shortDateFormat);
    ui::ReportItem* period = report->QRBand2->addItem(
        ui::ReportItemKind::Label, QStringLiteral("QRLabelPeriodo"), QRectF(300, 42, 418, 18));
    // Both ends are the same server day d, so the period prints as "d a d".
    period->text = tr("%1 a %2").arg(day, day);
    period->alignment = Qt::AlignRight | Qt::AlignVCenter;
    period->alignToBand = true;
    period->font = report->QRLabel1->font;
    period->font.setPointSizeF(10);
    return report;
}

void TF_ProcessarContabilizacaoInconsistencia::B_ImprimeClick(QObject*) {
    criaRelatorio()->preview();
}

void TF_ProcessarContabilizacaoInconsistencia::atualizarRodape() {
    // A closed query counts as zero rows instead of being asked for its count.
    const int rows = Q_Inconsistencia->active() ? Q_Inconsistencia->recordCount() : 0;
    Rodape->setText(ui::formatFloat(rows, QStringLiteral("Total:,0")));
    // Under the company column, as the grid lays it out now.
    QHeaderView* header = DBGrid1->horizontalHeader();
    // x is the grid's frame width, plus the row header's width, plus the first section's position
    // in the viewport; that position turns negative when the grid is scrolled right. For example,
    // a frame of 1, a row header of 20 and position 0 give x = 21.
    const int x =
        DBGrid1->frameWidth() + DBGrid1->verticalHeader()->width() + header->sectionViewportPosition(0);
    // The label is exactly as wide as the first column and right-aligned, so the count ends at
    // that column's right edge.
    Rodape->setGeometry(x, 0, header->sectionSize(0), Rodape->parentWidget()->height());
}

} // namespace velko
