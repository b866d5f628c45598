/*
 * Shows the result of a weighing-file check in a dialog: a bold line with the problem count, a
 * read-only table of the listed problems, the summary lines under it, and buttons to close or to
 * save the list as CSV. Everything is built once in the constructor from the VerificacaoArquivo
 * the dialog keeps. bSalvarCsvClick asks for a path and hands it to salvaCsv, which writes the
 * check's own csv() bytes.
 */
#include "weighing/import/U_VerificacaoArquivo.h"

#include "platform/ui/ExceptionGuard.h"
#include "platform/ui/MessageBox.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSaveFile>
#include <QTableWidget>
#include <QVBoxLayout>

namespace velko {

TF_VerificacaoArquivo::TF_VerificacaoArquivo(VerificacaoArquivo verificacao, const QString& arquivo,
                                             QWidget* parent)
    : QDialog(parent), m_verificacao(std::move(verificacao)), m_arquivo(arquivo) {
    setObjectName(QStringLiteral("F_VerificacaoArquivo"));
    setWindowTitle(tr("Verificação do Arquivo - %1").arg(QFileInfo(arquivo).fileName()));
    auto* layout = new QVBoxLayout(this);

    Label_Situacao = new QLabel(this);
    Label_Situacao->setObjectName(QStringLiteral("Label_Situacao"));
    // total also counts the problems left out of the list, while n counts only the listed ones:
    // with 1000 listed and 500 left out, the heading says 1500 and the table gets 1001 rows.
    const qint64 total = m_verificacao.totalProblemas();
    const int n = static_cast<int>(m_verificacao.problemas.size());
    Label_Situacao->setText(
        total == 0   ? tr("Nenhum problema encontrado: o arquivo pode ser importado.")
        : total == 1 ? tr("1 problema encontrado: o arquivo não pode ser importado.")
                     : tr("%1 problemas encontrados: o arquivo não pode ser importado.").arg(total));
    QFont bold = Label_Situacao->font();
    bold.setBold(true);
    Label_Situacao->setFont(bold);
    layout->addWidget(Label_Situacao);

    // The problems left out of the list are counted on a last row.
    const bool contaResto = m_verificacao.problemasNaoListados > 0;
    Grid_Problemas = new QTableWidget(n + (contaResto ? 1 : 0), 4, this);
    Grid_Problemas->setObjectName(QStringLiteral("Grid_Problemas"));
    Grid_Problemas->setHorizontalHeaderLabels({tr("Linha"), tr("Campo"), tr("Valor lido"), tr("Mensagem")});
    Grid_Problemas->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Grid_Problemas->setSelectionBehavior(QAbstractItemView::SelectRows);
    Grid_Problemas->verticalHeader()->hide();
    Grid_Problemas->setWordWrap(true);
    for (int r = 0; r < n; ++r) {
        const VerificacaoArquivo::Problema& p = m_verificacao.problemas[static_cast<size_t>(r)];
        QString mensagem = p.mensagem;
        // Carriage returns in the import's message become line feeds, so the wrapped cell shows
        // them as line breaks.
        mensagem.replace(QLatin1Char('\r'), QLatin1Char('\n'));
        const QString cells[] = {p.linha > 0 ? QString::number(p.linha) : QStringLiteral("-"), p.campo,
                                 p.valor, mensagem};
        for (int c = 0; c < 4; ++c) {
            auto* item = new QTableWidgetItem(cells[c]);
            if (c == 0)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            Grid_Problemas->setItem(r, c, item);
        }
    }
    // The counting row leaves Campo and Valor lido empty and puts naoListados() in the Mensagem
    // column.
    if (contaResto) {
        Grid_Problemas->setItem(n, 0, new QTableWidgetItem(QStringLiteral("-")));
        Grid_Problemas->setItem(n, 3, new QTableWidgetItem(m_verificacao.naoListados()));
        for (int c = 1; c < 3; ++c)
            Grid_Problemas->setItem(n, c, new QTableWidgetItem(QString()));
    }
    Grid_Problemas->horizontalHeader()->setStretchLastSection(true);
    Grid_Problemas->resizeColumnsToContents();
    // The message column keeps at least 420 pixels even when its texts are short. Rows are resized
    // after it, so wrapped messages take their height at that width.
    Grid_Problemas->setColumnWidth(3, std::max(Grid_Problemas->columnWidth(3), 420));
    Grid_Problemas->resizeRowsToContents();
    layout->addWidget(Grid_Problemas, 1);

    Label_Resumo = new QLabel(m_verificacao.resumo().join(QLatin1Char('\n')), this);
    Label_Resumo->setObjectName(QStringLiteral("Label_Resumo"));
    Label_Resumo->setWordWrap(true);
    Label_Resumo->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(Label_Resumo);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    bSalvarCsv = new QPushButton(tr("&Salvar Lista (CSV)"), this);
    bSalvarCsv->setObjectName(QStringLiteral("bSalvarCsv"));
    // Saving is offered only when there is at least one problem, listed or not.
    bSalvarCsv->setEnabled(total > 0);
    bFechar = new QPushButton(tr("&Fechar"), this);
    bFechar->setObjectName(QStringLiteral("bFechar"));
    bFechar->setDefault(true);
    buttons->addWidget(bSalvarCsv);
    buttons->addWidget(bFechar);
    layout->addLayout(buttons);
    // ui::guarded wraps the handler, so an exception from saving goes to the platform's guard
    // instead of leaving the event loop.
    connect(bSalvarCsv, &QPushButton::clicked, this, ui::guarded(this, [this]() { bSalvarCsvClick(); }));
    connect(bFechar, &QPushButton::clicked, this, &QDialog::accept);
    resize(900, 520);
}

void TF_VerificacaoArquivo::bSalvarCsvClick() {
    const QFileInfo file(m_arquivo);
    // The proposed name sits beside the checked file, so lote12.txt proposes lote12-problemas.csv
    // in the same folder. completeBaseName drops only the last suffix, so a.b.txt gives
    // a.b-problemas.csv.
    const QString chosen = QFileDialog::getSaveFileName(
        this, tr("Salvar"), file.dir().filePath(file.completeBaseName() + QStringLiteral("-problemas.csv")),
        tr("Arquivos CSV (*.csv)"));
    // A cancelled dialog returns an empty name, and nothing is written.
    if (!chosen.isEmpty())
        salvaCsv(chosen);
}

bool TF_VerificacaoArquivo::salvaCsv(const QString& path) {
    QSaveFile out(path);
    // QSaveFile writes to a temporary file and only commit() puts it in place. A failed open,
    // write or commit therefore leaves any file already at path as it was; the checks stop at the
    // first failure, and errorString tells which.
    if (!out.open(QIODevice::WriteOnly) || out.write(m_verificacao.csv()) < 0 || !out.commit()) {
        ui::messageBox(tr("Não foi possível salvar a lista em %1:\n%2").arg(path, out.errorString()),
                       ui::MessageKind::Warning);
        return false;
    }
    return true;
}

} // namespace velko
