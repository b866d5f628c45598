/*
 * Wraps one engine connection, either adopted from a caller or opened from a URL and owned, and
 * runs Oracle-dialect statements and anonymous blocks on it after translating them for the engine
 * kind. Every engine failure passes through explained, which swaps in an operator message from
 * faultMessage, keeps the engine's text in engineMessage, and marks the connection lost when the
 * fault is Lost or Unreachable. The next unit of work (a statement or a sequence draw outside a
 * transaction, or a transaction start) then calls reconnect, which reopens the same engine and
 * reruns afterConnect. Registered Query datasets are closed by close and cut loose on destruction,
 * while Transaction and Savepoint are scoped guards that roll back unless committed or released.
 */
#include "platform/db/dataset/Connection.h"

#include "platform/db/core/DbError.h"
#include "platform/db/core/Params.h"
#include "platform/db/dataset/Query.h"
#include "platform/db/dialect/BlockRunner.h"
#include "platform/db/dialect/OracleTranslator.h"
#include "platform/db/engines/OpenEngine.h"

#include <QCoreApplication>

#include <algorithm>

namespace velko::db {

namespace {

// What a block or a statement without rows gives back.
class NoRows final : public ResultSet {
public:
    const std::vector<ColumnInfo>& columns() const override { return m_columns; }
    bool next() override { return false; }
    Variant value(int) const override { return Variant::null(); }
    long long rowsAffected() const override { return 0; }

private:
    // Stays empty, and columns() hands it out by reference, so the reference is valid for the
    // object's whole life.
    std::vector<ColumnInfo> m_columns;
};

// Looks only at the first six characters after trimming and uppercasing: "  select * from t" gives
// "SELECT" and "with x as ..." gives "WITH X", both reads. Text that starts with a comment or a
// parenthesis is not taken as a read, so execute does not retry it.
bool isRead(const QString& oracleSql) {
    const QString head = oracleSql.trimmed().left(6).toUpper();
    return head.startsWith(QLatin1String("SELECT")) || head.startsWith(QLatin1String("WITH"));
}

} // namespace

// Only Lost and Unreachable depend on the kind: Sqlite gets the file wording and any other kind
// the server wording. Fault::None falls through to an empty string, which explained takes as a
// sign to keep the error it was given.
QString faultMessage(DbError::Fault fault, EngineKind kind) {
    const bool file = kind == EngineKind::Sqlite;
    switch (fault) {
    case DbError::Fault::Lost:
        return file
                   ? QCoreApplication::translate(
                         "velko::db::Connection",
                         "O arquivo do banco de dados foi movido, substituído ou removido; nada foi gravado.")
                   : QCoreApplication::translate("velko::db::Connection",
                                                 "A conexão com o servidor foi perdida; nada foi gravado.");
    case DbError::Fault::Unreachable:
        return file ? QCoreApplication::translate(
                          "velko::db::Connection",
                          "O arquivo do banco de dados não pôde ser aberto; nada foi gravado.")
                    : QCoreApplication::translate(
                          "velko::db::Connection",
                          "O servidor de banco de dados não responde; nada foi gravado. Tente de novo quando "
                          "ele voltar.");
    case DbError::Fault::Full:
        return QCoreApplication::translate(
            "velko::db::Connection", "Não há espaço livre no disco do banco de dados; nada foi gravado.");
    case DbError::Fault::ReadOnly:
        return QCoreApplication::translate(
            "velko::db::Connection",
            "O banco de dados não aceita gravações (somente leitura); nada foi gravado.");
    case DbError::Fault::Io:
        return QCoreApplication::translate(
            "velko::db::Connection",
            "O arquivo do banco de dados não pôde ser lido ou gravado; nada foi gravado.");
    case DbError::Fault::Busy:
        return QCoreApplication::translate(
            "velko::db::Connection",
            "O banco de dados está bloqueado por outra estação ou programa; nada foi gravado. Tente de "
            "novo.");
    case DbError::Fault::Denied:
        return QCoreApplication::translate(
            "velko::db::Connection",
            "O servidor recusou a gravação por falta de permissão; nada foi gravado.");
    case DbError::Fault::None:
        break;
    }
    return {};
}

Connection::Connection(const QString& databaseName, QObject* parent)
    : QObject(parent), m_databaseName(databaseName) {
    setObjectName(QStringLiteral("Database1"));
}

Connection::~Connection() {
    // Iterates a copy because setConnection(nullptr) unregisters the dataset, which erases it from
    // m_datasets mid-loop; cancelUpdates runs first so that the close inside setConnection finds
    // nothing pending and does not throw out of this destructor.
    const auto datasets = m_datasets;
    for (Query* q : datasets) {
        q->cancelUpdates(); // the connection goes: nothing could write them any more
        q->setConnection(nullptr);
    }
    m_datasets.clear();
}

// Splits at the first '=', so a value may hold '=' itself: for the line "url = postgres:host=x"
// the key "URL" matches "url " once trimmed, and the result is " postgres:host=x" with its leading
// blank kept. Lines without '=' are skipped.
QString Connection::paramValue(const QString& key) const {
    for (const QString& line : m_params) {
        const int eq = line.indexOf(QLatin1Char('='));
        if (eq < 0)
            continue;
        if (line.left(eq).trimmed().compare(key, Qt::CaseInsensitive) == 0)
            return line.mid(eq + 1);
    }
    return QString();
}

// Any current engine is closed first (an owned one is destroyed, an adopted one only dropped).
// Unlike open, adopting does not run afterConnect.
void Connection::adopt(Engine* engine) {
    if (!engine)
        throw DbError(QStringLiteral("no database handle given"), DbError::Category::Connection);
    if (m_engine)
        close();
    m_engine = engine;
    connectionFound();
}

// With an owned engine nothing is handed out, so the caller never holds a pointer the unique_ptr
// frees. An adopted engine is returned and the connection is left unconnected, without closing its
// datasets.
Engine* Connection::detach() {
    if (m_owned) {
        // A connection of our own is not handed out: it is closed.
        close();
        return nullptr;
    }
    Engine* e = m_engine;
    m_engine = nullptr;
    return e;
}

void Connection::open() {
    const QString url = paramValue(QStringLiteral("URL"));
    // Checked before the current connection is touched, so a missing URL leaves it as it was.
    if (url.isEmpty())
        throw DbError(QStringLiteral("the connection parameters give no URL"), DbError::Category::Connection);
    open(url);
}

void Connection::open(const QString& url) {
    // If openEngine throws after this close, the connection stays unconnected.
    if (m_engine)
        close();
    m_owned = openEngine(url);
    m_engine = m_owned.get();
    connectionFound();
    if (afterConnect) {
        try {
            afterConnect(*this);
        } catch (...) {
            close();
            throw;
        }
    }
}

void Connection::close() {
    // Refused before anything closes, so that no dataset loses its cached changes.
    for (const Query* q : m_datasets)
        if (q->active() && q->updatesPending())
            throw DbError(
                QStringLiteral("%1: cached updates are pending; apply or cancel them before closing")
                    .arg(q->objectName()));
    closeDatasets();
    // Only an owned engine gets its open transaction rolled back; an adopted engine's transaction
    // is left to its owner. A failing rollback is swallowed so that the close still completes.
    if (m_engine && m_owned && m_engine == m_owned.get() && m_engine->inTransaction()) {
        try {
            m_engine->rollback();
        } catch (const DbError&) {
            // closing anyway
        }
    }
    // m_engine is cleared before the owned engine is destroyed, so it never points at a freed
    // engine.
    m_engine = nullptr;
    m_owned.reset();
}

// Every operation below gets the engine through here, so none runs on an unconnected object; the
// error names the database.
Engine& Connection::engine() const {
    if (!m_engine)
        throw DbError(QStringLiteral("Database %1 is not connected").arg(m_databaseName),
                      DbError::Category::Connection);
    return *m_engine;
}

void Connection::startTransaction() {
    Engine& e = engine();
    // Transactions do not nest: a second start throws without touching the open one.
    if (e.inTransaction())
        throw DbError(QStringLiteral("A transaction is already active on %1").arg(m_databaseName));
    ensureLive(e);
    try {
        e.begin();
    } catch (const DbError& error) {
        DbError told = explained(error);
        // Faults other than Lost reach the caller in operator words with no retry.
        if (told.fault != DbError::Fault::Lost)
            throw told;
        // Nothing ran yet: once the connection is back the transaction starts there.
        reconnect();
        try {
            e.begin();
        } catch (const DbError& again) {
            throw explained(again);
        }
    }
}

void Connection::commit() {
    Engine& e = engine();
    // A database file replaced or removed under the transaction would take the work with it: the
    // work is undone and said not stored, never committed into a file nobody will open again.
    if (e.kind() == EngineKind::Sqlite && !e.alive()) {
        try {
            e.rollback();
        } catch (const DbError&) {
            // the transaction goes with the file
        }
        // The fault is set by hand so that explained gives the Lost message and marks the
        // connection lost for the next unit of work.
        DbError gone(QStringLiteral("the database file was moved or removed"), DbError::Category::Connection);
        gone.fault = DbError::Fault::Lost;
        throw explained(gone);
    }
    try {
        e.commit();
    } catch (const DbError& error) {
        DbError told = explained(error);
        // On a file database a lost commit gets the plain Lost message. On Postgres the outcome is
        // unknown, so the message says so, while code, fault and engineMessage are copied so that
        // callers still classify it as the original.
        if (told.fault == DbError::Fault::Lost && kind() == EngineKind::Postgres) {
            // The server may have committed before the answer was lost: nobody can say it did not.
            DbError unknown(QCoreApplication::translate(
                                "velko::db::Connection",
                                "A conexão com o servidor foi perdida enquanto a gravação era confirmada; "
                                "confira se ela foi feita."),
                            told.category(), told.statement());
            unknown.code = told.code;
            unknown.fault = told.fault;
            unknown.engineMessage = told.engineMessage;
            throw unknown;
        }
        throw told;
    }
}

// No reconnect is tried here: the failure is only put in operator words.
void Connection::rollback() {
    Engine& e = engine();
    try {
        e.rollback();
    } catch (const DbError& error) {
        throw explained(error);
    }
}

// reachableChanged fires only on a change; m_reachable starts true, so a first open emits nothing.
void Connection::connectionFound() {
    // A connection given or opened anew is not the one that was lost.
    m_lost = false;
    if (!m_reachable) {
        m_reachable = true;
        emit reachableChanged(true);
    }
}

void Connection::markLost() {
    m_lost = true;
    if (m_reachable) {
        m_reachable = false;
        emit reachableChanged(false);
    }
}

void Connection::ensureLive(Engine& e) {
    // Also reopens when the engine already reports itself dead, even before any statement has
    // failed on it.
    if (m_lost || !e.alive())
        reconnect();
}

// Reopens the same Engine object, so m_engine and references taken from engine() keep pointing at
// it. Any failure to reopen is reported as Unreachable, which marks the connection lost again.
void Connection::reconnect() {
    Engine& e = engine();
    try {
        e.reconnect();
    } catch (const DbError& error) {
        DbError told = error;
        told.fault = DbError::Fault::Unreachable;
        throw explained(told);
    }
    // Cleared before afterConnect so that statements run by the hook do not call ensureLive into
    // another reconnect.
    m_lost = false;
    m_reconnecting = true;
    try {
        if (afterConnect)
            afterConnect(*this);
    } catch (...) {
        m_reconnecting = false;
        throw;
    }
    m_reconnecting = false;
    // If the hook's own statements found the connection lost again (explained set m_lost), the
    // connection is not announced reachable.
    if (!m_lost && !m_reachable) {
        m_reachable = true;
        emit reachableChanged(true);
    }
}

DbError Connection::explained(const DbError& error) {
    DbError::Fault fault = error.fault;
    // A Connection-category error carrying no fault counts as Lost when the engine says it is
    // dead.
    if (fault == DbError::Fault::None && error.category() == DbError::Category::Connection && m_engine &&
        !m_engine->alive())
        fault = DbError::Fault::Lost;
    if (fault == DbError::Fault::Lost || fault == DbError::Fault::Unreachable)
        markLost();
    // Without an engine the file wording is used.
    const QString message = faultMessage(fault, m_engine ? m_engine->kind() : EngineKind::Sqlite);
    // Returning the error unchanged when its message is already the operator one keeps a second
    // explained on the same error from nesting: an error already explained by Savepoint or by the
    // row loop of Query::open passes through again as it is.
    if (message.isEmpty() || error.message() == message)
        return error;
    DbError told(message, error.category(), error.statement());
    told.code = error.code;
    told.fault = fault;
    // The first engine text is kept: an error explained once keeps its engineMessage rather than
    // the operator message.
    told.engineMessage = error.engineMessage.isEmpty() ? error.message() : error.engineMessage;
    return told;
}

bool Connection::inTransaction() const {
    return m_engine && m_engine->inTransaction();
}

std::unique_ptr<ResultSet> Connection::execute(const QString& oracleSql, const Params& params) {
    Engine& e = engine();
    // Inside a transaction a lost connection is not reopened before the statement or after it,
    // because the transaction went with the connection and the statement fails with it.
    const bool unitOfWork = !e.inTransaction();
    if (unitOfWork)
        ensureLive(e);
    try {
        return run(e, oracleSql, params);
    } catch (const DbError& error) {
        DbError told = explained(error);
        // Retried only when all hold: no transaction was open, the fault is Lost, the text is not
        // a block, and it reads. An UPDATE that lost the connection is thrown, whereas a SELECT
        // reconnects and runs once more, and a second failure is thrown in operator words.
        if (!unitOfWork || told.fault != DbError::Fault::Lost || isAnonymousBlock(oracleSql) ||
            !isRead(oracleSql))
            throw told;
    }
    // A read outside a transaction changed nothing: once the connection is back it runs once more.
    reconnect();
    try {
        return run(e, oracleSql, params);
    } catch (const DbError& again) {
        throw explained(again);
    }
}

std::unique_ptr<ResultSet> Connection::run(Engine& e, const QString& oracleSql, const Params& params) {
    // A block runs through runBlock and yields NoRows, whose zero rowsAffected callers such as
    // Query::applyRow must not take as "no row matched".
    if (isAnonymousBlock(oracleSql)) {
        runBlock(e, oracleSql, params);
        return std::make_unique<NoRows>();
    }
    const EngineStatement statement = engineStatement(oracleSql, params);
    return e.execute(statement.sql, statement.params);
}

std::vector<double> Connection::nextValues(const QString& sequence, int count) {
    Engine& e = engine();
    // Like execute, only a draw outside a transaction reopens a lost connection first, and a
    // failed draw is not retried.
    if (!e.inTransaction())
        ensureLive(e);
    try {
        return e.nextValues(sequence, count);
    } catch (const DbError& error) {
        throw explained(error);
    }
}

EngineStatement Connection::engineStatement(const QString& oracleSql, const Params& params) const {
    const Engine& e = engine();
    // Blocks are refused because they do not map to one engine statement; run sends them to
    // runBlock instead.
    if (isAnonymousBlock(oracleSql))
        throw DbError(QStringLiteral("an anonymous block runs on its own, not as one statement"),
                      DbError::Category::General, oracleSql);
    const auto translated = OracleTranslator::translate(oracleSql, e.kind());
    EngineStatement statement;
    std::vector<Variant>& values = statement.params;
    values.reserve(translated->params.size() + translated->boundLiterals.size());
    // Values follow the order of the translator's parameter list rather than the caller's Params.
    // With named parameters A and B and one bound literal, the values are [A, B, literal], and a
    // name with no entry in Params throws an error naming the statement.
    for (const QString& name : translated->params) {
        const Param* p = params.find(name);
        if (!p)
            throw DbError(QStringLiteral("No value for parameter '%1'").arg(name), DbError::Category::General,
                          oracleSql);
        values.push_back(p->boundValue());
    }
    values.insert(values.end(), translated->boundLiterals.begin(), translated->boundLiterals.end());
    // A text bound where it meets a date or a number converts as Oracle converts it.
    statement.sql = translated->sqlFor(values);
    return statement;
}

std::unique_ptr<ResultSet> Connection::execute(const QString& oracleSql) {
    return execute(oracleSql, Params());
}

void Connection::registerDataset(Query* q) {
    // Duplicates are ignored, so a dataset is closed once however often it registers;
    // unregistering erases every entry for it.
    if (std::find(m_datasets.begin(), m_datasets.end(), q) == m_datasets.end())
        m_datasets.push_back(q);
}

void Connection::unregisterDataset(Query* q) {
    std::erase(m_datasets, q);
}

void Connection::closeDatasets() {
    // Iterates a copy so that a dataset unregistering while it closes, for example from a close
    // hook, does not disturb the loop.
    const auto copy = m_datasets;
    for (Query* q : copy)
        q->close();
}

Transaction::Transaction(Connection& connection) : m_connection(connection) {
    // If the start throws, no object exists and the destructor does not run.
    m_connection.startTransaction();
}

Transaction::~Transaction() {
    // A commit that threw leaves m_done false, so the destructor still tries a rollback while the
    // engine reports a transaction.
    if (!m_done && m_connection.inTransaction()) {
        try {
            m_connection.rollback();
        } catch (...) {
            // a destructor must not throw; the engine ends the transaction when the connection closes
        }
    }
}

void Transaction::commit() {
    m_connection.commit();
    m_done = true;
}

namespace {
// The first savepoint is named velko_work_1 and a nested one velko_work_2. The destructor
// decrements, so after the inner one ends the next savepoint at that depth reuses its name.
thread_local int savepointDepth = 0; // names stay distinct when savepoints nest
} // namespace

// The engine reference is taken once here; reconnect keeps the same Engine object, so it stays the
// connection's engine.
Savepoint::Savepoint(Connection& connection)
    : m_connection(connection), m_engine(connection.engine()),
      m_name(QStringLiteral("velko_work_%1").arg(++savepointDepth)) {
    if (!m_engine.inTransaction()) {
        // A failing constructor undoes its own increment because the destructor will not run.
        --savepointDepth;
        throw DbError(QStringLiteral("a savepoint needs an open transaction"));
    }
    try {
        m_engine.executeScript(QStringLiteral("SAVEPOINT ") + m_name);
    } catch (const DbError& error) {
        --savepointDepth;
        throw m_connection.explained(error);
    }
}

Savepoint::~Savepoint() {
    // Decremented before the early return so that the depth stays right for savepoints that were
    // released or whose transaction ended.
    --savepointDepth;
    if (m_done || !m_engine.inTransaction())
        return; // a fatal error may have ended the transaction: nothing is left to undo
    try {
        // Rolls back to the savepoint and then releases it, so the name is free again for a later
        // savepoint at the same depth.
        m_engine.executeScript(QStringLiteral("ROLLBACK TO ") + m_name);
        m_engine.executeScript(QStringLiteral("RELEASE ") + m_name);
    } catch (...) {
        // a destructor must not throw; the caller's transaction decides what stays
    }
}

void Savepoint::release() {
    try {
        m_engine.executeScript(QStringLiteral("RELEASE ") + m_name);
    } catch (const DbError& error) {
        throw m_connection.explained(error);
    }
    // Set only after a release that succeeded, so a failed release still lets the destructor roll
    // back.
    m_done = true;
}

} // namespace velko::db
