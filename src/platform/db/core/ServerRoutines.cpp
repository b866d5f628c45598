#include "platform/db/core/ServerRoutines.h"

namespace velko::db {

namespace {
std::deque<ServerRoutine>& registry() {
    static std::deque<ServerRoutine> routines;
    return routines;
}
} // namespace

void ServerRoutines::add(ServerRoutine routine) {
    routine.name = routine.name.toUpper();
    auto& all = registry();
    for (auto& r : all) {
        if (r.name == routine.name) {
            r = std::move(routine);
            return;
        }
    }
    // Engines keep pointers to the entries (a deque keeps them valid); routines added after a
    // connection opened are seen by the next connection only.
    all.push_back(std::move(routine));
}

const ServerRoutine* ServerRoutines::find(const QString& qualifiedName) {
    for (const auto& r : registry())
        if (r.name.compare(qualifiedName, Qt::CaseInsensitive) == 0)
            return &r;
    return nullptr;
}

const std::deque<ServerRoutine>& ServerRoutines::all() {
    return registry();
}

QString ServerRoutines::sqliteFunctionName(const QString& qualifiedName) {
    QString n = qualifiedName.toUpper();
    n.replace(QLatin1Char('.'), QLatin1String("__"));
    return n;
}

} // namespace velko::db
