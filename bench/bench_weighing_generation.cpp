// Generating 200 carcasses into one lot from the generation screen, both halves stored at one
// collective address (checked before every head), the weighing screen reloaded afterwards, on
// SQLite and on PostgreSQL (when VELKO_TEST_PG names one). Reports the time of a series and the
// statements sent to the engine per carcass.
#include "LineReporter.h"

#include "data/U_Datamodule_Library.h"
#include "framework/C_PesquisaGlobal5.h"
#include "framework/NumEdit.h"
#include "platform/db/dataset/Connection.h"
#include "platform/ui/ToolBarStrip.h"
#include "support/LibraryDatabase.h"
#include "weighing/U_CarcacaPesagem.h"
#include "weighing/U_CarcacaPesagemGerar.h"

#include <QApplication>
#include <QLineEdit>

#include <map>
#include <memory>

namespace {

using velko::db::EngineKind;

// Builds one demo plant per engine, moves the library's shared connection onto a counting wrapper
// and prepares the weighing screen on lot 1 with the generation screen filled in, then times
// pressing the generate button. Each iteration first empties the lot and zeroes the counters with
// timing paused, so only the click is timed and counted. After the loop the stored carcasses are
// checked and the last iteration's statement and round-trip counts are reported per carcass.
// Plants live in a map until main clears it.
constexpr int kCarcasses = 200;
constexpr int kLot = 1;
// The same id as the address row the Plant inserts, and the value put on both halves' address
// fields.
constexpr int kAddress = 40;

// SQLite always runs; PostgreSQL only when the environment variable is non-empty.
bool available(EngineKind kind) {
    return kind == EngineKind::Sqlite || !qEnvironmentVariableIsEmpty("VELKO_TEST_PG");
}

// The engine the library works on, counting what it is sent.
class CountingEngine final : public velko::db::Engine {
public:
    explicit CountingEngine(velko::db::Engine& inner) : m_inner(inner) {}
    long long statements = 0;
    long long roundTrips = 0; // statements sent one by one, plus one per window of a batch

    // Forwarded so code that asks the engine for its dialect gets the wrapped engine's answer;
    // executeBatch uses it too.
    EngineKind kind() const override { return m_inner.kind(); }
    std::vector<std::unique_ptr<velko::db::ResultSet>>
    executeBatch(const std::vector<velko::db::EngineStatement>& batch,
                 const std::function<void(size_t)>& done) override {
        statements += static_cast<long long>(batch.size());
        // On PostgreSQL a batch counts one round trip per started window of 200 statements: 450
        // statements give (450 + 199) / 200 = 3. On SQLite each statement counts as one.
        roundTrips += kind() == EngineKind::Postgres ? static_cast<long long>((batch.size() + 199) / 200)
                                                     : static_cast<long long>(batch.size());
        return m_inner.executeBatch(batch, done);
    }
    std::unique_ptr<velko::db::ResultSet> execute(const QString& sql,
                                                  const std::vector<velko::db::Variant>& params) override {
        ++statements;
        ++roundTrips;
        return m_inner.execute(sql, params);
    }
    void executeScript(const QString& sql) override {
        ++statements;
        ++roundTrips;
        m_inner.executeScript(sql);
    }
    // Transaction control counts as a statement and a round trip, so a transaction's framing shows
    // in the per-carcass figures.
    void begin() override {
        ++statements;
        ++roundTrips;
        m_inner.begin();
    }
    void commit() override {
        ++statements;
        ++roundTrips;
        m_inner.commit();
    }
    void rollback() override {
        ++statements;
        ++roundTrips;
        m_inner.rollback();
    }
    bool inTransaction() const override { return m_inner.inTransaction(); }
    QString location() const override { return m_inner.location(); }

private:
    velko::db::Engine& m_inner;
};

// The demo plant with a collective address of room enough, the weighing screen on lot 1 and the
// generation screen filled in for a series of 200 oxen.
struct Plant {
    velko::test::LibraryDatabase library;
    std::unique_ptr<CountingEngine> counting;
    std::unique_ptr<velko::TF_PesquisaGlobal5> search;
    std::unique_ptr<velko::TF_CarcacaPesagem> screen;
    std::unique_ptr<velko::TF_CarcacaPesagemGerar> gerar;

    explicit Plant(EngineKind kind) : library(kind) {
        velko::test::TestDatabase& db = library.database();
        db.exec(QStringLiteral(
            "INSERT INTO VELKO_MAT.ENDERECO_ALMOXARIFADO (ID_ENDERECO_ALMOXARIFADO, DESCRICAO, BUSCA, "
            "ID_CAMARA, "
            "CODIGO_ALMOXARIFADO, ATIVO, ALOCADO, TIPO_ENDERECO, NUMERO_POSICOES, MODO_ARMAZENAGEM, "
            "PERMITE_MISTURAR_PRODUTOS) VALUES (40, 'C02 TRILHO 40', 'C02T40', 2, 10, 1, 0, 'C', 100000, "
            "'C', 1)"));
        // Heads enough for the series: the screen refuses one the lot cannot take.
        db.exec(QStringLiteral("update velko_pec.lote_abate_curral set quantidade = 2000 "
                               "where id_lote_abate = 1 and id_item_recebimento_gado = 1"));
        // ANALYZE after the inserts, so the planner's statistics include the rows just written.
        if (kind == EngineKind::Postgres)
            library.engine().executeScript(QStringLiteral("ANALYZE"));
        // The wrapper forwards to the library's engine, and the data module's shared connection is
        // detached from that engine and adopts the wrapper, so every statement the screens send
        // through it passes through the counters.
        counting = std::make_unique<CountingEngine>(library.engine());
        velko::db::Connection* shared = library.dataModule().Database1;
        shared->detach();
        shared->adopt(counting.get());
        library.dataModule().SetEmpresa(1);
        search = std::make_unique<velko::TF_PesquisaGlobal5>();
        // Set before the screens are created and cleared in the destructor.
        velko::F_PesquisaGlobal5 = search.get();
        screen = std::make_unique<velko::TF_CarcacaPesagem>();
        screen->show();
        QCoreApplication::processEvents();
        screen->NumEdit1->setValue(kLot);
        // The exit handler is called directly, as when the field loses focus, so the screen loads
        // lot 1 before the generation screen takes its context.
        screen->NumEdit1Exit(screen->NumEdit1);
        gerar = std::make_unique<velko::TF_CarcacaPesagemGerar>(screen->contexto());
        gerar->show();
        gerar->NumEdit2->setValue(1);
        // 200 carcasses; NumEdit7 and edtEnderecoB put both halves at the address 40 inserted
        // above.
        gerar->NumEdit3->setValue(kCarcasses);
        gerar->NumEdit4->setValue(1);
        gerar->NumEdit5->setValue(1);
        gerar->NumEdit6->setValue(1);
        gerar->NumEdit7->setValue(kAddress);
        gerar->edtEnderecoB->setValue(kAddress);
        // Called once every field holds its value.
        gerar->AtualizaTela();
    }
    // The screens go first, then the connection is given back to the bare engine in the body, so
    // the counting engine, destroyed after the body, is no longer adopted when it goes.
    ~Plant() {
        gerar.reset();
        screen.reset();
        library.dataModule().Database1->detach();
        library.dataModule().Database1->adopt(&library.engine());
        velko::F_PesquisaGlobal5 = nullptr;
    }

    int carcasses() {
        return library.database()
            .value(QStringLiteral("SELECT COUNT(*) FROM VELKO_PEC.CARCACA_PESAGEM WHERE ID_LOTE_ABATE = %1")
                       .arg(kLot))
            .toInt();
    }
    // The lot as it was: no carcass, no slaughter record.
    void empty() {
        library.database().exec(
            QStringLiteral("DELETE FROM VELKO_PEC.REGISTRO_ABATE WHERE ID_LOTE_ABATE = %1").arg(kLot));
        library.database().exec(
            QStringLiteral("DELETE FROM VELKO_PEC.CARCACA_PESAGEM WHERE ID_LOTE_ABATE = %1").arg(kLot));
        // The same tables for every series, as the server's autovacuum keeps them.
        if (library.engine().kind() == EngineKind::Postgres)
            library.engine().executeScript(
                QStringLiteral("VACUUM velko_pec.carcaca_pesagem, velko_pec.registro_abate, "
                               "velko_pec.sequencia_abate_linha"));
    }
};

// Built on first use per engine and shared by every repetition; main clears it while the
// QApplication still exists.
std::map<EngineKind, std::unique_ptr<Plant>> plants;

Plant& plant(EngineKind kind) {
    auto& p = plants[kind];
    if (!p)
        p = std::make_unique<Plant>(kind);
    return *p;
}

void BM_Generate200(benchmark::State& state, EngineKind kind) {
    if (!available(kind)) {
        state.SkipWithError("no PostgreSQL server (VELKO_TEST_PG)");
        return;
    }
    Plant& p = plant(kind);
    long long statements = 0;
    long long roundTrips = 0;
    for (auto _ : state) {
        state.PauseTiming();
        p.empty();
        p.counting->statements = 0;
        p.counting->roundTrips = 0;
        state.ResumeTiming();
        p.gerar->SpeedButton6->click();
        statements = p.counting->statements;
        roundTrips = p.counting->roundTrips;
    }
    // Checks only the last iteration's result; on a shortfall the benchmark is skipped and no
    // counters are reported.
    if (p.carcasses() != kCarcasses) {
        state.SkipWithError("the series was not written whole");
        return;
    }
    // The last iteration's counts: for example 1,400 statements give 7.0 per carcass.
    state.counters["statements_per_carcass"] = double(statements) / kCarcasses;
    state.counters["round_trips_per_carcass"] = double(roundTrips) / kCarcasses;
}

} // namespace

BENCHMARK_CAPTURE(BM_Generate200, sqlite, EngineKind::Sqlite)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Generate200, postgres, EngineKind::Postgres)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    // Offscreen unless the caller chose a platform, so the screens can be shown without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int result = velko::bench::runWithLines(argc, argv);
    plants.clear();
    return result;
}
