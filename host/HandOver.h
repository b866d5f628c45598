#pragma once

#include <QStringList>

namespace velko::db {
class Engine;
}

namespace velko::host {

// What the host tells the module before DBSync: the screen language, the default company and
// the connection's own parameters (its address, without secrets).
QStringList handOverParameters(const db::Engine& engine, int language, int company);

// Replaces the hand-over rows of velko.velko_session with the "KEY=value" lines, in their order,
// and makes the company current on the host's connection, as the suite does at login.
void writeHandOver(db::Engine& engine, const QStringList& parameters, int company);

} // namespace velko::host
