/*
 * Imports a weighing file into the slaughter lot that the owning weighing screen currently has
 * open, or only checks the file without importing. The constructor builds the toolbar buttons, the
 * read-only lot header, the file field, the progress gauge and an overlay panel, and it sets the
 * SQL of the two configuration queries. On the first show, FormShow fills the header from the
 * owner's Q_loteAbate and opens the queries for the owner's company. Both buttons first pass
 * arquivoEConfiguracao. Verify then runs VerificaArquivoPesagem and shows its result dialog.
 * Import checks the lot and layout, asks for confirmation, then importa writes the file and
 * reloads the owner. Progress reaches Gauge1 and the overlay through the callbacks built by
 * acompanhamento.
 */
#include "weighing/U_CarcacaPesagemImportarArquivo.h"

#include "data/U_Datamodule_Library.h"
#include "data/U_RotinasBanco.h"
#include "platform/db/core/DbError.h"
#include "platform/db/dataset/Field.h"
#include "platform/db/dataset/Query.h"
#include "platform/ui/ExceptionGuard.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ToolBarStrip.h"
#include "platform/ui/WaitCursor.h"
#include "weighing/U_CarcacaPesagem.h"
#include "weighing/import/ConferenciaImportacao.h"
#include "weighing/import/GravacaoPesagem.h"
#include "weighing/import/ImportacaoArquivo.h"
#include "weighing/import/ImportacaoStatements.h"
#include "weighing/import/U_VerificacaoArquivo.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace velko {

namespace {

QLabel* label(const QString& text, const char* name, QWidget* parent) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(QLatin1String(name));
    return l;
}

// A read-only field with no focus, so the lot header can be shown and copied but Tab skips it.
QLineEdit* shown(const char* name, QWidget* parent) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(QLatin1String(name));
    e->setReadOnly(true);
    e->setFocusPolicy(Qt::NoFocus);
    return e;
}

} // namespace

// Only the SQL of the two configuration queries is set here; FormShow sets their parameters and
// opens them once the owner's company is known.
TF_CarcacaPesagemImportarArquivo::TF_CarcacaPesagemImportarArquivo(TF_CarcacaPesagem* owner)
    : TF_Single_Form5(owner), m_owner(owner) {
    setObjectName(QStringLiteral("F_CarcacaPesagemImportarArquivo"));
    setWindowTitle(tr("Importar Pesagens de Abate"));
    resize(680, 200); // room for the producer's name beside the lot and its sequence

    bImportar = Panel_ToolBar->addButton(QStringLiteral("bImportar"), tr("&Importar"), tr("Importar Arquivo"),
                                         ui::standardGlyph(QStyle::SP_ArrowDown));
    connect(bImportar, &QAbstractButton::clicked, this,
            ui::guarded(this, [this]() { bImportarClick(bImportar); }));
    bVerificar = Panel_ToolBar->addButton(QStringLiteral("bVerificar"), tr("&Verificar Arquivo"),
                                          tr("Verificar o arquivo sem importar"),
                                          ui::standardGlyph(QStyle::SP_FileDialogContentsView));
    connect(bVerificar, &QAbstractButton::clicked, this,
            ui::guarded(this, [this]() { bVerificarClick(bVerificar); }));

    Q_ImportacaoCarcaca = new db::Query(&sharedConnection(), this);
    Q_ImportacaoCarcaca->setObjectName(QStringLiteral("Q_ImportacaoCarcaca"));
    Q_ImportacaoCarcaca->setSql(importacao::importacaoCarcaca());
    Q_ImportacaoCarcacaCampos = new db::Query(&sharedConnection(), this);
    Q_ImportacaoCarcacaCampos->setObjectName(QStringLiteral("Q_ImportacaoCarcacaCampos"));
    Q_ImportacaoCarcacaCampos->setSql(importacao::importacaoCarcacaCampos());

    auto* client = clientArea();
    auto* layout = new QVBoxLayout(client);
    layout->setContentsMargins(8, 8, 8, 8);
    auto* grid = new QGridLayout;
    Label_DataAbate = label(tr("Data Abate"), "Label_DataAbate", client);
    E_DataAbate = shown("E_DataAbate", client);
    // Each header field is capped at the width of a sample value plus 16 pixels of frame and
    // padding; only the producer's name stretches.
    E_DataAbate->setMaximumWidth(E_DataAbate->fontMetrics().horizontalAdvance(QStringLiteral("00/00/0000")) +
                                 16);
    Label_Lote = label(tr("Lote"), "Label_Lote", client);
    E_Lote = shown("E_Lote", client);
    E_Lote->setMaximumWidth(E_Lote->fontMetrics().horizontalAdvance(QStringLiteral("0000000")) + 16);
    Label_Sequencia = label(tr("Sequência"), "Label_Sequencia", client);
    E_Sequencia = shown("E_Sequencia", client);
    E_Sequencia->setMaximumWidth(E_Sequencia->fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 16);
    Label_Pecuarista = label(tr("Pecuarista"), "Label_Pecuarista", client);
    E_Pecuarista = shown("E_Pecuarista", client);
    auto* lot = new QHBoxLayout;
    lot->addWidget(Label_DataAbate);
    lot->addWidget(E_DataAbate);
    lot->addSpacing(8);
    lot->addWidget(Label_Lote);
    lot->addWidget(E_Lote);
    lot->addSpacing(8);
    lot->addWidget(Label_Sequencia);
    lot->addWidget(E_Sequencia);
    lot->addSpacing(8);
    lot->addWidget(Label_Pecuarista);
    lot->addWidget(E_Pecuarista, 1);
    layout->addLayout(lot);

    Label_Arquivo = label(tr("Arquivo"), "Label_Arquivo", client);
    ed_Arquivo = new QLineEdit(client);
    ed_Arquivo->setObjectName(QStringLiteral("ed_Arquivo"));
    Label_Arquivo->setBuddy(ed_Arquivo);
    ed_ArquivoBotao = new QToolButton(client);
    ed_ArquivoBotao->setObjectName(QStringLiteral("ed_ArquivoBotao"));
    ed_ArquivoBotao->setText(QStringLiteral("..."));
    ed_ArquivoBotao->setToolTip(tr("Procurar o arquivo"));
    ed_ArquivoBotao->setFocusPolicy(Qt::NoFocus);
    connect(ed_ArquivoBotao, &QAbstractButton::clicked, this,
            ui::guarded(this, [this]() { ed_ArquivoPropertiesButtonClick(ed_ArquivoBotao); }));
    // Another file (or the same one chosen again) may be imported.
    connect(ed_Arquivo, &QLineEdit::textEdited, this, [this]() { bImportar->setEnabled(true); });
    grid->addWidget(Label_Arquivo, 0, 0);
    grid->addWidget(ed_Arquivo, 0, 1);
    grid->addWidget(ed_ArquivoBotao, 0, 2);
    grid->setColumnStretch(1, 1);
    layout->addLayout(grid);

    Gauge1 = new QProgressBar(client);
    Gauge1->setObjectName(QStringLiteral("Gauge1"));
    // A starting range only; each import or verify step resets it through acompanhamento.
    Gauge1->setRange(0, 100);
    Gauge1->setValue(0);
    layout->addWidget(Gauge1);
    layout->addStretch(1);

    // Over the screen while an import runs; placed by hand, outside the layout.
    pnlImportandoArquivo = new QFrame(client);
    pnlImportandoArquivo->setObjectName(QStringLiteral("pnlImportandoArquivo"));
    pnlImportandoArquivo->setFrameShape(QFrame::Panel);
    pnlImportandoArquivo->setFrameShadow(QFrame::Raised);
    pnlImportandoArquivo->setAutoFillBackground(true);
    auto* panel = new QHBoxLayout(pnlImportandoArquivo);
    Label_Importando = label(tr("Aguarde, importando arquivo..."), "Label_Importando", pnlImportandoArquivo);
    QFont bold = Label_Importando->font();
    bold.setBold(true);
    Label_Importando->setFont(bold);
    Label_Importando->setAlignment(Qt::AlignCenter);
    panel->addWidget(Label_Importando);
    // Sized from its content plus 40 by 20 pixels; mostraPainel places it each time it is shown.
    pnlImportandoArquivo->resize(pnlImportandoArquivo->sizeHint() + QSize(40, 20));
    pnlImportandoArquivo->hide();
}

void TF_CarcacaPesagemImportarArquivo::showEvent(QShowEvent* e) {
    TF_Single_Form5::showEvent(e);
    // FormShow runs only on the first show of this screen, so hiding and showing it again does not
    // reread the lot or the configuration.
    if (m_shown)
        return;
    m_shown = true;
    ui::runGuarded([this]() { FormShow(this); });
}

void TF_CarcacaPesagemImportarArquivo::FormShow(QObject*) {
    const db::Query& lote = *m_owner->Q_loteAbate;
    E_DataAbate->setText(
        lote.fieldByName(QStringLiteral("DATA")).asDateTime().toString(QStringLiteral("dd/MM/yyyy")));
    E_Lote->setText(lote.fieldByName(QStringLiteral("ID_LOTE_ABATE")).asString());
    E_Sequencia->setText(lote.fieldByName(QStringLiteral("LOTE")).asString());
    E_Pecuarista->setText(lote.fieldByName(QStringLiteral("NOME_PECUARISTA")).asString());
    E_Pecuarista->setCursorPosition(0);

    // Each query is closed before its parameter changes so the reopen uses the new value.
    Q_ImportacaoCarcaca->close();
    Q_ImportacaoCarcaca->paramByName(QStringLiteral("codigo_empresa")).setValue(m_owner->empresaDaTela());
    Q_ImportacaoCarcaca->open();
    Q_ImportacaoCarcacaCampos->close();
    // With no import configuration for the company, the field query opens with a null id;
    // arquivoEConfiguracao catches that case before any file is read.
    Q_ImportacaoCarcacaCampos->paramByName(QStringLiteral("id_importacao_carcaca"))
        .setValue(Q_ImportacaoCarcaca->isEmpty()
                      ? db::Variant::null()
                      : Q_ImportacaoCarcaca->fieldByName(QStringLiteral("ID_IMPORTACAO_CARCACA")).value());
    Q_ImportacaoCarcacaCampos->open();
    ed_Arquivo->setFocus();
}

void TF_CarcacaPesagemImportarArquivo::ed_ArquivoPropertiesButtonClick(QObject*) {
    // Cleared first: if the dialog is cancelled it returns an empty path, and the next verify or
    // import then says no file was selected.
    ed_Arquivo->clear();
    const QString chosen = QFileDialog::getOpenFileName(
        this, tr("Abrir"), QString(), tr("Todos os arquivos (*.*);;Arquivos texto (*.txt)"));
    ed_Arquivo->setText(chosen);
    // Set here by hand because textEdited fires only on user typing, not on setText.
    bImportar->setEnabled(true);
    ed_Arquivo->setFocus();
}

LoteImportacao TF_CarcacaPesagemImportarArquivo::loteDaTela() const {
    const db::Query& lote = *m_owner->Q_loteAbate;
    LoteImportacao l;
    l.id = lote.fieldByName(QStringLiteral("ID_LOTE_ABATE")).asFloat();
    l.data = lote.fieldByName(QStringLiteral("DATA")).asDateTime();
    l.numero = lote.fieldByName(QStringLiteral("LOTE")).asFloat();
    l.empresa = m_owner->empresaDaTela();
    const db::Query& parametro = *m_owner->Q_Parametro;
    // The tare keeps its default in LoteImportacao when the parameter query is closed or has no
    // current row.
    if (parametro.active() && parametro.hasCurrentRecord())
        l.tara = parametro.fieldByName(QStringLiteral("TARA_PESAGEM_CARCACA")).asFloat();
    return l;
}

void TF_CarcacaPesagemImportarArquivo::mostraPainel(bool visible) {
    // Centred in the client area: with a client 680 wide and a panel 300 wide, x is 340 - 150 =
    // 190.
    if (visible) {
        QWidget* client = clientArea();
        pnlImportandoArquivo->move(client->width() / 2 - pnlImportandoArquivo->width() / 2,
                                   client->height() / 2 - pnlImportandoArquivo->height() / 2);
        pnlImportandoArquivo->raise();
    }
    pnlImportandoArquivo->setVisible(visible);
    // Painted at once because the caller keeps working without returning to the event loop.
    if (visible)
        pnlImportandoArquivo->repaint();
}

// Checks run in order: empty path, missing file, then missing configuration. The path is returned
// trimmed.
bool TF_CarcacaPesagemImportarArquivo::arquivoEConfiguracao(QString& path) {
    path = ed_Arquivo->text().trimmed();
    if (path.isEmpty()) {
        ui::messageBox(tr("Arquivo não selecionado!"), ui::MessageKind::Warning);
        return false;
    }
    if (!QFileInfo::exists(path)) {
        ui::messageBox(tr("Arquivo não encontrado!"), ui::MessageKind::Warning);
        return false;
    }
    // If the owner still finds a configuration after its reload, FormShow reopens both queries and
    // refreshes the header before the caller goes on.
    if (Q_ImportacaoCarcaca->isEmpty()) {
        // The configuration went away since the screen was opened: say so as the weighing screen does.
        m_owner->B_LocalizaClick(m_owner->B_Localiza);
        if (!m_owner->configuracaoImportacaoPresente())
            return false;
        FormShow(this);
    }
    return true;
}

void TF_CarcacaPesagemImportarArquivo::bVerificarClick(QObject*) {
    QString path;
    if (!arquivoEConfiguracao(path))
        return;
    VerificacaoArquivo verificacao;
    {
        ui::WaitCursor wait;
        // The destructor hides the overlay and restores the import text even if verification
        // throws. The block ends before the result dialog, so the wait cursor and the overlay are
        // gone before the dialog opens.
        struct Painel {
            TF_CarcacaPesagemImportarArquivo* tela;
            ~Painel() {
                tela->mostraPainel(false);
                tela->Label_Importando->setText(tr("Aguarde, importando arquivo..."));
            }
        } painel{this};
        Label_Importando->setText(tr("Aguarde, verificando arquivo..."));
        verificacao = VerificaArquivoPesagem(
            sharedConnection(), LayoutImportacao::de(*Q_ImportacaoCarcaca, *Q_ImportacaoCarcacaCampos),
            loteDaTela(), path, acompanhamento());
    }
    // The verification result is moved into the dialog, which runs modally over this screen.
    TF_VerificacaoArquivo resultado(std::move(verificacao), path, this);
    resultado.exec();
}

void TF_CarcacaPesagemImportarArquivo::bImportarClick(QObject*) {
    QString path;
    if (!arquivoEConfiguracao(path))
        return;
    // A closed lot, or a layout the import cannot read (without the slaughter sequence the lines
    // cannot be paired): refused before the question and before anything is read.
    try {
        // The lot is rechecked by its id in the database, not taken from the owner's loaded row.
        RecusaImportacaoLoteEncerrado(sharedConnection(), loteDaTela().id);
    } catch (const db::AppError&) {
        // Closed at another station since the weighing screen read it: shown as it is now.
        ui::runGuarded([this]() { m_owner->B_LocalizaClick(m_owner->B_Localiza); });
        throw;
    }
    // The layout is built once here and used for both checks. importa builds it again from the
    // same queries.
    const LayoutImportacao layout = LayoutImportacao::de(*Q_ImportacaoCarcaca, *Q_ImportacaoCarcacaCampos);
    LeituraPesagem::exigeSequenciaAbate(layout);
    ConfereConfiguracaoImportacao(sharedConnection(), layout, loteDaTela());
    if (ui::messageBox(tr("Confirma a importação do arquivo selecionado?"), ui::MessageKind::Confirmation,
                       ui::MessageButtons::YesNo) != QMessageBox::Yes) {
        // Answering No imports nothing and keeps the chosen file, with focus back on it.
        ed_Arquivo->setFocus();
        return;
    }
    importa(path);
}

AcompanhamentoImportacao TF_CarcacaPesagemImportarArquivo::acompanhamento() {
    AcompanhamentoImportacao a;
    a.etapa = [this](int passos) {
        // At least 1, because a step of 0 items would give Qt a 0 to 0 range, which shows a busy
        // bar instead of a bar at zero. For example, passos = 0 gives the range 0 to 1 at value 0.
        Gauge1->setRange(0, std::max(passos, 1));
        Gauge1->setValue(0);
        // The first step shows the overlay, so a file refused before any step leaves the screen
        // uncovered.
        if (!pnlImportandoArquivo->isVisible())
            mostraPainel(true);
        Gauge1->repaint();
    };
    // Painted at once: the read runs without returning to the event loop.
    a.avanco = [this](int feitos) {
        Gauge1->setValue(feitos);
        Gauge1->repaint();
    };
    return a;
}

void TF_CarcacaPesagemImportarArquivo::importa(const QString& path) {
    // The overlay is hidden on every way out of importa, including a thrown refusal.
    struct Painel {
        TF_CarcacaPesagemImportarArquivo* tela;
        ~Painel() { tela->mostraPainel(false); }
    } painel{this};
    try {
        ImportaArquivoPesagem(sharedConnection(),
                              LayoutImportacao::de(*Q_ImportacaoCarcaca, *Q_ImportacaoCarcacaCampos),
                              loteDaTela(), ObtemNomeTerminal(), path, acompanhamento());
    } catch (...) {
        // A refusal may come from what another station did to the lot (closed it, imported it):
        // the weighing screen shows the lot as it is now before the refusal is read.
        ui::runGuarded([this]() { m_owner->B_LocalizaClick(m_owner->B_Localiza); });
        throw;
    }
    // The same file is not imported twice by mistake: another choice of file enables the button again.
    bImportar->setEnabled(false);
    // Hidden here already, so the overlay is not left over the screen during the owner's reload
    // and the closing message.
    mostraPainel(false);
    // Clicks the owner's locate button so the weighing screen rereads the lot with the imported
    // weighings before the success message.
    ui::click(m_owner->B_Localiza);
    ui::messageBox(tr("Importação do arquivo concluída."), ui::MessageKind::Information);
}

} // namespace velko
