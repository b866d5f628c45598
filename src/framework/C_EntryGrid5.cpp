/*
 * Runs the list screen. It shows the rows of MainTable in a grid, with a toolbar and a popup menu
 * whose items forward to the buttons, a strip that states the active filter, sorting by clicking
 * column titles, and printing through a listing factory. FormShow clears the criteria, removes any
 * leftover WHERE lines, reads the permissions and opens the list; the afterOpen, afterPost and
 * afterDelete hooks then keep the buttons and the filter strip current. Filter criteria live only
 * in the memory query Q_Criterio_Filtro2 and are copied to and from the filter dialog. A pending
 * edit is posted before filtering, locating, clearing the filter or closing.
 */
#include "framework/C_EntryGrid5.h"

#include "data/U_Datamodule_Library.h"
#include "data/U_RotinasBanco.h"
#include "framework/FiltroCriterios.h"
#include "platform/db/dataset/Field.h"
#include "platform/db/dataset/Query.h"
#include "platform/db/dataset/UpdateSql.h"
#include "platform/ui/DbGrid.h"
#include "platform/ui/ExceptionGuard.h"
#include "platform/ui/QueryModel.h"
#include "platform/ui/ToolBarStrip.h"
#include "platform/ui/WaitCursor.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QToolButton>
#include <QVBoxLayout>

namespace velko {

namespace {

// These SQL comment lines mark where a statement's sections start, and whereRange, replaceOrderBy
// and statementSemFiltro look for them. Being comments, they leave the statement's meaning
// unchanged.
const QString kWhereMarker = QStringLiteral("/* Clausula WHERE */");
const QString kOrderMarker = QStringLiteral("/* Clausula ORDER BY */");

// A function-local static exists from its first use, and every screen shares it. It stays empty
// until setFilterDialogFactory is called, and while it is empty B_FiltroClick does nothing.
TF_EntryGrid5::FilterDialogFactory& filterFactory() {
    static TF_EntryGrid5::FilterDialogFactory factory;
    return factory;
}

// The same pattern for the listing: while it is empty, B_PrintClick does nothing.
TF_EntryGrid5::ListingFactory& listingFactory() {
    static TF_EntryGrid5::ListingFactory factory;
    return factory;
}

// Replaces the rows of `to` with those of `from`, column by column in position order. The destination's
// new-row defaults apply first and are then overwritten.
void copyCriteria(db::Query& from, db::Query& to) {
    to.cancelUpdates(); // criteria live only in memory: the copy replaces them
    to.close();
    to.open();
    // The source is walked from its first row, so it ends at eof after the copy.
    from.first();
    while (!from.eof()) {
        to.append();
        // Only the columns both sides have are copied. With 5 source fields and 4 destination
        // fields, field 4 is dropped.
        for (int i = 0; i < from.fieldCount() && i < to.fieldCount(); ++i)
            to.field(i).setValue(from.field(i).value());
        to.post();
        from.next();
    }
}

// A column with no field gives an empty name, and colunasDaGrade then skips it.
QString fieldNameOf(ui::DbGrid* grid, int column) {
    db::Field* field = grid->queryModel()->fieldOf(column);
    return field ? field->fieldName() : QString();
}

// The visible columns of a grid: their fields and their titles, a repeated title told apart by
// its place among the equal ones ("Número", "Número (2)").
void colunasDaGrade(ui::DbGrid* grid, QStringList& campos, QStringList& titulos) {
    campos.clear();
    titulos.clear();
    if (!grid || !grid->query())
        return;
    for (int i = 0; i < grid->columnCount(); ++i) {
        const QString campo = fieldNameOf(grid, i);
        // Columns the operator can't see are left out, and so are columns without a field, so
        // campos and titulos stay parallel and line up index by index.
        if (campo.isEmpty() || grid->isColumnHidden(i))
            continue;
        QString titulo = grid->model()->headerData(i, Qt::Horizontal, Qt::DisplayRole).toString();
        if (titulo.isEmpty())
            titulo = campo;
        // iguais is counted before the title is appended, so the first repeat of a title gets the
        // suffix (2).
        if (const auto iguais = titulos.count(titulo) + 1; titulos.contains(titulo))
            titulo += QStringLiteral(" (%1)").arg(iguais);
        campos << campo;
        titulos << titulo;
    }
}

// The lines after the last WHERE marker up to the sort marker: the WHERE part a filter wrote.
std::pair<int, int> whereRange(const QStringList& lines) {
    int whereAt = -1;
    int orderAt = -1;
    // The loop keeps overwriting the positions, so the last line holding each marker wins.
    for (int i = 0; i < lines.size(); ++i) {
        if (lines[i].contains(kWhereMarker))
            whereAt = i;
        if (lines[i].contains(kOrderMarker))
            orderAt = i;
    }
    // A missing WHERE marker, or one on the very first line, yields {-1, -1}, which callers read
    // as no filter.
    if (whereAt <= 0)
        return {-1, -1};
    const int end = orderAt > whereAt ? orderAt : static_cast<int>(lines.size());
    return {whereAt + 1, end};
}

} // namespace

// Doubles any inner double quote and wraps the result in quotes, so NOME becomes "NOME" and a"b
// becomes "a""b". A quoted identifier is matched exactly as written, case included.
QString quotedIdentifier(const QString& name) {
    QString inner = name;
    inner.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + inner + QLatin1Char('"');
}

QStringList statementSemFiltro(const QStringList& lines) {
    const auto [from, to] = whereRange(lines);
    if (from < 0)
        return lines;
    return lines.mid(0, from) + lines.mid(to);
}

void replaceOrderBy(db::Query& query, const QString& fieldName, const QString& direction) {
    QStringList lines = query.sql();
    // The WHERE marker is searched across the whole text before any line is erased.
    const bool hasWhere = lines.join(QLatin1Char('\n')).contains(kWhereMarker);
    int orderAt = 0;
    for (int i = 0; i < lines.size(); ++i)
        if (lines[i].contains(kOrderMarker))
            orderAt = i;
    // Everything from the last sort marker to the end goes, the old ORDER BY included. A filter's
    // WHERE lines sit above that marker and survive.
    if (orderAt > 0)
        lines.erase(lines.begin() + orderAt, lines.end());
    // With no WHERE marker, one is appended before the sort so that whereRange and a later filter
    // find it. Example: [SELECT * FROM T] with NOME and ASC gives the lines SELECT * FROM T, the
    // WHERE marker, the sort marker, and ORDER BY "NOME" ASC.
    if (!hasWhere)
        lines << kWhereMarker;
    QString order = QStringLiteral("ORDER BY ") + quotedIdentifier(fieldName);
    // An empty direction leaves out the keyword, and the database's default order applies.
    if (!direction.isEmpty())
        order += QLatin1Char(' ') + direction;
    lines << kOrderMarker << order;
    query.setSql(lines); // parameter values are kept by name
}

// The factory is read at click time, so every screen, whether already open or not, uses the new
// one on its next filter click.
void TF_EntryGrid5::setFilterDialogFactory(FilterDialogFactory factory) {
    filterFactory() = std::move(factory);
}

void TF_EntryGrid5::setListingFactory(ListingFactory factory) {
    listingFactory() = std::move(factory);
}

// Builds the toolbar, the filter strip, the popup and the queries, then sets the texts and runs
// FormCreate. Every widget has to exist before retranslateUi, since it calls mostraFiltro.
TF_EntryGrid5::TF_EntryGrid5(QWidget* parent) : TF_Global_Form5(parent) {
    setObjectName(QStringLiteral("F_EntryGrid5"));
    setWindowTitle(QStringLiteral("EntryGrid5"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    resize(619, 323);
    QPalette p = palette();
    p.setColor(QPalette::WindowText, Qt::black);
    setPalette(p);

    Template_Panel1 = Panel_ToolBar;
    auto* bar = Panel_ToolBar;
    Template_Separator1 = bar->addSeparator(QStringLiteral("Template_Separator1"), 5);
    B_Novo = bar->addButton(QStringLiteral("B_Novo"), {}, {}, ui::standardGlyph(QStyle::SP_FileIcon));
    B_Altera = bar->addButton(QStringLiteral("B_Altera"), {}, {},
                              ui::standardGlyph(QStyle::SP_FileDialogDetailedView));
    B_Exclui = bar->addButton(QStringLiteral("B_Exclui"), {}, {}, ui::standardGlyph(QStyle::SP_TrashIcon));
    Template_Separator2 = bar->addDivider(QStringLiteral("Template_Separator2"), 8);
    B_Localiza = bar->addButton(QStringLiteral("B_Localiza"), {}, {},
                                ui::standardGlyph(QStyle::SP_FileDialogContentsView));
    B_Pesquisa_Principal = bar->addButton(QStringLiteral("B_Pesquisa_Principal"), {}, {},
                                          ui::standardGlyph(QStyle::SP_FileDialogContentsView));
    // Hidden here. Ativa_Desativa_Botoes never touches this button, so it keeps whatever state a
    // derived screen gives it.
    B_Pesquisa_Principal->setVisible(false);
    B_Filtro =
        bar->addButton(QStringLiteral("B_Filtro"), {}, {}, ui::standardGlyph(QStyle::SP_FileDialogListView));
    B_Print =
        bar->addButton(QStringLiteral("B_Print"), {}, {}, ui::standardGlyph(QStyle::SP_DialogSaveButton));
    Template_Separator3 = bar->addDivider(QStringLiteral("Template_Separator3"), 8);
    B_Sair =
        bar->addButton(QStringLiteral("B_Sair"), {}, {}, ui::standardGlyph(QStyle::SP_DialogCloseButton));

    Panel_Filtro = new QFrame(this);
    Panel_Filtro->setObjectName(QStringLiteral("Panel_Filtro"));
    Panel_Filtro->setStyleSheet(
        QStringLiteral("#Panel_Filtro { background: #fff4c2; border-bottom: 1px solid #d8b940; }"));
    auto* filtroLayout = new QHBoxLayout(Panel_Filtro);
    filtroLayout->setContentsMargins(6, 2, 4, 2);
    Label_Filtro = new QLabel(Panel_Filtro);
    Label_Filtro->setObjectName(QStringLiteral("Label_Filtro"));
    Label_Filtro->setWordWrap(true);
    Label_Filtro->setTextFormat(Qt::PlainText);
    B_LimpaFiltro = new QToolButton(Panel_Filtro);
    B_LimpaFiltro->setObjectName(QStringLiteral("B_LimpaFiltro"));
    B_LimpaFiltro->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    B_LimpaFiltro->setIcon(ui::standardGlyph(QStyle::SP_DialogResetButton));
    filtroLayout->addWidget(Label_Filtro, 1);
    filtroLayout->addWidget(B_LimpaFiltro);
    // The strip becomes the second item of the window's vertical layout. With any other layout it
    // is not inserted.
    if (auto* outer = qobject_cast<QVBoxLayout*>(layout()))
        outer->insertWidget(1, Panel_Filtro);
    // The strip stays hidden until mostraFiltro finds a filter with the list open.
    Panel_Filtro->setVisible(false);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    auto item = [this](const char* name, const QKeySequence& shortcut) {
        auto* a = new QAction(this);
        a->setObjectName(QLatin1String(name));
        a->setShortcut(shortcut);
        PopupMenu1->addAction(a);
        addAction(a); // the shortcut works anywhere in the window, menu open or not
        return a;
    };
    auto separator = [this](const char* name) {
        QAction* a = PopupMenu1->addSeparator();
        a->setObjectName(QLatin1String(name));
        return a;
    };
    Novo1 = item("Novo1", QKeySequence(Qt::Key_Insert));
    Altera1 = item("Altera1", QKeySequence(Qt::ALT | Qt::Key_Return));
    Exclui1 = item("Exclui1", QKeySequence(Qt::CTRL | Qt::Key_Delete));
    N1 = separator("N1");
    Filtro1 = item("Filtro1", QKeySequence(Qt::CTRL | Qt::Key_F));
    Imprime1 = item("Imprime1", QKeySequence(Qt::CTRL | Qt::Key_P));
    N2 = separator("N2");
    Sair1 = item("Sair1", QKeySequence(Qt::ALT | Qt::Key_F4));
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& pos) { PopupMenu1->popup(mapToGlobal(pos)); });

    connect(B_Altera, &QAbstractButton::clicked, this,
            ui::guarded(this, [this]() { B_AlteraClick(B_Altera); }));
    connect(B_Exclui, &QAbstractButton::clicked, this,
            ui::guarded(this, [this]() { B_ExcluiClick(B_Exclui); }));
    connect(B_Localiza, &QAbstractButton::clicked, this,
            ui::guarded(this, [this]() { B_LocalizaClick(B_Localiza); }));
    connect(B_Filtro, &QAbstractButton::clicked, this,
            ui::guarded(this, [this]() { B_FiltroClick(B_Filtro); }));
    connect(B_Print, &QAbstractButton::clicked, this, ui::guarded(this, [this]() { B_PrintClick(B_Print); }));
    connect(B_Sair, &QAbstractButton::clicked, this, ui::guarded(this, [this]() { B_SairClick(B_Sair); }));
    connect(B_LimpaFiltro, &QAbstractButton::clicked, this,
            ui::guarded(this, [this]() { B_LimpaFiltroClick(B_LimpaFiltro); }));
    // Each of these actions clicks its button, so a menu item or shortcut goes the same way as a
    // click on the button.
    const std::pair<QAction*, ui::ToolButton*> clicks[] = {
        {Novo1, B_Novo}, {Exclui1, B_Exclui}, {Filtro1, B_Filtro}, {Imprime1, B_Print}, {Sair1, B_Sair}};
    for (const auto& [action, button] : clicks)
        connect(action, &QAction::triggered, this, ui::guarded(this, [button]() { ui::click(button); }));
    // An enabled button is clicked, even a hidden one. Otherwise the handler runs directly only
    // when a derived screen has hidden the button and set AlteraSemBotao; a visible disabled
    // button does nothing.
    connect(Altera1, &QAction::triggered, this, ui::guarded(this, [this]() {
                if (B_Altera->isEnabled())
                    ui::click(B_Altera);
                else if (AlteraSemBotao && B_Altera->isHidden())
                    B_AlteraClick(B_Altera);
            }));

    db::Connection& connection = sharedConnection();
    MainTable = new db::Query(&connection, this);
    MainTable->setObjectName(QStringLiteral("MainTable"));
    UPD_MainTable = new db::UpdateSql(this);
    UPD_MainTable->setObjectName(QStringLiteral("UPD_MainTable"));
    // With cached updates on, posted rows stay in the query, and the destructor cancels whatever
    // is left.
    MainTable->setCachedUpdates(true);
    MainTable->setUpdateObject(UPD_MainTable);
    MainTable->afterOpen = [this](db::Query& q) {
        m_completaAtual = false; // the unfiltered rows are read again when next asked for
        MainTableAfterOpen(q);
        // mostraFiltro runs after the derived hook, so the strip counts the rows just read.
        mostraFiltro();
    };
    MainTable->afterPost = [this](db::Query& q) { MainTableAfterPost(q); };
    MainTable->afterDelete = [this](db::Query& q) { MainTableAfterDelete(q); };

    Q_Criterio_Filtro2 = new db::Query(&connection, this);
    Q_Criterio_Filtro2->setObjectName(QStringLiteral("Q_Criterio_Filtro2"));
    Upd_Criterio = new db::UpdateSql(this);
    Upd_Criterio->setObjectName(QStringLiteral("Upd_Criterio"));
    // The criteria never reach a table: the update statements are comments.
    Upd_Criterio->modifySql = {QStringLiteral("/* criterios ficam so na memoria */")};
    Upd_Criterio->insertSql = Upd_Criterio->modifySql;
    Upd_Criterio->deleteSql = Upd_Criterio->modifySql;
    Q_Criterio_Filtro2->setCachedUpdates(true);
    Q_Criterio_Filtro2->setUpdateObject(Upd_Criterio);
    // WHERE 1 = 0 means opening returns no rows, but it still yields five text columns 2, 30, 15,
    // 40 and 40 characters wide. mostraFiltro reads them by position as connector, field, operator
    // and two values.
    Q_Criterio_Filtro2->setSql(QStringList{
        QStringLiteral("SELECT RPAD(' ', 2) CONECTOR, RPAD(' ', 30) CAMPO, RPAD(' ', 15) OPERADOR,"),
        QStringLiteral("       RPAD(' ', 40) VALOR1, RPAD(' ', 40) VALOR2"),
        QStringLiteral("  FROM DUAL WHERE 1 = 0")});

    retranslateUi();
    FormCreate();
}

// The hooks are cleared before the query is cancelled and closed, so none of them can reach this
// screen while it is being torn down.
TF_EntryGrid5::~TF_EntryGrid5() {
    setKeyPreview(false);
    MainTable->afterOpen = nullptr;
    MainTable->afterPost = nullptr;
    MainTable->afterDelete = nullptr;
    MainTable->cancelUpdates(); // the screen goes: what it did not write is dropped with it
    MainTable->close();
}

void TF_EntryGrid5::FormCreate() {
    // From the first list screen on, audited actions are written.
    TelaEntradaCriada = true;
}

void TF_EntryGrid5::retranslateUi() {
    TF_Global_Form5::retranslateUi();
    B_Novo->setText(QCoreApplication::translate("TF_EntryGrid5", "&Novo"));
    B_Altera->setText(QCoreApplication::translate("TF_EntryGrid5", "&Altera"));
    B_Exclui->setText(QCoreApplication::translate("TF_EntryGrid5", "&Exclui"));
    B_Localiza->setText(QCoreApplication::translate("TF_EntryGrid5", "&Localiza"));
    // Portuguese only, whatever the language.
    B_Pesquisa_Principal->setText(QStringLiteral("&Pesquisa"));
    B_Filtro->setText(QCoreApplication::translate("TF_EntryGrid5", "&Filtro"));
    B_Print->setText(QCoreApplication::translate("TF_EntryGrid5", "&Imprime"));
    B_Sair->setText(QCoreApplication::translate("TF_EntryGrid5", "&Sair"));
    Novo1->setText(B_Novo->text());
    Altera1->setText(B_Altera->text());
    Exclui1->setText(B_Exclui->text());
    Filtro1->setText(B_Filtro->text());
    Imprime1->setText(B_Print->text());
    Sair1->setText(B_Sair->text());
    // Hints are Portuguese only.
    B_Novo->setToolTip(QStringLiteral("Cria um novo registro"));
    B_Altera->setToolTip(QStringLiteral("Altera o registro corrente"));
    B_Exclui->setToolTip(QStringLiteral("Exclui o registro corrente"));
    B_Localiza->setToolTip(QStringLiteral("Localiza um registro"));
    B_Pesquisa_Principal->setToolTip(QStringLiteral("Localiza um registro"));
    B_Filtro->setToolTip(QStringLiteral("Filtra os dados"));
    B_Print->setToolTip(QStringLiteral("Imprime relatório de conferência"));
    B_Sair->setToolTip(QStringLiteral("Fechar a janela"));
    B_LimpaFiltro->setText(QCoreApplication::translate("TF_EntryGrid5", "Remover &filtro"));
    B_LimpaFiltro->setToolTip(
        QCoreApplication::translate("TF_EntryGrid5", "Mostra todas as linhas da lista de novo"));
    // Rebuilds the strip's text so its sentence follows the new language.
    mostraFiltro();
}

void TF_EntryGrid5::showEvent(QShowEvent* e) {
    TF_Global_Form5::showEvent(e);
    // Spontaneous show events come from the window system, for example a restore after minimizing.
    // Only a show the application asked for runs FormShow and reads the list again.
    if (!e->spontaneous())
        ui::runGuarded([this]() { FormShow(this); });
}

void TF_EntryGrid5::closeEvent(QCloseEvent* e) {
    // A row the operator is still typing is written before the screen goes; when its checks refuse
    // it the screen stays, on that row.
    if (!ui::runGuarded([this]() { GravaEdicaoPendente(); })) {
        // Ignoring the event keeps the window open. FormClose doesn't run, so the criteria
        // survive.
        e->ignore();
        return;
    }
    ui::runGuarded([this]() { FormClose(this); });
    TF_Global_Form5::closeEvent(e);
}

void TF_EntryGrid5::keyPressEvent(QKeyEvent* e) {
    // Only a plain Esc is handled here, with the keypad modifier allowed. Every other key goes to
    // the base screen.
    if (e->key() != Qt::Key_Escape || e->modifiers() & ~Qt::KeypadModifier) {
        TF_Global_Form5::keyPressEvent(e);
        return;
    }
    // The key reaches the screen when no control took it: an open cell editor takes it first and
    // drops only what is typed in that cell; here the whole row goes back to what was read.
    e->accept();
    QWidget* focused = QApplication::focusWidget();
    const auto cancela = [](db::Query* query) {
        if (query && (query->state() == db::DatasetState::Edit || query->state() == db::DatasetState::Insert))
            ui::runGuarded([query]() { query->cancel(); });
    };
    // Walks up from the focused widget to the screen. The nearest grid's query is the one
    // cancelled, so Esc in a detail grid leaves MainTable untouched.
    for (QWidget* w = focused; w && w != this; w = w->parentWidget())
        if (auto* grid = qobject_cast<ui::DbGrid*>(w)) {
            cancela(grid->query());
            return;
        }
    // Elsewhere in the screen Esc drops the list's refused row as well: its messages say so.
    cancela(MainTable);
}

// Throws when a check refuses. B_FiltroClick, B_LocalizaClick and B_LimpaFiltroClick then stop,
// and closeEvent keeps the screen open. Focus is cleared only when it lies inside this screen.
void TF_EntryGrid5::GravaEdicaoPendente() {
    if (QWidget* focused = QApplication::focusWidget(); focused && isAncestorOf(focused)) {
        // Leaving the control hands its text over (a cell editor writes it into the row, a field
        // runs its exit check); a refusal there stops the caller.
        focused->clearFocus();
        // A refusal recorded while focus was leaving is raised here, before the post below.
        ui::throwPendingException();
    }
    // Posting fires afterPost, which refreshes the buttons.
    if (MainTable->state() == db::DatasetState::Edit || MainTable->state() == db::DatasetState::Insert)
        MainTable->post();
}

void TF_EntryGrid5::FormShow(QObject*) {
    // The criteria live only in memory: a new showing starts without them.
    Q_Criterio_Filtro2->cancelUpdates();
    Q_Criterio_Filtro2->close();
    Q_Criterio_Filtro2->open();
    if (!MainTable->active())
        MainTable->setSql(statementSemFiltro(MainTable->sql()));
    // Pending non-input events run, such as painting, while keystrokes and clicks wait in the
    // queue.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    {
        // The block closes and frees the permissions query before MainTable opens.
        db::Query permissions(&sharedConnection());
        permissions.setSql(QStringLiteral("SELECT NVL(velko.pkg_velko.get_NO_INSERT,0) NO_INSERT, "
                                          "NVL(velko.pkg_velko.get_NO_UPDATE,0) NO_UPDATE, "
                                          "NVL(velko.pkg_velko.get_NO_DELETE,0) NO_DELETE from DUAL"));
        permissions.open();
        // Only 1 forbids; any other value, Null included, allows.
        NO_Insert = permissions.fieldByName(QStringLiteral("NO_INSERT")).value().toDouble() == 1;
        NO_Update = permissions.fieldByName(QStringLiteral("NO_UPDATE")).value().toDouble() == 1;
        NO_Delete = permissions.fieldByName(QStringLiteral("NO_DELETE")).value().toDouble() == 1;
    }
    MainTable->open();
    Ativa_Desativa_Botoes();
}

void TF_EntryGrid5::FormClose(QObject*) {
    Q_Criterio_Filtro2->cancelUpdates();
    Q_Criterio_Filtro2->close();
}

// Permissions restrict only Novo and Exclui. Altera and Imprime follow whether there is a current
// row. The menu items copy the buttons' state, so the buttons have to be set first. Example: an
// empty list turns Altera, Exclui and Imprime off, while Novo depends on NO_Insert alone.
void TF_EntryGrid5::Ativa_Desativa_Botoes() {
    B_Novo->setEnabled(!NO_Insert);
    const bool hasRow = MainTable->active() && MainTable->hasCurrentRecord();
    // Hidden buttons are left alone: a derived screen that hides one never sees it enabled.
    if (!B_Altera->isHidden())
        B_Altera->setEnabled(hasRow);
    if (!B_Exclui->isHidden())
        B_Exclui->setEnabled(hasRow && !NO_Delete);
    if (!B_Print->isHidden())
        B_Print->setEnabled(hasRow);
    Novo1->setEnabled(B_Novo->isEnabled());
    // Also enabled for a hidden Altera under AlteraSemBotao when there is a row, matching the
    // direct call in the Altera1 handler.
    Altera1->setEnabled(B_Altera->isEnabled() || (AlteraSemBotao && B_Altera->isHidden() && hasRow));
    Exclui1->setEnabled(B_Exclui->isEnabled());
    Imprime1->setEnabled(B_Print->isEnabled());
}

// After each open, post and delete, the buttons follow the list's current row.
void TF_EntryGrid5::MainTableAfterOpen(db::Query&) {
    Ativa_Desativa_Botoes();
}

void TF_EntryGrid5::MainTableAfterPost(db::Query&) {
    Ativa_Desativa_Botoes();
}

void TF_EntryGrid5::MainTableAfterDelete(db::Query&) {
    Ativa_Desativa_Botoes();
}

void TF_EntryGrid5::B_AlteraClick(QObject*) {}

void TF_EntryGrid5::B_ExcluiClick(QObject*) {}

void TF_EntryGrid5::B_LocalizaClick(QObject*) {
    // A pending edit is taken over before the derived screen reloads.
    GravaEdicaoPendente();
}

// A refused pending edit throws before the dialog appears. The dialog works on a copy of the
// criteria, and only an OK copies them back, so a cancelled dialog leaves the stored criteria as
// they were.
void TF_EntryGrid5::B_FiltroClick(QObject*) {
    if (!filterFactory())
        return;
    // The filter reopens the list: what is being typed in it is posted first.
    GravaEdicaoPendente();
    // The factory receives this screen, and a null dialog ends the click.
    std::unique_ptr<EntryGridFilterDialog> dialog = filterFactory()(this);
    if (!dialog)
        return;
    copyCriteria(*Q_Criterio_Filtro2, dialog->criteria());
    QStringList campos;
    QStringList titulos;
    colunasDaGrade(gradeDaLista(), campos, titulos);
    dialog->setColunas(campos, titulos);
    dialog->Filtra(*MainTable);
    if (dialog->OK()) {
        copyCriteria(dialog->criteria(), *Q_Criterio_Filtro2);
        FiltroAlterado();
    }
}

// Empties the criteria, reopens the list without its WHERE lines and keeps both markers. The
// reopen runs afterOpen, and FiltroAlterado then refreshes once more.
void TF_EntryGrid5::B_LimpaFiltroClick(QObject*) {
    GravaEdicaoPendente();
    Q_Criterio_Filtro2->cancelUpdates();
    Q_Criterio_Filtro2->close();
    Q_Criterio_Filtro2->open();
    // The wait cursor lasts until the function returns, covering the reopen.
    ui::WaitCursor wait;
    MainTable->close();
    MainTable->setSql(statementSemFiltro(MainTable->sql())); // parameter values are kept by name
    MainTable->open();
    FiltroAlterado();
}

void TF_EntryGrid5::FiltroAlterado() {
    mostraFiltro();
    Ativa_Desativa_Botoes();
}

// Only a non-blank line between the markers counts as a filter. Markers alone or blank lines
// don't. When whereRange gives -1, the loop never runs.
bool TF_EntryGrid5::filtroAtivo() const {
    const QStringList lines = MainTable->sql();
    const auto [from, to] = whereRange(lines);
    for (int i = from; i >= 0 && i < to; ++i)
        if (!lines[i].trimmed().isEmpty())
            return true;
    return false;
}

// Without a filter, the list itself is returned. Otherwise a second query, created once as a child
// of the screen, holds the unfiltered statement. It is read again only after MainTable reopens,
// which clears m_completaAtual, or when it is closed.
db::Query& TF_EntryGrid5::MainTableCompleta() {
    if (!filtroAtivo())
        return *MainTable;
    if (!m_completa) {
        m_completa = new db::Query(&sharedConnection(), this);
        m_completa->setObjectName(QStringLiteral("MainTableCompleta"));
    }
    if (!m_completaAtual || !m_completa->active()) {
        m_completa->close();
        m_completa->setSql(statementSemFiltro(MainTable->sql()));
        // Parameter values are copied by name, and a parameter the unfiltered statement lacks is
        // skipped.
        for (int i = 0; i < MainTable->params().count(); ++i) {
            const db::Param& own = MainTable->params()[i];
            if (db::Param* target = m_completa->params().find(own.name())) {
                target->setDataType(own.dataType());
                target->setValue(own.value());
            }
        }
        m_completa->open();
        m_completaAtual = true;
    }
    return *m_completa;
}

ui::DbGrid* TF_EntryGrid5::gradeDaLista() const {
    // Returns the first of Grid, cxGridTV and cxGridBandTV that is set, the same order
    // B_PrintClick uses, or null when none is.
    return Grid ? Grid : cxGridTV ? cxGridTV : cxGridBandTV;
}

void TF_EntryGrid5::mostraFiltro() {
    const bool on = MainTable->active() && filtroAtivo();
    Panel_Filtro->setVisible(on);
    if (!on) {
        Label_Filtro->clear();
        return;
    }
    QStringList campos;
    QStringList titulos;
    colunasDaGrade(gradeDaLista(), campos, titulos);
    QStringList criterios;
    const db::Query& rows = *Q_Criterio_Filtro2;
    // A closed criteria query adds no criterion text.
    for (int r = 0; rows.active() && r < rows.recordCount(); ++r) {
        const auto text = [&rows, r](int column) { return rows.valueAt(r, column).toString(); };
        const Criterio c{text(0), text(1), text(2), text(3), text(4)};
        // The stored field name is trimmed and swapped for its visible title. When the column
        // isn't shown, the raw name is used. r == 0 tells textoCriterio which row comes first.
        const int at = campos.indexOf(c.campo.trimmed());
        criterios << textoCriterio(c, at >= 0 ? titulos[at] : c.campo.trimmed(), r == 0);
    }
    int todas = MainTable->recordCount();
    // When reading the full count fails, todas keeps the list's own count. Example: 12 filtered
    // rows out of 340 reads "Lista filtrada (12 de 340 linhas):" followed by the criteria.
    ui::runGuarded([this, &todas]() { todas = MainTableCompleta().recordCount(); });
    Label_Filtro->setText(QCoreApplication::translate("TF_EntryGrid5", "Lista filtrada (%1 de %2 linhas): %3")
                              .arg(MainTable->recordCount())
                              .arg(todas)
                              .arg(criterios.join(QLatin1Char(' '))));
}

// kind tells the listing which of the three grids it was given. With no grid, no factory or a null
// report, nothing is printed.
void TF_EntryGrid5::B_PrintClick(QObject*) {
    ui::DbGrid* source = nullptr;
    EntryGridListing::Source kind = EntryGridListing::Source::Grid;
    if (Grid) {
        source = Grid;
    } else if (cxGridTV) {
        source = cxGridTV;
        kind = EntryGridListing::Source::TableView;
    } else if (cxGridBandTV) {
        source = cxGridBandTV;
        kind = EntryGridListing::Source::BandedTableView;
    }
    if (!source || !listingFactory())
        return;
    std::unique_ptr<EntryGridListing> report = listingFactory()();
    if (!report)
        return;
    report->build(source, kind);
    report->setTitle(TituloListagem());
    report->setSubtitle(SubtituloListagem());
    report->preview();
}

// Example: a window titled Clientes gives "Listagem Clientes".
QString TF_EntryGrid5::TituloListagem() {
    return QCoreApplication::translate("TF_EntryGrid5", "Listagem ") + windowTitle();
}

void TF_EntryGrid5::B_SairClick(QObject*) {
    // close() goes through closeEvent, so a pending edit is posted first and a refusal keeps the
    // screen open.
    close();
}

// The statement is rewritten with the clicked column's field as its sort and then reopened. For
// MainTable, reopening fires afterOpen again.
void TF_EntryGrid5::CliqueTitulo(ui::DbGrid* grid, int column) {
    ui::WaitCursor wait;
    db::Query* query = grid ? grid->query() : nullptr;
    if (!query)
        return;
    replaceOrderBy(*query, fieldNameOf(grid, column));
    query->open();
}

void TF_EntryGrid5::CliqueTituloCxGrid(ui::DbGrid* view, int column) {
    ui::WaitCursor wait;
    if (!view)
        return;
    // The view keeps its sort order in its header's indicator.
    QHeaderView* header = view->horizontalHeader();
    // Only the column already sorted ascending turns to descending. Any other click sorts
    // ascending. Example: clicking column 2 three times gives ASC, DESC, ASC.
    const bool ascending = header->isSortIndicatorShown() && header->sortIndicatorSection() == column &&
                           header->sortIndicatorOrder() == Qt::AscendingOrder;
    // A grid whose object name matches the view's supplies the query when one is found, and that
    // search may return the view itself.
    ui::DbGrid* named = findChild<ui::DbGrid*>(view->objectName());
    db::Query* query = (named ? named : view)->query();
    if (!query)
        return;
    replaceOrderBy(*query, fieldNameOf(view, column),
                   ascending ? QStringLiteral("DESC") : QStringLiteral("ASC"));
    header->setSortIndicatorShown(true);
    header->setSortIndicator(column, ascending ? Qt::DescendingOrder : Qt::AscendingOrder);
    query->open();
}

void TF_EntryGrid5::FormKeyPress(QObject*, QChar& key) {
    // In the list's grid Enter moves one column on, wrapping.
    if (key == QChar(13) && moveFocusOnEnter(EveryDataGrid))
        key = QChar();
}

// Only a plain Return or Enter, with the keypad modifier allowed, passes through FormKeyPress as
// character 13. The key counts as consumed only when the handler cleared it; a thrown error leaves
// consumed false and the key goes on.
bool TF_EntryGrid5::previewKey(QKeyEvent* event) {
    if ((event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) ||
        event->modifiers() & ~Qt::KeypadModifier)
        return false;
    bool consumed = false;
    ui::runGuarded([this, &consumed]() {
        QChar key(13);
        FormKeyPress(this, key);
        consumed = key.isNull();
    });
    return consumed;
}

} // namespace velko
