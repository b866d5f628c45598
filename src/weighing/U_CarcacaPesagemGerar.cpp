/*
 * Generates a series of carcasses for the lot loaded on the weighing screen from codes typed into
 * whole-number fields, with a second band's destination and address when the parameter
 * UTILIZA_DESCLASSIFICACAO_BANDA is set. Each field's exit check looks up and shows its
 * description and may refuse with db::Abort. Most of them end in AtualizaTela, which requires the
 * workstation to be registered and enables Ok only when the lot and the main codes are given. Ok
 * (SpeedButton6Click) checks everything again, fills a SerieCarcacas and hands it to
 * GeradorCarcacas. After that point the weighing context is reloaded and the lot header refreshed
 * however the run ends.
 */
#include "weighing/U_CarcacaPesagemGerar.h"

#include "data/U_Datamodule_Library.h"
#include "data/U_RotinasBanco.h"
#include "framework/C_PesquisaGlobal5.h"
#include "framework/NumEdit.h"
#include "platform/db/core/DbError.h"
#include "platform/db/dataset/Field.h"
#include "platform/db/dataset/Query.h"
#include "platform/ui/DbText.h"
#include "platform/ui/DisplayFormat.h"
#include "platform/ui/ExceptionGuard.h"
#include "platform/ui/FocusBack.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ToolBarStrip.h"
#include "weighing/CodigosCarcaca.h"
#include "weighing/GeradorCarcacas.h"
#include "weighing/PesagemStatements.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>
#include <cmath>

namespace velko {

namespace {

// Placeholder description for typification, occurrence and the addresses when no valid code is
// shown.
const QString kSemDescricao = QStringLiteral("-");

QLabel* caption(const QString& text, const char* name, QWidget* parent) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(QLatin1String(name));
    return l;
}

// A description label drawn bold in dark blue; its minimum width is the width of the sample
// string.
QLabel* description(const QString& text, const char* name, QWidget* parent) {
    auto* l = caption(text, name, parent);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, QColor(0, 0, 128));
    l->setPalette(p);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    l->setMinimumWidth(l->fontMetrics().horizontalAdvance(QStringLiteral("CAMARA 00 - RESFRIAMENTO 00")));
    return l;
}

// Whole numbers only, with no thousands separator, starting at 0. Every check on this screen
// treats 0 as "not given".
TNumEdit* codeField(const char* name, QWidget* parent) {
    auto* e = new TNumEdit(parent);
    e->setObjectName(QLatin1String(name));
    e->setDecimals(0);
    e->setShowSeparator(false);
    e->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    e->setValue(0);
    e->setFixedWidth(e->fontMetrics().horizontalAdvance(QStringLiteral("0000000000")) + 12);
    return e;
}

// With NoFocus the buttons stay out of the tab chain; they are reached by a click or by F3 from
// their field.
ui::ToolButton* searchButton(const char* name, QWidget* parent) {
    auto* b = new ui::ToolButton(parent);
    b->setObjectName(QLatin1String(name));
    b->setAutoRaise(true);
    b->setToolButtonStyle(Qt::ToolButtonIconOnly);
    b->setIcon(ui::standardGlyph(QStyle::SP_FileDialogContentsView));
    b->setFixedSize(24, 22);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

// Gives the caption as it is named in messages: "&Ok" becomes "Ok", and " Destino A" becomes
// "Destino A".
QString semAtalho(QString text) {
    return text.remove(QLatin1Char('&')).trimmed();
}

} // namespace

// Builds the screen, wires the handlers and fills the lot header last. No code is looked up until
// a field is left.
TF_CarcacaPesagemGerar::TF_CarcacaPesagemGerar(const ContextoPesagem& contexto)
    : TF_Single_Form5(contexto.janela), m_contexto(contexto) {
    setObjectName(QStringLiteral("F_CarcacaPesagemGerar"));
    setWindowTitle(tr("Carcaça Pesagem - Gerar"));

    // Ok sits on the toolbar; its click (SpeedButton6Click) runs the generation.
    SpeedButton6 = Panel_ToolBar->addButton(QStringLiteral("SpeedButton6"), tr("&Ok"), tr("Fechar a tela"),
                                            ui::standardGlyph(QStyle::SP_DialogOkButton));

    QWidget* area = clientArea();
    auto* layout = new QVBoxLayout(area);
    layout->setContentsMargins(8, 8, 8, 8);

    // The lot's header.
    auto* header = new QHBoxLayout;
    // The header texts are not bound to fields; mostraLote sets them from the context's lot.
    auto headerText = [area](const char* name) {
        auto* t = new ui::DbText(area);
        t->setObjectName(QLatin1String(name));
        t->setFrameShape(QFrame::StyledPanel);
        return t;
    };
    Label_DataAbate = caption(tr("Data Abate"), "Label_DataAbate", area);
    DBText_DataAbate = headerText("DBText_DataAbate");
    DBText_DataAbate->setMinimumWidth(
        DBText_DataAbate->fontMetrics().horizontalAdvance(QStringLiteral("00/00/0000 00:00:00")) + 12);
    Label_Lote = caption(tr("Lote"), "Label_Lote", area);
    DBText_Lote = headerText("DBText_Lote");
    DBText_Lote->setMinimumWidth(DBText_Lote->fontMetrics().horizontalAdvance(QStringLiteral("000000")) + 12);
    Label_Sequencia = caption(tr("Sequência"), "Label_Sequencia", area);
    DBText_Sequencia = headerText("DBText_Sequencia");
    DBText_Sequencia->setMinimumWidth(
        DBText_Sequencia->fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 12);
    Label_Pecuarista = caption(tr("Pecuarista"), "Label_Pecuarista", area);
    DBText_Pecuarista = headerText("DBText_Pecuarista");
    for (QWidget* w :
         std::initializer_list<QWidget*>{Label_DataAbate, DBText_DataAbate, Label_Lote, DBText_Lote,
                                         Label_Sequencia, DBText_Sequencia, Label_Pecuarista})
        header->addWidget(w);
    // The farmer's name takes whatever width the header has left.
    header->addWidget(DBText_Pecuarista, 1);
    layout->addLayout(header);

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(6);
    layout->addLayout(grid);

    Label_Genero = caption(tr("Gênero"), "Label_Genero", area);
    NumEdit2 = codeField("NumEdit2", area);
    SpeedButton2 = searchButton("SpeedButton2", area);
    // Species, destination and quality descriptions start empty; typification, occurrence and
    // addresses start with the placeholder dash.
    Label8 = description(QString(), "Label8", area);
    Label_Quantidade = caption(tr("Quantidade de Cabeças"), "Label_Quantidade", area);
    NumEdit3 = codeField("NumEdit3", area);
    Label6 = caption(tr(" Destino A"), "Label6", area);
    NumEdit4 = codeField("NumEdit4", area);
    SpeedButton4 = searchButton("SpeedButton4", area);
    Label10 = description(QString(), "Label10", area);

    // Destination B has a panel of its own, so AtualizaTela shows or hides its caption, field,
    // button and description as one widget.
    pnlTipificacao = new QWidget(area);
    pnlTipificacao->setObjectName(QStringLiteral("pnlTipificacao"));
    Label_TipificacaoB = caption(tr("Destino B"), "Label_TipificacaoB", pnlTipificacao);
    edtTipificacaoB = codeField("edtTipificacaoB", pnlTipificacao);
    btnTipificacaoB = searchButton("btnTipificacaoB", pnlTipificacao);
    lblTipificacaoB = description(QString(), "lblTipificacaoB", pnlTipificacao);

    Label_Tipificacao = caption(tr("Tipificação"), "Label_Tipificacao", area);
    NumEdit6 = codeField("NumEdit6", area);
    b_Tipificacao = searchButton("b_Tipificacao", area);
    Label17 = description(kSemDescricao, "Label17", area);
    Label_Qualidade = caption(tr("Qualidade"), "Label_Qualidade", area);
    NumEdit5 = codeField("NumEdit5", area);
    SpeedButton5 = searchButton("SpeedButton5", area);
    Label11 = description(QString(), "Label11", area);
    Label_Ocorrencia = caption(tr("Ocorrência"), "Label_Ocorrencia", area);
    NumEdtOcorrencia = codeField("NumEdtOcorrencia", area);
    bOcorrencia = searchButton("bOcorrencia", area);
    lblOcorrencia = description(kSemDescricao, "lblOcorrencia", area);
    lblEnderecoA = caption(tr("Endereço Banda A"), "lblEnderecoA", area);
    NumEdit7 = codeField("NumEdit7", area);
    b_Enderecamento = searchButton("b_Enderecamento", area);
    Label19 = description(kSemDescricao, "Label19", area);
    lblEnderecoB = caption(tr("Endereço Banda B"), "lblEnderecoB", area);
    edtEnderecoB = codeField("edtEnderecoB", area);
    btnEnderecoB = searchButton("btnEnderecoB", area);
    txtEnderecoB = description(kSemDescricao, "txtEnderecoB", area);

    // Every caption as wide as the widest, so the band B panel lines up with the grid.
    int captionWidth = 0;
    for (QLabel* l : {Label_Genero, Label_Quantidade, Label6, Label_TipificacaoB, Label_Tipificacao,
                      Label_Qualidade, Label_Ocorrencia, lblEnderecoA, lblEnderecoB})
        captionWidth = std::max(captionWidth, l->sizeHint().width());
    // Every caption gets the same fixed width (widest plus 8), so the panel's field starts where
    // the grid's fields do.
    for (QLabel* l : {Label_Genero, Label_Quantidade, Label6, Label_TipificacaoB, Label_Tipificacao,
                      Label_Qualidade, Label_Ocorrencia, lblEnderecoA, lblEnderecoB})
        l->setFixedWidth(captionWidth + 8);

    auto* panel = new QHBoxLayout(pnlTipificacao);
    panel->setContentsMargins(0, 0, 0, 0);
    panel->setSpacing(grid->horizontalSpacing());
    panel->addWidget(Label_TipificacaoB);
    panel->addWidget(edtTipificacaoB);
    panel->addWidget(btnTipificacaoB);
    panel->addWidget(lblTipificacaoB, 1);

    const struct {
        QLabel* label;
        QWidget* field;
        ui::ToolButton* button;
        QLabel* text;
    } rows[] = {
        {Label_Genero, NumEdit2, SpeedButton2, Label8},
        {Label_Quantidade, NumEdit3, nullptr, nullptr},
        {Label6, NumEdit4, SpeedButton4, Label10},
        {nullptr, pnlTipificacao, nullptr, nullptr},
        {Label_Tipificacao, NumEdit6, b_Tipificacao, Label17},
        {Label_Qualidade, NumEdit5, SpeedButton5, Label11},
        {Label_Ocorrencia, NumEdtOcorrencia, bOcorrencia, lblOcorrencia},
        {lblEnderecoA, NumEdit7, b_Enderecamento, Label19},
        {lblEnderecoB, edtEnderecoB, btnEnderecoB, txtEnderecoB},
    };
    int r = 0;
    for (const auto& row : rows) {
        if (!row.label) {
            // The panel spans all four columns. r++ is done here because continue skips the
            // increment at the end of the loop.
            grid->addWidget(row.field, r++, 0, 1, 4);
            continue;
        }
        grid->addWidget(row.label, r, 0);
        grid->addWidget(row.field, r, 1);
        if (row.button)
            grid->addWidget(row.button, r, 2);
        if (row.text)
            grid->addWidget(row.text, r, 3);
        ++r;
    }
    grid->setColumnStretch(3, 1);
    layout->addStretch(1);

    // Tab order: species, quantity, destination A, typification, quality, occurrence, the two
    // addresses, destination B.
    const QWidget* order[] = {NumEdit2,         NumEdit3, NumEdit4,     NumEdit6,       NumEdit5,
                              NumEdtOcorrencia, NumEdit7, edtEnderecoB, edtTipificacaoB};
    // setTabOrder is applied to each neighbouring pair, so the focus follows the array. The
    // const_cast is needed only because the array holds pointers to const.
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(const_cast<QWidget*>(order[i - 1]), const_cast<QWidget*>(order[i]));

    resize(std::max(560, sizeHint().width()), sizeHint().height());

    using Exit = void (TF_CarcacaPesagemGerar::*)(QObject*);
    const std::pair<TNumEdit*, Exit> exits[] = {
        {NumEdit2, &TF_CarcacaPesagemGerar::NumEdit2Exit},
        {NumEdit3, &TF_CarcacaPesagemGerar::NumEdit3Exit},
        {NumEdit4, &TF_CarcacaPesagemGerar::NumEdit4Exit},
        {NumEdit5, &TF_CarcacaPesagemGerar::NumEdit5Exit},
        {NumEdit6, &TF_CarcacaPesagemGerar::NumEdit6Exit},
        {NumEdit7, &TF_CarcacaPesagemGerar::NumEdit7Exit},
        {NumEdtOcorrencia, &TF_CarcacaPesagemGerar::NumEdtOcorrenciaExit},
        {edtEnderecoB, &TF_CarcacaPesagemGerar::edtEnderecoBExit},
        {edtTipificacaoB, &TF_CarcacaPesagemGerar::edtTipificacaoBExit},
    };
    for (const auto& [field, exit] : exits) {
        // Each exit check is reached through OnExit via a member pointer called on this screen.
        field->OnExit = [this, exit](QObject* sender) { (this->*exit)(sender); };
        // The quantity has no search, so F3 is left alone there.
        if (field != NumEdit3)
            field->OnKeyDown = [this](QObject* sender, int& key, Qt::KeyboardModifiers modifiers) {
                NumEditKeyDown(sender, key, modifiers);
            };
    }
    using Click = void (TF_CarcacaPesagemGerar::*)(QObject*);
    const std::pair<ui::ToolButton*, Click> clicks[] = {
        {SpeedButton2, &TF_CarcacaPesagemGerar::SpeedButton2Click},
        {SpeedButton4, &TF_CarcacaPesagemGerar::SpeedButton4Click},
        {SpeedButton5, &TF_CarcacaPesagemGerar::SpeedButton5Click},
        {b_Tipificacao, &TF_CarcacaPesagemGerar::b_TipificacaoClick},
        {bOcorrencia, &TF_CarcacaPesagemGerar::bOcorrenciaClick},
        {b_Enderecamento, &TF_CarcacaPesagemGerar::b_EnderecamentoClick},
        {btnEnderecoB, &TF_CarcacaPesagemGerar::btnEnderecoBClick},
        {btnTipificacaoB, &TF_CarcacaPesagemGerar::btnTipificacaoBClick},
        {SpeedButton6, &TF_CarcacaPesagemGerar::SpeedButton6Click},
    };
    for (const auto& [button, click] : clicks)
        connect(button, &QAbstractButton::clicked, this,
                ui::guarded(this, [this, button, click]() { (this->*click)(button); }));
    mostraLote();
}

TF_CarcacaPesagemGerar::~TF_CarcacaPesagemGerar() {
    // The fields lose the focus while the screen goes: none of its checks may run then.
    for (TNumEdit* field : {NumEdit2, NumEdit3, NumEdit4, NumEdit5, NumEdit6, NumEdit7, NumEdtOcorrencia,
                            edtEnderecoB, edtTipificacaoB}) {
        field->OnExit = nullptr;
        field->OnKeyDown = nullptr;
    }
}

void TF_CarcacaPesagemGerar::mostraLote() {
    const ContextoPesagem::Lote lote = m_contexto.lote();
    // No lot read shows an empty header, as its fields would.
    const auto valor = [&lote](auto v) { return lote.id == 0 ? db::Variant::null() : db::Variant(v); };
    // An invalid slaughter date shows empty even when a lot is read.
    DBText_DataAbate->setText(ui::displayText(lote.data.isValid() ? valor(lote.data) : db::Variant::null()));
    DBText_Lote->setText(ui::displayText(valor(lote.id)));
    DBText_Sequencia->setText(ui::displayText(valor(lote.numero)));
    DBText_Pecuarista->setText(lote.pecuarista);
}

double TF_CarcacaPesagemGerar::parametro(const char* name) const {
    const db::Variant valor = m_contexto.parametro(QLatin1String(name));
    // A missing parameter reads as 0, so band B is off and the tare is 0 when they are not set.
    return valor.isNull() ? 0 : valor.toDouble();
}

bool TF_CarcacaPesagemGerar::bandaB() const {
    return parametro("UTILIZA_DESCLASSIFICACAO_BANDA") != 0;
}

// ------------------------------------------------------------------ searches

void TF_CarcacaPesagemGerar::pesquisa(TNumEdit* field, const QString& sql, int defaultOperator,
                                      void (TF_CarcacaPesagemGerar::*exit)(QObject*), QObject* sender) {
    field->setFocus();
    const db::Variant chosen = F_PesquisaGlobal5->Open(sql, 1, 2, defaultOperator, pgWordSearch);
    // A cancelled or empty choice keeps the field's old value and runs no check.
    if (chosen.isNull() || chosen.isEmpty())
        return;
    // The chosen value goes into the field, and the field's exit check then runs exactly as if it
    // had been left by hand; a refusal throws db::Abort out through the button's guard.
    field->setValue(chosen.toDouble());
    (this->*exit)(sender);
}

void TF_CarcacaPesagemGerar::SpeedButton2Click(QObject* sender) {
    // Only active species are offered (ativo = 1), the same rule that NumEdit2Exit applies to a
    // typed code.
    pesquisa(NumEdit2,
             pesagem::pesquisaCatalogo("VELKO_PEC.ESPECIE_GADO", "ID_ESPECIE_GADO", "WHERE ativo = 1"), 1,
             &TF_CarcacaPesagemGerar::NumEdit2Exit, sender);
}

void TF_CarcacaPesagemGerar::SpeedButton4Click(QObject* sender) {
    pesquisa(NumEdit4, pesagem::pesquisaCatalogo("VELKO_PEC.TIPIFICACAO_GADO", "ID_TIPIFICACAO_GADO"), 1,
             &TF_CarcacaPesagemGerar::NumEdit4Exit, sender);
}

void TF_CarcacaPesagemGerar::btnTipificacaoBClick(QObject* sender) {
    pesquisa(edtTipificacaoB, pesagem::pesquisaCatalogo("VELKO_PEC.TIPIFICACAO_GADO", "ID_TIPIFICACAO_GADO"),
             1, &TF_CarcacaPesagemGerar::edtTipificacaoBExit, sender);
}

void TF_CarcacaPesagemGerar::b_TipificacaoClick(QObject* sender) {
    pesquisa(NumEdit6, pesagem::pesquisaCatalogo("VELKO_PEC.TIPIFICACAO_CARCACA", "ID_TIPIFICACAO_CARCACA"),
             1, &TF_CarcacaPesagemGerar::NumEdit6Exit, sender);
}

void TF_CarcacaPesagemGerar::SpeedButton5Click(QObject* sender) {
    pesquisa(NumEdit5, pesagem::pesquisaCatalogo("VELKO_PEC.QUALIDADE_CARCACA", "ID_QUALIDADE_CARCACA"), 1,
             &TF_CarcacaPesagemGerar::NumEdit5Exit, sender);
}

void TF_CarcacaPesagemGerar::bOcorrenciaClick(QObject* sender) {
    // The occurrence search passes an ordering clause and the column name "ID", with 3 instead of
    // 1 as the default operator.
    pesquisa(NumEdtOcorrencia,
             pesagem::pesquisaCatalogo("VELKO_PEC.OCORRENCIA_ABATE", "ID_OCORRENCIA_ABATE",
                                       "ORDER BY DESCRICAO", "ID"),
             3, &TF_CarcacaPesagemGerar::NumEdtOcorrenciaExit, sender);
}

void TF_CarcacaPesagemGerar::pesquisaEndereco(TNumEdit* field, void (TF_CarcacaPesagemGerar::*exit)(QObject*),
                                              QObject* sender) {
    // Without a lot or a slaughter date the weighing screen has said why, and nothing opens.
    const QString sql = m_contexto.validaEndereco(false, 0);
    if (sql.isEmpty())
        return;
    pesquisa(field, sql, 1, exit, sender);
}

void TF_CarcacaPesagemGerar::b_EnderecamentoClick(QObject* sender) {
    pesquisaEndereco(NumEdit7, &TF_CarcacaPesagemGerar::NumEdit7Exit, sender);
}

void TF_CarcacaPesagemGerar::btnEnderecoBClick(QObject* sender) {
    pesquisaEndereco(edtEnderecoB, &TF_CarcacaPesagemGerar::edtEnderecoBExit, sender);
}

void TF_CarcacaPesagemGerar::NumEditKeyDown(QObject* sender, int& key, Qt::KeyboardModifiers) {
    if (key != Qt::Key_F3)
        return;
    const std::pair<QObject*, ui::ToolButton*> searches[] = {
        {NumEdit2, SpeedButton2},    {NumEdit4, SpeedButton4},     {edtTipificacaoB, btnTipificacaoB},
        {NumEdit6, b_Tipificacao},   {NumEdit5, SpeedButton5},     {NumEdtOcorrencia, bOcorrencia},
        {NumEdit7, b_Enderecamento}, {edtEnderecoB, btnEnderecoB},
    };
    for (const auto& [field, button] : searches)
        if (field == sender) {
            // Setting the key to 0 consumes F3 before the matching search button is clicked.
            key = 0;
            ui::click(button);
            return;
        }
}

// ------------------------------------------------------------------ exit checks

void TF_CarcacaPesagemGerar::NumEdit2Exit(QObject*) {
    // A species of 0 clears its name without a lookup and still runs verificaParametros.
    if (NumEdit2->value() == 0) {
        Label8->clear();
    } else {
        db::Query q(&sharedConnection());
        q.setSql(pesagem::especieGerar());
        q.paramByName(QStringLiteral("id_especie_gado")).setAsFloat(NumEdit2->value());
        q.open();
        // A species that does not exist reads as inactive, with an empty name.
        const QString nome = q.isEmpty() ? QString() : q.fieldByName(QStringLiteral("DESCRICAO")).asString();
        // A code with no row and an inactive species are refused alike. The number stays in the
        // field, the name is cleared, and the abort skips verificaParametros.
        if (q.isEmpty() || q.fieldByName(QStringLiteral("ATIVO")).asFloat() == 0) {
            ui::messageBox(tr("Atenção! Este gênero ") + nome + tr(" está inativado no sistema!"),
                           ui::MessageKind::Information);
            Label8->clear();
            ui::focusBack(NumEdit2);
            throw db::Abort();
        }
        Label8->setText(nome);
    }
    // Runs only for a species of 0 or an active one. Unlike the other exit checks, this one does
    // not end in AtualizaTela.
    m_contexto.verificaParametros();
}

void TF_CarcacaPesagemGerar::NumEdit3Exit(QObject*) {
    AtualizaTela();
}

// A zero code leaves the label as it was, and an unknown code blanks it. In both cases
// AtualizaTela then checks the station again and sets Ok.
void TF_CarcacaPesagemGerar::descricao(TNumEdit* field, QLabel* label, const char* table, const char* key) {
    if (field->value() != 0) {
        const db::Variant found = BuscaCampo(QLatin1String(table), QStringLiteral("Descricao"),
                                             QLatin1String(key), QString(), db::Variant(field->value()));
        label->setText(found.isNull() ? QString() : found.toString());
    }
    AtualizaTela();
}

void TF_CarcacaPesagemGerar::NumEdit4Exit(QObject*) {
    descricao(NumEdit4, Label10, "VELKO_PEC.TIPIFICACAO_GADO", "ID_TIPIFICACAO_GADO");
}

void TF_CarcacaPesagemGerar::edtTipificacaoBExit(QObject*) {
    descricao(edtTipificacaoB, lblTipificacaoB, "VELKO_PEC.TIPIFICACAO_GADO", "ID_TIPIFICACAO_GADO");
}

void TF_CarcacaPesagemGerar::NumEdit5Exit(QObject*) {
    descricao(NumEdit5, Label11, "VELKO_PEC.QUALIDADE_CARCACA", "ID_QUALIDADE_CARCACA");
}

void TF_CarcacaPesagemGerar::NumEdit6Exit(QObject*) {
    if (NumEdit6->value() != 0) {
        const db::Variant found =
            BuscaCampo(QStringLiteral("VELKO_PEC.TIPIFICACAO_CARCACA"), QStringLiteral("Descricao"),
                       QStringLiteral("ID_TIPIFICACAO_CARCACA"), QString(), db::Variant(NumEdit6->value()));
        // Unlike descricao, an unknown carcass typification is refused rather than blanked, and
        // the focus goes back to its field.
        if (found.isNull()) {
            ui::messageBox(tr("Tipificação Inválida!"), ui::MessageKind::Information);
            ui::focusBack(NumEdit6);
            throw db::Abort();
        }
        Label17->setText(found.toString());
    }
    AtualizaTela();
}

void TF_CarcacaPesagemGerar::NumEdtOcorrenciaExit(QObject*) {
    if (NumEdtOcorrencia->value() != 0) {
        const db::Variant found = BuscaCampo(
            QStringLiteral("VELKO_PEC.OCORRENCIA_ABATE"), QStringLiteral("Descricao"),
            QStringLiteral("ID_OCORRENCIA_ABATE"), QString(), db::Variant(NumEdtOcorrencia->value()));
        if (found.isNull()) {
            ui::messageBox(tr("Ocorrência Inválida!"), ui::MessageKind::Information);
            ui::focusBack(NumEdtOcorrencia);
            throw db::Abort();
        }
        lblOcorrencia->setText(found.toString());
    } else {
        lblOcorrencia->setText(kSemDescricao);
    }
    AtualizaTela();
}

void TF_CarcacaPesagemGerar::enderecoExit(TNumEdit* field, QLabel* label, bool zeroClears) {
    if (field->value() != 0) {
        confereEndereco(field, label);
    } else {
        if (zeroClears)
            field->setValue(0);
        label->setText(kSemDescricao);
    }
    AtualizaTela();
}

void TF_CarcacaPesagemGerar::NumEdit7Exit(QObject*) {
    enderecoExit(NumEdit7, Label19, true);
}

void TF_CarcacaPesagemGerar::edtEnderecoBExit(QObject*) {
    enderecoExit(edtEnderecoB, txtEnderecoB, false);
}

// ------------------------------------------------------------------ refresh

void TF_CarcacaPesagemGerar::AtualizaTela() {
    {
        // The workstation must have a parameter row for this company and terminal name. Without
        // one, every exit check that ends here aborts with this warning. The block closes the
        // query before the widgets are updated.
        db::Query estacao(&sharedConnection());
        estacao.setSql(pesagem::parametroBalanca());
        estacao.paramByName(QStringLiteral("codigo_empresa")).setValue(m_contexto.empresa());
        estacao.paramByName(QStringLiteral("estacao")).setAsString(ObtemNomeTerminal());
        estacao.open();
        if (estacao.isEmpty()) {
            ui::messageBox(tr("Atenção!\nEstação de Trabalho não cadastrada. \n"
                              "Realize o cadastro da Estação antes de prosseguir!"),
                           tr("Atenção"), QMessageBox::Warning);
            throw db::Abort();
        }
    }
    // Ok needs a loaded lot and non-zero species, quantity, destination A, quality and
    // typification. Occurrence, addresses and destination B do not affect it, but
    // SpeedButton6Click requires the addresses.
    SpeedButton6->setEnabled(m_contexto.loteCarregado() != 0 && NumEdit2->value() != 0 &&
                             NumEdit3->value() != 0 && NumEdit4->value() != 0 && NumEdit5->value() != 0 &&
                             NumEdit6->value() != 0);
    const bool banda = bandaB();
    // Without band B the captions drop the "A", and the band B address and destination are hidden.
    lblEnderecoA->setText(banda ? tr("Endereço Banda A") : tr("Endereço"));
    Label6->setText(banda ? tr("Destino A") : tr("Destino"));
    for (QWidget* w : std::initializer_list<QWidget*>{lblEnderecoB, txtEnderecoB, edtEnderecoB, btnEnderecoB,
                                                      pnlTipificacao})
        w->setVisible(banda);
}

// ------------------------------------------------------------------ generation

void TF_CarcacaPesagemGerar::confereObrigatorios() {
    // recusa never returns: it shows the problem, puts the focus back on the field and aborts.
    const auto recusa = [](const QString& problema, TNumEdit* field) {
        ui::messageBox(problema, ui::MessageKind::Error);
        ui::focusBack(field);
        throw db::Abort();
    };
    // Below one head a series would write only the lot's times: 0 and a negative count alike.
    if (NumEdit3->value() == 0)
        recusa(tr("É necessário informar o campo \"%1\".").arg(semAtalho(Label_Quantidade->text())),
               NumEdit3);
    // For example, 0.5 is not 0 but is below 1, so it gets this second message with the number
    // formatted; -2 does as well.
    if (NumEdit3->value() < 1)
        recusa(tr("A quantidade informada no campo \"%1\" (%2) não é válida.\n"
                  "Informe uma quantidade de uma cabeça ou mais.")
                   .arg(semAtalho(Label_Quantidade->text()), db::Variant::formatNumber(NumEdit3->value())),
               NumEdit3);

    using codigos::Catalogo;
    // The order maps confere's index back to the field that gets the focus. Occurrence is given
    // false as its fourth member, as destination B is below.
    std::vector<std::pair<codigos::Codigo, TNumEdit*>> campos = {
        {{Catalogo::Especie, NumEdit2->value(), semAtalho(Label_Genero->text())}, NumEdit2},
        {{Catalogo::Destino, NumEdit4->value(), semAtalho(Label6->text())}, NumEdit4},
        {{Catalogo::TipificacaoCarcaca, NumEdit6->value(), semAtalho(Label_Tipificacao->text())}, NumEdit6},
        {{Catalogo::Qualidade, NumEdit5->value(), semAtalho(Label_Qualidade->text())}, NumEdit5},
        {{Catalogo::Ocorrencia, NumEdtOcorrencia->value(), semAtalho(Label_Ocorrencia->text()), false},
         NumEdtOcorrencia},
    };
    // Destination B is checked only with band B. It is appended last, so the earlier indexes stay
    // the same.
    if (bandaB())
        campos.push_back(
            {{Catalogo::Destino, edtTipificacaoB->value(), semAtalho(Label_TipificacaoB->text()), false},
             edtTipificacaoB});
    std::vector<codigos::Codigo> lista;
    for (const auto& [codigo, field] : campos)
        lista.push_back(codigo);
    if (const auto problema = codigos::confere(sharedConnection(), lista))
        recusa(problema->mensagem, campos[problema->indice].second);
}

void TF_CarcacaPesagemGerar::confereEndereco(TNumEdit* field, QLabel* label) {
    // An address of 0 is not checked here; SpeedButton6Click refuses it as missing before calling
    // this.
    if (field->value() == 0)
        return;
    // The context returns the address description, or an empty string when it refuses the number.
    const QString found = m_contexto.validaEndereco(true, field->value());
    if (found.isEmpty()) {
        // The number stays, selected for retyping; a series refuses it until it is mended.
        ui::messageBox(tr("Endereço Inválido!"), ui::MessageKind::Information);
        label->setText(kSemDescricao);
        ui::focusBack(field);
        throw db::Abort();
    }
    label->setText(found);
}

double TF_CarcacaPesagemGerar::classificacao() {
    // peso_total is set to 0.01, and that value is the weight the class is looked up for, together
    // with the species and the company.
    peso_total = 0.01;
    db::Query consulta(&sharedConnection());
    consulta.setSql(pesagem::classificacaoPesagem());
    db::Query* q = &consulta;
    q->paramByName(QStringLiteral("ID_ESPECIE_GADO")).setAsFloat(NumEdit2->value());
    q->paramByName(QStringLiteral("PESO")).setAsFloat(peso_total);
    q->paramByName(QStringLiteral("CODIGO_EMPRESA")).setValue(m_contexto.empresa());
    q->open();
    // With no class, the message is shown here and 0 is returned; a caller that gets 0 stops the
    // generation.
    if (q->isEmpty()) {
        ui::messageBox(tr("Classificação Pesagem não cadastrada para a empresa selecionada."),
                       ui::MessageKind::Error);
        q->close();
        return 0;
    }
    return q->fieldByName(QStringLiteral("ID_CLASSIFICACAO_PESAGEM")).asFloat();
}

void TF_CarcacaPesagemGerar::SpeedButton6Click(QObject*) {
    // Only into the lot loaded on the weighing screen (a number typed there is checked first),
    // and only while it is open.
    const double lote = m_contexto.loteDaTela();
    // 0 means no lot loaded; the click returns without a message.
    if (lote == 0)
        return;
    // The header is refreshed from the context before the closure test, so the screen shows the
    // lot actually being checked.
    mostraLote();
    if (m_contexto.lote().encerramento.isValid()) {
        m_contexto.avisaLoteEncerrado();
        throw db::Abort();
    }
    // A count no lot comes near; below one head is refused with the other values.
    const int quantidade = static_cast<int>(std::clamp(std::trunc(NumEdit3->value()), -1.0, 1e6));
    confereObrigatorios();
    // A true result means the lot cannot take this many heads. The focus goes back to the
    // quantity.
    if (m_contexto.verificaLoteEsgotado(lote, quantidade)) {
        ui::focusBack(NumEdit3);
        throw db::Abort();
    }
    // Address A is required here, even though Ok can be enabled without it.
    if (NumEdit7->value() == 0) {
        ui::messageBox(tr("É necessário informar o Endereçamento."), ui::MessageKind::Error);
        ui::focusBack(NumEdit7);
        throw db::Abort();
    }
    if (edtEnderecoB->value() == 0 && bandaB()) {
        ui::messageBox(tr("É necessário informar o Endereçamento da Banda B"), ui::MessageKind::Error);
        ui::focusBack(edtEnderecoB);
        throw db::Abort();
    }
    // Both addresses are checked against the context again at click time, whatever was checked on
    // exit.
    confereEndereco(NumEdit7, Label19);
    if (bandaB())
        confereEndereco(edtEnderecoB, txtEnderecoB);
    const QString formato = QStringLiteral("dd/MM/yyyy HH:mm:ss");
    const ContextoPesagem::Horarios horarios = m_contexto.horarios();
    // Both times must parse in exactly the "dd/MM/yyyy HH:mm:ss" format; any other text leaves the
    // QDateTime invalid.
    const QDateTime inicio = QDateTime::fromString(horarios.inicio, formato);
    const QDateTime fim = QDateTime::fromString(horarios.termino, formato);
    for (const auto& [horario, texto] :
         {std::pair{inicio, horarios.inicio}, std::pair{fim, horarios.termino}})
        if (!horario.isValid()) {
            ui::messageBox(tr("Horário da pesagem inválido: %1\nInforme dia/mês/ano hora:minuto:segundo "
                              "na tela de pesagem.")
                               .arg(texto),
                           ui::MessageKind::Warning);
            throw db::Abort();
        }
    // Equal start and end times are accepted.
    if (fim < inicio) {
        ui::messageBox(tr("O horário de término da pesagem (%1) é anterior ao horário de início (%2).\n"
                          "Corrija os horários na tela de pesagem.")
                           .arg(horarios.termino, horarios.inicio),
                       ui::MessageKind::Warning);
        throw db::Abort();
    }
    // The last station check before anything is written.
    AtualizaTela();

    // From here on the weighing screen shows what the server holds, whatever happens.
    struct Recarrega {
        TF_CarcacaPesagemGerar* tela;
        // The destructor runs on every way out after this point: the return when no class is
        // found, the normal end, or an exception from the generator. runGuarded keeps an exception
        // from the reload inside the destructor.
        ~Recarrega() {
            ui::runGuarded([t = tela]() {
                t->m_contexto.recarrega();
                t->mostraLote();
            });
        }
    } recarrega{this};

    SerieCarcacas serie;
    serie.lote = lote;
    serie.quantidade = quantidade;
    // A class of 0 ends the run after classificacao's message; Recarrega still reloads the
    // context.
    if (quantidade >= 1 && (serie.classificacao = classificacao()) == 0)
        return;
    serie.especie = NumEdit2->value();
    serie.destinoA = NumEdit4->value();
    // Without band B, both band B values go to the generator as 0.
    serie.destinoB = bandaB() ? edtTipificacaoB->value() : 0;
    serie.tipificacao = NumEdit6->value();
    serie.qualidade = NumEdit5->value();
    serie.ocorrencia = NumEdtOcorrencia->value();
    serie.enderecoA = NumEdit7->value();
    serie.enderecoB = bandaB() ? edtEnderecoB->value() : 0;
    // The tare comes from the parameters and is 0 when the parameter is not set.
    serie.tara = parametro("TARA_PESAGEM_CARCACA");
    serie.terminal = ObtemNomeTerminal();
    serie.inicio = inicio;
    serie.fim = fim;
    // The generator limits the heads unless INFORMAR_ANIMAIS_MORTOS is set to a non-zero value.
    serie.limitaCabecas = parametro("INFORMAR_ANIMAIS_MORTOS") == 0;

    GeradorCarcacas gerador(sharedConnection());
    // The generator calls back here to have the context check each address against the species.
    gerador.validaEndereco = [this](double endereco, double especie) {
        m_contexto.confereEnderecoEspecie(endereco, especie);
    };
    switch (gerador.gera(serie)) {
    // A generated series needs no message; Recarrega shows the new state of the lot.
    case GeradorCarcacas::Resultado::Gerada:
        break;
    case GeradorCarcacas::Resultado::LoteEncerrado:
        ui::messageBox(tr("Atenção! O Lote foi encerrado. Nenhuma carcaça foi gerada."),
                       ui::MessageKind::Warning);
        break;
    case GeradorCarcacas::Resultado::LoteEsgotado:
        // Another station took the heads meanwhile; the lot check tells how many are left.
        m_contexto.verificaLoteEsgotado(lote, quantidade);
        // The focus goes back to the quantity, so a smaller count can be typed and Ok clicked
        // again.
        ui::focusBack(NumEdit3);
        break;
    }
}

} // namespace velko
