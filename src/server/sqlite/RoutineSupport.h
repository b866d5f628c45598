#pragma once

#include "platform/db/core/Engine.h"
#include "platform/db/core/Variant.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace velko::server::sqlite {

using Args = std::vector<db::Variant>;
using RoutineImpl = std::function<db::Variant(db::Engine&, const Args&)>;

// Adds a routine to the registry under its qualified Oracle name.
void addFunction(const QString& name, int minArgs, int maxArgs, RoutineImpl impl);
void addProcedure(const QString& name, int minArgs, int maxArgs, RoutineImpl impl);

// First column of the first row, or Null when there is no row.
db::Variant scalar(db::Engine& engine, const QString& sql, const Args& params = {});
// Runs a statement without rows; returns the rows it changed.
long long exec(db::Engine& engine, const QString& sql, const Args& params = {});

// Raises an application error: the caller sees a DbError with this message.
[[noreturn]] void raise(const QString& message);

// Argument i, Null when the call passed fewer.
const db::Variant& arg(const Args& args, size_t i);
// Number of an argument that must be given (Null raises "<what> não informado.").
double requiredNumber(const Args& args, size_t i, const QString& what);
// Shortest decimal text of a number for messages.
QString numberText(double value);

// The database user of the connection and the server clock, as USER and SYSDATE give them.
QString sessionUser(db::Engine& engine);
// Roles enabled on the connection by SET ROLE, upper case.
QStringList enabledRoles(db::Engine& engine);
QDateTime serverNow(db::Engine& engine);

// Session state keys.
inline constexpr const char* kEmpresa = "EMPRESA";
inline constexpr const char* kTela = "TELA";
inline constexpr const char* kRole = "ROLE";
inline constexpr const char* kNlsDateFormat = "NLS_DATE_FORMAT";

void registerSessionRoutines();
void registerErrorMessageRoutine();
void registerLotRoutines();
void registerQuarteringRoutines();
void registerInconsistencyRoutines();

} // namespace velko::server::sqlite
