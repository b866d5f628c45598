// velko-admin gallery DIR: pictures of the base screens, the numeric edit and the message boxes.
#include "Commands.h"

#include "gallery/Gallery.h"
#include "platform/ui/Application.h"

#include <QTextStream>

namespace {

int gallery(const QStringList& args) {
    const QStringList rest = velko::admin::positional(args, {});
    if (rest.size() != 1) {
        QTextStream(stderr) << "usage: velko-admin gallery DIR\n";
        return 2;
    }
    velko::ui::Application application; // the language and Qt's own Portuguese texts
    QTextStream out(stdout);
    for (const QString& file : velko::renderGallery(rest.first()))
        out << file << "\n";
    return 0;
}

const velko::admin::CommandRegistrar registrar({"gallery", "DIR", gallery});

} // namespace
