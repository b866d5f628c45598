#pragma once

class QWidget;

namespace velko::ui {

// Puts the focus back into a field whose exit check refused what it holds, once the focus change
// that ran the check (and the message box it showed) is over; the text is selected for retyping.
// The window is activated again, as a desktop does when the box closes.
void focusBack(QWidget* field);

} // namespace velko::ui
