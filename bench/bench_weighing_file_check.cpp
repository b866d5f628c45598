// "Verificar Arquivo" on a wrong scale file of 100,000 and of 1,000,000 lines (about 106 bytes a
// line, every line wrong in one of the ways scales and hands get files wrong) into demo lot 1 on
// SQLite: the time per line, the process's peak memory after each (target: under 200 MB for the
// million lines) and the problems listed and counted.
#include "Alternation.h"
#include "LineReporter.h"

#include "data/U_Datamodule_Library.h"
#include "platform/db/dataset/Connection.h"
#include "support/LibraryDatabase.h"
#include "weighing/import/ImportacaoPesagem.h"
#include "weighing/import/VerificacaoArquivo.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <sys/resource.h>

#include <map>
#include <memory>

namespace {

using velko::db::EngineKind;

// Peak resident memory of the process so far, in MB.
double picoMemoriaMb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0; // kilobytes on Linux
}

// A wrong line of lot 1 (company 1's ";" layout), padded to about 106 bytes as the scales write
// them with their own trailing fields.
QByteArray linhaErrada(qint64 i) {
    const QByteArray seq = QByteArray::number(i);
    QByteArray l;
    switch (i % 10) {
    case 0: // a half below zero
        l = seq + ";1;B;N;1;A;4;-50,0;";
        break;
    case 1: // a destination the supplier's codes do not translate
        l = seq + ";1;B;Q" + QByteArray::number(i % 5000) + ";1;A;4;128,4;";
        break;
    case 2: // another lot
        l = seq + ";7;B;N;1;A;4;128,4;";
        break;
    case 3: // cut short
        l = seq + ";1;B;N";
        break;
    case 4: // a weight of hundreds of digits
        l = seq + ";1;B;N;1;A;4;" + QByteArray(60, '9') + ";";
        break;
    case 5: // a sequence past 2^53
        l = "90071992547" + seq.rightJustified(8, '0') + ";1;B;N;1;A;4;128,4;";
        break;
    case 6: // a word as a weight
        l = seq + ";1;B;N;1;A;4;12x,5;";
        break;
    case 7: // an age without translation
        l = seq + ";1;B;N;1;A;" + QByteArray::number(50 + i % 3000) + ";128,4;";
        break;
    case 8: // a zero half
        l = seq + ";1;B;N;1;A;4;0;";
        break;
    default: // a good line: beyond the lot's ten animals, refused for the head count
        l = seq + ";1;B;N;1;A;4;131,2;";
        break;
    }
    l += ";OBS;BALANCA-07;OPERADOR-03;";
    if (l.size() < 104)
        l += QByteArray(104 - l.size(), 'x');
    return l + "\r\n";
}

struct Plant {
    velko::test::LibraryDatabase library{EngineKind::Sqlite};
    QTemporaryDir dir;
    std::map<qint64, QString> files;

    Plant() {
        library.dataModule().SetEmpresa(1);
        for (qint64 n : {100000, 1000000}) {
            const QString path = dir.filePath(QStringLiteral("errado-%1.csv").arg(n));
            QFile file(path);
            if (!file.open(QIODevice::WriteOnly))
                qFatal("cannot write the scale file");
            for (qint64 i = 1; i <= n; ++i)
                file.write(linhaErrada(i));
            files[n] = path;
        }
    }

    velko::LoteImportacao lote() {
        velko::LoteImportacao l;
        l.id = 1;
        l.data = library.database()
                     .value(QStringLiteral("select data from velko_pec.lote_abate where id_lote_abate = 1"))
                     .toDateTime();
        l.numero = 1;
        l.empresa = 1;
        return l;
    }
};

std::unique_ptr<Plant> plant;

velko::VerificacaoArquivo verifica(qint64 lines) {
    auto layout = velko::LayoutImportacao::le(plant->library.database().connection(), 1);
    return velko::VerificaArquivoPesagem(plant->library.database().connection(), *layout, plant->lote(),
                                         plant->files[lines]);
}

void BM_FileCheckWrong(benchmark::State& state) {
    if (!plant)
        plant = std::make_unique<Plant>();
    const qint64 lines = state.range(0);
    velko::VerificacaoArquivo v;
    for (auto _ : state)
        v = verifica(lines);
    if (v.linhasLidas != lines)
        state.SkipWithError("the file was not read to its end");
    state.counters["peak_rss_mb"] = picoMemoriaMb();
    state.counters["problems_listed"] = static_cast<double>(v.problemas.size());
    state.counters["problems_counted"] = static_cast<double>(v.problemasNaoListados);
}

// The two files checked in turn, the fastest of each in processor time: the time per line of
// the million against that of the hundred thousand that bench/run prints comes from here.
void BM_FileCheckWrong_Alternated(benchmark::State& state) {
    if (!plant)
        plant = std::make_unique<Plant>();
    velko::bench::Alternation turns(velko::bench::Alternation::Clock::Processor);
    qint64 read = 0;
    for (qint64 lines : {100000, 1000000})
        turns.add(
            std::to_string(lines), {}, [lines, &read] { read += verifica(lines).linhasLidas; },
            lines == 100000 ? 3 : 1);
    turns.run(state);
    if (read != qint64(state.iterations()) * 1300000) {
        state.SkipWithError("a file was not read to its end");
        return;
    }
    turns.countBests(state);
    state.counters["per_line_1000000_vs_100000_ratio"] = turns.ratio("1000000", "100000") / 10;
}

} // namespace

// 100,000 lines first: the peak after the million is the larger of the two by construction. Once
// each: the time per line comes from the alternated runs.
BENCHMARK(BM_FileCheckWrong)
    ->Arg(100000)
    ->Arg(1000000)
    ->Iterations(1)
    ->Repetitions(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FileCheckWrong_Alternated)->Iterations(2)->Repetitions(1)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int result = velko::bench::runWithLines(argc, argv);
    plant.reset();
    return result;
}
