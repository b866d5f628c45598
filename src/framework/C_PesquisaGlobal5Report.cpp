/*
 * Runs a pick dialog driven by parametrosPesquisa. It wraps its Sql, filters by an active/inactive
 * status column through two check boxes, and can let the user tick several rows in a SEL column.
 * Open prepares the panels, opens the statement and runs a first search, and shows the dialog only
 * if that search did not already confirm. It returns the texts B_OKClick collected, or nullptr
 * when the user did not confirm or an exception occurred, and resets the parameters in every case.
 * Ticks are kept as cached updates that closeQuery discards on every new search and at the end.
 */
#include "framework/C_PesquisaGlobal5Report.h"

#include "data/U_Datamodule_Library.h"

#include "platform/db/dataset/Field.h"
#include "platform/db/dataset/Query.h"
#include "platform/ui/DbGrid.h"
#include "platform/ui/ExceptionGuard.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/QueryModel.h"
#include "platform/ui/ToolBarStrip.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

namespace velko {

constinit QPointer<TF_PesquisaGlobal5Report> F_PesquisaGlobal5Report;

namespace {
// Matched case-insensitively wherever the column is looked for by name.
const QString kSel = QStringLiteral("SEL");

// The selected row in white on dark blue; an inactive row in red while the status filter shows.
class StatusColours final : public QStyledItemDelegate {
public:
    explicit StatusColours(TF_PesquisaGlobal5Report* dialog)
        : QStyledItemDelegate(dialog), m_dialog(dialog) {}

protected:
    // Only the text colour depends on the row; the highlight colours are fixed for every row.
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        option->palette.setColor(QPalette::Highlight, QColor(10, 36, 106));
        option->palette.setColor(QPalette::HighlightedText, Qt::white);
        option->palette.setColor(QPalette::Text, m_dialog->rowColour(index.row()));
    }

private:
    TF_PesquisaGlobal5Report* m_dialog;
};
} // namespace

// Black unless the status filter shows, the status field exists and the row is loaded. Then a
// status of "1" is black and anything else, such as 0, is red.
QColor TF_PesquisaGlobal5Report::rowColour(int row) const {
    if (!m_statusVisible)
        return Qt::black;
    db::Field* status = Query->findField(parametrosPesquisa.nomeCampoAtivo);
    if (!status || !Query->active() || row >= Query->recordCount())
        return Qt::black;
    return Query->valueAt(row, status->index()).toString() == QLatin1String("1") ? QColor(Qt::black)
                                                                                 : QColor(Qt::red);
}

TF_PesquisaGlobal5Report::TF_PesquisaGlobal5Report(QWidget* parent) : TF_PesquisaGlobal5(parent) {
    setObjectName(QStringLiteral("F_PesquisaGlobal5Report"));
    // ROWID stays visible and in the column list; auto-confirm stays on from the base.
    m_hideRowid = false;
    auto* layout = static_cast<QVBoxLayout*>(clientArea()->layout());

    Panel_Situacao = new QWidget(clientArea());
    Panel_Situacao->setObjectName(QStringLiteral("Panel_Situacao"));
    auto* status = new QHBoxLayout(Panel_Situacao);
    status->setContentsMargins(0, 0, 0, 0);
    chkAtivos = new QCheckBox(QStringLiteral("Ativos"), Panel_Situacao);
    chkAtivos->setObjectName(QStringLiteral("chkAtivos"));
    chkAtivos->setChecked(true);
    chkInativos = new QCheckBox(QStringLiteral("Inativos"), Panel_Situacao);
    chkInativos->setObjectName(QStringLiteral("chkInativos"));
    status->addWidget(chkAtivos);
    status->addWidget(chkInativos);
    status->addStretch(1);
    // Position 1 places the status row between the search panel and the grid; the selection
    // buttons go below the grid.
    layout->insertWidget(1, Panel_Situacao);

    Panel_Selecao = new QWidget(clientArea());
    Panel_Selecao->setObjectName(QStringLiteral("Panel_Selecao"));
    auto* selection = new QHBoxLayout(Panel_Selecao);
    selection->setContentsMargins(0, 0, 0, 0);
    b_SelecionarTodos = new QPushButton(QStringLiteral("Selecionar Todos"), Panel_Selecao);
    b_SelecionarTodos->setObjectName(QStringLiteral("b_SelecionarTodos"));
    b_DesmarcarTodos = new QPushButton(QStringLiteral("Desmarcar Todos"), Panel_Selecao);
    b_DesmarcarTodos->setObjectName(QStringLiteral("b_DesmarcarTodos"));
    b_InverterSelecao = new QPushButton(QStringLiteral("Inverter Seleção"), Panel_Selecao);
    b_InverterSelecao->setObjectName(QStringLiteral("b_InverterSelecao"));
    for (QPushButton* b : {b_SelecionarTodos, b_DesmarcarTodos, b_InverterSelecao}) {
        b->setAutoDefault(false);
        selection->addWidget(b);
    }
    selection->addStretch(1);
    layout->addWidget(Panel_Selecao);
    Panel_Situacao->hide();
    Panel_Selecao->hide();

    DBGrid1->setItemDelegate(new StatusColours(this));
    // The SEL marks live in the rows read; nothing goes back to the server.
    Query->setCachedUpdates(true);

    connect(b_SelecionarTodos, &QAbstractButton::clicked, this,
            ui::guarded(this, [this]() { b_SelecionarTodosClick(b_SelecionarTodos); }));
    connect(b_DesmarcarTodos, &QAbstractButton::clicked, this,
            ui::guarded(this, [this]() { b_DesmarcarTodosClick(b_DesmarcarTodos); }));
    connect(b_InverterSelecao, &QAbstractButton::clicked, this,
            ui::guarded(this, [this]() { b_InverterSelecaoClick(b_InverterSelecao); }));
    // Ticking either box runs the search again with the new filter.
    connect(chkAtivos, &QAbstractButton::clicked, this,
            ui::guarded(this, [this]() { B_LocalizaClick(chkAtivos); }));
    connect(chkInativos, &QAbstractButton::clicked, this,
            ui::guarded(this, [this]() { B_LocalizaClick(chkInativos); }));
    ResetaParametros();
}

// The selection marks never reach a table: closing drops them.
void TF_PesquisaGlobal5Report::closeQuery() {
    // Pending marks are cancelled first, so they do not survive the close.
    Query->cancelUpdates();
    Query->close();
}

void TF_PesquisaGlobal5Report::ResetaParametros() {
    parametrosPesquisa = TParametrosPesquisa{};
}

// Uses the same marker lines as the base Open, so runSearch finds them; there is no ORDER BY line.
QStringList TF_PesquisaGlobal5Report::baseStatement() const {
    return {QStringLiteral("SELECT T.*  FROM ("), parametrosPesquisa.Sql, QStringLiteral(") T "),
            QStringLiteral("/* Clausula WHERE */"), QStringLiteral("/* Clausula ORDER BY */")};
}

std::unique_ptr<QStringList> TF_PesquisaGlobal5Report::Open() {
    try {
        TParametrosPesquisa& p = parametrosPesquisa;
        m_confirmed = false;
        m_texts.clear();
        // Any occurrence of ATIVO in the statement text, in any case, turns the status filter on
        // for a column named ATIVO when the caller named none.
        if (p.nomeCampoAtivo.isEmpty() && p.Sql.toUpper().contains(QLatin1String("ATIVO")))
            p.nomeCampoAtivo = QStringLiteral("ATIVO");
        m_statusVisible = !p.nomeCampoAtivo.isEmpty();
        Panel_Situacao->setVisible(m_statusVisible);
        chkAtivos->setVisible(!p.EscondeCheckAtivoInativo);
        chkInativos->setVisible(!p.EscondeCheckAtivoInativo);
        Panel_Selecao->setVisible(p.utilizaMultiplasSelecao);
        m_wordSearch = true;
        B_Localiza->show();
        Panel1->show();
        Pesquisar1->setEnabled(true);
        m_resultField = p.ResultField.toInt();

        closeQuery();
        Query->setConnection(&sharedConnection());
        Query->setSql(baseStatement());
        Query->open();
        QStringList names = Query->fieldNames();
        ComboBox1->clear();
        // The status and SEL columns cannot be searched on. These items carry no data, so the
        // search reads their text, the field name.
        for (const QString& name : names)
            if (name.compare(p.nomeCampoAtivo, Qt::CaseInsensitive) != 0 &&
                name.compare(kSel, Qt::CaseInsensitive) != 0)
                ComboBox1->addItem(name);
        ComboBox1->setCurrentIndex(p.DefaultField.toInt() - 1);
        ComboBox2->setCurrentIndex(p.DefaultOperator.toInt() - 1);
        QueryAfterOpen();

        // The first search shows active rows only. With auto-confirm, a single match confirms
        // before exec, and the dialog never shows.
        chkAtivos->setChecked(true);
        chkInativos->setChecked(false);
        B_LocalizaClick(nullptr);
        if (!m_confirmed)
            exec();
        closeQuery();
        std::unique_ptr<QStringList> result;
        if (m_confirmed)
            result = std::make_unique<QStringList>(m_texts);
        ResetaParametros();
        return result;
    } catch (...) {
        closeQuery();
        ResetaParametros();
        return nullptr;
    }
}

// Replaces the base pass, so the columns get no translated titles, no hidden ROWID and no widening
// here. Only SEL can be edited and it is drawn as a check box; the status column is always hidden.
void TF_PesquisaGlobal5Report::QueryAfterOpen() {
    const bool multiple = parametrosPesquisa.utilizaMultiplasSelecao;
    ui::QueryModel* model = DBGrid1->queryModel();
    // With multiple selection the marks are the only thing the user can change in the grid.
    DBGrid1->setReadOnly(!multiple);
    for (int i = 0; i < model->columnCount(); ++i) {
        db::Field* f = model->fieldOf(i);
        if (!f)
            continue;
        const bool sel = f->fieldName().compare(kSel, Qt::CaseInsensitive) == 0;
        const bool status = m_statusVisible && f->fieldName().compare(parametrosPesquisa.nomeCampoAtivo,
                                                                      Qt::CaseInsensitive) == 0;
        ui::GridColumn& column = model->column(i);
        column.readOnly = !sel;
        if (sel) {
            column.checkBox = true; // "1" ticked, "0" not
            column.title = QStringLiteral(" ");
        }
        // The check column shows only with multiple selection; the status column never shows.
        DBGrid1->setColumnHidden(i, status || (sel && !multiple));
    }
    // Tells the view the column settings changed, so read-only state, check boxes and titles take
    // effect.
    model->columnsChanged();
}

void TF_PesquisaGlobal5Report::B_LocalizaClick(QObject*) {
    // With both boxes clear the filter would match nothing, so the user is asked instead.
    if (m_statusVisible && !chkAtivos->isChecked() && !chkInativos->isChecked()) {
        ui::messageBox(QStringLiteral("Informe uma das situações, \"Ativo\" ou \"Inativo\" !"),
                       ui::MessageKind::Information);
        return;
    }
    closeQuery();
    Query->setSql(baseStatement());
    QStringList extra;
    if (m_statusVisible) {
        const QString& column = parametrosPesquisa.nomeCampoAtivo;
        // For example, with only "Ativos" ticked, " AND ATIVO = 1 " follows the WHERE condition
        // line. With both ticked, an empty line adds no filter.
        if (chkAtivos->isChecked() && !chkInativos->isChecked())
            extra << QStringLiteral(" AND ") + column + QStringLiteral(" = 1 ");
        else if (!chkAtivos->isChecked() && chkInativos->isChecked())
            extra << QStringLiteral(" AND ") + column + QStringLiteral(" = 0 ");
        else
            extra << QString();
    }
    runSearch(extra);
}

void TF_PesquisaGlobal5Report::B_OKClick(QObject* sender) {
    const bool multiple = parametrosPesquisa.utilizaMultiplasSelecao;
    // A tick still being edited is posted first, so the collection below counts it.
    if (Query->state() == db::DatasetState::Edit)
        Query->post(); // a mark just ticked in the grid
    // A double-click in multiple mode also ticks the row clicked.
    if (sender == DBGrid1 && multiple && Query->hasCurrentRecord()) {
        Query->edit();
        Query->fieldByName(kSel).setValue(QStringLiteral("1"));
        Query->post();
    }
    m_texts.clear();
    auto rowTexts = [this](int row) {
        QStringList texts;
        for (int c = 0; c < Query->fieldCount(); ++c)
            texts << Query->valueAt(row, c).toString();
        return texts;
    };
    // For example, with three rows and rows 0 and 2 ticked, the list holds their two values at
    // column index ResultField. With nothing ticked it is empty but still confirmed.
    if (multiple && Query->recordCount() != 1) {
        const int sel = Query->fieldByName(kSel).index();
        const int column = parametrosPesquisa.ResultField.toInt();
        for (int r = 0; r < Query->recordCount(); ++r)
            if (Query->valueAt(r, sel).toString() == QLatin1String("1"))
                m_texts << Query->valueAt(r, column).toString();
    } else if (Query->hasCurrentRecord()) {
        // A single-row result returns every column of that row, even in multiple mode.
        m_texts = rowTexts(multiple ? 0 : Query->recNo());
    }
    m_confirmed = true;
    accept();
}

// mode 1 ticks every row, 0 clears them, and a negative mode inverts each. Every row is edited and
// posted in turn, then the current row is restored. Nothing happens when the query is closed or
// empty.
void TF_PesquisaGlobal5Report::setSelection(int mode) {
    if (!Query->active() || Query->isEmpty())
        return;
    const int current = Query->recNo();
    for (int r = 0; r < Query->recordCount(); ++r) {
        Query->setRecNo(r);
        db::Field& sel = Query->fieldByName(kSel);
        QString value = mode == 1 ? QStringLiteral("1") : QStringLiteral("0");
        if (mode < 0)
            value = sel.value().toString() == QLatin1String("1") ? QStringLiteral("0") : QStringLiteral("1");
        Query->edit();
        sel.setValue(value);
        Query->post();
    }
    Query->setRecNo(current);
}

void TF_PesquisaGlobal5Report::b_SelecionarTodosClick(QObject*) {
    setSelection(1);
}

void TF_PesquisaGlobal5Report::b_DesmarcarTodosClick(QObject*) {
    setSelection(0);
}

void TF_PesquisaGlobal5Report::b_InverterSelecaoClick(QObject*) {
    setSelection(-1);
}

} // namespace velko
