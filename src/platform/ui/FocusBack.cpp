/*
 * Defers putting the focus back to a zero-delay timer, so it runs once the current focus change
 * and its message box are over.
 */
#include "platform/ui/FocusBack.h"

#include <QLineEdit>
#include <QTimer>
#include <QWidget>

namespace velko::ui {

void focusBack(QWidget* field) {
    if (!field || !field->isEnabled() || !field->isVisible())
        return;
    // The timer uses field as its context, so the call is dropped if the field is destroyed before
    // it fires.
    QTimer::singleShot(0, field, [field]() {
        field->window()->activateWindow();
        field->setFocus(Qt::OtherFocusReason);
        if (auto* line = qobject_cast<QLineEdit*>(field))
            line->selectAll();
    });
}

} // namespace velko::ui
