/*
 * A plain-text label whose text is set from the field's display text, in the link's display
 * format, each time the DataLink reports a change.
 */
#include "platform/ui/DbText.h"

#include "platform/ui/DisplayFormat.h"

namespace velko::ui {

DbText::DbText(QWidget* parent) : QLabel(parent), m_link(this) {
    setTextFormat(Qt::PlainText);
    connect(&m_link, &DataLink::changed, this, [this]() { refresh(); });
}

void DbText::refresh() {
    setText(displayText(m_link.value(), m_link.displayFormat()));
}

} // namespace velko::ui
