// velko-admin print-lot: the listing of a lot's carcasses as the weighing screen prints it, written to PDF,
// so that a supervisor can print it without opening the screen.
#include "Commands.h"
#include "LibrarySession.h"

#include "data/U_Datamodule_Library.h"
#include "framework/C_Listagem5.h"
#include "framework/NumEdit.h"
#include "platform/db/core/DbError.h"
#include "platform/db/dataset/Connection.h"
#include "platform/db/dataset/Query.h"
#include "weighing/U_CarcacaPesagem.h"

#include <QCoreApplication>
#include <QTextStream>

namespace velko::admin {

namespace {

int runPrintLot(const QStringList& args) {
    const QString url = option(args, QStringLiteral("--db"));
    const QString lotText = option(args, QStringLiteral("--lot"));
    const QString pdf = option(args, QStringLiteral("--pdf"));
    bool lotOk = false;
    const double lot = lotText.toDouble(&lotOk);
    if (url.isEmpty() || pdf.isEmpty() || !lotOk || lot <= 0) {
        QTextStream(stderr) << "usage: velko-admin print-lot --db URL --lot N --pdf FILE\n";
        return 2;
    }
    int written = 0;
    {
        const LibrarySession session(url);
        // The screen is never shown: only its list, with its statement, columns and order, is used. The
        // list shows the lot of the lot field.
        TF_CarcacaPesagem screen;
        screen.NumEdit1->setValue(lot);
        screen.MainTable->open();
        written = screen.MainTable->recordCount();
        TF_Listagem5 report;
        report.CriaRelatorio(screen.Grid, EntryGridListing::Source::Grid);
        report.setTitle(screen.TituloListagem());
        report.setSubtitle(screen.SubtituloListagem());
        report.exportPdf(pdf);
    }
    QTextStream(stderr) << written << " carcasses of lot " << lotText << " written to " << pdf << "\n";
    return 0;
}

const CommandRegistrar printLotCommand{{"print-lot",
                                        "--db URL --lot N --pdf FILE   listing of a lot's carcasses",
                                        [](const QStringList& a) { return runPrintLot(a); }}};

} // namespace

} // namespace velko::admin
