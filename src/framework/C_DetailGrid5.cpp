/*
 * Base dialog for editing one record of a caller's query. The entry points insert, edit, delete or
 * just view that record and run the dialog modally; anything left in edit or insert is cancelled
 * once it closes. Saving checks the record first, then posts and applies the cached updates in a
 * transaction, calls OnCommit and commits. Only after that are the cached updates marked as
 * applied, and any failure rolls back and returns to editing. When the server refuses updates,
 * window activation disables the controls that save and records their states in SavedObjects; the
 * next insert gives those states back.
 */
#include "framework/C_DetailGrid5.h"

#include "data/U_Datamodule_Library.h"
#include "data/U_RotinasBanco.h"
#include "platform/db/dataset/Connection.h"
#include "platform/db/dataset/Query.h"
#include "platform/ui/DbEdit.h"
#include "platform/ui/DbGrid.h"
#include "platform/ui/ExceptionGuard.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ToolBarStrip.h"
#include "platform/ui/WaitCursor.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTextEdit>

#include <algorithm>
#include <memory>

namespace velko {

namespace {

// These marker lines in a query's SQL let CliqueTitulo replace only the ordering and keep
// everything before it.
constexpr auto kOrderByMarker = "/* Clausula ORDER BY */";
constexpr auto kWhereMarker = "/* Clausula WHERE */";

// A menu item is an action shown by a popup menu, not the action that stands for a menu itself.
bool isMenuItem(const QAction* action) {
    // The class check is exact, so a subclass of QAction is never treated as a menu item.
    if (action->metaObject() != &QAction::staticMetaObject)
        return false;
    bool inMenu = false;
    for (QObject* o : action->associatedObjects()) {
        if (auto* menu = qobject_cast<QMenu*>(o)) {
            // An action that is some menu's own menuAction stands for that menu, not for an item
            // in it.
            if (menu->menuAction() == action)
                return false;
            inMenu = true;
        }
    }
    return inMenu;
}

} // namespace

TF_DetailGrid5::TF_DetailGrid5(QWidget* parent) : TF_Global_Form5(parent) {
    setObjectName(QStringLiteral("F_DetailGrid5"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setFixedSize(525, 347);
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setPointSize(8);
    setFont(f);
    QPalette p = palette();
    p.setColor(QPalette::WindowText, Qt::black);
    setPalette(p);

    // This strip starts with a separator of its own.
    delete Panel_Separator_1;
    // Cleared so that later code never reaches the deleted separator.
    Panel_Separator_1 = nullptr;
    Template_Separator1 = Panel_ToolBar->addSeparator(QStringLiteral("Template_Separator1"), 5);
    B_Novo = Panel_ToolBar->addButton(QStringLiteral("B_Novo"), QString(), QString(),
                                      ui::standardGlyph(QStyle::SP_FileIcon));
    B_Grava = Panel_ToolBar->addButton(QStringLiteral("B_Grava"), QString(), QString(),
                                       ui::standardGlyph(QStyle::SP_DialogSaveButton));
    Template_Separator2 = Panel_ToolBar->addDivider(QStringLiteral("Template_Separator2"), 8);
    B_Sair = Panel_ToolBar->addButton(QStringLiteral("B_Sair"), QString(), QString(),
                                      ui::standardGlyph(QStyle::SP_DialogCloseButton));

    // Each action is owned by the screen rather than by the menu, and gets its shortcut before it
    // is added to the menu.
    auto makeAction = [this](QMenu* menu, const char* name, const QKeySequence& shortcut) {
        auto* a = new QAction(this);
        a->setObjectName(QLatin1String(name));
        a->setShortcut(shortcut);
        menu->addAction(a);
        return a;
    };
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Novo1 = makeAction(PopupMenu1, "Novo1", QKeySequence(Qt::Key_Insert));
    Grava1 = makeAction(PopupMenu1, "Grava1", QKeySequence(Qt::CTRL | Qt::Key_S));
    N1 = PopupMenu1->addSeparator();
    N1->setObjectName(QStringLiteral("N1"));
    Sair1 = makeAction(PopupMenu1, "Sair1", QKeySequence(Qt::Key_Escape));
    // The shortcuts of the context menu work wherever the focus is in the screen.
    addActions({Novo1, Grava1, Sair1});

    PopupMenu2 = new QMenu(this);
    PopupMenu2->setObjectName(QStringLiteral("PopupMenu2"));
    Adiciona1 = makeAction(PopupMenu2, "Adiciona1", QKeySequence(Qt::Key_Insert));
    Modifica1 = makeAction(PopupMenu2, "Modifica1", QKeySequence(Qt::Key_Return));
    Exclui1 = makeAction(PopupMenu2, "Exclui1", QKeySequence(Qt::CTRL | Qt::Key_Delete));

    // A right-click anywhere on the screen opens PopupMenu1; nothing here opens PopupMenu2.
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& pos) { PopupMenu1->popup(mapToGlobal(pos)); });

    connect(B_Novo, &QAbstractButton::clicked, this, ui::guarded(this, [this]() { B_NovoClick(B_Novo); }));
    connect(B_Grava, &QAbstractButton::clicked, this, ui::guarded(this, [this]() { B_GravaClick(B_Grava); }));
    connect(B_Sair, &QAbstractButton::clicked, this, ui::guarded(this, [this]() { B_SairClick(B_Sair); }));
    connect(Novo1, &QAction::triggered, this, ui::guarded(this, [this]() { Novo1Click(Novo1); }));
    connect(Grava1, &QAction::triggered, this, ui::guarded(this, [this]() { Grava1Click(Grava1); }));
    connect(Sair1, &QAction::triggered, this, ui::guarded(this, [this]() { Sair1Click(Sair1); }));

    // Key preview: the screen sees Enter before the focused control does.
    setKeyPreview(true);
    // retranslateUi needs every button and action created above. FormCreate then installs the
    // default handlers.
    retranslateUi();
    FormCreate();
}

void TF_DetailGrid5::FormCreate() {
    // The empty handlers let OnCommit and OnCancel be called without checks. FirstTabField is
    // whichever child holds the focus during construction, possibly none.
    OnCommit = [](bool) {};
    OnCancel = []() {};
    OnShow = [this](QObject* sender) { FormShow(sender); };
    FirstTabField = focusWidget();
}

void TF_DetailGrid5::retranslateUi() {
    TF_Global_Form5::retranslateUi();
    B_Novo->setText(QCoreApplication::translate("TF_DetailGrid5", "&Novo"));
    B_Novo->setToolTip(QStringLiteral("Gravar e inserir um registro"));
    B_Grava->setText(QCoreApplication::translate("TF_DetailGrid5", "&Grava"));
    B_Grava->setToolTip(QStringLiteral("Gravar e fechar a tela"));
    B_Sair->setText(QCoreApplication::translate("TF_DetailGrid5", "&Sair"));
    B_Sair->setToolTip(QStringLiteral("Fechar a janela"));
    Novo1->setText(QCoreApplication::translate("TF_DetailGrid5", "&Novo"));
    Grava1->setText(QCoreApplication::translate("TF_DetailGrid5", "&Grava"));
    Sair1->setText(QCoreApplication::translate("TF_DetailGrid5", "&Sair"));
    Adiciona1->setText(QCoreApplication::translate("TF_DetailGrid5", "&Adiciona"));
    Modifica1->setText(QCoreApplication::translate("TF_DetailGrid5", "&Modifica"));
    Exclui1->setText(QCoreApplication::translate("TF_DetailGrid5", "&Exclui"));
}

// ---- public operations

void TF_DetailGrid5::readPermissions() {
    // Each flag counts as set only when the server returns exactly 1, and NVL turns a null into 0.
    // A value of 2, for example, still allows the action.
    auto q = std::make_unique<db::Query>(&sharedConnection());
    q->setSql(QStringLiteral("SELECT NVL(velko.pkg_velko.get_NO_INSERT,0) NO_INSERT, "
                             "NVL(velko.pkg_velko.get_NO_UPDATE,0) NO_UPDATE, "
                             "NVL(velko.pkg_velko.get_NO_DELETE,0) NO_DELETE from DUAL"));
    q->open();
    auto flag = [&q](const char* name) {
        return q->fieldByName(QLatin1String(name)).value().toDouble() == 1;
    };
    NO_Insert = flag("NO_INSERT");
    NO_Update = flag("NO_UPDATE");
    NO_Delete = flag("NO_DELETE");
}

void TF_DetailGrid5::restoreSavedObjects() {
    // Slot 0 holds the OnShow handler that FormActivate took away. Slots from 1 on hold controls
    // together with the state to give back.
    if (SavedObjectsCount > 0)
        OnShow = SavedObjects[0].OnShow;
    for (int i = 1; i < SavedObjectsCount; ++i) {
        TSavedObject& slot = SavedObjects[static_cast<size_t>(i)];
        // A control deleted since it was recorded has a null QPointer and is skipped.
        if (!slot.SavedObject)
            continue;
        // The class names FormActivate recorded decide how each slot's state is given back.
        if (slot.SavedClass == QLatin1String("TSpeedButton")) {
            if (auto* b = qobject_cast<QAbstractButton*>(slot.SavedObject.data()))
                b->setEnabled(slot.Enabled);
        } else if (slot.SavedClass == QLatin1String("TMenuItem")) {
            if (auto* a = qobject_cast<QAction*>(slot.SavedObject.data()))
                a->setEnabled(slot.Enabled);
        } else if (slot.SavedClass == QLatin1String("TDBGrid")) {
            if (auto* g = qobject_cast<ui::DbGrid*>(slot.SavedObject.data()))
                g->setReadOnly(slot.ReadOnly);
        }
    }
    // The store is empty again. The next activation records nothing unless AlteraRegistro sets
    // SaveObjectsNow.
    SavedObjectsCount = 0;
    SaveObjectsNow = false;
}

void TF_DetailGrid5::showModal() {
    // Once the dialog closes, a record still in edit or insert is cancelled, so the caller's query
    // is not left mid-edit.
    exec();
    if (MainTable &&
        (MainTable->state() == db::DatasetState::Edit || MainTable->state() == db::DatasetState::Insert))
        MainTable->cancel();
}

void TF_DetailGrid5::NovoRegistro(db::Query& MTable) {
    MainTable = &MTable;
    readPermissions();
    // Any controls a previous read-only display of this instance disabled get their states back
    // before the insert.
    restoreSavedObjects();
    Novo();
    showModal();
}

void TF_DetailGrid5::AlteraRegistro(db::Query& MTable) {
    MainTable = &MTable;
    readPermissions();
    // OnShow comes back from slot 0 when a previous read-only display removed it. With NO_Update,
    // the activation that follows disables the saving controls again.
    if (!OnShow && SavedObjectsCount > 0)
        OnShow = SavedObjects[0].OnShow;
    SaveObjectsNow = NO_Update;
    Altera();
    showModal();
}

void TF_DetailGrid5::ExcluiRegistro(db::Query& MTable, bool Pergunta, int Retorno) {
    // When Pergunta is false the caller's Retorno alone decides whether the record is deleted;
    // otherwise the Yes/No box decides.
    if (Pergunta)
        Retorno = ui::messageBox(QCoreApplication::translate("TF_DetailGrid5", "Deseja excluir registro?"),
                                 ui::MessageKind::Confirmation, ui::MessageButtons::YesNo) == QMessageBox::Yes
                      ? ModalResultYes
                      : 7;
    if (Retorno != ModalResultYes)
        return;
    MainTable = &MTable;
    // A query without its own connection uses the shared one. A transaction is started only when
    // none is open, but the commit below runs either way.
    db::Connection& conn = MTable.connection() ? *MTable.connection() : sharedConnection();
    if (!conn.inTransaction())
        conn.startTransaction();
    try {
        MainTable->remove();
        MainTable->applyUpdates();
        if (OnCommit)
            OnCommit(true);
        if (conn.inTransaction())
            conn.commit();
    } catch (...) {
        if (conn.inTransaction())
            conn.rollback();
        // On failure the cached changes are cancelled and the error goes on to the caller.
        Cancela();
        throw;
    }
    // Marked as applied only after the server commit has succeeded.
    MainTable->commitUpdates();
}

void TF_DetailGrid5::ConsultaRegistro(db::Query& MTable) {
    MainTable = &MTable;
    // The save and new controls are disabled while the record is only viewed, and their earlier
    // states are set back after exec.
    const bool grava = B_Grava->isEnabled();
    const bool novo = B_Novo->isEnabled();
    const bool grava1 = Grava1->isEnabled();
    const bool novo1 = Novo1->isEnabled();
    B_Grava->setEnabled(false);
    B_Novo->setEnabled(false);
    Grava1->setEnabled(false);
    Novo1->setEnabled(false);
    exec();
    B_Grava->setEnabled(grava);
    B_Novo->setEnabled(novo);
    Grava1->setEnabled(grava1);
    Novo1->setEnabled(novo1);
}

// ---- building blocks

void TF_DetailGrid5::Novo() {
    MainTable->insert();
}

void TF_DetailGrid5::Altera() {
    MainTable->edit();
}

void TF_DetailGrid5::Grava() {
    // Before the transaction: a refusal is told in a box the operator reads, and no other station
    // waits on the lock meanwhile.
    try {
        ConfereRegistro();
    } catch (...) {
        // A refused check puts the record back in edit mode before the error reaches the user.
        Altera();
        throw;
    }
    db::Connection& conn = MainTable->connection() ? *MainTable->connection() : sharedConnection();
    if (!conn.inTransaction())
        conn.startTransaction();
    try {
        MainTable->post();
        MainTable->applyUpdates();
        if (OnCommit)
            OnCommit(false);
        if (conn.inTransaction())
            conn.commit();
    } catch (...) {
        if (conn.inTransaction())
            conn.rollback();
        // Back to editing with what the user typed, so it can be corrected and saved again.
        Altera();
        throw;
    }
    // As with deletion, the cached changes are marked as applied only after the commit.
    MainTable->commitUpdates();
}

void TF_DetailGrid5::Cancela() {
    MainTable->cancelUpdates();
}

void TF_DetailGrid5::ExecutaOnExit() {
    // Only a control inside this screen is handled; focus elsewhere has no text of this screen to
    // write.
    QPointer<QWidget> focused = QApplication::focusWidget();
    if (!focused || focused->window() != this)
        return;
    // The edit's exit check runs here once, not a second time on the focus change below.
    QPointer<ui::DbEdit> edit = qobject_cast<ui::DbEdit*>(focused.data());
    std::function<void(QObject*)> taken;
    if (edit) {
        taken = edit->OnExit;
        edit->OnExit = nullptr;
    }
    std::exception_ptr failure;
    try {
        // Losing the focus writes the typed text into the field.
        focused->clearFocus();
        // Any error left pending by the focus change is raised here, before the edit's exit
        // handler runs.
        ui::throwPendingException();
        if (taken)
            taken(focused.data());
    } catch (...) {
        // The error is caught so the edit's handler and the focus can be restored before it is
        // rethrown.
        failure = std::current_exception();
    }
    if (edit)
        edit->OnExit = taken;
    // The QPointer check covers a control deleted during the exit handling. The focus returns only
    // to a control that can take it.
    if (focused && focused->isEnabled() && focused->isVisible() && focused->focusPolicy() != Qt::NoFocus)
        focused->setFocus(Qt::OtherFocusReason);
    if (failure)
        std::rethrow_exception(failure);
}

// ---- handlers

void TF_DetailGrid5::FormShow(QObject*) {
    if (FirstTabField && FirstTabField->isEnabled() && FirstTabField->isVisible())
        FirstTabField->setFocus(Qt::OtherFocusReason);
}

bool TF_DetailGrid5::record(QObject* component, const QString& className) {
    // When the store is full this returns false, and FormActivate stops recording.
    if (SavedObjectsCount >= static_cast<int>(SavedObjects.size()))
        return false;
    TSavedObject& slot = SavedObjects[static_cast<size_t>(SavedObjectsCount)];
    // The slot is reset so that no state from an earlier recording is left in it.
    slot = TSavedObject();
    slot.SavedObject = component;
    slot.SavedClass = className;
    ++SavedObjectsCount;
    return true;
}

void TF_DetailGrid5::FormActivate(QObject*) {
    if (!SaveObjectsNow)
        return;
    raise();
    if (SavedObjectsCount > 1) {
        // The controls are still set aside by an earlier read-only display of this instance;
        // recording them again would keep their disabled states as the ones to give back.
        OnShow = nullptr;
        SaveObjectsNow = false;
        return;
    }
    // Slot 0 keeps OnShow, which is then cleared, so showing the read-only screen does not move
    // the focus to the first field.
    SavedObjects[0] = TSavedObject();
    SavedObjects[0].OnShow = OnShow;
    OnShow = nullptr;
    SavedObjectsCount = 1;
    // Controls beyond the store are left as they are. The save and new-record controls go first,
    // so that however many controls a screen has, nothing can be saved.
    QList<QObject*> components = findChildren<QObject*>();
    // stable_partition keeps the other children in the order findChildren returned them.
    std::stable_partition(components.begin(), components.end(), [this](const QObject* c) {
        return c == B_Novo || c == B_Grava || c == Novo1 || c == Grava1;
    });
    for (QObject* c : components) {
        const QMetaObject* kind = c->metaObject();
        // The class match is exact, so subclasses of ToolButton or DbGrid are not touched.
        if (kind == &ui::ToolButton::staticMetaObject) {
            // B_Sair and Sair1 stay enabled so the screen can still be closed.
            if (c == B_Sair)
                continue;
            auto* b = static_cast<ui::ToolButton*>(c);
            if (!record(b, QStringLiteral("TSpeedButton")))
                break;
            SavedObjects[static_cast<size_t>(SavedObjectsCount - 1)].Enabled = b->isEnabled();
            b->setEnabled(false);
        } else if (auto* a = qobject_cast<QAction*>(c); a && isMenuItem(a)) {
            if (a == Sair1)
                continue;
            if (!record(a, QStringLiteral("TMenuItem")))
                break;
            SavedObjects[static_cast<size_t>(SavedObjectsCount - 1)].Enabled = a->isEnabled();
            a->setEnabled(false);
        } else if (kind == &ui::DbGrid::staticMetaObject) {
            auto* g = static_cast<ui::DbGrid*>(c);
            if (!record(g, QStringLiteral("TDBGrid")))
                break;
            SavedObjects[static_cast<size_t>(SavedObjectsCount - 1)].ReadOnly = g->isReadOnly();
            g->setReadOnly(true);
        }
    }
    SaveObjectsNow = false;
}

void TF_DetailGrid5::FormClose(QObject*, bool& canClose) {
    // With NO_Update the dialog closes without saving or asking.
    if (!MainTable || NO_Update)
        return;
    // Text still in the focused edit is written to its field first, so it counts as a change
    // below.
    if (MainTable->state() == db::DatasetState::Edit || MainTable->state() == db::DatasetState::Insert)
        ExecutaOnExit();
    // Only a query with cached updates triggers the question. Otherwise the dialog closes, and
    // showModal cancels any edit still open.
    if (!MainTable->cachedUpdates() || !(MainTable->updatesPending() || DataSetAlterado(MainTable)))
        return;
    switch (ui::messageBox(
        QCoreApplication::translate("TF_DetailGrid5", "Dados alterados. Deseja gravar o registro?"),
        ui::MessageKind::Confirmation, ui::MessageButtons::YesNoCancel)) {
    case QMessageBox::Yes:
        Grava();
        break;
    case QMessageBox::No:
        Cancela();
        break;
    // Cancel, or dismissing the box, keeps the dialog open.
    default:
        canClose = false;
        break;
    }
}

void TF_DetailGrid5::FormKeyPress(QObject*, QChar& key) {
    // Text editors keep Enter for themselves.
    if (key == QChar(13) && moveFocusOnEnter(TextEdits))
        key = QChar();
}

void TF_DetailGrid5::B_NovoClick(QObject* sender) {
    // The focused edit's text is written, then the record is saved, then the next record starts. A
    // save that fails stops before the new insert.
    ExecutaOnExit();
    Grava();
    Novo();
    if (OnShow)
        OnShow(sender);
}

void TF_DetailGrid5::B_GravaClick(QObject*) {
    ExecutaOnExit();
    Grava();
    // The close still goes through closeEvent and FormClose.
    close();
}

void TF_DetailGrid5::B_SairClick(QObject*) {
    close();
}

void TF_DetailGrid5::Novo1Click(QObject*) {
    ui::click(B_Novo);
}

void TF_DetailGrid5::Grava1Click(QObject*) {
    ui::click(B_Grava);
}

void TF_DetailGrid5::Sair1Click(QObject*) {
    ui::click(B_Sair);
}

void TF_DetailGrid5::CliqueTitulo(ui::DbGrid* grid, int Column) {
    ui::WaitCursor wait;
    db::Query* query = grid ? grid->query() : nullptr;
    // Without a query, or with a column outside the grid, the query is left as it is.
    if (!query || Column < 0 || Column >= grid->columnCount())
        return;
    QString name = grid->column(Column).fieldName;
    QStringList sql = query->sql();
    int marker = -1;
    // The search runs from the end for the last marker line. Everything from that line on is the
    // previous ordering and is dropped.
    for (int i = static_cast<int>(sql.size()) - 1; i >= 0; --i) {
        if (sql[i].contains(QLatin1String(kOrderByMarker))) {
            marker = i;
            break;
        }
    }
    // With no ordering yet, a WHERE marker is added first. For example, "select ..." and "from t"
    // become those two lines, the WHERE marker, the ORDER BY marker and ORDER BY "NOME".
    if (marker > 0)
        sql.erase(sql.begin() + marker, sql.end());
    else
        sql << QLatin1String(kWhereMarker);
    sql << QLatin1String(kOrderByMarker)
        << QStringLiteral("ORDER BY \"%1\"").arg(name.replace(QLatin1Char('"'), QLatin1String("\"\"")));
    query->setSql(sql);
    // The query is opened again with the new ordering.
    query->open();
}

// ---- window events

bool TF_DetailGrid5::event(QEvent* e) {
    // FormActivate runs on every activation but does its work only while SaveObjectsNow is set.
    if (e->type() == QEvent::WindowActivate)
        ui::runGuarded([this]() { FormActivate(this); });
    return TF_Global_Form5::event(e);
}

void TF_DetailGrid5::showEvent(QShowEvent* e) {
    TF_Global_Form5::showEvent(e);
    if (OnShow)
        ui::runGuarded([this]() { OnShow(this); });
}

void TF_DetailGrid5::closeEvent(QCloseEvent* e) {
    bool canClose = true;
    // An error raised in FormClose also keeps the dialog open.
    if (!ui::runGuarded([this, &canClose]() { FormClose(this, canClose); }))
        canClose = false;
    if (!canClose) {
        e->ignore();
        return;
    }
    TF_Global_Form5::closeEvent(e);
}

// Only Return and Enter are previewed. A true result reports the key as consumed by FormKeyPress.
bool TF_DetailGrid5::previewKey(QKeyEvent* event) {
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter)
        return false;
    bool consumed = false;
    ui::runGuarded([this, &consumed]() {
        QChar typed(13);
        FormKeyPress(this, typed);
        consumed = typed.isNull();
    });
    return consumed;
}

} // namespace velko
