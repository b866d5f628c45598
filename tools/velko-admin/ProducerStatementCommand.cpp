// velko-admin producer-statement: the statement of a lot for its producer (carcasses, weights in kg
// and arrobas, classes, destinations, dead animals), as text and as the PDF the weighing screen
// previews.
#include "Commands.h"
#include "LibrarySession.h"

#include "weighing/U_DemonstrativoProdutor.h"

#include <QTextStream>

namespace velko::admin {

namespace {

int runProducerStatement(const QStringList& args) {
    const QString url = option(args, QStringLiteral("--db"));
    const QString lotText = option(args, QStringLiteral("--lot"));
    const QString pdf = option(args, QStringLiteral("--pdf"));
    bool lotOk = false;
    const double lot = lotText.toDouble(&lotOk);
    if (url.isEmpty() || pdf.isEmpty() || !lotOk || lot <= 0) {
        QTextStream(stderr) << "usage: velko-admin producer-statement --db URL --lot N --pdf FILE\n";
        return 2;
    }
    LibrarySession session(url);
    TF_DemonstrativoProdutor report(session.connection, lot);
    QTextStream out(stdout);
    for (const QString& line : report.demonstrativo().cabecalho() + report.demonstrativo().totais())
        out << line << "\n";
    report.exportPdf(pdf);
    QTextStream(stderr) << "statement of lot " << lotText << " written to " << pdf << "\n";
    return 0;
}

const CommandRegistrar producerStatementCommand{
    {"producer-statement", "--db URL --lot N --pdf FILE   the producer's statement of a lot",
     [](const QStringList& a) { return runProducerStatement(a); }}};

} // namespace

} // namespace velko::admin
