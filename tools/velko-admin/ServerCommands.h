#pragma once

#include <QStringList>

namespace velko::admin {

// velko-admin init --db URL [--role-password-stdin]: creates the schema of the server stand-in;
// optionally stores the password of the role VELKO_USER, read from the first line of stdin.
int runInit(const QStringList& args);

// velko-admin seed-demo --db URL [--fresh] [--if-stale]: creates the schema and loads the demo
// plant dated today. --if-stale does nothing when the database already holds lots of today;
// --fresh starts from an empty database file.
int runSeedDemo(const QStringList& args);

} // namespace velko::admin
