#pragma once

#include <QString>

namespace velko::host {

// Waits for the window that the module opens (the weighing screen, or the message that stands in
// its way), saves a picture of it as PNG and closes it. Reports through stderr.
void screenshotWhenShown(const QString& fileName);

} // namespace velko::host
