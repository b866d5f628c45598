#include "platform/ui/DbEdit.h"

#include "platform/db/dataset/Field.h"
#include "platform/db/dataset/Query.h"
#include "platform/ui/DisplayFormat.h"
#include "platform/ui/ExceptionGuard.h"

#include <QFocusEvent>
#include <QKeyEvent>

namespace velko::ui {

DbEdit::DbEdit(QWidget* parent) : QLineEdit(parent), m_link(this) {
    connect(&m_link, &DataLink::changed, this, [this]() { refresh(); });
    connect(this, &QLineEdit::textEdited, this, [this]() { userEdited(); });
    refresh();
}

void DbEdit::refresh() {
    db::Field* f = m_link.field();
    setReadOnly(m_userReadOnly || !m_link.canModify());
    if (f && f->dataType() == db::FieldType::Number)
        setAlignment(f->alignment ? Qt::Alignment(f->alignment) : Qt::AlignRight | Qt::AlignVCenter);
    // What the user is typing stays until it is written or the row changes under it.
    if (m_modified && m_link.editing())
        return;
    m_modified = false;
    const db::Variant v = m_link.value();
    setText(hasFocus() ? ui::displayText(v) : ui::displayText(v, m_link.displayFormat()));
}

void DbEdit::setUserReadOnly(bool on) {
    m_userReadOnly = on;
    setReadOnly(m_userReadOnly || !m_link.canModify());
}

void DbEdit::userEdited() {
    if (m_link.editing()) {
        m_modified = true;
        return;
    }
    // The first keystroke puts the query into edit state; if it refuses, the text goes back.
    const QString typed = text();
    const int caret = cursorPosition();
    const bool ok = runGuarded([this]() { m_link.edit(); });
    if (!ok) {
        refresh();
        return;
    }
    setText(typed);
    setCursorPosition(caret);
    m_modified = true;
}

void DbEdit::commit() {
    if (!m_modified)
        return;
    db::Field* f = m_link.field();
    if (!f) {
        m_modified = false;
        return;
    }
    const db::Variant v = parseFieldText(text(), f->dataType());
    m_link.write(v);
    m_modified = false;
}

void DbEdit::focusInEvent(QFocusEvent* e) {
    QLineEdit::focusInEvent(e);
    if (m_refocusing)
        return;
    // The window coming back to the front is no entry into the field it left focused.
    if ((e->reason() == Qt::ActiveWindowFocusReason || e->reason() == Qt::PopupFocusReason) && m_inside)
        return;
    m_inside = true;
    if (!m_modified)
        refresh();
    if (OnEnter)
        runGuarded([this]() { OnEnter(this); });
}

void DbEdit::focusOutEvent(QFocusEvent* e) {
    QLineEdit::focusOutEvent(e);
    // Another window or a menu taking the keyboard is no exit from the field.
    if (m_refocusing || e->reason() == Qt::ActiveWindowFocusReason || e->reason() == Qt::PopupFocusReason)
        return;
    const bool written = runGuarded([this]() {
        try {
            commit();
        } catch (...) {
            // The text stays for the user to correct, with the focus back in the edit.
            m_refocusing = true;
            setFocus(Qt::OtherFocusReason);
            m_refocusing = false;
            selectAll();
            throw;
        }
    });
    if (!written)
        return;
    m_inside = false;
    refresh();
    if (OnExit)
        runGuarded([this]() { OnExit(this); });
}

void DbEdit::keyPressEvent(QKeyEvent* e) {
    if (OnKeyDown) {
        int key = e->key();
        runGuarded([this, &key, e]() { OnKeyDown(this, key, e->modifiers()); });
        if (key == 0)
            return;
    }
    QLineEdit::keyPressEvent(e);
}

void DbEdit::mouseReleaseEvent(QMouseEvent* e) {
    QLineEdit::mouseReleaseEvent(e);
    if (OnClick)
        runGuarded([this]() { OnClick(this); });
}

} // namespace velko::ui
