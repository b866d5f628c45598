// Live weighing: the time from a stable reading of the scale to the committed row, through the
// weighing screen's capture (the half found, locked and checked, the weight posted with its class,
// the capture recorded, committed), on SQLite and on PostgreSQL (when VELKO_TEST_PG names one);
// and 1,000 simulated half-carcass passes (noise and garbage lines among the readings) read and
// captured, counting passes missed and captured twice.
#include "LineReporter.h"

#include "data/U_Datamodule_Library.h"
#include "framework/C_PesquisaGlobal5.h"
#include "framework/NumEdit.h"
#include "support/LibraryDatabase.h"
#include "weighing/U_CarcacaPesagem.h"
#include "weighing/scale/CapturaPesagem.h"
#include "weighing/scale/LeitorBalanca.h"
#include "weighing/scale/RegraCaptura.h"
#include "weighing/scale/SimuladorBalanca.h"

#include <QApplication>
#include <QLineEdit>

#include <memory>

namespace {

using velko::db::EngineKind;

bool available(EngineKind kind) {
    return kind == EngineKind::Sqlite || !qEnvironmentVariableIsEmpty("VELKO_TEST_PG");
}

void BM_CaptureToCommit(benchmark::State& state, EngineKind kind) {
    if (!available(kind)) {
        state.SkipWithError("no PostgreSQL server (VELKO_TEST_PG)");
        return;
    }
    velko::test::LibraryDatabase library(kind);
    velko::test::TestDatabase& db = library.database();
    library.dataModule().SetEmpresa(1);
    velko::TF_PesquisaGlobal5 search;
    velko::F_PesquisaGlobal5 = &search;
    // A scale that is never reached: the captures are handed to the screen as the rule makes them.
    qputenv("VELKO_SCALE", "tcp:127.0.0.1:1");
    qputenv("VELKO_SCALE_FORMAT", "continuous");
    const auto zero = [&db]() {
        db.exec(QStringLiteral(
            "update VELKO_PEC.CARCACA_PESAGEM set PESO1 = 0, PESO2 = 0 where ID_LOTE_ABATE = 2"));
        db.exec(QStringLiteral("delete from VELKO_PEC.CARCACA_PESAGEM_CAPTURA"));
    };
    zero();
    {
        velko::TF_CarcacaPesagem screen;
        screen.show();
        screen.NumEdit1->setFocus();
        screen.NumEdit1->setText(QStringLiteral("2"));
        screen.E_HorarioInicio->setFocus();
        QApplication::processEvents();
        velko::pesagem::CapturaPesagem& captura = *screen.Captura;
        double kg = 120;
        for (auto _ : state) {
            if (!captura.proxima()) {
                state.PauseTiming();
                zero();
                screen.B_LocalizaClick(nullptr);
                state.ResumeTiming();
            }
            kg = kg > 140 ? 120 : kg + 0.37;
            if (!captura.captura({kg, QStringLiteral("S S %1 kg").arg(kg), 0}))
                state.SkipWithError(qPrintable(captura.ultimoAviso()));
        }
    }
    velko::F_PesquisaGlobal5 = nullptr;
    qunsetenv("VELKO_SCALE");
    qunsetenv("VELKO_SCALE_FORMAT");
}

// A thousand passes of the simulator as an indicator sends them, read by the continuous reader in
// pieces and put through the capture rule at 20 readings a second.
void BM_SimulatedPasses1000(benchmark::State& state) {
    int missed = 0;
    int twice = 0;
    for (auto _ : state) {
        velko::pesagem::SimuladorBalanca::Opcoes o;
        o.formato = QStringLiteral("continuous");
        o.passes = 1000;
        o.ruidoKg = 0.2;
        o.lixoCada = 9;
        o.semente = 7;
        velko::pesagem::SimuladorBalanca sim(o);
        auto reader = velko::pesagem::criaLeitorBalanca(o.formato);
        velko::pesagem::RegraCaptura rule;
        qint64 ms = 0;
        QList<int> capturesPerPass;
        int captures = 0;
        QByteArray pending;
        while (!sim.terminou()) {
            const auto reading = sim.proxima();
            ms += 50;
            for (const auto& e : reader->recebe(sim.codifica(reading)))
                if (e.tipo == velko::pesagem::EventoBalanca::Tipo::Leitura)
                    if (rule.recebe(e.leitura, ms)) {
                        ++captures;
                        const int pass = int(sim.pesosDosPasses().size());
                        while (capturesPerPass.size() < pass)
                            capturesPerPass << 0;
                        ++capturesPerPass[pass - 1];
                    }
        }
        missed = int(sim.pesosDosPasses().size()) - int(capturesPerPass.size()) +
                 int(std::count(capturesPerPass.begin(), capturesPerPass.end(), 0));
        twice = 0;
        for (int c : capturesPerPass)
            twice += c > 1 ? c - 1 : 0;
        benchmark::DoNotOptimize(captures);
    }
    state.counters["missed"] = missed;
    state.counters["double"] = twice;
}

} // namespace

BENCHMARK_CAPTURE(BM_CaptureToCommit, sqlite, EngineKind::Sqlite)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_CaptureToCommit, postgres, EngineKind::Postgres)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SimulatedPasses1000)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return velko::bench::runWithLines(argc, argv);
}
