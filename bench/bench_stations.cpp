// Several weighing stations working at once on one database for a fixed time, each a process of
// its own with its own connection: 8 on the PostgreSQL server (when VELKO_TEST_PG names one), 4 on
// one SQLite file. Half of them work two to a lot, the others on a lot of their own, with the
// plant's mix: open the lot (list, totals, header), correct a weight, generate 5 carcasses, import
// a 50-line scale file (and undo it, so the lot takes the next one), close and reopen the lot.
// Prints one "stations_ENGINE_..." line per figure: operations per second, median and 99th
// percentile of each kind, refusals a station meets by design (another station changed the lot),
// errors, deadlocks and duplicate half-carcass numbers.
#include "platform/db/core/DbError.h"
#include "platform/db/dataset/Connection.h"
#include "platform/db/dataset/Field.h"
#include "platform/db/dataset/Query.h"
#include "server/Server.h"
#include "support/TestDatabase.h"
#include "weighing/AcoesLote.h"
#include "weighing/ConferenciaLote.h"
#include "weighing/GeradorCarcacas.h"
#include "weighing/PesagemStatements.h"
#include "weighing/import/ImportacaoArquivo.h"
#include "weighing/import/ImportacaoPesagem.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace {

using velko::db::EngineKind;
using Clock = std::chrono::steady_clock;

// The names follow the action indices 0 to 5 that cycle, actions and the T and R output lines use,
// and they label every printed figure, so kKindCount and this order must stay in step with the
// actions array.
const char* const kKinds[] = {"open", "correct", "generate", "import", "undo", "close_reopen"};
constexpr int kKindCount = 6;

// One station's figures, and in run the sum over all stations: per kind, the durations in
// milliseconds of successful actions and the count of refusals, plus the totals and the first
// error text seen.
struct Tally {
    std::vector<double> ms[kKindCount];
    long long refusedBy[kKindCount] = {};
    long long refused = 0;
    long long errors = 0;
    long long deadlocks = 0;
    // Set only while empty, so later failures never overwrite it and the report names the earliest
    // one, prefixed with its action kind.
    std::string firstError;
};

// Returns the lot id as a double because the queries take it as a float parameter. For example,
// with 4 stations half is 2, so stations 0 and 1 share 101 and stations 2 and 3 get 102 and 103;
// with 8, stations 0 to 3 pair on 101 and 102 and stations 4 to 7 get 103 to 106.
double lotOf(int station, int stations) {
    // The first half work two to a lot; the others have a lot each.
    const int half = stations / 2;
    return station < half ? 101 + station / 2 : 101 + half / 2 + (station - half);
}

// Writes 25 pairs of lines, 50 in all, each ended by CRLF; if the file cannot be opened the
// process stops through qFatal.
void writeScaleFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        qFatal("cannot write the scale file");
    for (int i = 1; i <= 25; ++i) {
        // The sequence number and the fixed fields that both lines of a pair share.
        const QByteArray common = QByteArray::number(i) + ";1;B;N;1;A;4;";
        // One decimal with a comma as separator: for i = 3 the pair weighs "111,5" and "110,5".
        file.write(common + QByteArray::number(110 + i * 0.5, 'f', 1).replace('.', ',') + ";\r\n");
        file.write(common + QByteArray::number(109 + i * 0.5, 'f', 1).replace('.', ',') + ";\r\n");
    }
}

// One station's loop until `until`; the figures go to `out` as text lines.
void station(const QString& url, int index, int stations, const QString& scaleFile, Clock::time_point until,
             FILE* out) {
    Tally t;
    const double lote = lotOf(index, stations);
    velko::db::Connection c;
    c.open(url);
    // The seed depends only on the index, so each station draws its own sequence, and that
    // sequence repeats from run to run: station 0 seeds 17 and station 1 seeds 7936.
    std::mt19937 random(static_cast<unsigned>(index) * 7919u + 17u);
    // The lot state from the last successful open; correct, undo and close hand it over, so a
    // change another station made since then ends in the refusal caught below.
    velko::SituacaoLote lida;
    std::vector<double> carcasses;
    velko::LoteImportacao importacao;
    // The import data for this station's lot; its date is filled in by open from the lot header,
    // and the cycle starts with open.
    importacao.id = lote;
    importacao.numero = 1;
    importacao.empresa = velko::db::Variant(1.0);
    importacao.tara = 1.5;
    // Read on the first import and reused for every later one.
    std::optional<velko::LayoutImportacao> layout;

    // Reloads as the screen does: the carcass ids into carcasses, the totals and header queries,
    // the lot date for imports, and then the lot state, read in a transaction of its own that is
    // committed at once.
    const auto open = [&] {
        velko::db::Query list(&c);
        list.setSql(velko::pesagem::mainTable());
        list.paramByName(QStringLiteral("ID_LOTE_ABATE")).setAsFloat(lote);
        list.open();
        // Cleared only after the list query has opened, so if that query throws, the previous ids
        // stay.
        carcasses.clear();
        for (list.first(); !list.eof(); list.next())
            carcasses.push_back(list.fieldByName(QStringLiteral("ID_CARCACA_PESAGEM")).asFloat());
        velko::db::Query total(&c);
        total.setSql(velko::pesagem::total());
        total.paramByName(QStringLiteral("ID_LOTE_ABATE")).setAsFloat(lote);
        total.open();
        velko::db::Query header(&c);
        header.setSql(velko::pesagem::loteAbate());
        header.paramByName(QStringLiteral("ID_LOTE_ABATE")).setAsFloat(lote);
        header.open();
        importacao.data = header.fieldByName(QStringLiteral("DATA")).asDateTime();
        velko::db::Transaction transaction(c);
        lida = velko::TravaSituacaoLote(c, lote);
        transaction.commit();
    };
    // If the last list was empty it reopens first. Then, in one transaction, it checks the lot
    // against lida and sets PESO1 of a random carcass to a value from 100.0 to 199.9: a draw of
    // 537 gives 153.7.
    const auto correct = [&] {
        if (carcasses.empty())
            open();
        velko::db::Transaction transaction(c);
        velko::ConfereLote(c, lote, lida);
        velko::db::Query update(&c);
        update.setSql(QStringLiteral("UPDATE VELKO_PEC.CARCACA_PESAGEM SET PESO1 = :PESO, MODIFICADO = 1 "
                                     "WHERE ID_CARCACA_PESAGEM = :ID"));
        update.paramByName(QStringLiteral("PESO")).setAsFloat(100 + double(random() % 1000) / 10);
        update.paramByName(QStringLiteral("ID"))
            .setAsFloat(carcasses.empty() ? 0 : carcasses[random() % carcasses.size()]);
        update.execSql();
        transaction.commit();
    };
    // Five carcasses in the station's lot, with the same fixed fields as the series of 40 that run
    // puts in each lot, tagged with a terminal name such as "ESTACAO3".
    const auto generate = [&] {
        velko::SerieCarcacas serie;
        serie.lote = lote;
        serie.quantidade = 5;
        serie.especie = 1;
        serie.classificacao = 112;
        serie.destinoA = 1;
        serie.tipificacao = 1;
        serie.qualidade = 1;
        serie.terminal = QStringLiteral("ESTACAO%1").arg(index);
        serie.inicio = QDateTime::currentDateTime();
        serie.fim = serie.inicio;
        velko::GeradorCarcacas(c).gera(serie);
    };
    const auto import = [&] {
        if (!layout)
            layout = velko::LayoutImportacao::le(c, 1);
        velko::ImportaArquivoPesagem(c, *layout, importacao, QStringLiteral("ESTACAO%1").arg(index),
                                     scaleFile);
    };
    const auto undo = [&] { velko::DesfazImportacao(c, lote, lida); };
    // Closes the lot against lida, then reads the closed state in its own transaction, so the
    // reopen checks against that state rather than against the stale lida.
    const auto closeReopen = [&] {
        velko::EncerraLote(c, lote, lida, velko::db::Variant(1.0));
        velko::db::Transaction transaction(c);
        const velko::SituacaoLote fechado = velko::TravaSituacaoLote(c, lote);
        transaction.commit();
        velko::LiberaLote(c, lote, fechado, velko::db::Variant(1.0));
    };
    // Indexed by kind, so this order must match kKinds.
    const std::function<void()> actions[kKindCount] = {open, correct, generate, import, undo, closeReopen};
    // The plant's mix: mostly corrections, a series or a file now and then, a closing rarely.
    const int cycle[] = {0, 1, 1, 1, 2, 1, 1, 3, 1, 0, 1, 4, 1, 1, 2, 1, 5};
    // The deadline is checked only between actions, so a station can run past until by one action
    // and its reload.
    for (size_t step = 0; Clock::now() < until; ++step) {
        // The cycle has 17 entries, so step 17 starts it over with open.
        const int kind = cycle[step % std::size(cycle)];
        const Clock::time_point start = Clock::now();
        try {
            actions[kind]();
            // Only successful actions are timed, and the reload that follows is not part of the
            // time.
            t.ms[kind].push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
            // After its own import, undo or closing the screen reads the lot again, as it does.
            if (kind >= 3)
                open();
            continue;
        } catch (const velko::db::AppError&) {
            // another station changed the lot, or it has nothing to undo: a refusal by design
            ++t.refused;
            ++t.refusedBy[kind];
        } catch (const velko::db::DbError& e) {
            // 40P01 is PostgreSQL's SQLSTATE for a detected deadlock. The check on the message
            // text also catches errors that say so without that code.
            if (e.code == QLatin1String("40P01") || e.message().contains(QLatin1String("deadlock")))
                ++t.deadlocks;
            else
                ++t.errors;
            if (t.firstError.empty())
                t.firstError = (QString::fromLatin1(kKinds[kind]) + QStringLiteral(": ") + e.message())
                                   .simplified()
                                   .toStdString();
            // Ends a failed transaction so that the reload and the next action do not run inside
            // it.
            if (c.inTransaction())
                c.rollback();
        } catch (const std::exception& e) {
            ++t.errors;
            if (t.firstError.empty())
                t.firstError = std::string(kKinds[kind]) + ": " + e.what();
            if (c.inTransaction())
                c.rollback();
        }
        // Runs after every failure. If it fails as well, it adds only one error: no rollback and
        // no firstError.
        try {
            open(); // the screen reloads after a refusal
        } catch (const std::exception&) {
            ++t.errors;
        }
    }
    // The output protocol that run parses: one "T kind ms" line per sample, one "R kind count"
    // line per kind, a "C refused errors deadlocks" line, and "E text" when an error occurred.
    for (int k = 0; k < kKindCount; ++k)
        for (double v : t.ms[k])
            std::fprintf(out, "T %d %.4f\n", k, v);
    for (int k = 0; k < kKindCount; ++k)
        std::fprintf(out, "R %d %lld\n", k, t.refusedBy[k]);
    std::fprintf(out, "C %lld %lld %lld\n", t.refused, t.errors, t.deadlocks);
    if (!t.firstError.empty())
        std::fprintf(out, "E %s\n", t.firstError.c_str());
    std::fflush(out);
}

// Nearest rank on a sorted copy (v is taken by value), rounding the position: for 1000 samples and
// p = 0.99, 0.99 × 999 + 0.5 = 989.51, which gives v[989]. An empty vector gives 0.
double percentile(std::vector<double> v, double p) {
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    const size_t at = std::min(v.size() - 1, static_cast<size_t>(p * double(v.size() - 1) + 0.5));
    return v[at];
}

void run(EngineKind kind, int stations, double seconds) {
    const QString engine = kind == EngineKind::Sqlite ? QStringLiteral("sqlite") : QStringLiteral("postgres");
    velko::test::TestDatabase db(kind);
    // The stations' lots: like lot 1 (one slaughter line and day), with heads enough for the run.
    for (int lot = 101; lot < 101 + stations; ++lot) {
        const auto p =
            velko::test::TestDatabase::params({{QStringLiteral("L"), velko::db::Variant(double(lot))}});
        db.exec(QStringLiteral(
                    "INSERT INTO VELKO_PEC.LOTE_ABATE (ID_LOTE_ABATE, ID_ORDEM_COMPRA_GADO, DATA, "
                    "NUMERO_LOTE, SEQUENCIA, PESAGENS_IMPORTADAS) SELECT :L, ID_ORDEM_COMPRA_GADO, DATA, "
                    "1, 1, 0 FROM VELKO_PEC.LOTE_ABATE WHERE ID_LOTE_ABATE = 1"),
                p);
        db.exec(
            QStringLiteral("INSERT INTO VELKO_PEC.LOTE_ABATE_CURRAL (ID_LOTE_ABATE_CURRAL, ID_LOTE_ABATE, "
                           "ID_ITEM_RECEBIMENTO_GADO, CURRAL, QUANTIDADE, QUANTIDADE_MORTO) "
                           "VALUES (:L, :L, 1, 'CURRAL 01', 1000000, 0)"),
            p);
    }
    // Done once on the setup connection before any station starts, so every import runs with
    // validar_quantidade_cabecas at 0 for company 1.
    db.exec(QStringLiteral("update velko_pec.importacao_carcaca set validar_quantidade_cabecas = 0 "
                           "where codigo_empresa = 1"));
    // Each lot starts with carcasses to correct.
    for (int lot = 101; lot < 101 + stations; ++lot) {
        velko::SerieCarcacas serie;
        serie.lote = lot;
        serie.quantidade = 40;
        serie.especie = 1;
        serie.classificacao = 112;
        serie.destinoA = 1;
        serie.tipificacao = 1;
        serie.qualidade = 1;
        serie.terminal = QStringLiteral("ESTACAO");
        serie.inicio = QDateTime::currentDateTime();
        serie.fim = serie.inicio;
        velko::GeradorCarcacas(db.connection()).gera(serie);
    }
    // The directory lives until run returns, which is after every child has been waited on, so the
    // scale file is there for every import.
    QTemporaryDir dir;
    const QString scaleFile = dir.filePath(QStringLiteral("balanca-50.csv"));
    writeScaleFile(scaleFile);

    // Computed once before forking, so all the stations stop at the same instant, whatever the
    // order in which they were started.
    const Clock::time_point until =
        Clock::now() + std::chrono::milliseconds(static_cast<long long>(seconds * 1000));
    std::vector<std::pair<pid_t, FILE*>> children;
    for (int s = 0; s < stations; ++s) {
        int fds[2];
        if (pipe(fds) != 0)
            qFatal("pipe failed");
        // Each child gets its own pipe and writes its figures through a FILE*. _exit ends it
        // without unwinding or running exit handlers, so the parent's TestDatabase and temporary
        // directory are not torn down in the child.
        const pid_t pid = fork();
        if (pid == 0) {
            close(fds[0]);
            FILE* out = fdopen(fds[1], "w");
            try {
                station(db.url(), s, stations, scaleFile, until, out);
            } catch (const std::exception& e) {
                // A failure outside the loop, such as the connection failing to open, is reported
                // in the same protocol as one error with its message.
                std::fprintf(out, "C 0 1 0\nE station failed: %s\n", e.what());
            }
            std::fclose(out);
            _exit(0);
        }
        // Closing the parent's copy of the write end lets fgets see end of file once the child
        // closes its own.
        close(fds[1]);
        children.emplace_back(pid, fdopen(fds[0], "r"));
    }
    Tally all;
    // The pipes are read one after another, each to its end. A later child whose output fills its
    // pipe blocks on write until the parent gets to that pipe, and this cannot deadlock because
    // every pipe is read in turn.
    for (auto& [pid, in] : children) {
        char line[4096];
        while (std::fgets(line, sizeof line, in)) {
            int k = 0;
            double v = 0;
            long long a = 0, b = 0, d = 0;
            // The formats are tried in order, and a kind outside 0 to 5 is dropped.
            if (std::sscanf(line, "T %d %lf", &k, &v) == 2 && k >= 0 && k < kKindCount)
                all.ms[k].push_back(v);
            else if (std::sscanf(line, "R %d %lld", &k, &a) == 2 && k >= 0 && k < kKindCount)
                all.refusedBy[k] += a;
            else if (std::sscanf(line, "C %lld %lld %lld", &a, &b, &d) == 3) {
                all.refused += a;
                all.errors += b;
                all.deadlocks += d;
            } else if (line[0] == 'E' && all.firstError.empty())
                all.firstError = std::string(line + 2);
        }
        std::fclose(in);
        int status = 0;
        waitpid(pid, &status, 0);
        // A child that crashed or exited with a nonzero status adds one error.
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
            ++all.errors;
    }
    // Half-carcass numbers taken twice in one lot, by either half.
    const double duplicates =
        db.value(QStringLiteral(
                     "SELECT COUNT(*) FROM (SELECT ID_LOTE_ABATE, CARCACA1 FROM VELKO_PEC.CARCACA_PESAGEM "
                     "GROUP BY ID_LOTE_ABATE, CARCACA1 HAVING COUNT(*) > 1) X"))
            .toDouble() +
        db.value(QStringLiteral(
                     "SELECT COUNT(*) FROM (SELECT ID_LOTE_ABATE, CARCACA2 FROM VELKO_PEC.CARCACA_PESAGEM "
                     "GROUP BY ID_LOTE_ABATE, CARCACA2 HAVING COUNT(*) > 1) X"))
            .toDouble();
    // Counts slaughter positions (production line, date, sequence) held by more than one slaughter
    // record, across all the lots.
    const double positions =
        db
            .value(QStringLiteral(
                "SELECT COUNT(*) FROM (SELECT O.ID_LINHA_PRODUCAO, R.DATA_ABATE, R.SEQUENCIA_ABATE "
                "FROM VELKO_PEC.REGISTRO_ABATE R, VELKO_PEC.LOTE_ABATE L, VELKO_PEC.ORDEM_COMPRA_GADO O "
                "WHERE L.ID_LOTE_ABATE = R.ID_LOTE_ABATE AND O.ID_ORDEM_COMPRA_GADO = L.ID_ORDEM_COMPRA_GADO "
                "GROUP BY O.ID_LINHA_PRODUCAO, R.DATA_ABATE, R.SEQUENCIA_ABATE HAVING COUNT(*) > 1) X"))
            .toDouble();
    const QByteArray e = engine.toLatin1();
    std::printf("stations_%s_stations %d count\n", e.constData(), stations);
    for (int k = 0; k < kKindCount; ++k) {
        // Divides by the configured seconds, not by the time actually elapsed, and only successful
        // actions count.
        std::printf("stations_%s_%s_ops_per_s %.2f ops/s\n", e.constData(), kKinds[k],
                    double(all.ms[k].size()) / seconds);
        std::printf("stations_%s_%s_median %.2f ms\n", e.constData(), kKinds[k], percentile(all.ms[k], 0.5));
        std::printf("stations_%s_%s_p99 %.2f ms\n", e.constData(), kKinds[k], percentile(all.ms[k], 0.99));
        std::printf("stations_%s_%s_samples %zu count\n", e.constData(), kKinds[k], all.ms[k].size());
        std::printf("stations_%s_%s_refused %lld count\n", e.constData(), kKinds[k], all.refusedBy[k]);
    }
    std::printf("stations_%s_refused %lld count\n", e.constData(), all.refused);
    std::printf("stations_%s_errors %lld count\n", e.constData(), all.errors);
    std::printf("stations_%s_deadlocks %lld count\n", e.constData(), all.deadlocks);
    std::printf("stations_%s_duplicate_numbers %.0f count\n", e.constData(), duplicates);
    std::printf("stations_%s_duplicate_positions %.0f count\n", e.constData(), positions);
    if (!all.firstError.empty())
        std::fprintf(stderr, "stations_%s first error: %s\n", e.constData(), all.firstError.c_str());
    std::fflush(stdout);
}

} // namespace

int main(int, char**) {
    // Done once before either run and before any fork, so every child starts with it.
    velko::server::registerRoutines();
    // Long enough for a 99th percentile of about a thousand corrections on each engine, so that it
    // does not rest on the slowest handful.
    const double seconds = qEnvironmentVariableIsEmpty("VELKO_STATIONS_SECONDS")
                               ? 12.0
                               : qEnvironmentVariable("VELKO_STATIONS_SECONDS").toDouble();
    // SQLite with 4 stations always; PostgreSQL with 8 only when VELKO_TEST_PG is set.
    run(EngineKind::Sqlite, 4, seconds);
    if (!qEnvironmentVariableIsEmpty("VELKO_TEST_PG"))
        run(EngineKind::Postgres, 8, seconds);
    return 0;
}
