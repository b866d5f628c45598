#include "framework/C_EntryGrid5.h"

#include "data/U_Datamodule_Library.h"
#include "data/U_RotinasBanco.h"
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
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>

namespace velko {

namespace {

const QString kWhereMarker = QStringLiteral("/* Clausula WHERE */");
const QString kOrderMarker = QStringLiteral("/* Clausula ORDER BY */");

TF_EntryGrid5::FilterDialogFactory& filterFactory() {
    static TF_EntryGrid5::FilterDialogFactory factory;
    return factory;
}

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
    from.first();
    while (!from.eof()) {
        to.append();
        for (int i = 0; i < from.fieldCount() && i < to.fieldCount(); ++i)
            to.field(i).setValue(from.field(i).value());
        to.post();
        from.next();
    }
}

QString fieldNameOf(ui::DbGrid* grid, int column) {
    db::Field* field = grid->queryModel()->fieldOf(column);
    return field ? field->fieldName() : QString();
}

} // namespace

QString quotedIdentifier(const QString& name) {
    QString inner = name;
    inner.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + inner + QLatin1Char('"');
}

void replaceOrderBy(db::Query& query, const QString& fieldName, const QString& direction) {
    QStringList lines = query.sql();
    const bool hasWhere = lines.join(QLatin1Char('\n')).contains(kWhereMarker);
    int orderAt = 0;
    for (int i = 0; i < lines.size(); ++i)
        if (lines[i].contains(kOrderMarker))
            orderAt = i;
    if (orderAt > 0)
        lines.erase(lines.begin() + orderAt, lines.end());
    if (!hasWhere)
        lines << kWhereMarker;
    QString order = QStringLiteral("ORDER BY ") + quotedIdentifier(fieldName);
    if (!direction.isEmpty())
        order += QLatin1Char(' ') + direction;
    lines << kOrderMarker << order;
    query.setSql(lines); // parameter values are kept by name
}

void TF_EntryGrid5::setFilterDialogFactory(FilterDialogFactory factory) {
    filterFactory() = std::move(factory);
}

void TF_EntryGrid5::setListingFactory(ListingFactory factory) {
    listingFactory() = std::move(factory);
}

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
    B_Pesquisa_Principal->setVisible(false);
    B_Filtro =
        bar->addButton(QStringLiteral("B_Filtro"), {}, {}, ui::standardGlyph(QStyle::SP_FileDialogListView));
    B_Print =
        bar->addButton(QStringLiteral("B_Print"), {}, {}, ui::standardGlyph(QStyle::SP_DialogSaveButton));
    Template_Separator3 = bar->addDivider(QStringLiteral("Template_Separator3"), 8);
    B_Sair =
        bar->addButton(QStringLiteral("B_Sair"), {}, {}, ui::standardGlyph(QStyle::SP_DialogCloseButton));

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
    const std::pair<QAction*, ui::ToolButton*> clicks[] = {{Novo1, B_Novo},     {Altera1, B_Altera},
                                                           {Exclui1, B_Exclui}, {Filtro1, B_Filtro},
                                                           {Imprime1, B_Print}, {Sair1, B_Sair}};
    for (const auto& [action, button] : clicks)
        connect(action, &QAction::triggered, this, ui::guarded(this, [button]() { ui::click(button); }));

    db::Connection& connection = sharedConnection();
    MainTable = new db::Query(&connection, this);
    MainTable->setObjectName(QStringLiteral("MainTable"));
    UPD_MainTable = new db::UpdateSql(this);
    UPD_MainTable->setObjectName(QStringLiteral("UPD_MainTable"));
    MainTable->setCachedUpdates(true);
    MainTable->setUpdateObject(UPD_MainTable);
    MainTable->afterOpen = [this](db::Query& q) { MainTableAfterOpen(q); };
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
    Q_Criterio_Filtro2->setSql(QStringList{
        QStringLiteral("SELECT RPAD(' ', 2) CONECTOR, RPAD(' ', 30) CAMPO, RPAD(' ', 15) OPERADOR,"),
        QStringLiteral("       RPAD(' ', 40) VALOR1, RPAD(' ', 40) VALOR2"),
        QStringLiteral("  FROM DUAL WHERE 1 = 0")});

    retranslateUi();
    FormCreate();
}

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
    auto tr = [](const char* text) { return QCoreApplication::translate("TF_EntryGrid5", text); };
    B_Novo->setText(tr("&Novo"));
    B_Altera->setText(tr("&Altera"));
    B_Exclui->setText(tr("&Exclui"));
    B_Localiza->setText(tr("&Localiza"));
    // Portuguese only, whatever the language.
    B_Pesquisa_Principal->setText(QStringLiteral("&Pesquisa"));
    B_Filtro->setText(tr("&Filtro"));
    B_Print->setText(tr("&Imprime"));
    B_Sair->setText(tr("&Sair"));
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
}

void TF_EntryGrid5::showEvent(QShowEvent* e) {
    TF_Global_Form5::showEvent(e);
    if (!e->spontaneous())
        ui::runGuarded([this]() { FormShow(this); });
}

void TF_EntryGrid5::closeEvent(QCloseEvent* e) {
    // A row the operator is still typing is written before the screen goes; when its checks refuse
    // it the screen stays, on that row.
    if (!ui::runGuarded([this]() { GravaEdicaoPendente(); })) {
        e->ignore();
        return;
    }
    ui::runGuarded([this]() { FormClose(this); });
    TF_Global_Form5::closeEvent(e);
}

void TF_EntryGrid5::keyPressEvent(QKeyEvent* e) {
    if (e->key() != Qt::Key_Escape || e->modifiers() & ~Qt::KeypadModifier) {
        TF_Global_Form5::keyPressEvent(e);
        return;
    }
    // The key reaches the screen when no control took it: an open cell editor takes it first and
    // drops only what is typed in that cell; here the whole row goes back to what was read.
    e->accept();
    QWidget* focused = QApplication::focusWidget();
    for (QWidget* w = focused; w && w != this; w = w->parentWidget())
        if (auto* grid = qobject_cast<ui::DbGrid*>(w)) {
            db::Query* query = grid->query();
            if (query &&
                (query->state() == db::DatasetState::Edit || query->state() == db::DatasetState::Insert))
                ui::runGuarded([query]() { query->cancel(); });
            return;
        }
}

void TF_EntryGrid5::GravaEdicaoPendente() {
    if (QWidget* focused = QApplication::focusWidget(); focused && isAncestorOf(focused)) {
        // Leaving the control hands its text over (a cell editor writes it into the row, a field
        // runs its exit check); a refusal there stops the caller.
        focused->clearFocus();
        ui::throwPendingException();
    }
    if (MainTable->state() == db::DatasetState::Edit || MainTable->state() == db::DatasetState::Insert)
        MainTable->post();
}

void TF_EntryGrid5::FormShow(QObject*) {
    // The criteria live only in memory: a new showing starts without them.
    Q_Criterio_Filtro2->cancelUpdates();
    Q_Criterio_Filtro2->close();
    Q_Criterio_Filtro2->open();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    {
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
    Altera1->setEnabled(B_Altera->isEnabled());
    Exclui1->setEnabled(B_Exclui->isEnabled());
    Imprime1->setEnabled(B_Print->isEnabled());
}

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

void TF_EntryGrid5::B_FiltroClick(QObject*) {
    if (!filterFactory())
        return;
    // The filter reopens the list: what is being typed in it is posted first.
    GravaEdicaoPendente();
    std::unique_ptr<EntryGridFilterDialog> dialog = filterFactory()(this);
    if (!dialog)
        return;
    copyCriteria(*Q_Criterio_Filtro2, dialog->criteria());
    dialog->Filtra(*MainTable);
    if (dialog->OK())
        copyCriteria(dialog->criteria(), *Q_Criterio_Filtro2);
}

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
    report->setTitle(QCoreApplication::translate("TF_EntryGrid5", "Listagem ") + windowTitle());
    report->preview();
}

void TF_EntryGrid5::B_SairClick(QObject*) {
    close();
}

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
    const bool ascending = header->isSortIndicatorShown() && header->sortIndicatorSection() == column &&
                           header->sortIndicatorOrder() == Qt::AscendingOrder;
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

void TF_EntryGrid5::setKeyPreview(bool on) {
    if (on == m_keyPreview)
        return;
    m_keyPreview = on;
    if (on)
        qApp->installEventFilter(this);
    else
        qApp->removeEventFilter(this);
}

void TF_EntryGrid5::FormKeyPress(QObject*, QChar& key) {
    if (key != QChar(13))
        return;
    QWidget* focused = QApplication::focusWidget();
    if (!focused || !isAncestorOf(focused))
        return;
    for (QWidget* w = focused; w && w != this; w = w->parentWidget()) {
        if (auto* grid = qobject_cast<ui::DbGrid*>(w)) {
            // The grid moves one column on, wrapping, and still gets the key.
            grid->selectNextColumn();
            return;
        }
    }
    key = QChar();
    focusNextPrevChild(true);
}

bool TF_EntryGrid5::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
        return false;
    auto* target = static_cast<QWidget*>(watched);
    if (target->window() != this)
        return false;
    // Only the first stop of the key, the focused control, counts.
    QWidget* focused = QApplication::focusWidget();
    if (focused ? target != focused : target != this)
        return false;
    auto* keyEvent = static_cast<QKeyEvent*>(event);
    if ((keyEvent->key() != Qt::Key_Return && keyEvent->key() != Qt::Key_Enter) ||
        keyEvent->modifiers() & ~Qt::KeypadModifier)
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
