#pragma once

#include "platform/db/core/Engine.h"

#include <QDate>
#include <QString>

namespace velko::server {

// The demo plant's script (demo.sql, written once with the qualified names SCHEMA.NAME) in the
// SQL of the given engine, for the given day: {{DIA}} is the day and {{DIA-N}} the day N days
// before (yyyy-mm-dd), {{CRLF}} a line end inside a text, {{SEQUENCE NAME N}} sets a sequence's
// last value.
QString demoScript(db::EngineKind kind, QDate day);

} // namespace velko::server
