#pragma once

#include "platform/db/core/DbError.h"
#include "platform/db/core/Engine.h"
#include "platform/db/core/Variant.h"

#include <QObject>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

namespace velko::db {

class Query;
class Params;
struct TranslatedStatement;

// The named database connection every query runs on ("Data_Base"). It either adopts an engine
// connection opened by somebody else (the host) and never closes it, or opens one itself from its
// parameter list and then runs its after-connect hook.
class Connection : public QObject {
    Q_OBJECT
public:
    explicit Connection(const QString& databaseName = QStringLiteral("Data_Base"), QObject* parent = nullptr);
    ~Connection() override;

    const QString& databaseName() const { return m_databaseName; }

    // Parameter list: "KEY=value" lines.
    const QStringList& params() const { return m_params; }
    void setParams(const QStringList& lines) { m_params = lines; }
    // Value of the first line whose key matches (case-insensitive), or a null QString.
    QString paramValue(const QString& key) const;

    // Attaches an open engine connection that stays owned by the caller.
    void adopt(Engine* engine);
    // Detaches the adopted connection without closing it; returns it.
    Engine* detach();
    // Opens a connection of its own from the parameter "URL" (sqlite:PATH or postgres:CONNINFO),
    // then runs afterConnect. Throws DbError.
    void open();
    // Opens a connection of its own on the given URL (same as open()).
    void open(const QString& url);
    // Closes every dataset on this connection, then the connection (an adopted one is only detached).
    void close();
    bool connected() const { return m_engine != nullptr; }
    bool ownsEngine() const { return m_owned != nullptr; }

    Engine& engine() const;
    EngineKind kind() const { return engine().kind(); }

    std::function<void(Connection&)> afterConnect;

    // A server that went away (or a database file moved or removed under the connection) fails the
    // statement in progress with a message in the operator's words, its transaction gone with the
    // connection; the next unit of work (a statement outside a transaction, or a transaction's
    // start) opens the same connection again, runs afterConnect to set the session up again, and
    // then runs. Nothing that may have half-run is run again; only a read outside a transaction is
    // tried once more after the connection is back.
    bool lost() const { return m_lost; }
    // True while afterConnect runs for such a reconnection.
    bool reconnecting() const { return m_reconnecting; }
    // Opens the connection again now, as the next unit of work would. Throws DbError.
    void reconnect();
    // An engine's failure told in the operator's words (the engine's own kept in engineMessage); a
    // lost connection is noted, for the next unit of work to open it again.
    DbError explained(const DbError& error);

    // Explicit transactions; outside one, every statement commits on its own.
    void startTransaction();
    void commit();
    void rollback();
    bool inTransaction() const;

    // Runs an Oracle-dialect statement or anonymous block with named parameters. Throws DbError.
    std::unique_ptr<ResultSet> execute(const QString& oracleSql, const Params& params);
    std::unique_ptr<ResultSet> execute(const QString& oracleSql);
    // The next `count` values of a sequence (SCHEMA.NAME), drawn by one statement, in the order
    // `count` NEXTVALs in a row give them. Throws DbError.
    std::vector<double> nextValues(const QString& sequence, int count);
    // The engine's form of an Oracle-dialect statement (not a block) with the values of its
    // parameters in the engine's order, as execute runs it. Throws DbError.
    EngineStatement engineStatement(const QString& oracleSql, const Params& params) const;

    // Datasets register themselves so that close() can close them all.
    void registerDataset(Query* q);
    void unregisterDataset(Query* q);
    void closeDatasets();

signals:
    // The server stopped answering, or answers again.
    void reachableChanged(bool reachable);

private:
    std::unique_ptr<ResultSet> run(Engine& e, const QString& oracleSql, const Params& params);
    // Before a unit of work: a connection found lost is opened again first.
    void ensureLive(Engine& e);
    void markLost();
    void connectionFound();

    bool m_lost = false;
    bool m_reachable = true;
    bool m_reconnecting = false;
    QString m_databaseName;
    QStringList m_params;
    Engine* m_engine = nullptr;
    std::unique_ptr<Engine> m_owned;
    std::vector<Query*> m_datasets;
};

// The operator's words for a failure of the storage or of the link to the server, in the language
// now active, as a connection says it; empty for Fault::None.
QString faultMessage(DbError::Fault fault, EngineKind kind);

// Rolls back unless committed. Starts a transaction on construction.
class Transaction {
public:
    explicit Transaction(Connection& connection);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    void commit();

private:
    Connection& m_connection;
    bool m_done = false;
};

// Work that must succeed or leave nothing behind, inside a transaction that goes on: undone up to
// this point unless released. Needs an open transaction.
class Savepoint {
public:
    explicit Savepoint(Connection& connection);
    ~Savepoint();
    Savepoint(const Savepoint&) = delete;
    Savepoint& operator=(const Savepoint&) = delete;
    void release();

private:
    Connection& m_connection;
    Engine& m_engine;
    QString m_name;
    bool m_done = false;
};

} // namespace velko::db
