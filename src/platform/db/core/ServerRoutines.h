#pragma once

#include "platform/db/core/Variant.h"

#include <QString>

#include <deque>
#include <functional>
#include <vector>

namespace velko::db {

class Engine;

// A routine of the database server (a package function or procedure) as the embedded engine
// runs it: a C++ function that gets the connection it runs on and its arguments. An error is
// raised by throwing DbError; the caller sees it with the routine's message.
struct ServerRoutine {
    QString name; // fully qualified, upper case: "VELKO.PKG_VELKO.GET_EMPRESA"
    bool procedure = false;
    int minArgs = 0;
    int maxArgs = 0;
    std::function<Variant(Engine& engine, const std::vector<Variant>& args)> impl;
};

// Registry of server routines, filled by the server stand-in before connections open.
class ServerRoutines {
public:
    static void add(ServerRoutine routine);
    // Case-insensitive lookup of a qualified name; null when unknown.
    static const ServerRoutine* find(const QString& qualifiedName);
    static const std::deque<ServerRoutine>& all(); // stable addresses
    // Name of the SQL function that implements the routine on SQLite: dots become "__".
    static QString sqliteFunctionName(const QString& qualifiedName);
};

} // namespace velko::db
