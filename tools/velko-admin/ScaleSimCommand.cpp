// velko-admin scale-sim: a scale with half-carcasses passing over it, for a station without one:
// serves its readings on a TCP port (as a serial-to-network converter) or a pseudo-terminal (as a
// serial port), in any of the formats the weighing screen reads.
#include "Commands.h"

#include "weighing/scale/ServidorSimulador.h"

#include <QCoreApplication>
#include <QFile>
#include <QTextStream>

namespace velko::admin {

namespace {

int usage() {
    QTextStream(stderr)
        << "usage: velko-admin scale-sim (--port N | --pty) [--format sics|continuous|regex] [--rate HZ]\n"
           "         [--weights FILE | --range MIN:MAX] [--passes N] [--noise KG] [--garbage N]\n"
           "         [--drop-every N] [--no-checksum] [--seed N]\n";
    return 2;
}

int runScaleSim(const QStringList& args) {
    pesagem::SimuladorBalanca::Opcoes o;
    const QString format = option(args, QStringLiteral("--format"));
    if (!format.isEmpty())
        o.formato = format;
    if (o.formato != QLatin1String("sics") && o.formato != QLatin1String("continuous") &&
        o.formato != QLatin1String("regex"))
        return usage();
    bool ok = true;
    auto number = [&](const char* name, double fallback) {
        const QString text = option(args, QLatin1String(name));
        if (text.isEmpty())
            return fallback;
        bool good = false;
        const double v = text.toDouble(&good);
        ok = ok && good && v >= 0;
        return v;
    };
    const int hz = int(number("--rate", 20));
    o.passes = int(number("--passes", 0));
    o.ruidoKg = number("--noise", 0);
    o.lixoCada = int(number("--garbage", 0));
    o.semente = unsigned(number("--seed", 1));
    const int dropEvery = int(number("--drop-every", 0));
    o.checksum = !args.contains(QStringLiteral("--no-checksum"));
    const QString range = option(args, QStringLiteral("--range"));
    if (!range.isEmpty()) {
        const QStringList mm = range.split(QLatin1Char(':'));
        bool a = false, b = false;
        o.minimoKg = mm.value(0).toDouble(&a);
        o.maximoKg = mm.value(1).toDouble(&b);
        ok = ok && a && b && o.minimoKg > 0 && o.maximoKg >= o.minimoKg;
    }
    const QString weights = option(args, QStringLiteral("--weights"));
    if (!weights.isEmpty()) {
        QFile f(weights);
        if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) {
            QTextStream(stderr) << "cannot read " << weights << "\n";
            return 1;
        }
        for (const QByteArray& line : f.readAll().split('\n')) {
            const QByteArray t = line.trimmed();
            if (t.isEmpty())
                continue;
            bool good = false;
            o.pesos << QString::fromLatin1(t).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&good);
            ok = ok && good;
        }
    }
    const QString port = option(args, QStringLiteral("--port"));
    const bool pty = args.contains(QStringLiteral("--pty"));
    if (!ok || hz <= 0 || (port.isEmpty() == !pty))
        return usage();
    pesagem::ServidorSimulador server(o, hz);
    server.derrubaCada(dropEvery);
    QTextStream out(stdout);
    if (pty) {
        const QString device = server.abrePty();
        out << "pty: " << device << Qt::endl;
    } else {
        const quint16 listening = server.escutaTcp(quint16(port.toUInt()));
        out << "listening on tcp:127.0.0.1:" << listening << Qt::endl;
    }
    QObject::connect(&server, &pesagem::ServidorSimulador::terminou, qApp,
                     []() { QCoreApplication::exit(0); });
    return QCoreApplication::exec();
}

const CommandRegistrar scaleSimCommand{
    {"scale-sim", "(--port N | --pty) [--format F] [--rate HZ] ...   a scale playing half-carcass passes",
     [](const QStringList& a) { return runScaleSim(a); }}};

} // namespace

} // namespace velko::admin
