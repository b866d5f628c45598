// Importing a scale file of 200 and of 2,000 carcasses (two lines each) into an empty lot through
// the import screen's own path (reading, checks, storing, file copy), against the engine's floor:
// the same carcass rows, import records and lot mark inserted in one transaction with prepared
// statements on the bare engine. SQLite and PostgreSQL (when VELKO_TEST_PG names one).
#include "LineReporter.h"

#include "data/U_Datamodule_Library.h"
#include "platform/db/dataset/Connection.h"
#include "platform/db/dataset/Query.h"
#include "platform/db/dialect/OracleTranslator.h"
#include "platform/db/engines/postgres/PostgresEngine.h"
#include "platform/db/engines/sqlite/SqliteEngine.h"
#include "support/LibraryDatabase.h"
#include "weighing/import/ArquivoPesagem.h"
#include "weighing/import/ImportacaoArquivo.h"
#include "weighing/import/ImportacaoStatements.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <libpq-fe.h>
#include <sqlite3.h>

#include <map>
#include <memory>

namespace {

using velko::db::EngineKind;

constexpr int kLot = 1;

bool available(EngineKind kind) {
    return kind == EngineKind::Sqlite || !qEnvironmentVariableIsEmpty("VELKO_TEST_PG");
}

// The demo plant with lot 1 able to take 2,000 carcasses and the scale files to import into it.
struct Plant {
    velko::test::LibraryDatabase library;
    QTemporaryDir dir;
    std::map<int, QString> files; // by carcasses

    explicit Plant(EngineKind kind) : library(kind) {
        auto& db = library.database();
        db.exec(QStringLiteral("update velko_pec.lote_abate_curral set quantidade = 2000 "
                               "where id_lote_abate = 1 and id_item_recebimento_gado = 1"));
        db.exec(QStringLiteral("update velko_pec.lote_abate_curral set quantidade = 0 "
                               "where id_lote_abate = 1 and id_item_recebimento_gado = 2"));
        // The layout's default address and its room take every carcass of either file.
        db.exec(QStringLiteral("update velko_mat.endereco_almoxarifado set numero_posicoes = 5000 "
                               "where id_endereco_almoxarifado = 1"));
        db.exec(QStringLiteral("update velko_mat.camara set capacidade = 5000 where id_camara = 1"));
        // Files of either size fit the lot: the received head count is not checked.
        db.exec(QStringLiteral("update velko_pec.importacao_carcaca set validar_quantidade_cabecas = 0 "
                               "where codigo_empresa = 1"));
        library.dataModule().SetEmpresa(1);
        for (int n : {200, 2000}) {
            const QString path = dir.filePath(QStringLiteral("balanca-%1.csv").arg(n));
            QFile file(path);
            if (!file.open(QIODevice::WriteOnly))
                qFatal("cannot write the scale file");
            for (int i = 1; i <= n; ++i) {
                const char* const species[] = {"B", "V", "N", "NO"};
                const char* const ages[] = {"2", "4", "6", "8"};
                const QByteArray common =
                    QByteArray::number(i) + ";1;" + species[i % 4] + ";N;1;A;" + ages[i % 3] + ";";
                file.write(common + QByteArray::number(110 + (i % 500) * 0.1, 'f', 1).replace('.', ',') +
                           (i % 7 == 0 ? ";X\r\n" : ";\r\n"));
                file.write(common + QByteArray::number(109 + (i % 450) * 0.1, 'f', 1).replace('.', ',') +
                           (i % 7 == 0 ? ";X\r\n" : ";\r\n"));
            }
            files[n] = path;
        }
    }

    velko::db::Connection& connection() { return library.database().connection(); }

    velko::LoteImportacao lote() {
        velko::LoteImportacao l;
        l.id = kLot;
        l.data = library.database()
                     .value(QStringLiteral("select data from velko_pec.lote_abate where id_lote_abate = 1"))
                     .toDateTime();
        l.numero = 1;
        l.empresa = 1;
        l.tara = 1.5;
        return l;
    }

    // The lot empty again, as after the import is undone: no carcass, slaughter or import record,
    // file copy or import mark.
    void esvazia() {
        auto& db = library.database();
        db.exec(QStringLiteral(
            "delete from velko_pec.carcaca_pesagem_importacao where id_carcaca_pesagem in "
            "(select id_carcaca_pesagem from velko_pec.carcaca_pesagem where id_lote_abate = 1)"));
        db.exec(QStringLiteral("delete from velko_pec.carcaca_pesagem where id_lote_abate = 1"));
        db.exec(QStringLiteral("delete from velko_pec.lote_abate_arquivo where id_lote_abate = 1"));
        db.exec(QStringLiteral(
            "update velko_pec.lote_abate set pesagens_importadas = 0 where id_lote_abate = 1"));
        // Every iteration starts from the same tables: what the deletes left behind goes, as the
        // server's autovacuum would do between two imports.
        if (library.engine().kind() == EngineKind::Postgres)
            library.engine().executeScript(
                QStringLiteral("VACUUM velko_pec.carcaca_pesagem, velko_pec.registro_abate, "
                               "velko_pec.carcaca_pesagem_importacao, velko_pec.lote_abate_arquivo, "
                               "velko_pec.lote_abate, velko_pec.sequencia_abate_linha"));
    }
};

std::map<EngineKind, std::unique_ptr<Plant>> plants;

Plant& plant(EngineKind kind) {
    auto& p = plants[kind];
    if (!p)
        p = std::make_unique<Plant>(kind);
    return *p;
}

void BM_Import_Screen(benchmark::State& state, EngineKind kind) {
    if (!available(kind)) {
        state.SkipWithError("no PostgreSQL server (VELKO_TEST_PG)");
        return;
    }
    Plant& p = plant(kind);
    const int n = int(state.range(0));
    const auto layout = velko::LayoutImportacao::le(p.connection(), 1);
    for (auto _ : state) {
        state.PauseTiming();
        p.esvazia();
        state.ResumeTiming();
        // What the screen runs from its confirmation on, with its configuration read when shown.
        velko::ImportaArquivoPesagem(p.connection(), *layout, p.lote(), QStringLiteral("BALANCA01"),
                                     p.files[n]);
    }
    const int stored = p.library.database()
                           .value(QStringLiteral("select count(*) from velko_pec.carcaca_pesagem "
                                                 "where id_lote_abate = 1"))
                           .toInt();
    if (stored != n)
        state.SkipWithError("the file was not imported whole");
}

// The reading and checks alone, nothing stored: the part of the import the floor has no share in.
void BM_Import_Reading(benchmark::State& state, EngineKind kind) {
    if (!available(kind)) {
        state.SkipWithError("no PostgreSQL server (VELKO_TEST_PG)");
        return;
    }
    Plant& p = plant(kind);
    p.esvazia();
    const int n = int(state.range(0));
    const auto layout = velko::LayoutImportacao::le(p.connection(), 1);
    for (auto _ : state) {
        const QStringList lines = velko::importacao::LeArquivoPesagem(p.files[n]);
        velko::LeituraPesagem leitura(p.connection(), *layout, p.lote(), QStringLiteral("BALANCA01"));
        for (int i = 0; i < lines.size(); ++i)
            leitura.processaLinha(lines.at(i), i + 1);
        leitura.conclui();
        benchmark::DoNotOptimize(leitura.carcacas().size());
    }
}

// The rows the import stores for a file, as bound values by parameter name.
struct Linha {
    std::map<QString, velko::db::Variant> carcaca, registro;
};

std::vector<Linha> linhasDoArquivo(Plant& p, int n) {
    p.esvazia();
    auto layout = velko::LayoutImportacao::le(p.connection(), 1);
    velko::LeituraPesagem leitura(p.connection(), *layout, p.lote(), QStringLiteral("BALANCA01"));
    QFile file(p.files[n]);
    file.open(QIODevice::ReadOnly);
    const QStringList lines =
        QString::fromLatin1(file.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    for (int i = 0; i < lines.size(); ++i)
        leitura.processaLinha(lines.at(i), i + 1);
    leitura.conclui();
    const auto num = [](const velko::db::Variant& v) {
        return v.isNullOrEmpty() ? velko::db::Variant::null() : velko::db::Variant(v.toDouble());
    };
    std::vector<Linha> out;
    int i = 0;
    for (const velko::CarcacaImportada& c : leitura.carcacas()) {
        ++i;
        const double id = 5000000 + i;
        Linha l;
        l.carcaca = {{"ID_CARCACA_PESAGEM", id},
                     {"ID_CLASSIFICACAO_PESAGEM", num(c.id_classificacao_pesagem)},
                     {"CARCACA1", c.carcaca1},
                     {"CARCACA2", c.carcaca2},
                     {"PESO1", c.peso1},
                     {"PESO2", c.peso2},
                     {"ID_QUALIDADE_CARCACA", num(c.id_qualidade_carcaca)},
                     {"ID_QUALIDADE_CARCACA_B", num(c.id_qualidade_carcaca)},
                     {"ID_TIPIFICACAO_GADO", num(c.id_tipificacao_gado)},
                     {"ID_LOTE_ABATE", double(kLot)},
                     {"ID_ESPECIE_GADO", num(c.id_especie_gado)},
                     {"ID_TIPIFICACAO_CARCACA", num(c.id_tipificacao_carcaca)},
                     {"ID_ENDERECO_ALMOXARIFADO", num(c.id_endereco_almoxarifado)},
                     {"MODIFICADO", 0.0},
                     {"TARA", c.tara},
                     {"ID_OCORRENCIA_ABATE", velko::db::Variant::null()},
                     {"NOME_TERMINAL", c.nome_terminal},
                     {"ID_IDADE", num(c.id_idade)},
                     {"ID_ENDERECO_ALMOXARIFADO_B", num(c.id_endereco_almoxarifado)},
                     {"ID_TIPIFICACAO_GADO_B", num(c.id_tipificacao_gado)}};
        l.registro = {{"ID_CARCACA_PESAGEM_IMPORTACAO", id},
                      {"ID_CARCACA_PESAGEM", id},
                      {"DATA_ABATE", p.lote().data.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))},
                      {"SEQUENCIA_ABATE", c.sequencia_abate},
                      {"ID_ESPECIE", num(c.id_especie_gado_original)},
                      {"ID_IDADE", num(c.id_idade_original)},
                      {"SELECIONADO", c.selecionado_reclassificacao.isEmpty()
                                          ? velko::db::Variant::null()
                                          : velko::db::Variant(c.selecionado_reclassificacao)}};
        out.push_back(std::move(l));
    }
    return out;
}

struct Statement {
    std::shared_ptr<const velko::db::TranslatedStatement> t;
    QByteArray sql;
};

Statement translated(const QStringList& oracle, EngineKind kind) {
    auto t = velko::db::OracleTranslator::translate(oracle.join(QLatin1Char('\n')), kind);
    return {t, t->sql.toUtf8()};
}

// The import's inserts with the keys bound, as the floor writes them.
QStringList comChaves(QStringList lines) {
    for (QString& l : lines) {
        l.replace(QStringLiteral("velko_pec.sq_carcaca_pesagem_importacao.NEXTVAL"),
                  QStringLiteral(":ID_CARCACA_PESAGEM_IMPORTACAO"));
        l.replace(QStringLiteral("velko_pec.sq_carcaca_pesagem.NEXTVAL"),
                  QStringLiteral(":ID_CARCACA_PESAGEM"));
        l.replace(QStringLiteral("velko_pec.sq_carcaca_pesagem.CURRVAL"),
                  QStringLiteral(":ID_CARCACA_PESAGEM"));
    }
    return lines;
}

void BM_Import_FloorSqlite(benchmark::State& state) {
    Plant& p = plant(EngineKind::Sqlite);
    const int n = int(state.range(0));
    const std::vector<Linha> rows = linhasDoArquivo(p, n);
    sqlite3* db = static_cast<velko::db::SqliteEngine&>(p.library.engine()).handle();
    const Statement carcaca = translated(comChaves(velko::importacao::insereCarcaca()), EngineKind::Sqlite);
    const Statement registro =
        translated(comChaves(velko::importacao::insereImportacao()), EngineKind::Sqlite);
    const Statement marca = translated(velko::importacao::marcaLote(), EngineKind::Sqlite);
    sqlite3_stmt* sc = nullptr;
    sqlite3_stmt* sr = nullptr;
    sqlite3_stmt* sm = nullptr;
    sqlite3_prepare_v3(db, carcaca.sql.constData(), -1, SQLITE_PREPARE_PERSISTENT, &sc, nullptr);
    sqlite3_prepare_v3(db, registro.sql.constData(), -1, SQLITE_PREPARE_PERSISTENT, &sr, nullptr);
    sqlite3_prepare_v3(db, marca.sql.constData(), -1, SQLITE_PREPARE_PERSISTENT, &sm, nullptr);
    const auto bind = [](sqlite3_stmt* s, const Statement& st,
                         const std::map<QString, velko::db::Variant>& v) {
        sqlite3_reset(s);
        for (size_t i = 0; i < st.t->params.size(); ++i) {
            const auto found = v.find(st.t->params[i]);
            const int at = int(i) + 1;
            if (found == v.end() || found->second.isNullOrEmpty())
                sqlite3_bind_null(s, at);
            else if (found->second.isNumber())
                sqlite3_bind_double(s, at, found->second.toDouble());
            else {
                const QByteArray text = found->second.toString().toUtf8();
                sqlite3_bind_text(s, at, text.constData(), int(text.size()), SQLITE_TRANSIENT);
            }
        }
        if (sqlite3_step(s) != SQLITE_DONE)
            qFatal("floor insert failed: %s", sqlite3_errmsg(sqlite3_db_handle(s)));
    };
    for (auto _ : state) {
        state.PauseTiming();
        p.esvazia();
        state.ResumeTiming();
        sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        for (const Linha& l : rows) {
            bind(sc, carcaca, l.carcaca);
            bind(sr, registro, l.registro);
        }
        bind(sm, marca, {{"ID_LOTE_ABATE", double(kLot)}});
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    }
    sqlite3_finalize(sc);
    sqlite3_finalize(sr);
    sqlite3_finalize(sm);
}

void BM_Import_FloorPostgres(benchmark::State& state) {
    if (!available(EngineKind::Postgres)) {
        state.SkipWithError("no PostgreSQL server (VELKO_TEST_PG)");
        return;
    }
    Plant& p = plant(EngineKind::Postgres);
    const int n = int(state.range(0));
    const std::vector<Linha> rows = linhasDoArquivo(p, n);
    PGconn* conn = static_cast<velko::db::PostgresEngine&>(p.library.engine()).handle();
    const Statement carcaca = translated(comChaves(velko::importacao::insereCarcaca()), EngineKind::Postgres);
    const Statement registro =
        translated(comChaves(velko::importacao::insereImportacao()), EngineKind::Postgres);
    const Statement marca = translated(velko::importacao::marcaLote(), EngineKind::Postgres);
    const auto prepare = [conn](const char* name, const Statement& st) {
        PGresult* r = PQprepare(conn, name, st.sql.constData(), int(st.t->params.size()), nullptr);
        if (PQresultStatus(r) != PGRES_COMMAND_OK)
            qFatal("floor prepare failed: %s", PQerrorMessage(conn));
        PQclear(r);
    };
    const QByteArray suffix = QByteArray::number(n);
    prepare("floor_carcaca_" + suffix, carcaca);
    prepare("floor_registro_" + suffix, registro);
    prepare("floor_marca_" + suffix, marca);
    const auto run = [conn](const QByteArray& name, const Statement& st,
                            const std::map<QString, velko::db::Variant>& v) {
        std::vector<QByteArray> texts(st.t->params.size());
        std::vector<const char*> values(st.t->params.size(), nullptr);
        for (size_t i = 0; i < st.t->params.size(); ++i) {
            const auto found = v.find(st.t->params[i]);
            if (found == v.end() || found->second.isNullOrEmpty())
                continue;
            texts[i] = found->second.isNumber() ? QByteArray::number(found->second.toDouble(), 'g', 17)
                                                : found->second.toString().toUtf8();
            values[i] = texts[i].constData();
        }
        PGresult* r =
            PQexecPrepared(conn, name.constData(), int(values.size()), values.data(), nullptr, nullptr, 0);
        if (PQresultStatus(r) != PGRES_COMMAND_OK)
            qFatal("floor insert failed: %s", PQerrorMessage(conn));
        PQclear(r);
    };
    const auto exec = [conn](const char* sql) { PQclear(PQexec(conn, sql)); };
    for (auto _ : state) {
        state.PauseTiming();
        p.esvazia();
        state.ResumeTiming();
        exec("BEGIN");
        for (const Linha& l : rows) {
            run("floor_carcaca_" + suffix, carcaca, l.carcaca);
            run("floor_registro_" + suffix, registro, l.registro);
        }
        run("floor_marca_" + suffix, marca, {{"ID_LOTE_ABATE", double(kLot)}});
        exec("COMMIT");
    }
    exec(("DEALLOCATE floor_carcaca_" + suffix + "; DEALLOCATE floor_registro_" + suffix +
          "; DEALLOCATE floor_marca_" + suffix)
             .constData());
}

// The engine's fastest way to write the same rows: a few multi-row inserts on SQLite, COPY on
// PostgreSQL (the slaughter records still come from the server's trigger, row by row).
std::vector<QString> columnsOf(const std::map<QString, velko::db::Variant>& row) {
    std::vector<QString> names;
    for (const auto& [name, value] : row)
        names.push_back(name);
    return names;
}

void withOrigin(std::vector<Linha>& rows) {
    for (Linha& l : rows)
        l.carcaca[QStringLiteral("ORIGEM")] = QStringLiteral("M");
}

void BM_Import_MultiRowSqlite(benchmark::State& state) {
    Plant& p = plant(EngineKind::Sqlite);
    const int n = int(state.range(0));
    std::vector<Linha> rows = linhasDoArquivo(p, n);
    withOrigin(rows);
    sqlite3* db = static_cast<velko::db::SqliteEngine&>(p.library.engine()).handle();
    constexpr int kRows = 100; // rows per statement
    struct Insert {
        QString table;
        std::vector<QString> columns;
        std::map<int, sqlite3_stmt*> byRows;
    };
    Insert carcaca{QStringLiteral("VELKO_PEC__CARCACA_PESAGEM"), columnsOf(rows.front().carcaca), {}};
    Insert registro{
        QStringLiteral("VELKO_PEC__CARCACA_PESAGEM_IMPORTACAO"), columnsOf(rows.front().registro), {}};
    const auto statement = [db](Insert& in, int count) {
        sqlite3_stmt*& s = in.byRows[count];
        if (s)
            return s;
        QStringList names;
        for (const QString& c : in.columns)
            names << c;
        const QString one =
            QStringLiteral("(") + QStringList(int(in.columns.size()), QStringLiteral("?")).join(',') + ')';
        const QString sql = QStringLiteral("INSERT INTO %1 (%2) VALUES %3")
                                .arg(in.table, names.join(','), QStringList(count, one).join(','));
        const QByteArray text = sql.toUtf8();
        if (sqlite3_prepare_v3(db, text.constData(), -1, SQLITE_PREPARE_PERSISTENT, &s, nullptr) != SQLITE_OK)
            qFatal("multi-row prepare failed: %s", sqlite3_errmsg(db));
        return s;
    };
    const auto write = [&statement](Insert& in, const std::vector<Linha>& all, bool carcass) {
        for (size_t from = 0; from < all.size(); from += kRows) {
            const int count = int(std::min<size_t>(kRows, all.size() - from));
            sqlite3_stmt* s = statement(in, count);
            sqlite3_reset(s);
            int at = 0;
            for (int r = 0; r < count; ++r) {
                const auto& row = carcass ? all[from + r].carcaca : all[from + r].registro;
                for (const QString& c : in.columns) {
                    const velko::db::Variant& v = row.at(c);
                    ++at;
                    if (v.isNullOrEmpty())
                        sqlite3_bind_null(s, at);
                    else if (v.isNumber())
                        sqlite3_bind_double(s, at, v.toDouble());
                    else {
                        const QByteArray text = v.toString().toUtf8();
                        sqlite3_bind_text(s, at, text.constData(), int(text.size()), SQLITE_TRANSIENT);
                    }
                }
            }
            if (sqlite3_step(s) != SQLITE_DONE)
                qFatal("multi-row insert failed: %s", sqlite3_errmsg(sqlite3_db_handle(s)));
        }
    };
    for (auto _ : state) {
        state.PauseTiming();
        p.esvazia();
        state.ResumeTiming();
        sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        write(carcaca, rows, true);
        write(registro, rows, false);
        sqlite3_exec(db, "UPDATE VELKO_PEC__LOTE_ABATE SET PESAGENS_IMPORTADAS = 1 WHERE ID_LOTE_ABATE = 1",
                     nullptr, nullptr, nullptr);
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    }
    for (Insert* in : {&carcaca, &registro})
        for (auto& [count, s] : in->byRows)
            sqlite3_finalize(s);
}

QByteArray copyField(const velko::db::Variant& v) {
    if (v.isNullOrEmpty())
        return "\\N";
    if (v.isNumber())
        return QByteArray::number(v.toDouble(), 'g', 17);
    QByteArray text = v.toString().toUtf8();
    text.replace("\\", "\\\\").replace("\t", "\\t").replace("\n", "\\n").replace("\r", "\\r");
    return text;
}

void BM_Import_CopyPostgres(benchmark::State& state) {
    if (!available(EngineKind::Postgres)) {
        state.SkipWithError("no PostgreSQL server (VELKO_TEST_PG)");
        return;
    }
    Plant& p = plant(EngineKind::Postgres);
    const int n = int(state.range(0));
    std::vector<Linha> rows = linhasDoArquivo(p, n);
    withOrigin(rows);
    PGconn* conn = static_cast<velko::db::PostgresEngine&>(p.library.engine()).handle();
    const auto copy = [conn](const char* table, const std::vector<Linha>& all, bool carcass) {
        const std::vector<QString> columns = columnsOf(carcass ? all.front().carcaca : all.front().registro);
        QStringList names;
        for (const QString& c : columns)
            names << c.toLower();
        const QByteArray sql =
            QStringLiteral("COPY %1 (%2) FROM STDIN").arg(QLatin1String(table), names.join(',')).toUtf8();
        PGresult* r = PQexec(conn, sql.constData());
        if (PQresultStatus(r) != PGRES_COPY_IN)
            qFatal("COPY failed: %s", PQerrorMessage(conn));
        PQclear(r);
        QByteArray data;
        for (const Linha& l : all) {
            const auto& row = carcass ? l.carcaca : l.registro;
            for (size_t i = 0; i < columns.size(); ++i) {
                if (i)
                    data += '\t';
                data += copyField(row.at(columns[i]));
            }
            data += '\n';
        }
        if (PQputCopyData(conn, data.constData(), int(data.size())) != 1 || PQputCopyEnd(conn, nullptr) != 1)
            qFatal("COPY data failed: %s", PQerrorMessage(conn));
        r = PQgetResult(conn);
        if (PQresultStatus(r) != PGRES_COMMAND_OK)
            qFatal("COPY failed: %s", PQerrorMessage(conn));
        PQclear(r);
        while ((r = PQgetResult(conn)))
            PQclear(r);
    };
    const auto exec = [conn](const char* sql) { PQclear(PQexec(conn, sql)); };
    for (auto _ : state) {
        state.PauseTiming();
        p.esvazia();
        state.ResumeTiming();
        exec("BEGIN");
        copy("velko_pec.carcaca_pesagem", rows, true);
        copy("velko_pec.carcaca_pesagem_importacao", rows, false);
        exec("UPDATE velko_pec.lote_abate SET pesagens_importadas = 1 WHERE id_lote_abate = 1");
        exec("COMMIT");
    }
}

} // namespace

BENCHMARK_CAPTURE(BM_Import_Screen, sqlite, EngineKind::Sqlite)
    ->Arg(200)
    ->Arg(2000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Import_Reading, sqlite, EngineKind::Sqlite)
    ->Arg(200)
    ->Arg(2000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Import_FloorSqlite)->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Import_MultiRowSqlite)->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Import_Screen, postgres, EngineKind::Postgres)
    ->Arg(200)
    ->Arg(2000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Import_Reading, postgres, EngineKind::Postgres)
    ->Arg(200)
    ->Arg(2000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Import_FloorPostgres)->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Import_CopyPostgres)->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int result = velko::bench::runWithLines(argc, argv);
    plants.clear();
    return result;
}
