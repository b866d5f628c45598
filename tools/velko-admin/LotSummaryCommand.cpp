// velko-admin lot-summary: what a slaughter lot came to (heads, dead animals, weights by class and
// destination), printed as text and, with --pdf, as the report the weighing screen previews.
#include "Commands.h"
#include "LibrarySession.h"

#include "data/U_Datamodule_Library.h"
#include "platform/db/dataset/Connection.h"
#include "weighing/ResumoLote.h"
#include "weighing/U_ResumoLote.h"

#include <QTextStream>

namespace velko::admin {

namespace {

int runLotSummary(const QStringList& args) {
    const QString url = option(args, QStringLiteral("--db"));
    const QString lotText = option(args, QStringLiteral("--lot"));
    const QString pdf = option(args, QStringLiteral("--pdf"));
    bool lotOk = false;
    const double lot = lotText.toDouble(&lotOk);
    if (url.isEmpty() || !lotOk || lot <= 0) {
        QTextStream(stderr) << "usage: velko-admin lot-summary --db URL --lot N [--pdf FILE]\n";
        return 2;
    }
    LibrarySession session(url);
    db::Connection& connection = session.connection;
    if (pdf.isEmpty()) {
        QTextStream out(stdout);
        for (const QString& line : pesagem::leResumoLote(connection, lot).linhas())
            out << line << "\n";
        return 0;
    }
    TF_ResumoLote report(connection, lot);
    QTextStream out(stdout);
    for (const QString& line : report.resumo().linhas())
        out << line << "\n";
    report.exportPdf(pdf);
    QTextStream(stderr) << "summary of lot " << lotText << " written to " << pdf << "\n";
    return 0;
}

const CommandRegistrar lotSummaryCommand{
    {"lot-summary", "--db URL --lot N [--pdf FILE]   heads, dead animals and weights of a lot",
     [](const QStringList& a) { return runLotSummary(a); }}};

} // namespace

} // namespace velko::admin
