/*
 * Keeps the tick in step with the field: every changed() signal re-derives it from the field's
 * display text. A click writes the opposite value through the link instead of toggling the box
 * itself.
 */
#include "platform/ui/DbCheckBox.h"

#include "platform/db/dataset/Field.h"
#include "platform/db/dataset/Query.h"
#include "platform/ui/DisplayFormat.h"
#include "platform/ui/ExceptionGuard.h"

namespace velko::ui {

DbCheckBox::DbCheckBox(QWidget* parent) : DbCheckBox(QString(), parent) {}

DbCheckBox::DbCheckBox(const QString& caption, QWidget* parent) : QCheckBox(caption, parent), m_link(this) {
    connect(&m_link, &DataLink::changed, this, [this]() { refresh(); });
    refresh();
}

void DbCheckBox::refresh() {
    setChecked(displayText(m_link.value()) == valueChecked);
}

void DbCheckBox::nextCheckState() {
    // The box shows the field; a click changes the field, and the field the box.
    runGuarded([this]() {
        if (!m_link.canModify())
            return;
        db::Field* f = m_link.field();
        // Chosen from the box's current look, so an unticked box, including one showing a null
        // field, writes valueChecked.
        const QString text = isChecked() ? valueUnchecked : valueChecked;
        m_link.write(parseFieldText(text, f->dataType()));
        if (postOnChange)
            m_link.query()->post();
        refresh();
        if (OnClick)
            OnClick(this);
    });
    // Also runs when the guarded write failed or was refused, so the box falls back to what the
    // field holds.
    refresh();
}

} // namespace velko::ui
