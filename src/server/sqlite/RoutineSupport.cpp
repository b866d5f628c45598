/*
 * Helpers shared by the SQLite routine implementations. addFunction and addProcedure pack a name,
 * the procedure flag, the argument bounds and the implementation into a db::ServerRoutine and hand
 * it to the ServerRoutines registry. Inside an implementation, scalar and exec run SQL on the
 * calling engine, arg and requiredNumber read positional arguments, and raise reports failures as
 * a Routine-category DbError. sessionUser and serverNow ask the engine's VELKO_USER() and
 * VELKO_SYSDATE(). enabledRoles reads the ROLE key that SET_ROLE writes into the engine's session
 * state.
 */
#include "server/sqlite/RoutineSupport.h"

#include "platform/db/core/DbError.h"
#include "platform/db/core/ServerRoutines.h"

namespace velko::server::sqlite {

using db::Variant;

namespace {

void add(const QString& name, bool procedure, int minArgs, int maxArgs, RoutineImpl impl) {
    db::ServerRoutine r;
    r.name = name;
    r.procedure = procedure;
    r.minArgs = minArgs;
    r.maxArgs = maxArgs;
    r.impl = std::move(impl);
    db::ServerRoutines::add(std::move(r));
}

} // namespace

void addFunction(const QString& name, int minArgs, int maxArgs, RoutineImpl impl) {
    add(name, false, minArgs, maxArgs, std::move(impl));
}

void addProcedure(const QString& name, int minArgs, int maxArgs, RoutineImpl impl) {
    add(name, true, minArgs, maxArgs, std::move(impl));
}

Variant scalar(db::Engine& engine, const QString& sql, const Args& params) {
    auto rows = engine.execute(sql, params);
    if (!rows->next() || rows->columns().empty())
        return Variant::null();
    return rows->value(0);
}

long long exec(db::Engine& engine, const QString& sql, const Args& params) {
    return engine.execute(sql, params)->rowsAffected();
}

void raise(const QString& message) {
    throw db::DbError(message, db::DbError::Category::Routine);
}

// The static Null lets a reference be returned for a missing argument that stays valid after the
// call.
const Variant& arg(const Args& args, size_t i) {
    static const Variant none = Variant::null();
    return i < args.size() ? args[i] : none;
}

double requiredNumber(const Args& args, size_t i, const QString& what) {
    const Variant& v = arg(args, i);
    // Null or empty raises "não informado". Text that does not convert raises "inválido", naming
    // the value. For example, "12" gives 12, while "abc" raises.
    if (v.isNullOrEmpty())
        raise(QStringLiteral("%1 não informado.").arg(what));
    bool ok = false;
    const double d = v.toDouble(&ok);
    if (!ok)
        raise(QStringLiteral("%1 inválido: %2.").arg(what, v.toString()));
    return d;
}

QString numberText(double value) {
    return Variant::formatNumber(value);
}

QString sessionUser(db::Engine& engine) {
    return scalar(engine, QStringLiteral("SELECT VELKO_USER()")).toString();
}

QStringList enabledRoles(db::Engine& engine) {
    const QString role = engine.sessionState().value(QString::fromLatin1(kRole)).toString().toUpper();
    // Gives an empty list or exactly one role, because SET_ROLE keeps a single ROLE value.
    return role.isEmpty() ? QStringList() : QStringList{role};
}

QDateTime serverNow(db::Engine& engine) {
    return scalar(engine, QStringLiteral("SELECT VELKO_SYSDATE()")).toDateTime();
}

} // namespace velko::server::sqlite
