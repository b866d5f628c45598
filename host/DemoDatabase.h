#pragma once

#include <QString>

namespace velko::host {

// The demo database the host runs on when no --db is given: VELKO_DEMO_DB, or demo.db in the
// user's application data folder.
QString demoDatabasePath();

// Creates the file with the server's schema and the demo plant of today when it does not exist
// yet. Returns the "sqlite:PATH" address. Throws DbError.
QString ensureDemoDatabase(const QString& path);

} // namespace velko::host
