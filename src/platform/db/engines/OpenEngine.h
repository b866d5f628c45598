#pragma once

#include "platform/db/core/Engine.h"

#include <QString>

#include <memory>

namespace velko::db {

// Opens an engine connection from "sqlite:PATH" or "postgres:CONNINFO". Throws DbError.
std::unique_ptr<Engine> openEngine(const QString& url);

} // namespace velko::db
