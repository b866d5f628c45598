/*
 * Edits one carcass row of the weighing screen's list query in place. Every edit and description
 * on the screen is bound to a column of that shared query, so a written value shows in the list at
 * once. A search button or F3 fills a code through the global search and then runs the same exit
 * check as typing. Each exit check writes the matching description column, and the species check
 * can refuse an inactive species and abort. Saving, the new-record action and closing all go
 * through salva, which turns a lot or row changed at another station into either closing the
 * screen or staying on it.
 */
#include "weighing/U_CarcacaPesagemDetalhe.h"

#include "data/U_Datamodule_Library.h"
#include "data/U_RotinasBanco.h"
#include "framework/C_PesquisaGlobal5.h"
#include "platform/db/core/DbError.h"
#include "platform/db/dataset/Connection.h"
#include "platform/db/dataset/Field.h"
#include "platform/db/dataset/Query.h"
#include "platform/db/dataset/RowConflict.h"
#include "platform/ui/DbEdit.h"
#include "platform/ui/DbText.h"
#include "platform/ui/ExceptionGuard.h"
#include "platform/ui/FocusBack.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ToolBarStrip.h"
#include "weighing/CodigosCarcaca.h"
#include "weighing/ConferenciaLote.h"
#include "weighing/ConflitoCarcaca.h"
#include "weighing/DetalheStatements.h"
#include "weighing/PesagemStatements.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>

namespace velko {

namespace {

// Creates a caption parented to the given widget, which owns it and deletes it with the screen.
QLabel* caption(const QString& text, const char* name, QWidget* parent) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(QLatin1String(name));
    return l;
}

} // namespace

// The screen keeps a reference to the list query, not a copy, so the weighing screen's query must
// outlive this screen.
TF_CarcacaPesagemDetalhe::TF_CarcacaPesagemDetalhe(const ContextoPesagem& contexto, db::Query& lista)
    : TF_DetailGrid5(contexto.janela), m_contexto(contexto), m_lista(lista) {
    setObjectName(QStringLiteral("F_CarcacaPesagemDetalhe"));
    setWindowTitle(tr("Detalhes Carcaça Pesagem"));
    db::Query* list = &lista;
    QWidget* area = clientArea();
    auto* grid = new QGridLayout(area);
    grid->setContentsMargins(8, 8, 8, 8);
    grid->setHorizontalSpacing(6);

    // Each edit is bound to a column of the list query by name and sized to about nine digits plus
    // 12 pixels for the frame.
    auto edit = [this, area, list](const char* name, const char* field) {
        auto* e = new ui::DbEdit(area);
        e->setObjectName(QLatin1String(name));
        e->setField(list, QLatin1String(field));
        e->setMaximumWidth(e->fontMetrics().horizontalAdvance(QStringLiteral("000000000")) + 12);
        return e;
    };
    // Icon-only button of fixed size 24 by 22; its click is connected near the end of the
    // constructor.
    auto search = [area](const char* name) {
        auto* b = new ui::ToolButton(area);
        b->setObjectName(QLatin1String(name));
        b->setAutoRaise(true);
        b->setToolButtonStyle(Qt::ToolButtonIconOnly);
        b->setIcon(ui::standardGlyph(QStyle::SP_FileDialogContentsView));
        b->setFixedSize(24, 22);
        return b;
    };
    // A read-only text bound to a description column of the list, drawn bold in dark blue; the
    // exit checks fill it through escreveDescricao.
    auto description = [area, list](const char* name, const char* field) {
        auto* t = new ui::DbText(area);
        t->setObjectName(QLatin1String(name));
        t->setField(list, QLatin1String(field));
        QPalette p = t->palette();
        p.setColor(QPalette::WindowText, QColor(0, 0, 128));
        t->setPalette(p);
        QFont f = t->font();
        f.setBold(true);
        t->setFont(f);
        return t;
    };

    Label1 = caption(tr("Espécie"), "Label1", area);
    DBEdit1 = edit("DBEdit1", "ID_ESPECIE_GADO");
    SpeedButton1 = search("SpeedButton1");
    DBText1 = description("DBText1", "DESCRICAO_ESPECIE");
    Label2 = caption(tr("Tipificação"), "Label2", area);
    DBEdit2 = edit("DBEdit2", "ID_TIPIFICACAO_GADO");
    SpeedButton2 = search("SpeedButton2");
    DBText2 = description("DBText2", "DESCRICAO_TIPIFICACAO");
    Label3 = caption(tr("Qualidade"), "Label3", area);
    DBEdit3 = edit("DBEdit3", "ID_QUALIDADE_CARCACA");
    SpeedButton3 = search("SpeedButton3");
    DBText3 = description("DBText3", "DESCRICAO_QUALIDADE");
    Label4 = caption(tr("Carcaca1"), "Label4", area);
    DBEdit4 = edit("DBEdit4", "CARCACA1");
    // The carcass numbers can be seen but not typed over; the same holds for DBEdit6.
    DBEdit4->setUserReadOnly(true);
    Label5 = caption(tr("Peso1"), "Label5", area);
    DBEdit5 = edit("DBEdit5", "PESO1");
    Label6 = caption(tr("Carcaça2"), "Label6", area);
    DBEdit6 = edit("DBEdit6", "CARCACA2");
    DBEdit6->setUserReadOnly(true);
    Label7 = caption(tr("Peso2"), "Label7", area);
    DBEdit7 = edit("DBEdit7", "PESO2");
    Label8 = caption(tr("Classificação"), "Label8", area);
    DBEdit8 = edit("DBEdit8", "ID_CLASSIFICACAO_PESAGEM");
    SpeedButton4 = search("SpeedButton4");
    DBText4 = description("DBText4", "DESCRICAO_CLASSIFICACAO");

    // A row with a null button and text leaves grid columns 2 and 3 empty; only the four catalogue
    // codes have a search.
    const struct {
        QLabel* label;
        ui::DbEdit* edit;
        ui::ToolButton* button;
        ui::DbText* text;
    } rows[] = {{Label1, DBEdit1, SpeedButton1, DBText1}, {Label2, DBEdit2, SpeedButton2, DBText2},
                {Label3, DBEdit3, SpeedButton3, DBText3}, {Label4, DBEdit4, nullptr, nullptr},
                {Label5, DBEdit5, nullptr, nullptr},      {Label6, DBEdit6, nullptr, nullptr},
                {Label7, DBEdit7, nullptr, nullptr},      {Label8, DBEdit8, SpeedButton4, DBText4}};
    int r = 0;
    QWidget* previous = nullptr;
    // Rows go down in array order, and the tab order follows the same chain of edits, DBEdit1
    // through DBEdit8, skipping the buttons and texts.
    for (const auto& row : rows) {
        grid->addWidget(row.label, r, 0);
        grid->addWidget(row.edit, r, 1);
        if (row.button)
            grid->addWidget(row.button, r, 2);
        if (row.text)
            grid->addWidget(row.text, r, 3);
        if (previous)
            setTabOrder(previous, row.edit);
        previous = row.edit;
        ++r;
    }
    // The description column takes the spare width, and an empty row below the last takes the
    // spare height, so the rows stay packed at the top.
    grid->setColumnStretch(3, 1);
    grid->setRowStretch(r, 1);
    // The screen is at least 525 by 295, and taller if the layout asks for more.
    resize(525, std::max(295, sizeHint().height()));
    // salva moves the focus here after a conflicting change has been reloaded.
    FirstTabField = DBEdit1;
    // As in the list, a carcass weighed by a scale keeps its weights.
    if (m_contexto.pesosImportados()) {
        DBEdit5->setUserReadOnly(true);
        DBEdit7->setUserReadOnly(true);
    }

    Query1 = new db::Query(&sharedConnection(), this);
    Query1->setObjectName(QStringLiteral("Query1"));

    // Each click goes through ui::guarded and passes its own button as sender; the exit check
    // receives that sender in turn.
    connect(SpeedButton1, &QAbstractButton::clicked, this,
            ui::guarded(this, [this]() { SpeedButton1Click(SpeedButton1); }));
    connect(SpeedButton2, &QAbstractButton::clicked, this,
            ui::guarded(this, [this]() { SpeedButton2Click(SpeedButton2); }));
    connect(SpeedButton3, &QAbstractButton::clicked, this,
            ui::guarded(this, [this]() { SpeedButton3Click(SpeedButton3); }));
    connect(SpeedButton4, &QAbstractButton::clicked, this,
            ui::guarded(this, [this]() { SpeedButton4Click(SpeedButton4); }));
    // Only the four coded fields and PESO2 have exit checks; leaving PESO2 derives the weight
    // class again from both weights.
    DBEdit1->OnExit = [this](QObject* s) { DBEdit1Exit(s); };
    DBEdit2->OnExit = [this](QObject* s) { DBEdit2Exit(s); };
    DBEdit3->OnExit = [this](QObject* s) { DBEdit3Exit(s); };
    DBEdit7->OnExit = [this](QObject* s) { DBEdit7Exit(s); };
    DBEdit8->OnExit = [this](QObject* s) { DBEdit8Exit(s); };
    // F3 is caught only on the fields that have a search button.
    for (ui::DbEdit* e : {DBEdit1, DBEdit2, DBEdit3, DBEdit8})
        e->OnKeyDown = [this](QObject* s, int& key, Qt::KeyboardModifiers m) { DBEditKeyDown(s, key, m); };
}

// Every read and write of the carcass goes through this accessor to the shared list query.
db::Query& TF_CarcacaPesagemDetalhe::registro() const {
    return m_lista;
}

// Description columns are marked read-only in the list. The mark is put back both after a good
// write and before the exception is rethrown, so a failed write never leaves the column writable.
void TF_CarcacaPesagemDetalhe::escreveDescricao(const char* field, const db::Variant& value) {
    db::Field& f = registro().fieldByName(QLatin1String(field));
    const bool readOnly = f.readOnly;
    f.readOnly = false;
    try {
        f.setValue(value);
    } catch (...) {
        f.readOnly = readOnly;
        throw;
    }
    f.readOnly = readOnly;
}

void TF_CarcacaPesagemDetalhe::pesquisa(ui::DbEdit* edit, const QString& sql, const char* field,
                                        void (TF_CarcacaPesagemDetalhe::*exit)(QObject*), QObject* sender) {
    edit->setFocus();
    const db::Variant chosen = F_PesquisaGlobal5->Open(sql, 1, 2, 1, pgWordSearch);
    // A closed search (null) changes nothing, not even the record's state.
    if (chosen.isNull())
        return;
    db::Query& r = registro();
    // In Browse no change is pending, so edit() starts one; in Edit or Insert the pending change
    // is kept and the chosen code joins it.
    if (r.state() == db::DatasetState::Browse)
        r.edit();
    r.fieldByName(QLatin1String(field)).setValue(chosen);
    (this->*exit)(sender);
}

void TF_CarcacaPesagemDetalhe::SpeedButton1Click(QObject* sender) {
    // The species search lists only active rows (ativo = 1), the same rule DBEdit1Exit enforces on
    // a typed code.
    pesquisa(DBEdit1,
             pesagem::pesquisaCatalogo("VELKO_PEC.ESPECIE_GADO", "ID_ESPECIE_GADO", "WHERE ativo = 1"),
             "ID_ESPECIE_GADO", &TF_CarcacaPesagemDetalhe::DBEdit1Exit, sender);
}

void TF_CarcacaPesagemDetalhe::SpeedButton2Click(QObject* sender) {
    pesquisa(DBEdit2, pesagem::pesquisaCatalogo("VELKO_PEC.TIPIFICACAO_GADO", "ID_TIPIFICACAO_GADO"),
             "ID_TIPIFICACAO_GADO", &TF_CarcacaPesagemDetalhe::DBEdit2Exit, sender);
}

void TF_CarcacaPesagemDetalhe::SpeedButton3Click(QObject* sender) {
    pesquisa(DBEdit3, pesagem::pesquisaCatalogo("VELKO_PEC.QUALIDADE_CARCACA", "ID_QUALIDADE_CARCACA"),
             "ID_QUALIDADE_CARCACA", &TF_CarcacaPesagemDetalhe::DBEdit3Exit, sender);
}

void TF_CarcacaPesagemDetalhe::SpeedButton4Click(QObject* sender) {
    // The species is a number read from the record, written as a whole number.
    const qint64 especie = qRound64(registro().fieldByName(QStringLiteral("ID_ESPECIE_GADO")).asFloat());
    pesquisa(DBEdit8, detalhe::pesquisaClassificacao(especie), "ID_CLASSIFICACAO_PESAGEM",
             &TF_CarcacaPesagemDetalhe::DBEdit8Exit, sender);
}

void TF_CarcacaPesagemDetalhe::DBEdit1Exit(QObject*) {
    const db::Variant especie = registro().fieldByName(QStringLiteral("ID_ESPECIE_GADO")).value();
    // A species of 0 blanks its description without a lookup and leaves any earlier refusal mark
    // as it is.
    if (especie.toDouble() == 0) {
        escreveDescricao("DESCRICAO_ESPECIE", db::Variant::null());
        return;
    }
    db::Query q(&sharedConnection());
    q.setSql(detalhe::especie());
    q.paramByName(QStringLiteral("id_especie_gado")).setValue(especie);
    q.open();
    const QString descricao = q.fieldByName(QStringLiteral("DESCRICAO")).asString();
    // An inactive species is remembered in m_especieRecusada, so Esc (Sair1Click) drops the whole
    // change. The focus goes back to the species and db::Abort stops whatever ran the check:
    // leaving the field, a search or a save.
    if (q.fieldByName(QStringLiteral("ATIVO")).asFloat() == 0) {
        m_especieRecusada = true;
        ui::messageBox(
            tr("Atenção! Esta espécie ") + descricao + tr(" está inativado no sistema!") +
                tr("\nInforme uma espécie ativa, ou tecle Esc para desfazer a alteração da carcaça."),
            ui::MessageKind::Information);
        escreveDescricao("DESCRICAO_ESPECIE", db::Variant::null());
        ui::focusBack(DBEdit1);
        throw db::Abort();
    }
    // A species that is later accepted clears the mark, so Esc then takes the editor's normal
    // exit.
    m_especieRecusada = false;
    escreveDescricao("DESCRICAO_ESPECIE", db::Variant(descricao));
}

void TF_CarcacaPesagemDetalhe::Sair1Click(QObject* sender) {
    db::Query& carcaca = registro();
    // Applies only while a change is pending. The flag is reset first, cancel drops the edit and
    // cancelUpdates its cached updates, and then the screen closes without going through the base
    // exit.
    if (m_especieRecusada &&
        (carcaca.state() == db::DatasetState::Edit || carcaca.state() == db::DatasetState::Insert)) {
        m_especieRecusada = false;
        carcaca.cancel();
        carcaca.cancelUpdates();
        close();
        return;
    }
    TF_DetailGrid5::Sair1Click(sender);
}

void TF_CarcacaPesagemDetalhe::descricaoPorCodigo(const char* table, const char* key,
                                                  const char* description) {
    const db::Variant id = registro().fieldByName(QLatin1String(key)).value();
    const db::Variant found =
        BuscaCampo(QLatin1String(table), QStringLiteral("Descricao"), QLatin1String(key), QString(), id);
    // A code with no row writes an empty string, not null, into the description column.
    escreveDescricao(description, found.isNull() ? db::Variant(QString()) : found);
}

void TF_CarcacaPesagemDetalhe::DBEdit2Exit(QObject*) {
    descricaoPorCodigo("VELKO_PEC.TIPIFICACAO_GADO", "ID_TIPIFICACAO_GADO", "DESCRICAO_TIPIFICACAO");
}

void TF_CarcacaPesagemDetalhe::DBEdit3Exit(QObject*) {
    descricaoPorCodigo("VELKO_PEC.QUALIDADE_CARCACA", "ID_QUALIDADE_CARCACA", "DESCRICAO_QUALIDADE");
}

void TF_CarcacaPesagemDetalhe::DBEdit8Exit(QObject*) {
    descricaoPorCodigo("VELKO_PEC.CLASSIFICACAO_PESAGEM", "ID_CLASSIFICACAO_PESAGEM",
                       "DESCRICAO_CLASSIFICACAO");
}

void TF_CarcacaPesagemDetalhe::DBEdit7Exit(QObject* sender) {
    db::Query& r = registro();
    // For example, PESO1 110.5 and PESO2 112.0 give 222.5, and the class is looked up for that
    // total and the carcass's species.
    const double peso =
        r.fieldByName(QStringLiteral("PESO1")).asFloat() + r.fieldByName(QStringLiteral("PESO2")).asFloat();
    db::Query q(&sharedConnection());
    q.setSql(detalhe::classificacaoPorPeso());

    q.paramByName(QStringLiteral("ID_ESPECIE_GADO"))
        .setValue(r.fieldByName(QStringLiteral("ID_ESPECIE_GADO")).value());
    q.paramByName(QStringLiteral("PESO")).setAsFloat(peso);
    q.open();
    // When no class covers the weight, 0 is written; DBEdit8Exit then shows the description found
    // for that code.
    r.fieldByName(QStringLiteral("ID_CLASSIFICACAO_PESAGEM"))
        .setValue(q.isEmpty() ? db::Variant(0.0)
                              : q.fieldByName(QStringLiteral("ID_CLASSIFICACAO_PESAGEM")).value());
    DBEdit8Exit(sender);
}

void TF_CarcacaPesagemDetalhe::ConfereRegistro() {
    db::Query& r = registro();
    const auto codigo = [&r](codigos::Catalogo catalogo, const char* field, QLabel* label) {
        // Each code carries its value and its caption text, so a refusal message can name the
        // field.
        return codigos::Codigo{catalogo, r.fieldByName(QLatin1String(field)).asFloat(), label->text()};
    };
    // The order matters: confere reports an index into this list, and campos[indice].second is the
    // edit that gets the focus back. The weight class is not checked here.
    const std::pair<codigos::Codigo, ui::DbEdit*> campos[] = {
        {codigo(codigos::Catalogo::Especie, "ID_ESPECIE_GADO", Label1), DBEdit1},
        {codigo(codigos::Catalogo::Destino, "ID_TIPIFICACAO_GADO", Label2), DBEdit2},
        {codigo(codigos::Catalogo::Qualidade, "ID_QUALIDADE_CARCACA", Label3), DBEdit3},
    };
    std::vector<codigos::Codigo> lista;
    for (const auto& [c, edit] : campos)
        lista.push_back(c);
    // An empty result means all three codes passed and the save goes on.
    if (const auto recusa = codigos::confere(sharedConnection(), lista)) {
        ui::messageBox(recusa->mensagem, ui::MessageKind::Error);
        ui::focusBack(campos[recusa->indice].second);
        throw db::Abort();
    }
}

void TF_CarcacaPesagemDetalhe::DBEditKeyDown(QObject* sender, int& key, Qt::KeyboardModifiers) {
    if (key != Qt::Key_F3)
        return;
    const std::pair<QObject*, ui::ToolButton*> searches[] = {
        {DBEdit1, SpeedButton1}, {DBEdit2, SpeedButton2}, {DBEdit3, SpeedButton3}, {DBEdit8, SpeedButton4}};
    for (const auto& [edit, button] : searches)
        if (edit == sender) {
            // Setting the key to 0 consumes F3, so the edit does not handle it as well.
            key = 0;
            ui::click(button);
            return;
        }
}

TF_CarcacaPesagemDetalhe::DepoisDaGravacao
TF_CarcacaPesagemDetalhe::salva(const std::function<void()>& grava) {
    db::Query& lista = registro();
    // The key and the carcass number are read before the save, so they are still at hand after a
    // failed save, when the list is searched again by the key.
    const db::Variant id = lista.fieldByName(QStringLiteral("ID_CARCACA_PESAGEM")).value();
    const QString carcaca = NumeroCarcaca(lista.fieldByName(QStringLiteral("CARCACA1")).asFloat());
    try {
        grava();
        return DepoisDaGravacao::Gravou;
    } catch (const LoteAlterado& recusa) {
        // Another station changed the lot. The context shows its message together with a line
        // naming this carcass number, and the screen closes.
        m_contexto.recusaOutraEstacao(
            recusa.message(), QCoreApplication::translate("TF_CarcacaPesagemDetalhe",
                                                          "As alterações da carcaça %1 não foram gravadas.")
                                  .arg(carcaca));
        return DepoisDaGravacao::Fecha;
    } catch (const db::RowConflict& conflito) {
        // The context reports the conflict first. A removed row, or a key that locate no longer
        // finds in the list, closes the screen.
        m_contexto.conflitoCarcaca(conflito);
        if (conflito.kind() == db::RowConflict::Kind::Removed ||
            !lista.locate(QStringLiteral("ID_CARCACA_PESAGEM"), id))
            return DepoisDaGravacao::Fecha;
        // The carcass as it is now, ready for the correction to be typed again.
        lista.edit();
        // FirstTabField may be null, so the focus moves only when there is a field to move to.
        if (FirstTabField)
            FirstTabField->setFocus();
        return DepoisDaGravacao::Fica;
    }
}

void TF_CarcacaPesagemDetalhe::B_GravaClick(QObject* sender) {
    // Only Fecha closes here. Fica leaves the reloaded carcass open for editing, and exceptions
    // other than the two that salva catches pass on to the caller.
    if (salva([this, sender]() { TF_DetailGrid5::B_GravaClick(sender); }) == DepoisDaGravacao::Fecha)
        close();
}

void TF_CarcacaPesagemDetalhe::B_NovoClick(QObject* sender) {
    if (salva([this, sender]() { TF_DetailGrid5::B_NovoClick(sender); }) == DepoisDaGravacao::Fecha)
        close();
}

void TF_CarcacaPesagemDetalhe::FormClose(QObject* sender, bool& canClose) {
    bool fecha = true;
    // The base FormClose writes its decision into fecha, which is used only when the save went
    // through. Fecha forces the close, and Fica keeps the screen open on the reloaded carcass.
    switch (salva([this, sender, &fecha]() { TF_DetailGrid5::FormClose(sender, fecha); })) {
    case DepoisDaGravacao::Gravou:
        canClose = fecha;
        break;
    case DepoisDaGravacao::Fecha:
        canClose = true;
        break;
    case DepoisDaGravacao::Fica:
        canClose = false;
        break;
    }
}

} // namespace velko
