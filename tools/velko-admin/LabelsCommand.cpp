// velko-admin labels: the half-carcass labels of a lot (or of one carcass), written to PDF as the
// weighing screen prints them.
#include "Commands.h"
#include "LibrarySession.h"

#include "weighing/EtiquetaCarcaca.h"
#include "weighing/U_EtiquetaCarcaca.h"

#include <QTextStream>

namespace velko::admin {

namespace {

int runLabels(const QStringList& args) {
    const QString url = option(args, QStringLiteral("--db"));
    const QString lotText = option(args, QStringLiteral("--lot"));
    const QString carcassText = option(args, QStringLiteral("--carcass"));
    const QString pdf = option(args, QStringLiteral("--pdf"));
    bool lotOk = false;
    bool carcassOk = true;
    const double lot = lotText.toDouble(&lotOk);
    const double carcass = carcassText.isEmpty() ? 0 : carcassText.toDouble(&carcassOk);
    if (url.isEmpty() || pdf.isEmpty() || !lotOk || lot <= 0 || !carcassOk || carcass < 0) {
        QTextStream(stderr) << "usage: velko-admin labels --db URL --lot N [--carcass K] --pdf FILE\n";
        return 2;
    }
    LibrarySession session(url);
    std::vector<double> ids;
    if (!carcassText.isEmpty()) {
        const double id = pesagem::carcacaPorNumero(session.connection, lot, carcass);
        if (id == 0) {
            QTextStream(stderr) << "lot " << lotText << " has no carcass numbered " << carcassText << "\n";
            return 1;
        }
        ids.push_back(id);
    }
    TF_EtiquetaCarcaca labels(pesagem::leEtiquetas(session.connection, lot, ids));
    if (labels.etiquetas().empty()) {
        QTextStream(stderr) << "lot " << lotText << " has no carcasses\n";
        return 1;
    }
    labels.exportPdf(pdf);
    QTextStream(stderr) << labels.etiquetas().size() << " labels of lot " << lotText << " written to " << pdf
                        << "\n";
    return 0;
}

const CommandRegistrar labelsCommand{
    {"labels", "--db URL --lot N [--carcass K] --pdf FILE   half-carcass labels with their barcode",
     [](const QStringList& a) { return runLabels(a); }}};

} // namespace

} // namespace velko::admin
