// The scale-file reader of the import: any bytes either read as lines or are refused with an
// AppError; cutting a line into fields, the line checks and reading numbers and dates from any
// text either give a value or refuse with an AppError. Nothing else may happen (no crash, no other
// exception, no undefined behaviour, no unbounded time or memory).
#include "platform/db/core/DbError.h"
#include "weighing/import/ArquivoPesagem.h"
#include "weighing/import/CamposLinha.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

using velko::db::AppError;
namespace importacao = velko::importacao;

namespace {

template <typename F> void refusedOrDone(F f) {
    try {
        f();
    } catch (const AppError&) {
    }
}

void line(const QString& text) {
    // Field numbers and positions around those the plant's layouts use, and beyond the line.
    for (int n : {0, 1, 2, 9, 11, 1000}) {
        const QString field = importacao::CampoCsv(text, n);
        refusedOrDone([&] { importacao::numeroDoTexto(field); });
        refusedOrDone([&] { importacao::dataDoTexto(field); });
    }
    for (auto [from, to] : {std::pair{1, 4}, {5, 8}, {16, 22}, {30, 39}, {9, 5}, {0, 0}, {1, 100000}}) {
        const QString field = importacao::CampoPosicao(text, from, to);
        if (from >= 1 && to >= from && field.size() > to - from + 1)
            std::abort(); // a field is never longer than its positions
        refusedOrDone([&] { importacao::numeroDoTexto(field); });
    }
    refusedOrDone([&] { importacao::ValidaLinhaCsv(text, 9); });
    refusedOrDone([&] { importacao::ValidaLinhaBloco(text, 40); });
    (void)importacao::aparado(text);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("balanca.txt"));
    {
        QFile out(path);
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
            std::abort();
        out.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    }
    QStringList lines;
    try {
        lines = importacao::LeArquivoPesagem(path);
    } catch (const AppError&) {
        return 0;
    }
    for (const QString& l : lines) {
        if (l.contains(QLatin1Char('\r')) || l.contains(QLatin1Char('\n')))
            std::abort(); // lines end at CR, LF or CR LF
        line(l);
    }
    return 0;
}
