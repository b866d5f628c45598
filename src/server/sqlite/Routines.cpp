#include "server/Server.h"
#include "server/sqlite/RoutineSupport.h"

namespace velko::server {

void registerRoutines() {
    // Once per process: open engines hold pointers to the registered entries.
    static const bool registered = [] {
        sqlite::registerSessionRoutines();
        sqlite::registerErrorMessageRoutine();
        sqlite::registerLotRoutines();
        sqlite::registerQuarteringRoutines();
        sqlite::registerInconsistencyRoutines();
        return true;
    }();
    (void)registered;
}

} // namespace velko::server
