// Importing a scale file of 200 and of 2,000 carcasses (two lines each) into an empty lot through
// the import screen's own path (reading, checks, storing, file copy), against the engine's floor:
// the same carcass rows, import records and lot mark inserted in one transaction with prepared
// statements on the bare engine. SQLite and PostgreSQL (when VELKO_TEST_PG names one).
#include "Alternation.h"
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
#include <optional>

namespace {

using velko::db::EngineKind;

// Builds one plant per engine, with lot 1 enlarged and two generated scale files of 200 and 2,000
// carcasses, then times several ways of storing the same carcasses: the import screen's full path,
// its reading and checks alone, a floor of one prepared insert per row on the engine's native
// handle, and a fastest way (multi-row inserts on SQLite, COPY on PostgreSQL). The floor and
// fastest ways take their rows from linhasDoArquivo, which runs the import's own reading, so every
// way writes the same values. Every timed run starts from esvazia, called with timing paused; the
// alternated benchmarks run all six variants in turn and report ratios and drift.
constexpr int kLot = 1;

// SQLite always runs; PostgreSQL only when the environment variable is non-empty.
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
        // Chamber 1 is given room for 5,000 as well, matching the address's positions.
        db.exec(QStringLiteral("update velko_mat.camara set capacidade = 5000 where id_camara = 1"));
        // Files of either size fit the lot: the received head count is not checked.
        db.exec(QStringLiteral("update velko_pec.importacao_carcaca set validar_quantidade_cabecas = 0 "
                               "where codigo_empresa = 1"));
        library.dataModule().SetEmpresa(1);
        // Two lines per carcass, sharing the head number. For i = 7: species[7 % 4] is "NO" and
        // ages[7 % 3] is "4", so common is "7;1;NO;N;1;A;4;"; the weights are 110 + 0.7 and 109 +
        // 0.7, written with a decimal comma as "110,7" and "109,7", and since 7 % 7 == 0 both
        // lines end in ";X".
        for (int n : {200, 2000}) {
            const QString path = dir.filePath(QStringLiteral("balanca-%1.csv").arg(n));
            QFile file(path);
            // qFatal stops the run if the file cannot be created.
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
            // Keyed by carcass count; ScreenImport looks a path up with at(), which throws for a
            // count that has no file.
            files[n] = path;
        }
    }

    velko::db::Connection& connection() { return library.database().connection(); }

    // Re-read on every call: the date comes from lote_abate; the number, company and tare are
    // fixed.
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
        // Import records are removed before the carcasses, because their subselect finds the ids
        // through the carcass rows, and would find none once those are deleted.
        db.exec(QStringLiteral(
            "delete from velko_pec.carcaca_pesagem_importacao where id_carcaca_pesagem in "
            "(select id_carcaca_pesagem from velko_pec.carcaca_pesagem where id_lote_abate = 1)"));
        db.exec(QStringLiteral("delete from velko_pec.carcaca_pesagem where id_lote_abate = 1"));
        db.exec(QStringLiteral("delete from velko_pec.lote_abate_arquivo where id_lote_abate = 1"));
        db.exec(QStringLiteral(
            "update velko_pec.lote_abate set pesagens_importadas = 0 where id_lote_abate = 1"));
        // Every iteration starts from the same tables: on PostgreSQL what the deletes left behind
        // goes, as the server's autovacuum would do between two imports; on SQLite the write-ahead
        // log is written back and emptied, so that no run pays for what an earlier one left there.
        if (library.engine().kind() == EngineKind::Sqlite)
            library.engine().executeScript(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
        else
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

// What the import screen runs from its confirmation on, with its configuration read when shown.
class ScreenImport {
public:
    // The layout is read once here, as the screen reads it when shown, so the timed call covers
    // only the import from its confirmation on.
    ScreenImport(Plant& p, int n)
        : m_plant(p), m_file(p.files.at(n)), m_layout(velko::LayoutImportacao::le(p.connection(), 1)) {}
    void operator()() {
        // Every call imports into lot 1 as terminal "BALANCA01", with the lot descriptor read
        // again.
        velko::ImportaArquivoPesagem(m_plant.connection(), *m_layout, m_plant.lote(),
                                     QStringLiteral("BALANCA01"), m_file);
    }

private:
    Plant& m_plant;
    QString m_file;
    std::optional<velko::LayoutImportacao> m_layout;
};

int storedCarcasses(Plant& p) {
    return p.library.database()
        .value(QStringLiteral("select count(*) from velko_pec.carcaca_pesagem where id_lote_abate = 1"))
        .toInt();
}

void BM_Import_Screen(benchmark::State& state, EngineKind kind) {
    if (!available(kind)) {
        state.SkipWithError("no PostgreSQL server (VELKO_TEST_PG)");
        return;
    }
    Plant& p = plant(kind);
    // The registered argument, 200 or 2000, picks the file and the expected carcass count.
    const int n = int(state.range(0));
    ScreenImport import(p, n);
    for (auto _ : state) {
        state.PauseTiming();
        p.esvazia();
        state.ResumeTiming();
        import();
    }
    // Only the last iteration's import is checked.
    if (storedCarcasses(p) != n)
        state.SkipWithError("the file was not imported whole");
}

// The reading and checks alone, nothing stored: the part of the import the floor has no share in.
void BM_Import_Reading(benchmark::State& state, EngineKind kind) {
    if (!available(kind)) {
        state.SkipWithError("no PostgreSQL server (VELKO_TEST_PG)");
        return;
    }
    Plant& p = plant(kind);
    // Emptied once, before the loop, because nothing in the loop stores rows.
    p.esvazia();
    const int n = int(state.range(0));
    const auto layout = velko::LayoutImportacao::le(p.connection(), 1);
    for (auto _ : state) {
        // Read through the import's own reader on every iteration, so reading the file is timed as
        // well; lines are numbered from 1, as the import numbers them.
        const QStringList lines = velko::importacao::LeArquivoPesagem(p.files[n]);
        velko::LeituraPesagem leitura(p.connection(), *layout, p.lote(), QStringLiteral("BALANCA01"));
        for (int i = 0; i < lines.size(); ++i)
            leitura.processaLinha(lines.at(i), i + 1);
        leitura.conclui();
        // Keeps the result in use, so the reading is not optimised away.
        benchmark::DoNotOptimize(leitura.carcacas().size());
    }
}

// The rows the import stores for a file, as bound values by parameter name.
struct Linha {
    // carcaca binds the carcass insert and registro the import record insert; the keys are the
    // parameter names.
    std::map<QString, velko::db::Variant> carcaca, registro;
};

std::vector<Linha> linhasDoArquivo(Plant& p, int n) {
    // Empties the lot first, so the reading runs against the same state as an import into an empty
    // lot.
    p.esvazia();
    auto layout = velko::LayoutImportacao::le(p.connection(), 1);
    velko::LeituraPesagem leitura(p.connection(), *layout, p.lote(), QStringLiteral("BALANCA01"));
    QFile file(p.files[n]);
    file.open(QIODevice::ReadOnly);
    // The file is read directly and split on CRLF, skipping empty parts, so the trailing line
    // break yields no extra line.
    const QStringList lines =
        QString::fromLatin1(file.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    for (int i = 0; i < lines.size(); ++i)
        leitura.processaLinha(lines.at(i), i + 1);
    leitura.conclui();
    // An empty value becomes null; anything else is bound as a double.
    const auto num = [](const velko::db::Variant& v) {
        return v.isNullOrEmpty() ? velko::db::Variant::null() : velko::db::Variant(v.toDouble());
    };
    std::vector<Linha> out;
    int i = 0;
    for (const velko::CarcacaImportada& c : leitura.carcacas()) {
        ++i;
        // Fixed keys instead of sequence values: the first carcass gets 5,000,001. The carcass and
        // its import record share that key, and esvazia removes them, so every run reuses the same
        // keys.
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
        // The slaughter date is bound as text in "yyyy-MM-dd HH:mm:ss" form.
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

// The translated statement, whose params give the order of the bind positions, and its SQL as
// UTF-8, kept alive for the prepare calls.
struct Statement {
    std::shared_ptr<const velko::db::TranslatedStatement> t;
    QByteArray sql;
};

Statement translated(const QStringList& oracle, EngineKind kind) {
    // The Oracle lines are joined with newlines before being translated into the engine's dialect.
    auto t = velko::db::OracleTranslator::translate(oracle.join(QLatin1Char('\n')), kind);
    return {t, t->sql.toUtf8()};
}

// The import's inserts with the keys bound, as the floor writes them.
QStringList comChaves(QStringList lines) {
    // The list is taken by value and returned changed. The carcass sequence's CURRVAL becomes the
    // same :ID_CARCACA_PESAGEM as its NEXTVAL, so an import record refers to its carcass through
    // the key that linhasDoArquivo bound.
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

// The floor on SQLite: the file's rows inserted in one transaction, one prepared statement a row.
class FloorSqlite {
public:
    // Building the rows empties the lot. The engine is cast to SqliteEngine, so this class is only
    // used on a SQLite plant. The three statements are prepared once, as persistent, and reused by
    // every run.
    FloorSqlite(Plant& p, int n)
        : m_rows(linhasDoArquivo(p, n)),
          m_db(static_cast<velko::db::SqliteEngine&>(p.library.engine()).handle()),
          m_carcaca(translated(comChaves(velko::importacao::insereCarcaca()), EngineKind::Sqlite)),
          m_registro(translated(comChaves(velko::importacao::insereImportacao()), EngineKind::Sqlite)),
          m_marca(translated(velko::importacao::marcaLote(), EngineKind::Sqlite)) {
        sqlite3_prepare_v3(m_db, m_carcaca.sql.constData(), -1, SQLITE_PREPARE_PERSISTENT, &m_sc, nullptr);
        sqlite3_prepare_v3(m_db, m_registro.sql.constData(), -1, SQLITE_PREPARE_PERSISTENT, &m_sr, nullptr);
        sqlite3_prepare_v3(m_db, m_marca.sql.constData(), -1, SQLITE_PREPARE_PERSISTENT, &m_sm, nullptr);
    }
    ~FloorSqlite() {
        sqlite3_finalize(m_sc);
        sqlite3_finalize(m_sr);
        sqlite3_finalize(m_sm);
    }
    FloorSqlite(const FloorSqlite&) = delete;
    FloorSqlite& operator=(const FloorSqlite&) = delete;

    void operator()() {
        // BEGIN IMMEDIATE takes the write lock at the start. Each row steps a carcass insert and
        // then its import record, and the lot mark comes last, all under one commit: 2,000
        // carcasses make 4,001 steps.
        sqlite3_exec(m_db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        for (const Linha& l : m_rows) {
            bind(m_sc, m_carcaca, l.carcaca);
            bind(m_sr, m_registro, l.registro);
        }
        bind(m_sm, m_marca, {{"ID_LOTE_ABATE", double(kLot)}});
        sqlite3_exec(m_db, "COMMIT", nullptr, nullptr, nullptr);
    }

private:
    // Positions are i + 1 because SQLite numbers parameters from 1. Every position is bound again
    // on each call, so no value carries over from the previous row. A name missing from the map,
    // or an empty value, binds null.
    static void bind(sqlite3_stmt* s, const Statement& st, const std::map<QString, velko::db::Variant>& v) {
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
                // SQLITE_TRANSIENT makes SQLite copy the text, which is freed at the end of this
                // block.
                sqlite3_bind_text(s, at, text.constData(), int(text.size()), SQLITE_TRANSIENT);
            }
        }
        // Any result other than SQLITE_DONE stops the run with the connection's message.
        if (sqlite3_step(s) != SQLITE_DONE)
            qFatal("floor insert failed: %s", sqlite3_errmsg(sqlite3_db_handle(s)));
    }

    std::vector<Linha> m_rows;
    sqlite3* m_db;
    Statement m_carcaca, m_registro, m_marca;
    sqlite3_stmt* m_sc = nullptr;
    sqlite3_stmt* m_sr = nullptr;
    sqlite3_stmt* m_sm = nullptr;
};

// The floor on PostgreSQL: the same, one prepared statement a row, each answer awaited.
class FloorPostgres {
public:
    FloorPostgres(Plant& p, int n)
        : m_rows(linhasDoArquivo(p, n)),
          m_conn(static_cast<velko::db::PostgresEngine&>(p.library.engine()).handle()),
          m_carcaca(translated(comChaves(velko::importacao::insereCarcaca()), EngineKind::Postgres)),
          m_registro(translated(comChaves(velko::importacao::insereImportacao()), EngineKind::Postgres)),
          m_marca(translated(velko::importacao::marcaLote(), EngineKind::Postgres)) {
        // Names of their own: the separate and the alternated benchmarks share one session.
        static int made = 0;
        // Prepared statement names must differ within the session: the second instance built for
        // 2,000 rows gets suffix "2000_2". The destructor deallocates them.
        const QByteArray suffix = QByteArray::number(n) + '_' + QByteArray::number(++made);
        m_names = {"floor_carcaca_" + suffix, "floor_registro_" + suffix, "floor_marca_" + suffix};
        prepare(m_names[0], m_carcaca);
        prepare(m_names[1], m_registro);
        prepare(m_names[2], m_marca);
    }
    ~FloorPostgres() {
        for (const QByteArray& name : m_names)
            PQclear(PQexec(m_conn, ("DEALLOCATE " + name).constData()));
    }
    FloorPostgres(const FloorPostgres&) = delete;
    FloorPostgres& operator=(const FloorPostgres&) = delete;

    // Each PQexec and PQexecPrepared waits for its result before the next is sent, so every insert
    // costs one round trip.
    void operator()() {
        PQclear(PQexec(m_conn, "BEGIN"));
        for (const Linha& l : m_rows) {
            run(m_names[0], m_carcaca, l.carcaca);
            run(m_names[1], m_registro, l.registro);
        }
        run(m_names[2], m_marca, {{"ID_LOTE_ABATE", double(kLot)}});
        PQclear(PQexec(m_conn, "COMMIT"));
    }

private:
    void prepare(const QByteArray& name, const Statement& st) {
        // Passing no parameter types lets the server infer each one.
        PGresult* r =
            PQprepare(m_conn, name.constData(), st.sql.constData(), int(st.t->params.size()), nullptr);
        if (PQresultStatus(r) != PGRES_COMMAND_OK)
            qFatal("floor prepare failed: %s", PQerrorMessage(m_conn));
        PQclear(r);
    }
    void run(const QByteArray& name, const Statement& st, const std::map<QString, velko::db::Variant>& v) {
        // texts keep every value's bytes alive until PQexecPrepared has sent them; a position left
        // as nullptr is sent as SQL NULL.
        std::vector<QByteArray> texts(st.t->params.size());
        std::vector<const char*> values(st.t->params.size(), nullptr);
        for (size_t i = 0; i < st.t->params.size(); ++i) {
            const auto found = v.find(st.t->params[i]);
            if (found == v.end() || found->second.isNullOrEmpty())
                continue;
            // Seventeen significant digits let a double be read back exactly; 5,000,001 is written
            // "5000001". All values are passed as text, since no formats are given.
            texts[i] = found->second.isNumber() ? QByteArray::number(found->second.toDouble(), 'g', 17)
                                                : found->second.toString().toUtf8();
            values[i] = texts[i].constData();
        }
        PGresult* r =
            PQexecPrepared(m_conn, name.constData(), int(values.size()), values.data(), nullptr, nullptr, 0);
        if (PQresultStatus(r) != PGRES_COMMAND_OK)
            qFatal("floor insert failed: %s", PQerrorMessage(m_conn));
        PQclear(r);
    }

    std::vector<Linha> m_rows;
    PGconn* m_conn;
    Statement m_carcaca, m_registro, m_marca;
    std::vector<QByteArray> m_names;
};

// The engine's fastest way to write the same rows: a few multi-row inserts on SQLite, COPY on
// PostgreSQL (the slaughter records still come from the server's trigger, row by row).
std::vector<QString> columnsOf(const std::map<QString, velko::db::Variant>& row) {
    // std::map keeps its keys sorted, so every row built with the same keys gives the same column
    // order.
    std::vector<QString> names;
    for (const auto& [name, value] : row)
        names.push_back(name);
    return names;
}

// ORIGEM 'M' is added only to the rows of the fastest ways; the floor's statements come from the
// import's own insert text.
std::vector<Linha> withOrigin(std::vector<Linha> rows) {
    for (Linha& l : rows)
        l.carcaca[QStringLiteral("ORIGEM")] = QStringLiteral("M");
    return rows;
}

class MultiRowSqlite {
public:
    // front() needs at least one row; the files hold 200 or 2,000. The table names are spelled as
    // SQLite takes them.
    MultiRowSqlite(Plant& p, int n)
        : m_rows(withOrigin(linhasDoArquivo(p, n))),
          m_db(static_cast<velko::db::SqliteEngine&>(p.library.engine()).handle()),
          m_carcaca{QStringLiteral("VELKO_PEC__CARCACA_PESAGEM"), columnsOf(m_rows.front().carcaca), {}},
          m_registro{QStringLiteral("VELKO_PEC__CARCACA_PESAGEM_IMPORTACAO"),
                     columnsOf(m_rows.front().registro),
                     {}} {}
    ~MultiRowSqlite() {
        for (Insert* in : {&m_carcaca, &m_registro})
            for (auto& [count, s] : in->byRows)
                sqlite3_finalize(s);
    }
    MultiRowSqlite(const MultiRowSqlite&) = delete;
    MultiRowSqlite& operator=(const MultiRowSqlite&) = delete;

    void operator()() {
        // Every carcass, then every import record, then the lot mark as a plain UPDATE, all in one
        // transaction.
        sqlite3_exec(m_db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        write(m_carcaca, true);
        write(m_registro, false);
        sqlite3_exec(m_db, "UPDATE VELKO_PEC__LOTE_ABATE SET PESAGENS_IMPORTADAS = 1 WHERE ID_LOTE_ABATE = 1",
                     nullptr, nullptr, nullptr);
        sqlite3_exec(m_db, "COMMIT", nullptr, nullptr, nullptr);
    }

private:
    // 2,000 rows make 20 statements of 100 and 200 rows make 2. With the 21 carcass columns
    // (ORIGEM included), each statement binds 2,100 parameters.
    static constexpr int kRows = 100; // rows per statement
    struct Insert {
        QString table;
        std::vector<QString> columns;
        std::map<int, sqlite3_stmt*> byRows;
    };

    // Cached per row count: the map slot is filled by the prepare call, so a full chunk and a
    // shorter tail each build their SQL once. With two columns and a count of 2 the text is
    // "INSERT INTO T (A,B) VALUES (?,?),(?,?)".
    sqlite3_stmt* statement(Insert& in, int count) {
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
        if (sqlite3_prepare_v3(m_db, text.constData(), -1, SQLITE_PREPARE_PERSISTENT, &s, nullptr) !=
            SQLITE_OK)
            qFatal("multi-row prepare failed: %s", sqlite3_errmsg(m_db));
        return s;
    }

    void write(Insert& in, bool carcass) {
        for (size_t from = 0; from < m_rows.size(); from += kRows) {
            const int count = int(std::min<size_t>(kRows, m_rows.size() - from));
            sqlite3_stmt* s = statement(in, count);
            sqlite3_reset(s);
            // at runs on across the chunk's rows, so row r's column c lands at r times the column
            // count plus c plus 1.
            int at = 0;
            for (int r = 0; r < count; ++r) {
                const auto& row = carcass ? m_rows[from + r].carcaca : m_rows[from + r].registro;
                for (const QString& c : in.columns) {
                    // at() throws if a row lacks a column taken from the first row.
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
    }

    std::vector<Linha> m_rows;
    sqlite3* m_db;
    Insert m_carcaca, m_registro;
};

QByteArray copyField(const velko::db::Variant& v) {
    if (v.isNullOrEmpty())
        return "\\N";
    if (v.isNumber())
        return QByteArray::number(v.toDouble(), 'g', 17);
    QByteArray text = v.toString().toUtf8();
    // Backslashes are escaped first, so the escapes added after them are not doubled. Tab, newline
    // and carriage return separate fields and rows in COPY's text format, so a value "a<tab>b" is
    // sent as "a\tb"; null is sent as \N.
    text.replace("\\", "\\\\").replace("\t", "\\t").replace("\n", "\\n").replace("\r", "\\r");
    return text;
}

class CopyPostgres {
public:
    CopyPostgres(Plant& p, int n)
        : m_rows(withOrigin(linhasDoArquivo(p, n))),
          m_conn(static_cast<velko::db::PostgresEngine&>(p.library.engine()).handle()) {}

    void operator()() {
        PQclear(PQexec(m_conn, "BEGIN"));
        copy("velko_pec.carcaca_pesagem", true);
        copy("velko_pec.carcaca_pesagem_importacao", false);
        PQclear(PQexec(m_conn,
                       "UPDATE velko_pec.lote_abate SET pesagens_importadas = 1 WHERE id_lote_abate = 1"));
        PQclear(PQexec(m_conn, "COMMIT"));
    }

private:
    void copy(const char* table, bool carcass) {
        // The columns come from the first row and are lowercased for the COPY column list.
        const std::vector<QString> columns =
            columnsOf(carcass ? m_rows.front().carcaca : m_rows.front().registro);
        QStringList names;
        for (const QString& c : columns)
            names << c.toLower();
        const QByteArray sql =
            QStringLiteral("COPY %1 (%2) FROM STDIN").arg(QLatin1String(table), names.join(',')).toUtf8();
        PGresult* r = PQexec(m_conn, sql.constData());
        if (PQresultStatus(r) != PGRES_COPY_IN)
            qFatal("COPY failed: %s", PQerrorMessage(m_conn));
        PQclear(r);
        QByteArray data;
        for (const Linha& l : m_rows) {
            const auto& row = carcass ? l.carcaca : l.registro;
            for (size_t i = 0; i < columns.size(); ++i) {
                if (i)
                    data += '\t';
                data += copyField(row.at(columns[i]));
            }
            data += '\n';
        }
        // The whole file's rows go in a single buffer, then the copy is ended.
        if (PQputCopyData(m_conn, data.constData(), int(data.size())) != 1 ||
            PQputCopyEnd(m_conn, nullptr) != 1)
            qFatal("COPY data failed: %s", PQerrorMessage(m_conn));
        r = PQgetResult(m_conn);
        if (PQresultStatus(r) != PGRES_COMMAND_OK)
            qFatal("COPY failed: %s", PQerrorMessage(m_conn));
        PQclear(r);
        // Remaining results are drained so the connection is ready for the next command.
        while ((r = PQgetResult(m_conn)))
            PQclear(r);
    }

    std::vector<Linha> m_rows;
    PGconn* m_conn;
};

// One way of writing a file's rows, each run into the emptied lot.
template <class Way> void runEmptied(benchmark::State& state, EngineKind kind) {
    if (!available(kind)) {
        state.SkipWithError("no PostgreSQL server (VELKO_TEST_PG)");
        return;
    }
    Plant& p = plant(kind);
    // Built once, outside the timed loop: building calls linhasDoArquivo, which empties the lot,
    // and the floor ways also prepare their statements here.
    Way way(p, int(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        p.esvazia();
        state.ResumeTiming();
        way();
    }
}

void BM_Import_FloorSqlite(benchmark::State& state) {
    runEmptied<FloorSqlite>(state, EngineKind::Sqlite);
}
void BM_Import_MultiRowSqlite(benchmark::State& state) {
    runEmptied<MultiRowSqlite>(state, EngineKind::Sqlite);
}
void BM_Import_FloorPostgres(benchmark::State& state) {
    runEmptied<FloorPostgres>(state, EngineKind::Postgres);
}
void BM_Import_CopyPostgres(benchmark::State& state) {
    runEmptied<CopyPostgres>(state, EngineKind::Postgres);
}

// The screen's path, the floor and the fastest way, for 200 and for 2,000 carcasses, taken in
// turn into the emptied lot: the ratios bench/run prints come from here. Timed by processor time:
// this thread's on SQLite, where all the work is in this process; on PostgreSQL this thread's and
// its server backend's, the two kept on one processor (Alternation::serveBy).
template <class Floor, class Fastest> void alternated(benchmark::State& state, EngineKind kind) {
    if (!available(kind)) {
        state.SkipWithError("no PostgreSQL server (VELKO_TEST_PG)");
        return;
    }
    Plant& p = plant(kind);
    // The six variants are built up front and added with esvazia as each turn's preparation, so
    // every turn writes into the emptied lot.
    velko::bench::Alternation turns(velko::bench::Alternation::Clock::Processor);
    ScreenImport screen200(p, 200), screen2000(p, 2000);
    Floor floor200(p, 200), floor2000(p, 2000);
    Fastest fastest200(p, 200), fastest2000(p, 2000);
    const auto empty = [&p] { p.esvazia(); };
    turns.add("screen_200", empty, std::ref(screen200));
    turns.add("floor_200", empty, std::ref(floor200));
    turns.add("fastest_200", empty, std::ref(fastest200));
    turns.add("screen_2000", empty, std::ref(screen2000));
    turns.add("floor_2000", empty, std::ref(floor2000));
    turns.add("fastest_2000", empty, std::ref(fastest2000));
    if (kind == EngineKind::Postgres)
        turns.serveBy(PQbackendPID(static_cast<velko::db::PostgresEngine&>(p.library.engine()).handle()));
    turns.run(state);
    // After the turns, one more screen import of 2,000 into the emptied lot checks that the
    // screen's path still stores every carcass.
    p.esvazia();
    screen2000();
    if (storedCarcasses(p) != 2000) {
        state.SkipWithError("the file was not imported whole");
        return;
    }
    turns.countBests(state);
    for (const char* n : {"200", "2000"}) {
        const std::string s = n;
        state.counters["screen_vs_floor_" + s + "_ratio"] = turns.ratio("screen_" + s, "floor_" + s);
        state.counters["screen_vs_fastest_" + s + "_ratio"] = turns.ratio("screen_" + s, "fastest_" + s);
    }
    // The 2,000 run's time over the 200 run's, divided by the tenfold line count: 500 ms against
    // 50 ms gives 10 / 10 = 1.0, the same time per line.
    state.counters["per_line_2000_vs_200_ratio"] = turns.ratio("screen_2000", "screen_200") / 10;
    // Later runs no slower than earlier ones: the emptied lot is the same state each time.
    for (const char* name : {"screen_2000", "floor_2000", "fastest_2000"})
        state.counters[std::string("drift_") + name] = turns.drift(name);
}

void BM_Import_Alternated_Sqlite(benchmark::State& state) {
    alternated<FloorSqlite, MultiRowSqlite>(state, EngineKind::Sqlite);
}
void BM_Import_Alternated_Postgres(benchmark::State& state) {
    alternated<FloorPostgres, CopyPostgres>(state, EngineKind::Postgres);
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
// Without the server, the PostgreSQL registrations skip themselves.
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
// The alternated benchmarks run a fixed number of iterations, 30 on SQLite and 15 on PostgreSQL,
// in one repetition.
BENCHMARK(BM_Import_Alternated_Sqlite)->Unit(benchmark::kMillisecond)->Iterations(30)->Repetitions(1);
BENCHMARK(BM_Import_Alternated_Postgres)->Unit(benchmark::kMillisecond)->Iterations(15)->Repetitions(1);

int main(int argc, char** argv) {
    // Offscreen unless the caller chose a platform, so the Qt application can start without a
    // display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int result = velko::bench::runWithLines(argc, argv);
    // Plants are cleared while the QApplication still exists.
    plants.clear();
    return result;
}
