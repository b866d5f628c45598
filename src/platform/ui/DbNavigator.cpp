/*
 * Builds a strip of tool buttons, one per Button value, and drives the bound query from them. A
 * click goes through press, which first commits unfinished typing in a focused DbEdit of the same
 * query and then calls the matching query method inside runGuarded. refresh then recomputes which
 * buttons are enabled. setQuery connects the query's reset, state, current-row and row
 * insert/remove signals to refresh, so the buttons follow the query whatever moves it. Tooltips
 * come from the looks table, translated in retranslateUi and followed by any keys given through
 * setKeys; a language change runs retranslateUi again.
 */
#include "platform/ui/DbNavigator.h"

#include "platform/db/dataset/Query.h"
#include "platform/ui/DbEdit.h"
#include "platform/ui/ExceptionGuard.h"
#include "platform/ui/MessageBox.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QStyle>
#include <QToolButton>

namespace velko::ui {

namespace {

// How one button looks; looks is indexed by the Button enum, so its entries must stay in the
// enum's order.
struct ButtonLook {
    const char* objectName;
    const char* text;
    const char* hint;
    QStyle::StandardPixmap glyph;
};

// The hints are the texts the navigator shows over its buttons.
const ButtonLook looks[DbNavigator::ButtonCount] = {
    {"First", "|<", QT_TRANSLATE_NOOP("velko::ui::DbNavigator", "Primeiro registro"),
     QStyle::SP_MediaSkipBackward},
    {"Prior", "<", QT_TRANSLATE_NOOP("velko::ui::DbNavigator", "Registro anterior"),
     QStyle::SP_MediaSeekBackward},
    {"Next", ">", QT_TRANSLATE_NOOP("velko::ui::DbNavigator", "Próximo registro"),
     QStyle::SP_MediaSeekForward},
    {"Last", ">|", QT_TRANSLATE_NOOP("velko::ui::DbNavigator", "Último registro"),
     QStyle::SP_MediaSkipForward},
    {"Insert", "+", QT_TRANSLATE_NOOP("velko::ui::DbNavigator", "Inserir registro"),
     QStyle::SP_FileDialogNewFolder},
    {"Delete", "-", QT_TRANSLATE_NOOP("velko::ui::DbNavigator", "Excluir registro"), QStyle::SP_TrashIcon},
    {"Edit", "^", QT_TRANSLATE_NOOP("velko::ui::DbNavigator", "Alterar registro"),
     QStyle::SP_FileDialogDetailedView},
    {"Post", "v", QT_TRANSLATE_NOOP("velko::ui::DbNavigator", "Gravar alteração"),
     QStyle::SP_DialogApplyButton},
    {"Cancel", "x", QT_TRANSLATE_NOOP("velko::ui::DbNavigator", "Cancelar alteração"),
     QStyle::SP_DialogCancelButton},
    {"Refresh", "~", QT_TRANSLATE_NOOP("velko::ui::DbNavigator", "Atualizar dados"),
     QStyle::SP_BrowserReload},
};

} // namespace

DbNavigator::DbNavigator(QWidget* parent) : QWidget(parent) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // Buttons are created in enum order, so m_buttons[i], m_keys[i] and looks[i] all describe the
    // same Button.
    for (int i = 0; i < ButtonCount; ++i) {
        auto* b = new QToolButton(this);
        b->setObjectName(QString::fromLatin1(looks[i].objectName));
        b->setIcon(style()->standardIcon(looks[i].glyph));
        // Without focus a click leaves the keyboard focus in the edit being typed in, which is how
        // press finds that edit and commits it.
        b->setFocusPolicy(Qt::NoFocus);
        b->setAutoRaise(false);
        b->setFixedSize(22, 20);
        layout->addWidget(b);
        m_buttons[i] = b;
        const auto which = static_cast<Button>(i);
        // which is captured by value, so each lambda passes its own button to press.
        connect(b, &QToolButton::clicked, this, [this, which]() { press(which); });
    }
    layout->addStretch(1);
    // Both calls need every button to exist; with no query yet, refresh disables all of them.
    retranslateUi();
    refresh();
}

// Only stored; retranslateUi then rebuilds every tooltip so this button's hint ends with the keys
// in parentheses.
void DbNavigator::setKeys(Button b, const QKeySequence& keys) {
    m_keys[b] = keys;
    retranslateUi();
}

void DbNavigator::retranslateUi() {
    for (int i = 0; i < ButtonCount; ++i) {
        QString hint = QCoreApplication::translate("velko::ui::DbNavigator", looks[i].hint);
        // An empty sequence adds nothing, so a button without keys shows just its hint; NativeText
        // writes the keys in the platform's own notation.
        if (!m_keys[i].isEmpty())
            hint += QStringLiteral(" (%1)").arg(m_keys[i].toString(QKeySequence::NativeText));
        m_buttons[i]->setToolTip(hint);
    }
}

// The event is still passed to QWidget after the tooltips are rebuilt, so its default handling
// runs.
void DbNavigator::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QWidget::changeEvent(event);
}

// Dropping every connection from the old query first keeps a replaced query from still calling
// refresh on this widget.
void DbNavigator::setQuery(db::Query* query) {
    if (m_query)
        disconnect(m_query, nullptr, this, nullptr);
    // m_query is a QPointer, so it turns null when the query is destroyed, and refresh then treats
    // the navigator as having no active query.
    m_query = query;
    if (query) {
        connect(query, &db::Query::resultReset, this, [this]() { refresh(); });
        connect(query, &db::Query::stateChanged, this, [this]() { refresh(); });
        connect(query, &db::Query::currentRowChanged, this, [this](int) { refresh(); });
        connect(query, &db::Query::rowRemoved, this, [this](int) { refresh(); });
        connect(query, &db::Query::rowInserted, this, [this](int) { refresh(); });
    }
    // Runs for a null query too, so the buttons are disabled straight away.
    refresh();
}

// Hides all buttons and then shows the listed ones; an empty list hides every button, and a button
// listed twice is simply shown.
void DbNavigator::setVisibleButtons(std::initializer_list<Button> buttons) {
    for (QToolButton* b : m_buttons)
        b->setVisible(false);
    for (Button b : buttons)
        m_buttons[b]->setVisible(true);
}

// Example with 5 rows: on recNo 0, First and Prior are off and Next and Last are on (0 < 4); on
// recNo 4 it is the reverse; with one row, row and last are both 0, so all four moves are off.
// Edit is off while already editing, and Post and Cancel are on only in Edit or Insert state.
void DbNavigator::refresh() {
    const bool active = m_query && m_query->active();
    const bool editing = active && (m_query->state() == db::DatasetState::Edit ||
                                    m_query->state() == db::DatasetState::Insert);
    const bool rows = active && !m_query->isEmpty();
    const bool modify = active && m_query->canModify();
    // The -1 values are never compared in a way that matters, because rows is already false when
    // the query is inactive.
    const int row = active ? m_query->recNo() : -1;
    const int last = active ? m_query->recordCount() - 1 : -1;
    m_buttons[First]->setEnabled(rows && row > 0);
    m_buttons[Prior]->setEnabled(rows && row > 0);
    m_buttons[Next]->setEnabled(rows && row < last);
    m_buttons[Last]->setEnabled(rows && row < last);
    m_buttons[Insert]->setEnabled(modify);
    m_buttons[Delete]->setEnabled(modify && rows);
    m_buttons[Edit]->setEnabled(modify && rows && !editing);
    m_buttons[Post]->setEnabled(editing);
    m_buttons[Cancel]->setEnabled(editing);
    m_buttons[Refresh]->setEnabled(active);
}

// The refresh after runGuarded also runs after the early returns inside the lambda, because those
// returns leave only the lambda.
void DbNavigator::press(Button b) {
    runGuarded([this, b]() {
        db::Query* q = m_query;
        // A missing or closed query makes every button do nothing.
        if (!q || !q->active())
            return;
        // The buttons take no focus: what is still being typed in an edit of the query belongs to its
        // row, before the navigator posts, moves or adds (a text the field refuses stops here).
        if (auto* typing = qobject_cast<DbEdit*>(QApplication::focusWidget());
            typing && typing->dataLink().query() == q && typing->isModified())
            typing->commit();
        switch (b) {
        case First:
            q->first();
            break;
        case Prior:
            q->prior();
            break;
        case Next:
            q->next();
            break;
        case Last:
            q->last();
            break;
        case Insert:
            // insertAppends picks append, which adds the row after the last one, instead of
            // insert.
            if (insertAppends)
                q->append();
            else
                q->insert();
            break;
        case Delete:
            // With confirmDelete on, any answer other than Yes keeps the row.
            if (confirmDelete &&
                messageBox(QCoreApplication::translate("velko::ui::DbNavigator", "Excluir registro?"),
                           MessageKind::Confirmation, MessageButtons::YesNo) != QMessageBox::Yes)
                return;
            q->remove();
            break;
        case Edit:
            q->edit();
            break;
        case Post:
            q->post();
            break;
        case Cancel:
            q->cancel();
            break;
        case Refresh:
            q->refresh();
            break;
        // ButtonCount is not a button; listing it makes the switch name every enumerator.
        case ButtonCount:
            break;
        }
    });
    refresh();
}

} // namespace velko::ui
