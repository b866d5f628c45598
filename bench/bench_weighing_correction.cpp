// A weight correction posted from the weighing screen's list (demo lot 2): the lot's re-check under
// its lock, the update of the changed columns checked against the values read, and the commit, on
// SQLite and on PostgreSQL (when VELKO_TEST_PG names one).
#include "LineReporter.h"

#include "data/U_Datamodule_Library.h"
#include "framework/C_PesquisaGlobal5.h"
#include "framework/NumEdit.h"
#include "platform/db/dataset/Connection.h"
#include "platform/db/dataset/Query.h"
#include "platform/ui/ToolBarStrip.h"
#include "support/LibraryDatabase.h"
#include "weighing/U_CarcacaPesagem.h"

#include <QApplication>

#include <map>
#include <memory>

namespace {

using velko::db::EngineKind;

// SQLite is always available; PostgreSQL only when VELKO_TEST_PG is set.
bool available(EngineKind kind) {
    return kind == EngineKind::Sqlite || !qEnvironmentVariableIsEmpty("VELKO_TEST_PG");
}

// One engine's database, search form and weighing screen showing lot 2. It is built on first use
// and kept in stations across benchmark runs.
struct Station {
    velko::test::LibraryDatabase library;
    std::unique_ptr<velko::TF_PesquisaGlobal5> search;
    std::unique_ptr<velko::TF_CarcacaPesagem> screen;

    explicit Station(EngineKind kind) : library(kind) {
        library.dataModule().SetEmpresa(1);
        search = std::make_unique<velko::TF_PesquisaGlobal5>();
        // A global pointer to this form, which the destructor resets to nullptr.
        velko::F_PesquisaGlobal5 = search.get();
        screen = std::make_unique<velko::TF_CarcacaPesagem>();
        screen->show();
        QCoreApplication::processEvents();
        // Enters lot 2 and clicks search, so MainTable holds lot 2's list before timing starts.
        screen->NumEdit1->setValue(2);
        screen->B_LocalizaClick(screen->B_Localiza);
    }
    ~Station() { velko::F_PesquisaGlobal5 = nullptr; }
};

std::map<EngineKind, std::unique_ptr<Station>> stations;

void BM_WeightCorrection(benchmark::State& state, EngineKind kind) {
    if (!available(kind)) {
        state.SkipWithError("no PostgreSQL server (VELKO_TEST_PG)");
        return;
    }
    // Built only the first time an engine runs, so the screen setup stays out of the timed loop.
    auto& s = stations[kind];
    if (!s)
        s = std::make_unique<Station>(kind);
    velko::db::Query& list = *s->screen->MainTable;
    double peso = 131.2;
    for (auto _ : state) {
        // Alternates between two values, so every post changes PESO1.
        peso = peso == 131.2 ? 131.4 : 131.2;
        list.edit();
        list.fieldByName(QStringLiteral("PESO1")).setAsFloat(peso);
        list.post(); // written at once
    }
    // If updates are still pending after the loop, the posts were not written.
    if (list.updatesPending())
        state.SkipWithError("the correction was not written");
}

} // namespace

BENCHMARK_CAPTURE(BM_WeightCorrection, sqlite, EngineKind::Sqlite)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_WeightCorrection, postgres, EngineKind::Postgres)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int result = velko::bench::runWithLines(argc, argv);
    // Cleared while QApplication still exists, so the screens are destroyed before it is.
    stations.clear();
    return result;
}
