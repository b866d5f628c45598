// The checks the carcass generation runs for every carcass it creates (the storage address, the
// lot's head count) and the lookup of one available address, on a plant whose cold rooms have
// already stored 5,000 carcasses at 250 other addresses, on SQLite and on PostgreSQL (when
// VELKO_TEST_PG names one). The checks count the carcasses of one address and of one lot: their
// cost should not grow with the plant's history.
#include "LineReporter.h"

#include "data/U_Datamodule_Library.h"
#include "framework/NumEdit.h"
#include "platform/db/core/Engine.h"
#include "platform/db/dataset/Connection.h"
#include "platform/db/dataset/Query.h"
#include "support/LibraryDatabase.h"
#include "weighing/U_CarcacaPesagem.h"

#include <QApplication>

#include <map>
#include <memory>

namespace {

using velko::db::EngineKind;

// Address IDs run 1001 to 1250; with 5,000 carcasses spread over them, each address holds 20.
constexpr int kAddresses = 250;
constexpr int kCarcasses = 5000;

// SQLite always runs; PostgreSQL only when VELKO_TEST_PG is set and not empty.
bool available(EngineKind kind) {
    return kind == EngineKind::Sqlite || !qEnvironmentVariableIsEmpty("VELKO_TEST_PG");
}

// The demo plant with the stored history, and the weighing screen shown on lot 2.
struct Plant {
    velko::test::LibraryDatabase library;
    std::unique_ptr<velko::TF_CarcacaPesagem> screen;

    // All rows go in under one transaction with one prepared query each, and PostgreSQL then gets
    // ANALYZE so its planner has statistics that reflect the 5,000 new rows.
    explicit Plant(EngineKind kind) : library(kind) {
        velko::db::Connection& c = library.database().connection();
        velko::db::Transaction transaction(c);
        velko::db::Query address(&c);
        address.setSql(QStringLiteral(
            "INSERT INTO VELKO_MAT.ENDERECO_ALMOXARIFADO (ID_ENDERECO_ALMOXARIFADO, DESCRICAO, ID_CAMARA, "
            "CODIGO_ALMOXARIFADO, ATIVO, ALOCADO, TIPO_ENDERECO, NUMERO_POSICOES, MODO_ARMAZENAGEM, "
            "PERMITE_MISTURAR_PRODUTOS) VALUES (:ID, 'HISTORICO', 1, 10, 1, 0, 'C', 60, 'C', 0)"));
        for (int i = 1; i <= kAddresses; ++i) {
            address.paramByName(QStringLiteral("ID")).setAsFloat(1000 + i);
            address.execSql();
        }
        velko::db::Query carcass(&c);
        carcass.setSql(QStringLiteral(
            "INSERT INTO VELKO_PEC.CARCACA_PESAGEM (ID_CARCACA_PESAGEM, ID_LOTE_ABATE, ID_ESPECIE_GADO, "
            "CARCACA1, CARCACA2, PESO1, PESO2, ID_CLASSIFICACAO_PESAGEM, ID_QUALIDADE_CARCACA, "
            "ID_TIPIFICACAO_GADO, ID_ENDERECO_ALMOXARIFADO, ID_ENDERECO_ALMOXARIFADO_B, ORIGEM, DATA_BAIXA) "
            "VALUES (:ID, 4, 2, :C1, :C2, 120, 119, 122, 1, 1, :E, :E, 'M', SYSDATE)"));
        // Each history carcass takes two carcass numbers, 2i-1 and 2i (i=1 gives 1 and 2), and all
        // go to lot 4, not lot 2, which the screen is shown on.
        for (int i = 1; i <= kCarcasses; ++i) {
            carcass.paramByName(QStringLiteral("ID")).setAsFloat(1000 + i);
            carcass.paramByName(QStringLiteral("C1")).setAsFloat(2 * i - 1);
            carcass.paramByName(QStringLiteral("C2")).setAsFloat(2 * i);
            // 1001 + i % 250 cycles through the addresses: i=249 gives 1250, i=250 gives 1001,
            // i=251 gives 1002.
            carcass.paramByName(QStringLiteral("E")).setAsFloat(1001 + i % kAddresses);
            carcass.execSql();
        }
        transaction.commit();
        if (kind == EngineKind::Postgres)
            library.engine().executeScript(QStringLiteral("ANALYZE"));
        library.dataModule().SetEmpresa(1);
        // The count is proved at the closing otherwise, and the lot check would not run.
        library.database().exec(
            QStringLiteral("update VELKO_PEC.PARAMETROS set INFORMAR_ANIMAIS_MORTOS = 0"));
        // The screen's shown events are handled before the lot number is entered into NumEdit1.
        screen = std::make_unique<velko::TF_CarcacaPesagem>();
        screen->show();
        QCoreApplication::processEvents();
        screen->NumEdit1->setValue(2);
    }
};

// One plant per engine, built on the first benchmark that asks for it and shared by the later
// ones, so the inserts are never inside a timed loop.
std::map<EngineKind, std::unique_ptr<Plant>> plants;

// Returns null after marking the benchmark skipped, so each caller must return at once on null.
Plant* plant(benchmark::State& state, EngineKind kind) {
    if (!available(kind)) {
        state.SkipWithError("no PostgreSQL server (VELKO_TEST_PG)");
        return nullptr;
    }
    auto& p = plants[kind];
    if (!p)
        p = std::make_unique<Plant>(kind);
    return p.get();
}

void BM_ValidarEndereco(benchmark::State& state, EngineKind kind) {
    Plant* p = plant(state, kind);
    if (!p)
        return;
    // The call comes before && so that every iteration runs the check; ok ends false if any
    // iteration was refused.
    bool ok = true;
    for (auto _ : state)
        ok = p->screen->F_ValidarEndereco(1, 1) && ok;
    if (!ok)
        state.SkipWithError("the address was refused");
}

void BM_VerificarLoteEsgotado(benchmark::State& state, EngineKind kind) {
    Plant* p = plant(state, kind);
    if (!p)
        return;
    bool exhausted = false;
    // The call comes before || so that it runs every iteration even after a first exhausted
    // result.
    for (auto _ : state)
        exhausted = p->screen->VerificarLoteEsgotado(2, 1) || exhausted;
    if (exhausted)
        state.SkipWithError("the lot was reported exhausted");
}

void BM_EnderecoDisponivel(benchmark::State& state, EngineKind kind) {
    Plant* p = plant(state, kind);
    if (!p)
        return;
    QString description;
    // Only the last iteration's description is checked after the loop.
    for (auto _ : state)
        description = p->screen->validaEndereco(true, 5);
    if (description.isEmpty())
        state.SkipWithError("the address was not offered");
}

} // namespace

BENCHMARK_CAPTURE(BM_ValidarEndereco, sqlite, EngineKind::Sqlite)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_VerificarLoteEsgotado, sqlite, EngineKind::Sqlite)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_EnderecoDisponivel, sqlite, EngineKind::Sqlite)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ValidarEndereco, postgres, EngineKind::Postgres)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_VerificarLoteEsgotado, postgres, EngineKind::Postgres)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_EnderecoDisponivel, postgres, EngineKind::Postgres)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    // With no platform chosen, the offscreen one lets the weighing screen open without a display;
    // an explicit setting is left as it is.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int result = velko::bench::runWithLines(argc, argv);
    // The plants, with their screens, are destroyed while the QApplication still exists, since
    // widgets must go before it does.
    plants.clear();
    return result;
}
