#pragma once

#include <QSettings>

#include <memory>

namespace velko::pesagem {

// The settings of this workstation (its printer, its label size), kept on the workstation and not
// in the shared database: each station has its own. VELKO_STATION_SETTINGS names another file (an
// INI file), for tests and for a station started with settings of its own.
std::unique_ptr<QSettings> configuracaoEstacao();

} // namespace velko::pesagem
