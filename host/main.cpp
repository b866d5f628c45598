// velko-host: stands in for the suite's main program. Opens the database, hands the connection
// and its parameters to the weighing module, opens the weighing screen and unloads the module.
//
//   velko-host [--db sqlite:PATH|postgres:CONNINFO] [--language N] [--modal|--nonmodal]
//              [--lot N] [--screenshot FILE]
#include "DemoDatabase.h"
#include "HandOver.h"
#include "LotEntry.h"
#include "ModuleLoader.h"
#include "Screenshot.h"

#include "platform/db/engines/OpenEngine.h"
#include "server/Server.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QGuiApplication>
#include <QMessageBox>
#include <QTextStream>

#include <cstdio>
#include <exception>
#include <memory>

namespace {

// The company given to the module as its default, which is also made current on the connection.
constexpr int kDefaultCompany = 1;

// Returns exit status 1, so a caller can write return fail(...).
int fail(const QString& text) {
    QTextStream(stderr) << "velko-host: " << text << "\n";
    return 1;
}

QString describe(const std::exception& e) {
    return QString::fromUtf8(e.what());
}

} // namespace

// The order of steps is: platform and application, options, database and hand-over, module load,
// DBSync, lot and picture helpers, the screen, LibExit and unload.
int main(int argc, char** argv) {
    // Without a display the screens still open, off screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The platform variable must be set before QApplication is built, since the platform is chosen
    // at construction.
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("velko-host"));
    QCoreApplication::setOrganizationName(QStringLiteral("velko"));

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Opens the carcass weighing screen of the weighing module."));
    parser.addHelpOption();
    const QCommandLineOption dbOption(
        QStringLiteral("db"),
        QStringLiteral("Database: sqlite:PATH or postgres:CONNINFO (default: the demo database)."),
        QStringLiteral("url"));
    const QCommandLineOption languageOption(
        QStringLiteral("language"),
        QStringLiteral("Screen language: 1 Portuguese, 2 Spanish, 3 English (default 1)."),
        QStringLiteral("n"), QStringLiteral("1"));
    const QCommandLineOption modalOption(
        QStringLiteral("modal"), QStringLiteral("Open the screen modally, after the clock check (default)."));
    const QCommandLineOption nonModalOption(QStringLiteral("nonmodal"),
                                            QStringLiteral("Open the screen non-modally."));
    const QCommandLineOption screenshotOption(
        QStringLiteral("screenshot"), QStringLiteral("Save a PNG of the screen that opened, then close it."),
        QStringLiteral("file"));
    const QCommandLineOption lotOption(
        QStringLiteral("lot"), QStringLiteral("Enter this lot in the lot field once the screen is shown."),
        QStringLiteral("n"));
    const QCommandLineOption scaleOption(
        QStringLiteral("scale"),
        QStringLiteral("The station's scale for this run: tcp:HOST:PORT or serial:DEVICE[,BAUD[,8N1]]."),
        QStringLiteral("connection"));
    const QCommandLineOption scaleFormatOption(
        QStringLiteral("scale-format"),
        QStringLiteral("What the scale's indicator sends: sics, continuous or regex:PATTERN."),
        QStringLiteral("format"));
    parser.addOptions({dbOption, languageOption, modalOption, nonModalOption, lotOption, screenshotOption,
                       scaleOption, scaleFormatOption});
    // process prints help or the parse error and exits on its own for --help and unknown options.
    parser.process(app);
    // The module reads the station's scale from its settings; these take their place for this run.
    if (parser.isSet(scaleOption))
        qputenv("VELKO_SCALE", parser.value(scaleOption).toUtf8());
    // Both variables are set before the module is loaded.
    if (parser.isSet(scaleFormatOption))
        qputenv("VELKO_SCALE_FORMAT", parser.value(scaleFormatOption).toUtf8());

    bool languageOk = false;
    // Without --language the option's default "1" is read. Only whether the value is a number is
    // checked, so any integer is passed on.
    const int language = parser.value(languageOption).toInt(&languageOk);
    if (!languageOk)
        return fail(QStringLiteral("--language takes a number (1 Portuguese, 2 Spanish, 3 English)"));
    if (parser.isSet(modalOption) && parser.isSet(nonModalOption))
        return fail(QStringLiteral("--modal and --nonmodal exclude each other"));
    // Modal is the default, and only --nonmodal turns it off.
    const bool modal = !parser.isSet(nonModalOption);
    // 0 stands for no lot, because a given --lot must be 1 or more.
    int lot = 0;
    if (parser.isSet(lotOption)) {
        bool lotOk = false;
        lot = parser.value(lotOption).toInt(&lotOk);
        if (!lotOk || lot <= 0)
            return fail(QStringLiteral("--lot takes a lot number (1 or more)"));
    }

    // The embedded server's routines must be known before a SQLite connection opens.
    velko::server::registerRoutines();

    // Declared before the loader, so the engine is destroyed after it at the end of main.
    std::unique_ptr<velko::db::Engine> engine;
    try {
        QString url = parser.value(dbOption);
        // Without --db the demo database is prepared if needed, and its URL is used.
        if (url.isEmpty())
            url = velko::host::ensureDemoDatabase(velko::host::demoDatabasePath());
        engine = velko::db::openEngine(url);
        // The hand-over rows are written before the module loads, so they are there when DBSync
        // runs.
        velko::host::writeHandOver(
            *engine, velko::host::handOverParameters(*engine, language, kDefaultCompany), kDefaultCompany);
    } catch (const std::exception& e) {
        // Said in a window as well: a person who started the program from a menu never sees the
        // standard error. Off screen the window is there only for the picture asked for.
        const bool picture = parser.isSet(screenshotOption);
        if (picture || QGuiApplication::platformName() != QLatin1String("offscreen")) {
            // The watcher is armed before exec, so it pictures this box, which is then the active
            // modal widget, and its close ends exec.
            if (picture)
                velko::host::screenshotWhenShown(parser.value(screenshotOption));
            QMessageBox box(QMessageBox::Critical, QStringLiteral("Erro"),
                            QStringLiteral("O banco de dados não pôde ser aberto; o programa termina."),
                            QMessageBox::Ok);
            // The given URL is shown above the reason only when --db was used.
            box.setInformativeText(parser.value(dbOption).isEmpty()
                                       ? describe(e)
                                       : parser.value(dbOption) + QLatin1Char('\n') + describe(e));
            box.exec();
        }
        return fail(QStringLiteral("cannot prepare the database: ") + describe(e));
    }

    velko::host::ModuleLoader module;
    const QString modulePath = velko::host::defaultModulePath();
    QString error;
    if (!module.load(modulePath, &error))
        return fail(error);

    try {
        // DBSync receives the engine itself, and its other two arguments are null.
        module.dbSync(nullptr, engine.get(), nullptr);
    } catch (const std::exception& e) {
        return fail(
            QStringLiteral("the weighing module %1 could not take over the database connection %2: %3")
                .arg(modulePath, engine->location(), describe(e)));
    }

    // Both helpers are armed before the screen opens. In modal mode no app.exec follows, so their
    // timers can only fire in the loop the module's call runs while the screen is open.
    if (lot > 0)
        velko::host::enterLotWhenShown(lot);
    if (parser.isSet(screenshotOption))
        velko::host::screenshotWhenShown(parser.value(screenshotOption));
    int result = 0;
    try {
        module.exFCarcacaPesagem(nullptr, modal);
        // A non-modal screen is only shown here, and the application's loop runs until it quits,
        // giving the exit status.
        if (!modal)
            result = app.exec();
    } catch (const std::exception& e) {
        result = fail(QStringLiteral("the weighing screen could not open: ") + describe(e));
    }
    // LibExit runs after any outcome of the screen call, even when it threw, and only then is the
    // library closed.
    module.libExit();
    module.unload();
    return result;
}
