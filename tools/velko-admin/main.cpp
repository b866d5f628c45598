// velko-admin: sets up and inspects the databases of the weighing module.
#include "Commands.h"

#include "platform/db/core/DbError.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTextStream>

#include <cstdio>

namespace velko::admin {

std::vector<Command>& commands() {
    static std::vector<Command> list;
    return list;
}

QString option(const QStringList& args, const QString& name) {
    const int i = args.indexOf(name);
    return i >= 0 && i + 1 < args.size() ? args[i + 1] : QString();
}

QStringList options(const QStringList& args, const QString& name) {
    QStringList values;
    for (int i = 0; i + 1 < args.size(); ++i)
        if (args[i] == name)
            values.append(args[++i]);
    return values;
}

void requireExistingDatabase(const QString& url) {
    if (!url.startsWith(QLatin1String("sqlite:"), Qt::CaseInsensitive))
        return;
    const QString path = url.mid(7);
    if (!QFileInfo::exists(path))
        throw db::AppError(QStringLiteral("no database at %1; create one with: velko-admin init --db %2")
                               .arg(QDir::toNativeSeparators(path), url));
}

QStringList positional(const QStringList& args, const QStringList& valued) {
    QStringList rest;
    for (int i = 0; i < args.size(); ++i) {
        if (valued.contains(args[i])) {
            ++i;
            continue;
        }
        // an option is one word; a statement may begin with a "--" comment line
        static const QRegularExpression optionName(QStringLiteral("^--[A-Za-z][A-Za-z0-9-]*$"));
        if (optionName.match(args[i]).hasMatch())
            continue;
        rest.append(args[i]);
    }
    return rest;
}

} // namespace velko::admin

namespace {

void printUsage(FILE* to) {
    QTextStream out(to);
    out << "usage: velko-admin COMMAND [options]\n"
        << "Sets up and inspects the databases of the weighing module. URL: sqlite:PATH or "
           "postgres:CONNINFO.\n"
        << "Commands:\n";
    for (const auto& c : velko::admin::commands())
        out << "  " << c.name << " " << c.usage << "\n";
}

int usage() {
    printUsage(stderr);
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    // Widgets are only needed by commands that render screens; without a display Qt's
    // offscreen platform serves them.
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
        qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    if (args.isEmpty())
        return usage();
    const QString name = args.takeFirst();
    if (name == QLatin1String("--help") || name == QLatin1String("-h") || name == QLatin1String("help")) {
        printUsage(stdout);
        return 0;
    }
    for (const auto& c : velko::admin::commands()) {
        if (name == QLatin1String(c.name)) {
            try {
                return c.run(args);
            } catch (const velko::db::DbError& e) {
                QTextStream(stderr) << e.message() << "\n";
                return 1;
            } catch (const std::exception& e) {
                QTextStream(stderr) << e.what() << "\n";
                return 1;
            }
        }
    }
    QTextStream(stderr) << "unknown command: " << name << "\n";
    return usage();
}
