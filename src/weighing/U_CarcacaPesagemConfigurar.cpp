/*
 * Edits one import configuration for carcass weighing files: the caller's record, held by
 * reference in m_registro, which carries the file format, the quantity check, the heaviest half,
 * default codes and reclassification rules, and a grid of the file's field layout kept in a cached
 * query of its own. The constructor builds three tabs, and every code field goes into m_codes,
 * which ties its edit, search button, record field, search statement and exit check together. A
 * layout row is checked against the whole layout before it posts and is written at once after
 * posting. A save first writes pending layout rows. It then runs the focused edit's check with
 * m_gravando set and checks the mapping before Grava and close. A close writes pending rows too,
 * and asks whether to drop them when the write fails.
 */
#include "weighing/U_CarcacaPesagemConfigurar.h"

#include "data/U_Datamodule_Library.h"
#include "data/U_RotinasBanco.h"
#include "framework/C_PesquisaGlobal5.h"
#include "platform/db/core/DbError.h"
#include "platform/db/dataset/Connection.h"
#include "platform/db/dataset/Field.h"
#include "platform/db/dataset/Query.h"
#include "platform/db/dataset/UpdateSql.h"
#include "platform/ui/DbCheckBox.h"
#include "platform/ui/DbEdit.h"
#include "platform/ui/DbGrid.h"
#include "platform/ui/DbRadioGroup.h"
#include "platform/ui/DbText.h"
#include "platform/ui/ExceptionGuard.h"
#include "platform/ui/FocusBack.h"
#include "platform/ui/GridBands.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ToolBarStrip.h"
#include "weighing/ConfiguracaoStatements.h"
#include "weighing/PesagemStatements.h"
#include "weighing/import/ImportLayoutCheck.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QScopedValueRollback>
#include <QTabWidget>
#include <QVBoxLayout>

namespace velko {

namespace {

// Column indexes of DBGrid_Campos. The columns vector in buildCampos is filled by these values,
// the bands span ColImportar..ColPosicaoCsv and ColPosicaoInicial..ColPosicaoFinal, and
// AjustaColunasPosicao hides columns by them, so the order here must match all three.
enum CamposColumn { ColImportar, ColCampo, ColPosicaoCsv, ColPosicaoInicial, ColPosicaoFinal };

QLabel* caption(const QString& text, QWidget* parent) {
    return new QLabel(text, parent);
}

// A catalog search of ESPECIE_GADO keyed by ID_ESPECIE_GADO, with the filter clause appended after
// a space, e.g. "WHERE ativo = 1 AND sexo = 'F'" for the female reclassification group.
QString speciesSearch(const QString& filter) {
    return pesagem::pesquisaCatalogo("VELKO_PEC.ESPECIE_GADO", "ID_ESPECIE_GADO") + QLatin1Char(' ') + filter;
}

// An empty field or 0 stands for no code.
bool semCodigo(const db::Variant& value) {
    // Null, blank or numerically zero text means no code. Traced: "  " is empty after trimming, so
    // true; "0" parses as 0, so true; "12" gives false; "A1" does not parse and is not empty, so
    // it counts as a code (false).
    if (value.isNull())
        return true;
    const QString text = value.toString().trimmed();
    bool number = false;
    const double n = text.toDouble(&number);
    return text.isEmpty() || (number && n == 0);
}

} // namespace

// m_registro refers to the caller's query, which must outlive this screen. The new button and its
// menu item are hidden, so the screen only edits the record it is given.
TF_CarcacaPesagemConfigurar::TF_CarcacaPesagemConfigurar(const ContextoPesagem& contexto, db::Query& registro)
    : TF_DetailGrid5(contexto.janela), m_registro(registro) {
    setObjectName(QStringLiteral("F_CarcacaPesagemConfigurar"));
    setWindowTitle(tr("Carcaça Pesagem - Configurar"));
    B_Novo->setVisible(false);
    Novo1->setVisible(false);

    QWidget* area = clientArea();
    auto* layout = new QVBoxLayout(area);
    layout->setContentsMargins(8, 8, 8, 8);

    auto* top = new QHBoxLayout;
    RG_FormatoArquivo = new ui::DbRadioGroup(area);
    RG_FormatoArquivo->setObjectName(QStringLiteral("RG_FormatoArquivo"));
    RG_FormatoArquivo->setTitle(tr("Formato do Arquivo"));
    // Item 0 stores "B" (fixed width) and item 1 stores "C" (CSV); AjustaColunasPosicao relies on
    // these indexes.
    RG_FormatoArquivo->setItems({tr("Campos de Tamanho Fixo"), tr("Campos Separados por Vírgula (CSV)")},
                                {QStringLiteral("B"), QStringLiteral("C")});
    RG_FormatoArquivo->setColumns(2);
    RG_FormatoArquivo->setField(&registro, QStringLiteral("FORMATO_ARQUIVO"));
    // With postOnChange the record's FORMATO_ARQUIVO follows the choice at once; the layout checks
    // in Q_ImportacaoCarcacaCamposBeforePost and problemaMapeamento read that field.
    RG_FormatoArquivo->postOnChange = true;
    RG_FormatoArquivo->OnClick = [this](QObject*) { AjustaColunasPosicao(); };
    top->addWidget(RG_FormatoArquivo, 1);
    CB_ValidarQuantidade = new ui::DbCheckBox(tr("Validar Quantidade Importada x Recebida"), area);
    CB_ValidarQuantidade->setObjectName(QStringLiteral("CB_ValidarQuantidade"));
    CB_ValidarQuantidade->setField(&registro, QStringLiteral("VALIDAR_QUANTIDADE_CABECAS"));
    top->addWidget(CB_ValidarQuantidade);
    // The heaviest half a weighing file may carry; empty keeps the module's 600 kg.
    Label_PesoMaximoBanda = new QLabel(tr("Peso Máximo por Banda (kg)"), area);
    Label_PesoMaximoBanda->setObjectName(QStringLiteral("Label_PesoMaximoBanda"));
    top->addWidget(Label_PesoMaximoBanda);
    ED_PesoMaximoBanda = new ui::DbEdit(area);
    ED_PesoMaximoBanda->setObjectName(QStringLiteral("ED_PesoMaximoBanda"));
    ED_PesoMaximoBanda->setField(&registro, QStringLiteral("PESO_MAXIMO_BANDA"));
    // Wide enough for a weight like "00000,00" plus 12 pixels of frame.
    ED_PesoMaximoBanda->setMaximumWidth(
        ED_PesoMaximoBanda->fontMetrics().horizontalAdvance(QStringLiteral("00000,00")) + 12);
    Label_PesoMaximoBanda->setBuddy(ED_PesoMaximoBanda);
    top->addWidget(ED_PesoMaximoBanda);
    layout->addLayout(top);

    PageControl1 = new QTabWidget(area);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    TS_ValoresPadrao = new QWidget;
    TS_ValoresPadrao->setObjectName(QStringLiteral("TS_ValoresPadrao"));
    TS_Campos = new QWidget;
    TS_Campos->setObjectName(QStringLiteral("TS_Campos"));
    TS_Reclassificacao = new QWidget;
    TS_Reclassificacao->setObjectName(QStringLiteral("TS_Reclassificacao"));
    PageControl1->addTab(TS_ValoresPadrao, tr("Valores Padrão"));
    PageControl1->addTab(TS_Campos, tr("Campos"));
    PageControl1->addTab(TS_Reclassificacao, tr("Reclassificação"));
    layout->addWidget(PageControl1, 1);

    buildDefaults(TS_ValoresPadrao);
    buildCampos(TS_Campos);
    buildReclassificacao(TS_Reclassificacao);

    // Runs after all three tabs are built, because the build functions fill m_codes. Each CodeEdit
    // is captured by value, so the handlers do not depend on the vector's storage. The exit check
    // is called through its pointer-to-member, and F3 is routed to editKeyDown.
    for (const CodeEdit& code : m_codes) {
        connect(code.button, &QAbstractButton::clicked, this,
                ui::guarded(this, [this, code]() { pesquisa(code); }));
        auto exit = code.exit;
        code.edit->OnExit = [this, exit](QObject* s) { (this->*exit)(s); };
        code.edit->OnKeyDown = [this](QObject* s, int& key, Qt::KeyboardModifiers) { editKeyDown(s, key); };
    }
    FirstTabField = RG_FormatoArquivo;
    // Room for the whole reclassification sentence and the two species groups.
    const QSize hint = layout->sizeHint();
    // At least 760 by 500 pixels; otherwise the layout's hint plus 16 in width and 80 in height.
    // For example, a hint of 800x450 gives 816x530, and a hint of 700x400 gives 760x500.
    setFixedSize(std::max(760, hint.width() + 16), std::max(500, hint.height() + 80));
}

db::Query& TF_CarcacaPesagemConfigurar::registro() const {
    return m_registro;
}

// Writes a field of the configuration record, first putting it into edit when it is browsing. A
// record already in insert or edit is written directly. The exit checks and searches use this for
// their descriptions and ids.
void TF_CarcacaPesagemConfigurar::escreve(const QString& field, const db::Variant& value) {
    db::Query& r = registro();
    if (r.state() == db::DatasetState::Browse)
        r.edit();
    r.fieldByName(field).setValue(value);
}

// ---------------------------------------------------------------- layout

void TF_CarcacaPesagemConfigurar::criaCodigo(QWidget* parent, const char* name, const char* field,
                                             const char* description, std::function<QString()> sql,
                                             void (TF_CarcacaPesagemConfigurar::*exit)(QObject*),
                                             ui::DbEdit*& edit, ui::ToolButton*& button, ui::DbText*& text) {
    // Builds one code field: an edit bound to `field`, ten digits wide, named "ED_"+name; an icon
    // search button "SB_"+name; and a bold navy DbText "DT_"+name bound to `description`. It then
    // registers them, with the search statement and exit check, in m_codes for the constructor's
    // wiring.
    db::Query* registro = &m_registro;
    edit = new ui::DbEdit(parent);
    edit->setObjectName(QStringLiteral("ED_") + QLatin1String(name));
    edit->setField(registro, QLatin1String(field));
    edit->setMaximumWidth(edit->fontMetrics().horizontalAdvance(QStringLiteral("0000000000")) + 12);
    button = new ui::ToolButton(parent);
    button->setObjectName(QStringLiteral("SB_") + QLatin1String(name));
    button->setAutoRaise(true);
    button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    button->setIcon(ui::standardGlyph(QStyle::SP_FileDialogContentsView));
    button->setFixedSize(24, 22);
    // The button never takes focus, so Tab moves from edit to edit; it is reached by mouse or by
    // F3 in its edit.
    button->setFocusPolicy(Qt::NoFocus);
    text = new ui::DbText(parent);
    text->setObjectName(QStringLiteral("DT_") + QLatin1String(name));
    text->setField(registro, QLatin1String(description));
    QFont f = text->font();
    f.setBold(true);
    text->setFont(f);
    QPalette p = text->palette();
    p.setColor(QPalette::WindowText, QColor(0, 0, 128));
    text->setPalette(p);
    m_codes.push_back({edit, button, QLatin1String(field), std::move(sql), exit});
}

void TF_CarcacaPesagemConfigurar::buildDefaults(QWidget* tab) {
    auto* grid = new QGridLayout(tab);
    grid->setHorizontalSpacing(6);
    int row = 0;
    QWidget* previous = nullptr;
    // Adds one grid row (caption, edit, button, description) and chains the tab order from the
    // previous row's edit to this one.
    auto line = [&](const QString& label, const char* name, const char* field, const char* description,
                    std::function<QString()> sql, void (TF_CarcacaPesagemConfigurar::*exit)(QObject*),
                    ui::DbEdit*& edit, ui::ToolButton*& button, ui::DbText*& text) {
        criaCodigo(tab, name, field, description, std::move(sql), exit, edit, button, text);
        grid->addWidget(caption(label, tab), row, 0);
        grid->addWidget(edit, row, 1);
        grid->addWidget(button, row, 2);
        grid->addWidget(text, row, 3);
        if (previous)
            setTabOrder(previous, edit);
        previous = edit;
        ++row;
    };
    using C = TF_CarcacaPesagemConfigurar;
    // The default gender search lists only active species.
    line(
        tr("Gênero"), "Especie", "ID_ESPECIE_PADRAO", "DESCRICAO_ESPECIE",
        [] { return speciesSearch(QStringLiteral("WHERE ativo = 1")); }, &C::ED_EspecieExit, ED_Especie,
        SB_Especie, DT_Especie);
    line(
        tr("Destino"), "Destino", "ID_TIPIFICACAO_GADO_PADRAO", "DESCRICAO_DESTINO",
        [] { return pesagem::pesquisaCatalogo("VELKO_PEC.TIPIFICACAO_GADO", "ID_TIPIFICACAO_GADO"); },
        &C::ED_DestinoExit, ED_Destino, SB_Destino, DT_Destino);
    line(
        tr("Tipificação"), "Tipificacao", "ID_TIPIFICACAO_CARCACA_PADRAO", "DESCRICAO_TIPIFICACAO",
        [] { return pesagem::pesquisaCatalogo("VELKO_PEC.TIPIFICACAO_CARCACA", "ID_TIPIFICACAO_CARCACA"); },
        &C::ED_TipificacaoExit, ED_Tipificacao, SB_Tipificacao, DT_Tipificacao);
    line(
        tr("Qualidade"), "Qualidade", "ID_QUALIDADE_PADRAO", "DESCRICAO_QUALIDADE",
        [] { return pesagem::pesquisaCatalogo("VELKO_PEC.QUALIDADE_CARCACA", "ID_QUALIDADE_CARCACA"); },
        &C::ED_QualidadeExit, ED_Qualidade, SB_Qualidade, DT_Qualidade);
    line(
        tr("Idade"), "Idade", "CODIGO_IDADE", "DESCRICAO_IDADE",
        [] { return pesagem::pesquisaCatalogo("VELKO_PEC.IDADE", "CODIGO_IDADE"); }, &C::ED_IdadeExit,
        ED_Idade, SB_Idade, DT_Idade);
    // Captures this because the address list depends on the record's CODIGO_EMPRESA when the
    // search is opened, not when the screen is built.
    line(
        tr("Endereço"), "Endereco", "ID_ENDERECO_PADRAO", "DESCRICAO_ENDERECO",
        [this] { return SqlEnderecoPadrao(); }, &C::ED_EnderecoExit, ED_Endereco, SB_Endereco, DT_Endereco);
    line(
        tr("Fornecedor"), "Fornecedor", "CODIGO_FORNECEDOR", "RAZAO_SOCIAL_FORNECEDOR",
        [] { return configuracao::pesquisaFornecedor(); }, &C::ED_FornecedorExit, ED_Fornecedor,
        SB_Fornecedor, DT_Fornecedor);
    // The description column takes the spare width, and the stretch on the row past the last one
    // keeps the rows at the top.
    grid->setColumnStretch(3, 1);
    grid->setRowStretch(row, 1);
}

void TF_CarcacaPesagemConfigurar::buildCampos(QWidget* tab) {
    // The layout rows of the record, on the shared connection. With cached updates and only a
    // modify statement, the screen can change rows but not store new or deleted ones; beforeInsert
    // and beforeDelete below refuse both by throwing db::Abort.
    Q_ImportacaoCarcacaCampos = new db::Query(&sharedConnection(), this);
    Q_ImportacaoCarcacaCampos->setObjectName(QStringLiteral("Q_ImportacaoCarcacaCampos"));
    Q_ImportacaoCarcacaCampos->setSql(configuracao::importacaoCarcacaCampos());
    UPD_ImportacaoCarcacaCampos = new db::UpdateSql(this);
    UPD_ImportacaoCarcacaCampos->setObjectName(QStringLiteral("UPD_ImportacaoCarcacaCampos"));
    UPD_ImportacaoCarcacaCampos->modifySql = configuracao::modificaImportacaoCarcacaCampos();
    Q_ImportacaoCarcacaCampos->setCachedUpdates(true);
    Q_ImportacaoCarcacaCampos->setUpdateObject(UPD_ImportacaoCarcacaCampos);
    // The rows exist before the screen; it neither adds nor removes any.
    Q_ImportacaoCarcacaCampos->beforeInsert = [](db::Query&) { throw db::Abort(); };
    Q_ImportacaoCarcacaCampos->beforeDelete = [](db::Query&) { throw db::Abort(); };
    // Posting a row checks it against the whole layout first (BeforePost), then writes it at once
    // (AfterPost).
    Q_ImportacaoCarcacaCampos->beforePost = [this](db::Query& q) { Q_ImportacaoCarcacaCamposBeforePost(q); };
    Q_ImportacaoCarcacaCampos->afterPost = [this](db::Query& q) { Q_ImportacaoCarcacaCamposAfterPost(q); };

    auto* layout = new QVBoxLayout(tab);
    layout->setSpacing(0);
    DBGrid_Campos = new ui::DbGrid(tab);
    DBGrid_Campos->setObjectName(QStringLiteral("DBGrid_Campos"));
    DBGrid_Campos->setQuery(Q_ImportacaoCarcacaCampos);
    const QFontMetrics m = DBGrid_Campos->fontMetrics();
    // The three position columns share one width: the caption "Posição" plus 24 pixels.
    const int number = m.horizontalAdvance(tr("Posição")) + 24;
    std::vector<ui::GridColumn> columns(5);
    columns[ColImportar].fieldName = QStringLiteral("IMPORTAR");
    columns[ColImportar].title = tr("Importar");
    columns[ColImportar].checkBox = true;
    columns[ColImportar].width = m.horizontalAdvance(tr("Importar")) + 24;
    columns[ColCampo].fieldName = QStringLiteral("NOME_CAMPO");
    columns[ColCampo].title = tr("Campo");
    columns[ColCampo].readOnly = true;
    columns[ColCampo].width = m.horizontalAdvance(tr("Animal Selecionado")) + 40;
    columns[ColPosicaoCsv].fieldName = QStringLiteral("POSICAO_CSV");
    columns[ColPosicaoCsv].title = tr("Posição");
    columns[ColPosicaoInicial].fieldName = QStringLiteral("POSICAO_INICIAL");
    columns[ColPosicaoInicial].title = tr("Inicial");
    columns[ColPosicaoFinal].fieldName = QStringLiteral("POSICAO_FINAL");
    columns[ColPosicaoFinal].title = tr("Final");
    for (int c : {ColPosicaoCsv, ColPosicaoInicial, ColPosicaoFinal})
        columns[static_cast<size_t>(c)].width = number;
    DBGrid_Campos->setColumns(columns);
    // One unlabeled band over Importar, Campo and the CSV position, and a "Posição" band over
    // Inicial and Final; the ranges are CamposColumn values.
    GB_Campos = new ui::GridBands(DBGrid_Campos, tab);
    GB_Campos->setObjectName(QStringLiteral("GB_Campos"));
    GB_Campos->setBands(
        {{QString(), ColImportar, ColPosicaoCsv}, {tr("Posição"), ColPosicaoInicial, ColPosicaoFinal}});
    layout->addWidget(GB_Campos);
    layout->addWidget(DBGrid_Campos, 1);
}

void TF_CarcacaPesagemConfigurar::buildReclassificacao(QWidget* tab) {
    db::Query* registro = &m_registro;
    auto* layout = new QVBoxLayout(tab);
    // A five-digit edit bound to a field of the record, used for the month thresholds.
    auto numero = [registro](QWidget* parent, const char* name, const char* field) {
        auto* e = new ui::DbEdit(parent);
        e->setObjectName(QLatin1String(name));
        e->setField(registro, QLatin1String(field));
        e->setMaximumWidth(e->fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 12);
        return e;
    };
    // A generic lambda forwarding to criaCodigo, so that the especie lambda below can call it with
    // its reference parameters.
    const auto code = [this](auto&&... args) { criaCodigo(std::forward<decltype(args)>(args)...); };
    using C = TF_CarcacaPesagemConfigurar;

    auto* idade = new QHBoxLayout;
    idade->addWidget(
        caption(tr("Reclassificar Idade dos animais selecionados com cronologia abaixo de "), tab));
    ED_IdadeMesesAbaixo = numero(tab, "ED_IdadeMesesAbaixo", "IDADE_MESES_ABAIXO");
    idade->addWidget(ED_IdadeMesesAbaixo);
    idade->addWidget(caption(tr("meses para:"), tab));
    code(
        tab, "IdadeRebaixa", "CODIGO_IDADE_REBAIXA", "DESCRICAO_IDADE_REBAIXA",
        [] { return pesagem::pesquisaCatalogo("VELKO_PEC.IDADE", "CODIGO_IDADE"); }, &C::ED_IdadeRebaixaExit,
        ED_IdadeRebaixa, SB_IdadeRebaixa, DT_IdadeRebaixa);
    idade->addWidget(ED_IdadeRebaixa);
    idade->addWidget(SB_IdadeRebaixa);
    idade->addWidget(DT_IdadeRebaixa, 1);
    layout->addLayout(idade);

    // Builds one gender's group: the month threshold above which animals are reclassified, then
    // the origin and destination species. Both species use the same filtered search, and the group
    // is added to the tab and returned.
    auto especie = [&](const QString& title, const char* box, const char* meses, const char* mesesField,
                       const char* origem, const char* origemField, const char* origemDescricao,
                       const char* destino, const char* destinoField, const char* destinoDescricao,
                       const QString& filter, void (C::*origemExit)(QObject*),
                       void (C::*destinoExit)(QObject*), ui::DbEdit*& mesesEdit, ui::DbEdit*& origemEdit,
                       ui::ToolButton*& origemButton, ui::DbText*& origemText, ui::DbEdit*& destinoEdit,
                       ui::ToolButton*& destinoButton, ui::DbText*& destinoText) {
        auto* group = new QGroupBox(title, tab);
        group->setObjectName(QLatin1String(box));
        auto* g = new QGridLayout(group);
        auto* acima = new QHBoxLayout;
        acima->addWidget(caption(tr("Animais com cronologia acima de "), group));
        mesesEdit = numero(group, meses, mesesField);
        acima->addWidget(mesesEdit);
        acima->addWidget(caption(tr("meses"), group));
        acima->addStretch(1);
        g->addLayout(acima, 0, 0, 1, 4);
        // `filter` is copied into the search, because the search runs when its button is pressed,
        // long after this lambda's parameters are gone.
        const auto search = [filter] { return speciesSearch(filter); };
        code(group, origem, origemField, origemDescricao, search, origemExit, origemEdit, origemButton,
             origemText);
        code(group, destino, destinoField, destinoDescricao, search, destinoExit, destinoEdit, destinoButton,
             destinoText);
        g->addWidget(caption(tr("Espécie Origem"), group), 1, 0);
        g->addWidget(origemEdit, 1, 1);
        g->addWidget(origemButton, 1, 2);
        g->addWidget(origemText, 1, 3);
        g->addWidget(caption(tr("Espécie Destino"), group), 2, 0);
        g->addWidget(destinoEdit, 2, 1);
        g->addWidget(destinoButton, 2, 2);
        g->addWidget(destinoText, 2, 3);
        g->setColumnStretch(3, 1);
        layout->addWidget(group);
        return group;
    };
    // The female group's searches list only active species with sexo 'F'; the male group's list
    // only those with 'M'.
    GB_Femea = especie(tr("Reclassificar Espécie Fêmea"), "GB_Femea", "ED_FemeaMesesAcima",
                       "FEMEA_MESES_ACIMA", "FemeaOrigem", "ID_ESPECIE_FEMEA_REC_IDADE",
                       "DESCRICAO_FEMEA_ORIGEM", "FemeaDestino", "ID_ESPECIE_FEMEA",
                       "DESCRICAO_ESPECIE_FEMEA", QStringLiteral("WHERE ativo = 1 AND sexo = 'F'"),
                       &C::ED_FemeaOrigemExit, &C::ED_FemeaDestinoExit, ED_FemeaMesesAcima, ED_FemeaOrigem,
                       SB_FemeaOrigem, DT_FemeaOrigem, ED_FemeaDestino, SB_FemeaDestino, DT_FemeaDestino);
    GB_Macho = especie(tr("Reclassificar Espécie Macho"), "GB_Macho", "ED_MachoMesesAcima",
                       "MACHO_MESES_ACIMA", "MachoOrigem", "ID_ESPECIE_MACHO_REC_IDADE",
                       "DESCRICAO_MACHO_ORIGEM", "MachoDestino", "ID_ESPECIE_MACHO",
                       "DESCRICAO_ESPECIE_MACHO", QStringLiteral("WHERE ativo = 1 and sexo = 'M'"),
                       &C::ED_MachoOrigemExit, &C::ED_MachoDestinoExit, ED_MachoMesesAcima, ED_MachoOrigem,
                       SB_MachoOrigem, DT_MachoOrigem, ED_MachoDestino, SB_MachoDestino, DT_MachoDestino);
    layout->addStretch(1);
    // The edits sit in separate layouts and group boxes, so the tab order through the
    // reclassification tab is set explicitly, month field before species in each group.
    setTabOrder(ED_IdadeMesesAbaixo, ED_IdadeRebaixa);
    setTabOrder(ED_IdadeRebaixa, ED_FemeaMesesAcima);
    setTabOrder(ED_FemeaMesesAcima, ED_FemeaOrigem);
    setTabOrder(ED_FemeaOrigem, ED_FemeaDestino);
    setTabOrder(ED_FemeaDestino, ED_MachoMesesAcima);
    setTabOrder(ED_MachoMesesAcima, ED_MachoOrigem);
    setTabOrder(ED_MachoOrigem, ED_MachoDestino);
}

// ---------------------------------------------------------------- show, close, save

void TF_CarcacaPesagemConfigurar::FormShow(QObject* sender) {
    // The base show runs first. The layout query is then reopened with this record's
    // ID_IMPORTACAO_CARCACA, so each showing lists the layout of the record given, and the
    // position columns follow the record's format. The defaults tab is always the one shown first.
    TF_DetailGrid5::FormShow(sender);
    Q_ImportacaoCarcacaCampos->close();
    Q_ImportacaoCarcacaCampos->paramByName(QStringLiteral("id_importacao_carcaca"))
        .setValue(registro().fieldByName(QStringLiteral("ID_IMPORTACAO_CARCACA")).value());
    Q_ImportacaoCarcacaCampos->open();
    AjustaColunasPosicao();
    PageControl1->setCurrentWidget(TS_ValoresPadrao);
}

void TF_CarcacaPesagemConfigurar::AjustaColunasPosicao() {
    // Index 0 (fixed width) shows Inicial and Final; index 1 (CSV) shows Posição; any other index,
    // such as -1 with no choice, hides all three.
    const int formato = RG_FormatoArquivo->itemIndex();
    DBGrid_Campos->column(ColPosicaoCsv).visible = formato == 1;
    DBGrid_Campos->column(ColPosicaoInicial).visible = formato == 0;
    DBGrid_Campos->column(ColPosicaoFinal).visible = formato == 0;
    DBGrid_Campos->applyColumns();
    GB_Campos->update();
}

void TF_CarcacaPesagemConfigurar::Q_ImportacaoCarcacaCamposBeforePost(db::Query& dataSet) {
    // Nothing changed, or no current row: there is nothing to check.
    if (!dataSet.modified() || dataSet.recNo() < 0)
        return;
    // Checked among the rows as they stand, as the import would read them: stored, this row would
    // be used by every import until someone saw it.
    const QString problema =
        importlayout::problemaDoCampo(registro().fieldByName(QStringLiteral("FORMATO_ARQUIVO")).asString(),
                                      campos(), static_cast<std::size_t>(dataSet.recNo()));
    // problemaDoCampo gets the format, every row and this row's index; a non-empty answer is
    // raised as an AppError with that message, which refuses the post.
    if (!problema.isEmpty())
        throw db::AppError(problema);
}

void TF_CarcacaPesagemConfigurar::Q_ImportacaoCarcacaCamposAfterPost(db::Query& dataSet) {
    // Stored on its own, whatever becomes of the record's save. A row that cannot be stored stays
    // pending and back in edit, so that what the grid shows is what is still to be written.
    try {
        // Each posted row is written now, so it is stored even if the record's own save is later
        // refused or dropped. On failure the row goes back to edit and the error is passed on.
        dataSet.applyUpdates();
    } catch (...) {
        dataSet.edit();
        throw;
    }
}

void TF_CarcacaPesagemConfigurar::gravaCampoPendente() {
    // A row still in edit is posted here, which runs the checks and the write above; a row left
    // pending by an earlier failure is then written as well.
    Q_ImportacaoCarcacaCampos->checkBrowseMode();
    // A row whose storing failed and whose edit was then left with Esc is still pending.
    if (Q_ImportacaoCarcacaCampos->updatesPending())
        Q_ImportacaoCarcacaCampos->applyUpdates();
}

// Only when the layout query is open. A db::Abort from writing keeps the screen open as it is. Any
// other failure asks the operator: No keeps the screen open; Yes cancels the row's edit and drops
// the cached changes, then the close goes on.
void TF_CarcacaPesagemConfigurar::FormClose(QObject* sender, bool& canClose) {
    if (Q_ImportacaoCarcacaCampos->active()) {
        std::exception_ptr failure;
        try {
            gravaCampoPendente();
        } catch (const db::Abort&) {
            canClose = false;
            return;
        } catch (...) {
            failure = std::current_exception();
        }
        if (failure) {
            const QString question = tr("As alterações dos campos não puderam ser gravadas:\n%1\n\n"
                                        "Deseja descartá-las e sair?")
                                         .arg(ui::exceptionMessage(failure));
            if (ui::messageBox(question, ui::MessageKind::Confirmation, ui::MessageButtons::YesNo) !=
                QMessageBox::Yes) {
                canClose = false;
                return;
            }
            Q_ImportacaoCarcacaCampos->cancel();
            Q_ImportacaoCarcacaCampos->cancelUpdates();
        }
    }
    // During the base close, m_fechando is true and m_ditoAoFechar starts from its current value;
    // both return to their previous values afterwards. ED_TipificacaoExit records its edit there,
    // and recusaPadrao then stays silent for that edit, so the invalid typification is reported
    // only once.
    const QScopedValueRollback<bool> fechando(m_fechando, true);
    const QScopedValueRollback<ui::DbEdit*> dito(m_ditoAoFechar);
    TF_DetailGrid5::FormClose(sender, canClose);
}

void TF_CarcacaPesagemConfigurar::confereMapeamento() {
    // An empty answer means the layout is acceptable for the chosen format.
    const QString problema = problemaMapeamento();
    if (problema.isEmpty())
        return;
    // Back to editing what was typed, as a refused save leaves it.
    if (registro().state() == db::DatasetState::Browse)
        registro().edit();
    ui::messageBox(problema, ui::MessageKind::Warning);
    // The Campos tab is brought forward so the operator sees the rows the warning is about; the
    // Abort then stops the save.
    PageControl1->setCurrentWidget(TS_Campos);
    throw db::Abort();
}

void TF_CarcacaPesagemConfigurar::B_GravaClick(QObject*) {
    // Order matters. Pending layout rows are written first, so the mapping check reads stored
    // values. m_gravando makes ED_TipificacaoExit and ED_EnderecoExit throw on an invalid code,
    // where they otherwise only report it. Any throw skips Grava and close, and the screen stays
    // open.
    gravaCampoPendente();
    // The focused edit's check runs once; a bad default it reports stops the save there.
    const QScopedValueRollback<bool> gravando(m_gravando, true);
    ExecutaOnExit();
    confereMapeamento();
    Grava();
    close();
}

void TF_CarcacaPesagemConfigurar::mostraAba(QWidget* widget) {
    // Selects the tab that contains the widget; a widget outside the tabs, such as the top row,
    // leaves the current tab as it is.
    for (int i = 0; i < PageControl1->count(); ++i)
        if (PageControl1->widget(i)->isAncestorOf(widget))
            PageControl1->setCurrentIndex(i);
}

void TF_CarcacaPesagemConfigurar::recusaPadrao(ui::DbEdit* edit, const QString& mensagem) {
    // Tells the operator why the default is refused, unless this edit already said so during a
    // close. Then it shows the edit's tab, puts focus back on the edit and stops with db::Abort;
    // it never returns.
    if (!(m_fechando && m_ditoAoFechar == edit))
        ui::messageBox(mensagem, ui::MessageKind::Information);
    mostraAba(edit);
    ui::focusBack(edit);
    throw db::Abort();
}

void TF_CarcacaPesagemConfigurar::ConfereRegistro() {
    // Species and ages go through the same checks as leaving their edits, which report and abort
    // themselves. checa only adds showing the edit's tab and focusing it before passing the Abort
    // on. The first failing check stops the rest, in the order written.
    const auto checa = [this](ui::DbEdit* edit, const std::function<void()>& check) {
        try {
            check();
        } catch (const db::Abort&) {
            mostraAba(edit);
            ui::focusBack(edit);
            throw;
        }
    };
    checa(ED_Especie, [this] { checaEspecie(ED_Especie, "ID_ESPECIE_PADRAO", "DESCRICAO_ESPECIE"); });
    checa(ED_FemeaOrigem,
          [this] { checaEspecie(ED_FemeaOrigem, "ID_ESPECIE_FEMEA_REC_IDADE", "DESCRICAO_FEMEA_ORIGEM"); });
    checa(ED_FemeaDestino,
          [this] { checaEspecie(ED_FemeaDestino, "ID_ESPECIE_FEMEA", "DESCRICAO_ESPECIE_FEMEA"); });
    checa(ED_MachoOrigem,
          [this] { checaEspecie(ED_MachoOrigem, "ID_ESPECIE_MACHO_REC_IDADE", "DESCRICAO_MACHO_ORIGEM"); });
    checa(ED_MachoDestino,
          [this] { checaEspecie(ED_MachoDestino, "ID_ESPECIE_MACHO", "DESCRICAO_ESPECIE_MACHO"); });
    // checaIdade also copies the age's ID_IDADE into ID_IDADE_PADRAO (or ID_IDADE for the
    // downgrade), so the ids stored match the codes typed.
    checa(ED_Idade, [this] { checaIdade(ED_Idade, "CODIGO_IDADE", "ID_IDADE_PADRAO", "DESCRICAO_IDADE"); });
    checa(ED_IdadeRebaixa, [this] {
        checaIdade(ED_IdadeRebaixa, "CODIGO_IDADE_REBAIXA", "ID_IDADE", "DESCRICAO_IDADE_REBAIXA");
    });

    // The codes every carcass without one in the file is stored with: one that does not exist would
    // drop the carcass out of the lot's list.
    const auto existe = [this](const char* table, const char* key, const char* id) {
        // No default given is accepted. Otherwise the code must have a non-empty Descricao in its
        // table: a Null or blank description counts as a code that does not exist.
        const db::Variant value = registro().fieldByName(QLatin1String(id)).value();
        if (semCodigo(value))
            return true;
        const db::Variant found = BuscaCampo(QLatin1String(table), QStringLiteral("Descricao"),
                                             QLatin1String(key), QString(), value);
        return !found.isNull() && !found.toString().isEmpty();
    };
    if (!existe("VELKO_PEC.TIPIFICACAO_GADO", "ID_TIPIFICACAO_GADO", "ID_TIPIFICACAO_GADO_PADRAO"))
        recusaPadrao(ED_Destino, tr("Destino Inválido!"));
    if (!existe("VELKO_PEC.TIPIFICACAO_CARCACA", "ID_TIPIFICACAO_CARCACA", "ID_TIPIFICACAO_CARCACA_PADRAO"))
        recusaPadrao(ED_Tipificacao, tr("Tipificação Inválida!"));
    if (!existe("VELKO_PEC.QUALIDADE_CARCACA", "ID_QUALIDADE_CARCACA", "ID_QUALIDADE_PADRAO"))
        recusaPadrao(ED_Qualidade, tr("Qualidade Inválida!"));
    const db::Variant endereco = registro().fieldByName(QStringLiteral("ID_ENDERECO_PADRAO")).value();
    // The default address must be one of the configuration company's addresses, as the search
    // would list them.
    if (!semCodigo(endereco) && SqlEnderecoPadrao(endereco).isEmpty())
        recusaPadrao(ED_Endereco, tr("Endereço Inválido!"));
}

// The menu's save takes the same path as the button.
void TF_CarcacaPesagemConfigurar::Grava1Click(QObject* sender) {
    B_GravaClick(sender);
}

// Builds one Campo per row, in the query's row order, reading values by row index. IMPORTAR counts
// as on only when it equals 1 (1 gives true, 0 gives false).
std::vector<importlayout::Campo> TF_CarcacaPesagemConfigurar::campos() const {
    std::vector<importlayout::Campo> campos;
    db::Query& q = *Q_ImportacaoCarcacaCampos;
    for (int row = 0; row < q.recordCount(); ++row) {
        auto value = [&q, row](const char* field) {
            return q.valueAt(row, q.fieldByName(QLatin1String(field)).index());
        };
        campos.push_back({value("NOME_CAMPO").toString(), value("IMPORTAR").toDouble() == 1,
                          value("POSICAO_CSV"), value("POSICAO_INICIAL"), value("POSICAO_FINAL")});
    }
    return campos;
}

QString TF_CarcacaPesagemConfigurar::problemaMapeamento() const {
    // The whole layout checked for the record's format; empty when it can be used.
    return importlayout::problema(registro().fieldByName(QStringLiteral("FORMATO_ARQUIVO")).asString(),
                                  campos());
}

// ---------------------------------------------------------------- searches

void TF_CarcacaPesagemConfigurar::pesquisa(const CodeEdit& code) {
    // The edit is focused first, so that the exit check run below, and any focusBack in it, work
    // on this edit. code.sql() is built now, so the address search uses the record's company as it
    // stands. A Null answer (nothing chosen) changes nothing.
    code.edit->setFocus();
    const db::Variant chosen = F_PesquisaGlobal5->Open(code.sql(), 1, 2, 1, pgWordSearch);
    if (chosen.isNull())
        return;
    // The chosen key is written to the code field, then the field's exit check runs to fill its
    // description or refuse it.
    escreve(code.field, chosen);
    (this->*code.exit)(code.edit);
}

// F3 in any registered code edit acts as a click on its search button; the key is zeroed so that
// nothing else handles it. Other keys and edits pass through unchanged.
void TF_CarcacaPesagemConfigurar::editKeyDown(QObject* sender, int& key) {
    if (key != Qt::Key_F3)
        return;
    for (const CodeEdit& code : m_codes)
        if (code.edit == sender) {
            key = 0;
            ui::click(code.button);
            return;
        }
}

QString TF_CarcacaPesagemConfigurar::SqlEnderecoPadrao() const {
    // The addresses of the company whose configuration this is, which need not be the company
    // the user is working in.
    const qint64 empresa = qRound64(registro().fieldByName(QStringLiteral("CODIGO_EMPRESA")).asFloat());
    // CODIGO_EMPRESA is read as a float and rounded, e.g. 3.0 gives 3.
    return configuracao::pesquisaEnderecoPadrao(empresa);
}

QString TF_CarcacaPesagemConfigurar::SqlEnderecoPadrao(const db::Variant& idEndereco) const {
    // The address search is wrapped by enderecoPadrao and filtered by :codigo. No row gives an
    // empty string; otherwise the second column, the description, is returned. An address missing
    // from the company's list and one with a blank description both come back empty, and both are
    // refused by the callers.
    db::Query q(&sharedConnection());
    q.setSql(configuracao::enderecoPadrao(SqlEnderecoPadrao()));
    q.paramByName(QStringLiteral("codigo")).setAsFloat(idEndereco.toDouble());
    q.open();
    if (q.isEmpty())
        return {};
    return q.field(1).asString();
}

// ---------------------------------------------------------------- exit checks

void TF_CarcacaPesagemConfigurar::checaEspecie(ui::DbEdit* edit, const char* id, const char* description) {
    // No code clears the description and is accepted. A species that is not found or has ATIVO 0
    // is refused: the message is shown, the description cleared and focus returned, and the typed
    // id stays in the field. A valid one copies its DESCRICAO.
    const db::Variant especie = registro().fieldByName(QLatin1String(id)).value();
    if (semCodigo(especie)) {
        escreve(QLatin1String(description), db::Variant::null());
        return;
    }
    db::Query q(&sharedConnection());
    q.setSql(configuracao::especie());
    q.paramByName(QStringLiteral("id_especie_gado")).setValue(especie);
    q.open();
    QString refusal;
    if (q.isEmpty())
        refusal = tr("Atenção! Gênero não Localizado!");
    else if (q.fieldByName(QStringLiteral("ATIVO")).asFloat() == 0)
        refusal = tr("Atenção! Este gênero ") + q.fieldByName(QStringLiteral("DESCRICAO")).asString() +
                  tr(" está inativado no sistema!");
    if (refusal.isEmpty()) {
        escreve(QLatin1String(description), q.fieldByName(QStringLiteral("DESCRICAO")).value());
        return;
    }
    ui::messageBox(refusal, ui::MessageKind::Information);
    escreve(QLatin1String(description), db::Variant::null());
    ui::focusBack(edit);
    throw db::Abort();
}

void TF_CarcacaPesagemConfigurar::checaIdade(ui::DbEdit* edit, const char* code, const char* id,
                                             const char* description) {
    // The age code is matched as trimmed text, so " 12 " searches "12". A found age fills both its
    // description and its id field; a missing one clears both and aborts, and no code clears both
    // without a message.
    const db::Variant codigo = registro().fieldByName(QLatin1String(code)).value();
    if (semCodigo(codigo)) {
        escreve(QLatin1String(description), db::Variant::null());
        escreve(QLatin1String(id), db::Variant::null());
        return;
    }
    db::Query q(&sharedConnection());
    q.setSql(configuracao::idade());
    q.paramByName(QStringLiteral("codigo_idade")).setValue(db::Variant(codigo.toString().trimmed()));
    q.open();
    if (q.isEmpty()) {
        ui::messageBox(tr("Atenção! Idade não localizada no sistema!"), ui::MessageKind::Information);
        escreve(QLatin1String(description), db::Variant::null());
        escreve(QLatin1String(id), db::Variant::null());
        ui::focusBack(edit);
        throw db::Abort();
    }
    escreve(QLatin1String(description), q.fieldByName(QStringLiteral("DESCRICAO")).value());
    escreve(QLatin1String(id), q.fieldByName(QStringLiteral("ID_IDADE")).value());
}

void TF_CarcacaPesagemConfigurar::descricaoPorCodigo(const char* table, const char* key, const char* result,
                                                     const char* id, const char* description) {
    // Only fills the description: an unknown code gets an empty description with no message and is
    // not refused here. ConfereRegistro refuses destination and quality on save; the supplier is
    // not checked there.
    const db::Variant value = registro().fieldByName(QLatin1String(id)).value();
    if (semCodigo(value)) {
        escreve(QLatin1String(description), db::Variant::null());
        return;
    }
    const db::Variant found =
        BuscaCampo(QLatin1String(table), QLatin1String(result), QLatin1String(key), QString(), value);
    escreve(QLatin1String(description), found.isNull() ? db::Variant(QString()) : found);
}

void TF_CarcacaPesagemConfigurar::ED_EspecieExit(QObject*) {
    checaEspecie(ED_Especie, "ID_ESPECIE_PADRAO", "DESCRICAO_ESPECIE");
}

void TF_CarcacaPesagemConfigurar::ED_DestinoExit(QObject*) {
    descricaoPorCodigo("VELKO_PEC.TIPIFICACAO_GADO", "ID_TIPIFICACAO_GADO", "Descricao",
                       "ID_TIPIFICACAO_GADO_PADRAO", "DESCRICAO_DESTINO");
}

void TF_CarcacaPesagemConfigurar::ED_TipificacaoExit(QObject*) {
    // Unlike destination and quality, an unknown typification is reported when the edit is left,
    // but it aborts only while saving (m_gravando).
    const db::Variant value = registro().fieldByName(QStringLiteral("ID_TIPIFICACAO_CARCACA_PADRAO")).value();
    if (semCodigo(value)) {
        escreve(QStringLiteral("DESCRICAO_TIPIFICACAO"), db::Variant::null());
        return;
    }
    const db::Variant found =
        BuscaCampo(QStringLiteral("VELKO_PEC.TIPIFICACAO_CARCACA"), QStringLiteral("Descricao"),
                   QStringLiteral("ID_TIPIFICACAO_CARCACA"), QString(), value);
    if (!found.isNull() && !found.toString().isEmpty()) {
        escreve(QStringLiteral("DESCRICAO_TIPIFICACAO"), found);
        return;
    }
    // Reported, but the typed id stays and the exit goes on; a save stops here, having said why.
    escreve(QStringLiteral("DESCRICAO_TIPIFICACAO"), db::Variant(QString()));
    ui::messageBox(tr("Tipificação Inválida!"), ui::MessageKind::Information);
    // Recorded during a close so that recusaPadrao does not show the same message a second time
    // for this edit.
    if (m_fechando)
        m_ditoAoFechar = ED_Tipificacao;
    ui::focusBack(ED_Tipificacao);
    if (m_gravando)
        throw db::Abort();
}

void TF_CarcacaPesagemConfigurar::ED_QualidadeExit(QObject*) {
    descricaoPorCodigo("VELKO_PEC.QUALIDADE_CARCACA", "ID_QUALIDADE_CARCACA", "Descricao",
                       "ID_QUALIDADE_PADRAO", "DESCRICAO_QUALIDADE");
}

void TF_CarcacaPesagemConfigurar::ED_IdadeExit(QObject*) {
    checaIdade(ED_Idade, "CODIGO_IDADE", "ID_IDADE_PADRAO", "DESCRICAO_IDADE");
}

void TF_CarcacaPesagemConfigurar::ED_EnderecoExit(QObject*) {
    // No code clears the description. A code that is not one of the company's addresses is
    // reported and the id is cleared, with "-" shown as the description; because the id is gone,
    // ConfereRegistro later finds no code and accepts it. The exit aborts only during a save.
    const db::Variant value = registro().fieldByName(QStringLiteral("ID_ENDERECO_PADRAO")).value();
    if (semCodigo(value)) {
        escreve(QStringLiteral("DESCRICAO_ENDERECO"), db::Variant::null());
        return;
    }
    const QString descricao = SqlEnderecoPadrao(value);
    if (!descricao.isEmpty()) {
        escreve(QStringLiteral("DESCRICAO_ENDERECO"), db::Variant(descricao));
        return;
    }
    ui::messageBox(tr("Endereço Inválido!"), ui::MessageKind::Information);
    escreve(QStringLiteral("ID_ENDERECO_PADRAO"), db::Variant::null());
    escreve(QStringLiteral("DESCRICAO_ENDERECO"), db::Variant(QStringLiteral("-")));
    ui::focusBack(ED_Endereco);
    if (m_gravando)
        throw db::Abort();
}

void TF_CarcacaPesagemConfigurar::ED_FornecedorExit(QObject*) {
    // The supplier's description is its RAZAO_SOCIAL, looked up without a message when the code is
    // unknown.
    descricaoPorCodigo("VELKO_MAT.FORNECEDOR", "CODIGO_FORNECEDOR", "RAZAO_SOCIAL", "CODIGO_FORNECEDOR",
                       "RAZAO_SOCIAL_FORNECEDOR");
}

void TF_CarcacaPesagemConfigurar::ED_IdadeRebaixaExit(QObject*) {
    checaIdade(ED_IdadeRebaixa, "CODIGO_IDADE_REBAIXA", "ID_IDADE", "DESCRICAO_IDADE_REBAIXA");
}

// checaEspecie checks only that the species exists and is active; the sex filter belongs to the
// group's search list.
void TF_CarcacaPesagemConfigurar::ED_FemeaOrigemExit(QObject*) {
    checaEspecie(ED_FemeaOrigem, "ID_ESPECIE_FEMEA_REC_IDADE", "DESCRICAO_FEMEA_ORIGEM");
}

void TF_CarcacaPesagemConfigurar::ED_FemeaDestinoExit(QObject*) {
    checaEspecie(ED_FemeaDestino, "ID_ESPECIE_FEMEA", "DESCRICAO_ESPECIE_FEMEA");
}

void TF_CarcacaPesagemConfigurar::ED_MachoOrigemExit(QObject*) {
    checaEspecie(ED_MachoOrigem, "ID_ESPECIE_MACHO_REC_IDADE", "DESCRICAO_MACHO_ORIGEM");
}

void TF_CarcacaPesagemConfigurar::ED_MachoDestinoExit(QObject*) {
    checaEspecie(ED_MachoDestino, "ID_ESPECIE_MACHO", "DESCRICAO_ESPECIE_MACHO");
}

} // namespace velko
