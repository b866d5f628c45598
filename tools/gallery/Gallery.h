#pragma once

#include <QString>

namespace velko {

// Renders the base screens, a numeric edit with and without the focus and each kind of message
// box to PNG files in dir, for a person to look at. Returns the files written.
QStringList renderGallery(const QString& dir);

} // namespace velko
