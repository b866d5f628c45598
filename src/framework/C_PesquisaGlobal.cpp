/*
 * A modal search dialog over a query whose statement the caller sets. Open attaches the shared
 * connection, shows the dialog and returns one column of the chosen row. Each show clears the
 * search text and runs a search at once. B_PesquisaClick reopens the query with the WordSearch
 * parameter built from the text and the chosen radio button. confirm copies every field of the
 * current row into Results, and a grid title click rewrites the statement's ORDER BY.
 * F_PesquisaGlobal is a QPointer, so it reads as null once the dialog is destroyed.
 */
#include "framework/C_PesquisaGlobal.h"

#include "data/U_Datamodule_Library.h"
#include "framework/C_EntryGrid5.h"
#include "platform/db/core/DbError.h"
#include "platform/db/dataset/Field.h"
#include "platform/db/dataset/Query.h"
#include "platform/ui/DbGrid.h"
#include "platform/ui/ExceptionGuard.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/QueryModel.h"
#include "platform/ui/ToolBarStrip.h"
#include "platform/ui/WaitCursor.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace velko {

constinit QPointer<TF_PesquisaGlobal> F_PesquisaGlobal;

namespace {
const QString kWordSearch = QStringLiteral("WordSearch");
}

TF_PesquisaGlobal::TF_PesquisaGlobal(QWidget* parent) : TF_Global_Form5(parent) {
    setObjectName(QStringLiteral("F_PesquisaGlobal"));
    setWindowTitle(QStringLiteral("Pesquisa "));
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    resize(540, 438);
    B_OK = Panel_ToolBar->addButton(QStringLiteral("B_OK"), QStringLiteral("&OK"), {},
                                    ui::standardGlyph(QStyle::SP_DialogOkButton));
    B_Cancela = Panel_ToolBar->addButton(QStringLiteral("B_Cancela"), QStringLiteral("&Cancela"), {},
                                         ui::standardGlyph(QStyle::SP_DialogCancelButton));
    auto* layout = new QVBoxLayout(clientArea());
    Panel1 = new QWidget(clientArea());
    Panel1->setObjectName(QStringLiteral("Panel1"));
    auto* row = new QHBoxLayout(Panel1);
    row->setContentsMargins(0, 0, 0, 0);
    Edit1 = new QLineEdit(Panel1);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    RadioConteudo = new QRadioButton(QStringLiteral("Conteúdo"), Panel1);
    RadioConteudo->setObjectName(QStringLiteral("RadioConteudo"));
    RadioConteudo->setChecked(true);
    RadioIniciado = new QRadioButton(QStringLiteral("Iniciado por"), Panel1);
    RadioIniciado->setObjectName(QStringLiteral("RadioIniciado"));
    RadioFinalizado = new QRadioButton(QStringLiteral("Finalizado por"), Panel1);
    RadioFinalizado->setObjectName(QStringLiteral("RadioFinalizado"));
    B_Pesquisa = new QPushButton(QStringLiteral("&Pesquisar"), Panel1);
    B_Pesquisa->setObjectName(QStringLiteral("B_Pesquisa"));
    B_Pesquisa->setAutoDefault(false);
    row->addWidget(Edit1, 1);
    row->addWidget(RadioConteudo);
    row->addWidget(RadioIniciado);
    row->addWidget(RadioFinalizado);
    row->addWidget(B_Pesquisa);
    layout->addWidget(Panel1);
    // Created with the library, before the host hands over its connection: the query takes it at Open.
    Query = new db::Query(nullptr, this);
    Query->setObjectName(QStringLiteral("Query"));
    DBGrid1 = new ui::DbGrid(clientArea());
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setReadOnly(true);
    DBGrid1->setQuery(Query);
    layout->addWidget(DBGrid1, 1);

    connect(B_OK, &QAbstractButton::clicked, this, ui::guarded(this, [this]() { confirm(); }));
    connect(B_Cancela, &QAbstractButton::clicked, this, [this]() { reject(); });
    connect(B_Pesquisa, &QAbstractButton::clicked, this,
            ui::guarded(this, [this]() { B_PesquisaClick(B_Pesquisa); }));
    connect(DBGrid1, &QAbstractItemView::doubleClicked, this, ui::guarded(this, [this]() { confirm(); }));
    connect(DBGrid1, &ui::DbGrid::titleClicked, this,
            ui::guarded(this, [this](int column) { DBGrid1TitleClick(column); }));
}

// Resetting m_confirmed and Results makes a cancel return Null even after an earlier confirmed
// call. Panel1 is hidden when WordSearch is false. With ResultField 2 and three fields, Results[1]
// is returned; ResultField 0 or 4 gives Null. The query is closed afterwards, but Results is kept
// for GetResults.
db::Variant TF_PesquisaGlobal::Open() {
    Query->setConnection(&sharedConnection());
    m_confirmed = false;
    Results.clear();
    Panel1->setVisible(WordSearch);
    exec();
    db::Variant result = db::Variant::null();
    if (m_confirmed && ResultField >= 1 && ResultField <= static_cast<int>(Results.size()))
        result = Results[static_cast<size_t>(ResultField - 1)];
    Query->close();
    return result;
}

// Positions count from 1; a position outside 1..size gives Null.
db::Variant TF_PesquisaGlobal::GetResults(int position) const {
    if (position < 1 || position > static_cast<int>(Results.size()))
        return db::Variant::null();
    return Results[static_cast<size_t>(position - 1)];
}

void TF_PesquisaGlobal::showEvent(QShowEvent* e) {
    TF_Global_Form5::showEvent(e);
    Edit1->clear();
    // The text was just emptied, so this first search runs with only the wildcards. It runs
    // guarded, so the dialog still shows if the search fails.
    ui::runGuarded([this]() { B_PesquisaClick(nullptr); });
    if (WordSearch)
        Edit1->setFocus();
}

void TF_PesquisaGlobal::B_PesquisaClick(QObject*) {
    ui::WaitCursor wait;
    // For " abc ", Iniciado gives "ABC%", Finalizado gives "%ABC" and Conteúdo gives "%ABC%".
    const QString text = Edit1->text().trimmed().toUpper();
    QString value = QLatin1Char('%') + text + QLatin1Char('%');
    if (RadioIniciado->isChecked())
        value = text + QLatin1Char('%');
    else if (RadioFinalizado->isChecked())
        value = QLatin1Char('%') + text;
    // The query is closed before the parameter is set. A statement with no WordSearch parameter
    // simply reopens unchanged.
    Query->close();
    if (db::Param* p = Query->params().find(kWordSearch)) {
        p->setDataType(db::FieldType::Text);
        p->setAsString(value);
    }
    Query->open();
}

// With no active query or no current row, Results stays empty but the dialog is still accepted, so
// Open returns Null.
void TF_PesquisaGlobal::confirm() {
    Results.clear();
    if (Query->active() && Query->hasCurrentRecord())
        for (int c = 0; c < Query->fieldCount(); ++c)
            Results.push_back(Query->field(c).value());
    m_confirmed = true;
    accept();
}

// Clicking the same column alternates the order: ASC, then DESC (the text holds its ascending
// clause with the marker), then ASC again. An old order that is exactly the bare quoted name gets
// no order clause at all.
void TF_PesquisaGlobal::DBGrid1TitleClick(int column) {
    db::Field* field = DBGrid1->queryModel()->fieldOf(column);
    if (!field)
        return;
    const QStringList previous = Query->sql();
    const QString full = Query->sqlText();
    const QString lower = full.toLower();
    // The first "where" and first "order by" anywhere in the lowered text are taken; the offsets
    // +5 and +8 skip those words.
    const int whereAt = lower.indexOf(QLatin1String("where"));
    const int orderAt = lower.indexOf(QLatin1String("order by"));
    auto chop = [](QString s) {
        while (s.endsWith(QLatin1Char('\n')) || s.endsWith(QLatin1Char('\r')))
            s.chop(1);
        return s;
    };
    // The head ends at "where", else at "order by", else at the end of the text.
    const int firstEnd = whereAt >= 0 ? whereAt : (orderAt >= 0 ? orderAt : full.size());
    const QString first = chop(full.left(firstEnd));
    QString condition;
    if (whereAt >= 0)
        condition = chop(full.mid(whereAt + 5, (orderAt > whereAt ? orderAt : full.size()) - whereAt - 5));
    const QString oldOrder = orderAt >= 0 ? chop(full.mid(orderAt + 8)) : QString();
    const QString quoted = quotedIdentifier(field->fieldName());
    QString rebuilt = first;
    if (!condition.trimmed().isEmpty())
        rebuilt += QStringLiteral(" where ") + condition.trimmed();
    const QString ascending = QStringLiteral(" order by ") + quoted + QStringLiteral(" ASC /* ORDER ASC */");
    if (oldOrder.trimmed() != quoted) {
        if (full.contains(ascending))
            rebuilt += QStringLiteral(" order by ") + quoted + QStringLiteral(" DESC /* ORDER DESC */");
        else
            rebuilt += ascending;
    }
    Query->setSql(rebuilt); // parameter values are kept by name
    try {
        ui::WaitCursor wait;
        Query->open();
    } catch (const db::DbError&) {
        ui::messageBox(QStringLiteral("Erro no filtro!"), ui::MessageKind::Error);
        Query->setSql(previous);
        Query->open();
        throw db::Abort();
    }
}

} // namespace velko
