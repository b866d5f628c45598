#pragma once

#include <QDateTime>

namespace velko::db {
class Engine;
}

// The module's life: what loading and unloading it do, and the work behind its entry points.
namespace velko::entry {

// Creates the global objects, each owned by the library's application object, in the order the
// screens rely on. Needs a running QApplication; without one it waits for the first entry point.
void load();
// Frees the application object and, with it, whatever LibExit left.
void unload();
// Whether the global objects exist.
bool loaded();

void DBSync(db::Engine* database);
void Ex_F_CarcacaPesagem(bool modal);
void LibExit();

// Whether the server's clock is too far from the workstation's for the weighing screen: more
// than 3 hours either way.
bool relogioDivergente(const QDateTime& servidor, const QDateTime& local);

} // namespace velko::entry
