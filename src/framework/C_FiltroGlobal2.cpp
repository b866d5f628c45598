/*
 * Lets the user write filter criteria for a list query and rewrites that query's statement to
 * apply them. The criteria live only in memory, as rows of Q_Criterio; each row is shown as one
 * panel of DBCtrlGrid1, with drop-downs for connector, column and operator and two value edits.
 * Filtro copies the list query's parameters and shows the dialog modally. Once it is confirmed,
 * Filtro cuts the statement at its WHERE and ORDER BY marker lines and builds the WHERE part with
 * montaClausulaFiltro. It trial-opens the result on QryTeste so that no rows come back, and only
 * then reopens the list query with the new statement, its sort part and the restored parameters.
 */
#include "framework/C_FiltroGlobal2.h"

#include "data/U_Datamodule_Library.h"
#include "framework/FiltroCriterios.h"
#include "platform/db/core/DbError.h"
#include "platform/db/dataset/Field.h"
#include "platform/db/dataset/Query.h"
#include "platform/db/dataset/UpdateSql.h"
#include "platform/ui/DbComboBox.h"
#include "platform/ui/DbCtrlGrid.h"
#include "platform/ui/DbEdit.h"
#include "platform/ui/DbNavigator.h"
#include "platform/ui/ExceptionGuard.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ToolBarStrip.h"
#include "platform/ui/WaitCursor.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QScopeGuard>
#include <QVBoxLayout>

namespace velko {

namespace {

// Filtro drops everything from the last line holding this text on, up to the sort part, before it
// appends the new WHERE part.
const QString kWhereMarker = QStringLiteral("/* Clausula WHERE */");
// Everything from the last line holding this text on is kept aside as the sort part and put back
// after the new WHERE part.
const QString kOrderMarker = QStringLiteral("/* Clausula ORDER BY */");

// Widths of the controls of a criteria panel, shared with the column titles above them.
constexpr int kConectorWidth = 58; // "AND", "OU" and "Y" in every language
// The column drop-down's width; Label_Campo above it gets the same width.
constexpr int kCampoWidth = 170;
constexpr int kOperadorWidth = 110;
constexpr int kSpacing = 3;
// The left and right margin inside each criteria panel; the title row's left offset includes it as
// well.
constexpr int kPanelMargin = 3;

// The index of the last line holding the marker; 0 (the first line) counts as absent, as the list
// statements always start with their own select.
int lastLineWith(const QStringList& lines, const QString& marker) {
    // 0 doubles as "not found", so a marker on the very first line is treated as absent.
    int at = 0;
    for (int i = 0; i < lines.size(); ++i)
        if (lines[i].contains(marker))
            at = i;
    return at;
}

// Reads the value by row index, without moving the query's cursor; a field the query lacks gives
// an empty string.
QString rowText(const db::Query& q, int row, const char* field) {
    const db::Field* f = q.findField(QLatin1String(field));
    return f ? q.valueAt(row, f->index()).toString() : QString();
}

// A prefix for the filter's parameters that no parameter of the list statement starts with (those of
// an earlier filter went with its WHERE part).
QString filterPrefix(const db::Params& own, const QStringList& statement) {
    // The whole statement joined as one text, so that a ":NAME" reference is found wherever it is.
    const QString text = statement.join(QLatin1Char('\n'));
    QString prefix = QStringLiteral("FILTRO_");
    // A clash is a list parameter whose name starts with the prefix and which the statement
    // references; each clash adds an X. Example: a list parameter FILTRO_A used as :FILTRO_A gives
    // XFILTRO_, and FILTRO_A does not start with that, so the loop ends.
    for (bool clash = true; clash;) {
        clash = false;
        for (int i = 0; i < own.count() && !clash; ++i)
            clash = own[i].name().startsWith(prefix, Qt::CaseInsensitive) &&
                    text.contains(QLatin1Char(':') + own[i].name(), Qt::CaseInsensitive);
        if (clash)
            prefix.prepend(QLatin1Char('X'));
    }
    return prefix;
}

// First gives every saved list parameter its type and value back, where the rewritten statement
// still has that parameter; find gives null for ones it lost. Then binds each value of the clause
// by name.
void putBack(db::Query& q, const std::vector<db::Param>& own, const ClausulaFiltro& clause) {
    for (const db::Param& p : own) {
        if (db::Param* target = q.params().find(p.name())) {
            target->setDataType(p.dataType());
            target->setValue(p.value());
        }
    }
    for (const auto& [name, value] : clause.binds)
        q.paramByName(name).setValue(value);
}

} // namespace

// The codes stored in the OPERADOR column, in the order the drop-down lists them; nomeOperador
// gives the name that is shown for each.
QStringList TF_FiltroGlobal2::operators() {
    return {QStringLiteral("CONTENDO"), QStringLiteral("DENTRO"),      QStringLiteral("DIFERENTE"),
            QStringLiteral("ENTRE"),    QStringLiteral("FINALIZADO"),  QStringLiteral("IGUAL"),
            QStringLiteral("INICIADO"), QStringLiteral("MAIOR"),       QStringLiteral("MAIOR IGUAL"),
            QStringLiteral("MENOR"),    QStringLiteral("MENOR IGUAL"), QStringLiteral("NULO")};
}

// Each time the list screen asks, this factory makes a new dialog parented to that screen and
// hands it over in a unique_ptr.
void TF_FiltroGlobal2::registerWithEntryGrid() {
    TF_EntryGrid5::setFilterDialogFactory(
        [](QWidget* owner) { return std::make_unique<TF_FiltroGlobal2>(owner); });
}

TF_FiltroGlobal2::TF_FiltroGlobal2(QWidget* parent) : TF_Global_Form5(parent) {
    setObjectName(QStringLiteral("F_FiltroGlobal2"));
    setWindowTitle(QStringLiteral("Filtro"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    // The window is a fixed-size dialog; the panel widths below are fixed as well.
    setFixedSize(602, 309);

    B_OK = Panel_ToolBar->addButton(QStringLiteral("B_OK"), QStringLiteral("&OK"), {},
                                    ui::standardGlyph(QStyle::SP_DialogOkButton));
    B_Cancela = Panel_ToolBar->addButton(QStringLiteral("B_Cancela"), QStringLiteral("&Cancela"), {},
                                         ui::standardGlyph(QStyle::SP_DialogCancelButton));

    db::Connection& connection = sharedConnection();
    Q_Criterio = new db::Query(&connection, this);
    Q_Criterio->setObjectName(QStringLiteral("Q_Criterio"));
    Upd_Criterio = new db::UpdateSql(this);
    Upd_Criterio->setObjectName(QStringLiteral("Upd_Criterio"));
    // The criteria never reach a table: the update statements are comments.
    Upd_Criterio->modifySql = {QStringLiteral("/* criterios ficam so na memoria */")};
    Upd_Criterio->insertSql = Upd_Criterio->modifySql;
    Upd_Criterio->deleteSql = Upd_Criterio->modifySql;
    Q_Criterio->setCachedUpdates(true);
    Q_Criterio->setUpdateObject(Upd_Criterio);
    // FROM DUAL WHERE 1 = 0 returns no rows but gives five text columns of 2, 30, 15, 40 and 40
    // characters. Rows are only added in memory through the cached updates.
    Q_Criterio->setSql(QStringList{
        QStringLiteral("SELECT RPAD(' ', 2) CONECTOR, RPAD(' ', 30) CAMPO, RPAD(' ', 15) OPERADOR,"),
        QStringLiteral("       RPAD(' ', 40) VALOR1, RPAD(' ', 40) VALOR2"),
        QStringLiteral("  FROM DUAL WHERE 1 = 0")});
    // Gives every new criterion row its defaults; the destructor clears this hook again.
    Q_Criterio->afterInsert = [this](db::Query& q) { Q_CriterioAfterInsert(q); };

    // Used only for trial opens of a rewritten statement, so that the list query is never left
    // holding a statement the server refuses.
    QryTeste = new db::Query(&connection, this);
    QryTeste->setObjectName(QStringLiteral("QryTeste"));

    auto* layout = new QVBoxLayout(clientArea());
    layout->setContentsMargins(6, 4, 6, 6);
    layout->setSpacing(2);
    auto* heading = new QHBoxLayout;
    Label_Criterio = new QLabel(QStringLiteral("Critério de Seleção"), clientArea());
    Label_Criterio->setObjectName(QStringLiteral("Label_Criterio"));
    QFont bold = Label_Criterio->font();
    bold.setBold(true);
    Label_Criterio->setFont(bold);
    DBNavigator1 = new ui::DbNavigator(clientArea());
    DBNavigator1->setObjectName(QStringLiteral("DBNavigator1"));
    DBNavigator1->setVisibleButtons({ui::DbNavigator::Insert, ui::DbNavigator::Delete});
    // A criterion row is deleted at once, without a confirmation prompt.
    DBNavigator1->confirmDelete = false;
    DBNavigator1->insertAppends = true; // a new criterion goes under the ones already written
    heading->addWidget(Label_Criterio);
    heading->addStretch(1);
    heading->addWidget(DBNavigator1);
    layout->addLayout(heading);

    // Titles over the panel's controls; the connector has none.
    auto* titles = new QHBoxLayout;
    // The left offset is 1 + 3 + 58 + 3 = 65 pixels: it passes the panel margin, the connector
    // drop-down and the gap after it, so "Campo" sits over the column drop-down.
    titles->setContentsMargins(1 + kPanelMargin + kConectorWidth + kSpacing, 0, 0, 0);
    titles->setSpacing(kSpacing);
    auto title = [this, titles](const char* name, const QString& caption, int width) {
        auto* label = new QLabel(caption, clientArea());
        label->setObjectName(QLatin1String(name));
        if (width > 0)
            label->setFixedWidth(width);
        // A title with width 0 gets stretch 1 and takes the rest of the row, as the value edits do
        // in each panel.
        titles->addWidget(label, width > 0 ? 0 : 1);
        return label;
    };
    Label_Campo = title("Label_Campo", QStringLiteral("Campo"), kCampoWidth);
    Label_Operador = title("Label_Operador", QStringLiteral("Operador"), kOperadorWidth);
    Label_Valor = title("Label_Valor", QStringLiteral("Valor"), 0);
    layout->addLayout(titles);

    DBCtrlGrid1 = new ui::DbCtrlGrid(clientArea());
    DBCtrlGrid1->setObjectName(QStringLiteral("DBCtrlGrid1"));
    // Eight panels; retranslateUi and Filtro walk exactly these to fill their drop-downs.
    DBCtrlGrid1->setRowCount(8);
    DBCtrlGrid1->setPanelHeight(26);
    // buildPanel fills each panel; its controls are bound to Q_Criterio's fields, so each panel
    // shows one criterion row.
    DBCtrlGrid1->setPanelFactory([this](QWidget* panel) { buildPanel(panel); });
    layout->addWidget(DBCtrlGrid1, 1);

    DBNavigator1->setQuery(Q_Criterio);
    DBCtrlGrid1->setQuery(Q_Criterio);
    // The navigator's buttons take no focus, so they have keys of their own; a new criterion is
    // worked from its column on, by keyboard as by mouse.
    const auto atalho = [this](const char* name, const QKeySequence& keys, ui::DbNavigator::Button button) {
        auto* action = new QAction(this);
        action->setObjectName(QLatin1String(name));
        action->setShortcut(keys);
        addAction(action);
        DBNavigator1->setKeys(button, keys);
        connect(action, &QAction::triggered, this, [this, button]() {
            if (QAbstractButton* b = DBNavigator1->button(button); b->isVisible() && b->isEnabled())
                b->click();
        });
        return action;
    };
    acIncluiCriterio = atalho("acIncluiCriterio", QKeySequence(Qt::Key_Insert), ui::DbNavigator::Insert);
    acExcluiCriterio =
        atalho("acExcluiCriterio", QKeySequence(Qt::CTRL | Qt::Key_Delete), ui::DbNavigator::Delete);
    // After the insert button is clicked, focus goes to the column drop-down of the current panel;
    // when no panel is current, nothing is focused.
    connect(DBNavigator1->button(ui::DbNavigator::Insert), &QAbstractButton::clicked, this, [this]() {
        if (ui::DbComboBox* campo = currentCombo(QStringLiteral("DBComboBox1")))
            campo->setFocus(Qt::OtherFocusReason);
    });

    connect(B_OK, &QAbstractButton::clicked, this, ui::guarded(this, [this]() { B_OK1Click(B_OK); }));
    connect(B_Cancela, &QAbstractButton::clicked, this,
            ui::guarded(this, [this]() { B_Cancela1Click(B_Cancela); }));
    // Called once the controls above exist, so the first texts shown already come from the
    // translation.
    retranslateUi();
}

void TF_FiltroGlobal2::retranslateUi() {
    TF_Global_Form5::retranslateUi();
    setWindowTitle(QCoreApplication::translate("TF_FiltroGlobal2", "Filtro"));
    B_OK->setText(QCoreApplication::translate("TF_FiltroGlobal2", "&OK"));
    B_Cancela->setText(QCoreApplication::translate("TF_FiltroGlobal2", "&Cancela"));
    Label_Criterio->setText(QCoreApplication::translate("TF_FiltroGlobal2", "Critério de Seleção"));
    Label_Campo->setText(QCoreApplication::translate("TF_FiltroGlobal2", "Campo"));
    Label_Operador->setText(QCoreApplication::translate("TF_FiltroGlobal2", "Operador"));
    Label_Valor->setText(QCoreApplication::translate("TF_FiltroGlobal2", "Valor"));
    // The codes E and OU are what the CONECTOR column stores; only the text shown for them comes
    // from nomeOperador.
    const QStringList conectores{QStringLiteral("E"), QStringLiteral("OU")};
    QStringList nomesConectores;
    for (const QString& c : conectores)
        nomesConectores << nomeOperador(c);
    QStringList nomesOperadores;
    for (const QString& o : operators())
        nomesOperadores << nomeOperador(o);
    // Overrides the plain items buildPanel gave; a panel without one of these drop-downs is
    // skipped. The column drop-down is filled by Filtro instead.
    for (int i = 0; i < DBCtrlGrid1->rowCount(); ++i) {
        QWidget* panel = DBCtrlGrid1->panel(i);
        if (auto* c = panel->findChild<ui::DbComboBox*>(QStringLiteral("DBComboBox3")))
            c->setItems(conectores, nomesConectores);
        if (auto* c = panel->findChild<ui::DbComboBox*>(QStringLiteral("DBComboBox2")))
            c->setItems(operators(), nomesOperadores);
    }
}

// Only stores the lists; the next Filtro call keeps the columns the query really has.
void TF_FiltroGlobal2::setColunas(const QStringList& campos, const QStringList& titulos) {
    m_offeredColumns = campos;
    m_offeredTitles = titulos;
}

TF_FiltroGlobal2::~TF_FiltroGlobal2() {
    // The hook captures this, and Q_Criterio is a child that outlives this destructor body;
    // clearing the hook stops it from calling back into the dialog after that.
    Q_Criterio->afterInsert = nullptr;
}

// The fixed widths match the titles above; the two value edits share whatever width is left. The
// column drop-down gets m_columns as it is now, and Filtro refills it on each call.
void TF_FiltroGlobal2::buildPanel(QWidget* panel) {
    auto* row = new QHBoxLayout(panel);
    row->setContentsMargins(kPanelMargin, 1, kPanelMargin, 1);
    row->setSpacing(kSpacing);
    auto combo = [this, panel, row](const char* name, const char* field, const QStringList& items,
                                    int width) {
        auto* c = new ui::DbComboBox(panel);
        c->setObjectName(QLatin1String(name));
        c->setItems(items);
        c->setField(Q_Criterio, QLatin1String(field));
        c->setFixedWidth(width);
        row->addWidget(c);
        return c;
    };
    auto edit = [this, panel, row](const char* name, const char* field) {
        auto* e = new ui::DbEdit(panel);
        e->setObjectName(QLatin1String(name));
        e->setField(Q_Criterio, QLatin1String(field));
        // 40 characters, the width the statement gives VALOR1 and VALOR2.
        e->setMaxLength(40);
        row->addWidget(e, 1);
        return e;
    };
    combo("DBComboBox3", "CONECTOR", {QStringLiteral("E"), QStringLiteral("OU")}, kConectorWidth);
    combo("DBComboBox1", "CAMPO", m_columns, kCampoWidth);
    ui::DbComboBox* operador = combo("DBComboBox2", "OPERADOR", operators(), kOperadorWidth);
    // Choosing an operator clears the values it does not use.
    operador->OnChange = [this](QObject* sender) { DBComboBox2Change(sender); };
    ui::DbEdit* valor1 = edit("DBEdit1", "VALOR1");
    ui::DbEdit* valor2 = edit("DBEdit2", "VALOR2");
    // The read-only rule is checked on every entry too, so that the keyboard meets it like the mouse.
    valor1->OnClick = [this](QObject* sender) { DBEdit1Click(sender); };
    valor1->OnEnter = valor1->OnClick;
    valor2->OnClick = [this](QObject* sender) { DBEdit2Click(sender); };
    valor2->OnEnter = valor2->OnClick;
}

// Looks the control up by name in the panel of the current row; it is null when no panel is
// current.
ui::DbComboBox* TF_FiltroGlobal2::currentCombo(const QString& name) const {
    QWidget* panel = DBCtrlGrid1->currentPanel();
    return panel ? panel->findChild<ui::DbComboBox*>(name) : nullptr;
}

ui::DbEdit* TF_FiltroGlobal2::currentEdit(const QString& name) const {
    QWidget* panel = DBCtrlGrid1->currentPanel();
    return panel ? panel->findChild<ui::DbEdit*>(name) : nullptr;
}

// Trimmed because the stored text may carry padding; with no current record it gives an empty
// string, which matches none of the operator codes.
QString TF_FiltroGlobal2::currentOperator() const {
    return Q_Criterio->hasCurrentRecord() ? rowText(*Q_Criterio, Q_Criterio->recNo(), "OPERADOR").trimmed()
                                          : QString();
}

// The isAncestorOf check limits the commit to an edit of this dialog.
void TF_FiltroGlobal2::B_OK1Click(QObject*) {
    // What is still being typed in a value belongs to the criteria.
    if (auto* typing = qobject_cast<ui::DbEdit*>(QApplication::focusWidget()); typing && isAncestorOf(typing))
        typing->commit();
    // exec in Filtro then returns Accepted and the filter is built.
    accept();
}

void TF_FiltroGlobal2::B_Cancela1Click(QObject*) {
    reject();
}

void TF_FiltroGlobal2::Q_CriterioAfterInsert(db::Query& dataSet) {
    // Every new row starts as connector E with operator IGUAL.
    dataSet.fieldByName(QStringLiteral("CONECTOR")).setAsString(QStringLiteral("E"));
    dataSet.fieldByName(QStringLiteral("OPERADOR")).setAsString(QStringLiteral("IGUAL"));
    // The column drop-down shows no choice on a new row unless a value is already there.
    db::Field& campo = dataSet.fieldByName(QStringLiteral("CAMPO"));
    if (campo.asString().trimmed().isEmpty())
        campo.setAsString(CampoDefault);
}

// ENTRE uses both values and keeps them. Any other operator clears VALOR2, and NULO clears VALOR1
// too. Example: moving from ENTRE 1 and 5 to MAIOR keeps 1 and drops 5.
void TF_FiltroGlobal2::DBComboBox2Change(QObject*) {
    const QString op = currentOperator();
    if (op == QLatin1String("ENTRE"))
        return;
    // The row is put into edit only from browse; a row already being inserted or edited stays in
    // that state.
    if (Q_Criterio->state() == db::DatasetState::Browse)
        Q_Criterio->edit();
    if (op == QLatin1String("NULO"))
        Q_Criterio->fieldByName(QStringLiteral("VALOR1")).clear();
    Q_Criterio->fieldByName(QStringLiteral("VALOR2")).clear();
}

// VALOR1 becomes read-only, with a forbidden cursor, only while the operator is NULO.
void TF_FiltroGlobal2::DBEdit1Click(QObject* sender) {
    auto* edit = qobject_cast<ui::DbEdit*>(sender);
    if (!edit)
        return;
    const bool locked = currentOperator() == QLatin1String("NULO");
    edit->setUserReadOnly(locked);
    edit->setCursor(locked ? Qt::ForbiddenCursor : Qt::IBeamCursor);
}

void TF_FiltroGlobal2::DBEdit2Click(QObject* sender) {
    auto* edit = qobject_cast<ui::DbEdit*>(sender);
    if (!edit)
        return;
    // VALOR2 is writable only for ENTRE, the one operator with a second value.
    const bool locked = currentOperator() != QLatin1String("ENTRE");
    edit->setUserReadOnly(locked);
    edit->setCursor(locked ? Qt::ForbiddenCursor : Qt::IBeamCursor);
}

// Gives "\nLinha N: ..." with N counted from 1, to be appended to an error message. An index out
// of range, such as the -1 criterioRecusado may return, gives an empty string, so the message
// stands alone. An offered column is shown under its title, any other under its name.
QString TF_FiltroGlobal2::textoDaLinha(const std::vector<Criterio>& criterios, int index) const {
    if (index < 0 || index >= static_cast<int>(criterios.size()))
        return {};
    const Criterio& c = criterios[static_cast<size_t>(index)];
    const int at = m_columns.indexOf(c.campo.trimmed());
    return QCoreApplication::translate("TF_FiltroGlobal2", "\nLinha %1: %2")
        .arg(index + 1)
        .arg(textoCriterio(c, at >= 0 ? m_titles.value(at) : c.campo.trimmed(), true));
}

// Returns the index of the first criterion whose own clause cannot be built or which the server
// refuses, or -1 when each passes alone and only their combination fails.
int TF_FiltroGlobal2::criterioRecusado(const QStringList& statement, const std::vector<Criterio>& criterios,
                                       const std::function<db::FieldType(const QString&)>& typeOf,
                                       const QString& prefix) {
    // Each criterion alone, in order: the first the server refuses is the one to mend.
    for (size_t i = 0; i < criterios.size(); ++i) {
        const ClausulaFiltro alone = montaClausulaFiltro({criterios[i]}, typeOf, prefix);
        if (alone.falha != ClausulaFiltro::Falha::Nenhuma)
            return static_cast<int>(i);
        QryTeste->close();
        // AND 1 = 0 makes the trial open return no rows while the server still takes the statement
        // and its binds.
        QryTeste->setSql(statement + alone.lines + QStringList{QStringLiteral("AND 1 = 0")});
        putBack(*QryTeste, ParametersValues, alone);
        bool refused = false;
        // Any std::exception thrown by open counts as a refusal.
        try {
            QryTeste->open();
        } catch (const std::exception&) {
            refused = true;
        }
        QryTeste->close();
        if (refused)
            return static_cast<int>(i);
    }
    return -1;
}

void TF_FiltroGlobal2::Filtro(db::Query& mainTable) {
    // Every early return leaves m_ok false, which the list screen reads through OK().
    m_ok = false;
    // The columns the list shows, under their titles; a list without a grid offers every column.
    m_columns.clear();
    m_titles.clear();
    // Example: offered CODIGO, NOME and X with titles Código and Nome, on a query without X, gives
    // the columns CODIGO and NOME under Código and Nome. A missing title falls back to the column
    // name.
    for (int i = 0; i < m_offeredColumns.size(); ++i)
        if (mainTable.findField(m_offeredColumns[i])) {
            m_columns << m_offeredColumns[i];
            m_titles << m_offeredTitles.value(i, m_offeredColumns[i]);
        }
    if (m_columns.isEmpty()) {
        m_columns = mainTable.fieldNames();
        m_titles = m_columns;
    }
    CampoDefault = m_columns.value(0);
    for (int i = 0; i < DBCtrlGrid1->rowCount(); ++i)
        DBCtrlGrid1->panel(i)
            ->findChild<ui::DbComboBox*>(QStringLiteral("DBComboBox1"))
            ->setItems(m_columns, m_titles);

    // The parameters are saved before the statement is rewritten; the scope guard clears them on
    // every way out, exceptions included.
    ParametersValues.clear();
    for (int i = 0; i < mainTable.params().count(); ++i)
        ParametersValues.push_back(mainTable.params()[i]);
    const auto forget = qScopeGuard([this]() { ParametersValues.clear(); });
    QStringList working = mainTable.sql();

    // Opened only the first time, so a later call on the same dialog finds the earlier criteria
    // still there.
    if (!Q_Criterio->active())
        Q_Criterio->open();
    Q_Criterio->first();
    // On cancel the list query is left as it was.
    if (exec() != QDialog::Accepted)
        return;
    // Posts a row still being edited, so that it is read with the others.
    Q_Criterio->checkBrowseMode();
    Q_Criterio->first();

    // Example: SELECT, FROM T, WHERE marker, WHERE A = :P, ORDER marker, ORDER BY NOME gives
    // orderAt 4, so the last two lines become the sort part; whereAt 2 then cuts the list down to
    // SELECT and FROM T.
    const int whereAt = lastLineWith(working, kWhereMarker);
    const int orderAt = lastLineWith(working, kOrderMarker);
    QStringList sortPart;
    if (orderAt > 0) {
        sortPart = working.mid(orderAt);
        working = working.mid(0, orderAt);
    }
    // A WHERE marker found only after the ORDER BY marker was already cut away with the sort part
    // and is ignored.
    if (whereAt > 0 && whereAt < working.size())
        working = working.mid(0, whereAt);

    // Every row is taken in its grid order, blank ones included; montaClausulaFiltro decides what
    // each one adds.
    std::vector<Criterio> criterios;
    for (int row = 0; row < Q_Criterio->recordCount(); ++row)
        criterios.push_back({rowText(*Q_Criterio, row, "CONECTOR"), rowText(*Q_Criterio, row, "CAMPO"),
                             rowText(*Q_Criterio, row, "OPERADOR"), rowText(*Q_Criterio, row, "VALOR1"),
                             rowText(*Q_Criterio, row, "VALOR2")});
    // A column the query does not have gives Unknown.
    const auto typeOf = [&mainTable](const QString& campo) {
        const db::Field* f = mainTable.findField(campo);
        return f ? f->dataType() : db::FieldType::Unknown;
    };
    // Computed on the statement without the old WHERE part, so the parameters of an earlier filter
    // never force a longer prefix.
    const QString prefix = filterPrefix(mainTable.params(), working);
    const ClausulaFiltro clause = montaClausulaFiltro(criterios, typeOf, prefix);
    if (clause.falha == ClausulaFiltro::Falha::DataInvalida) {
        ui::messageBox(
            QCoreApplication::translate("TF_FiltroGlobal2", "Data Inválida!\n\rFormato válido : DD/MM/AAAA") +
                textoDaLinha(criterios, clause.criterioComFalha),
            ui::MessageKind::Error);
        return;
    }
    // Kept without the clause for the one-criterion-at-a-time tests.
    const QStringList statement = working;
    working << clause.lines;

    bool passed = clause.falha == ClausulaFiltro::Falha::Nenhuma;
    if (passed) {
        ui::WaitCursor wait;
        QryTeste->close();
        // With no criteria the clause adds no condition, so the trial needs a WHERE of its own;
        // otherwise the test condition is joined with AND.
        QryTeste->setSql(working + QStringList{criterios.empty() ? QStringLiteral("WHERE 1 = 0")
                                                                 : QStringLiteral("AND 1 = 0")});
        putBack(*QryTeste, ParametersValues, clause);
        try {
            QryTeste->open();
        } catch (const std::exception&) {
            // The server's reason is not shown: the user gets the criterion message below.
            passed = false;
        }
        QryTeste->close();
    }
    if (!passed) {
        // The clause builder may already name the faulty criterion; only when it does not is each
        // criterion tried alone on the server.
        const int recusado = clause.criterioComFalha >= 0
                                 ? clause.criterioComFalha
                                 : criterioRecusado(statement, criterios, typeOf, prefix);
        ui::messageBox(QCoreApplication::translate("TF_FiltroGlobal2", "Erro no Critério de Seleção!") +
                           textoDaLinha(criterios, recusado),
                       ui::MessageKind::Error);
        return;
    }

    // The list is reopened with the rewritten statement, the sort part and the parameters
    // restored. If open throws, m_ok stays false and the exception passes to the caller.
    ui::WaitCursor wait;
    mainTable.close();
    mainTable.setSql(working + sortPart);
    putBack(mainTable, ParametersValues, clause);
    mainTable.open();
    m_ok = true;
}

} // namespace velko
