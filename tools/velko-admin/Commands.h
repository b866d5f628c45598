#pragma once

#include <QStringList>

#include <functional>

namespace velko::admin {

// A subcommand of velko-admin: gets the arguments after its name, returns the exit code.
struct Command {
    const char* name;
    const char* usage;
    std::function<int(const QStringList& args)> run;
};

std::vector<Command>& commands();

// Registers a command at start-up; one per source file keeps main() free of a list to edit.
struct CommandRegistrar {
    explicit CommandRegistrar(Command c) { commands().push_back(std::move(c)); }
};

// Value of "--name VALUE" in args, or a null string.
QString option(const QStringList& args, const QString& name);
// Every value of a repeated option.
QStringList options(const QStringList& args, const QString& name);
// A sqlite: URL must name an existing file (opening it would create an empty database); other
// URLs pass. Throws an error that names `velko-admin init`.
void requireExistingDatabase(const QString& url);
// Arguments that are neither options nor option values (options given in `valued` take a value).
QStringList positional(const QStringList& args, const QStringList& valued);

} // namespace velko::admin
