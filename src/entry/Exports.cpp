// The module's three entry points, and its load and unload.
#include "entry/Library.h"
#include "entry/VelkoModule.h"
#include "server/Server.h"

namespace {

// Built when the host loads the module, destroyed when it unloads it.
struct ModuleLifetime {
    ModuleLifetime() {
        // Statements translated here call the embedded server's routines by name.
        velko::server::registerRoutines();
        velko::entry::load();
    }
    ~ModuleLifetime() { velko::entry::unload(); }
    ModuleLifetime(const ModuleLifetime&) = delete;
    ModuleLifetime& operator=(const ModuleLifetime&) = delete;
};

const ModuleLifetime lifetime;

} // namespace

extern "C" {

VELKO_MODULE_EXPORT void DBSync(void*, velko::db::Engine* database, void*) {
    velko::entry::DBSync(database);
}

VELKO_MODULE_EXPORT void Ex_F_CarcacaPesagem(void*, bool modal) {
    velko::entry::Ex_F_CarcacaPesagem(modal);
}

VELKO_MODULE_EXPORT void LibExit() {
    velko::entry::LibExit();
}
}
