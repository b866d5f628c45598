#pragma once

#include "platform/ui/DisplayFormat.h"

#include <QString>

namespace velko {

// A weight as the weighing list shows it: two decimals with the Brazilian separators.
inline QString pesoExibido(double kg) {
    return ui::formatFloat(kg, QStringLiteral("##,###,##0.00"));
}

// The same with its unit, as the scale panel, the labels and the messages write it.
inline QString quilosExibidos(double kg) {
    return pesoExibido(kg) + QStringLiteral(" kg");
}

} // namespace velko
