#pragma once

#include "platform/db/core/Engine.h"

#include <QString>
#include <QTemporaryDir>

#include <memory>

namespace velko::test {

// An empty database of its own for one test: a file in a temporary folder on SQLite, a database
// created on the test server (VELKO_TEST_PG, libpq keywords) on PostgreSQL and dropped afterwards.
class ScratchDatabase {
public:
    explicit ScratchDatabase(db::EngineKind kind);
    ~ScratchDatabase();
    ScratchDatabase(const ScratchDatabase&) = delete;
    ScratchDatabase& operator=(const ScratchDatabase&) = delete;

    db::EngineKind kind() const { return m_kind; }
    // "sqlite:PATH" or "postgres:CONNINFO" of this database.
    const QString& url() const { return m_url; }

    // Whether tests can run on the engine here; `why` tells when they cannot.
    static bool available(db::EngineKind kind, QString* why = nullptr);
    // Whether a missing server must fail the run instead of skipping (CI sets VELKO_REQUIRE_PG=1).
    static bool required(db::EngineKind kind);

private:
    db::EngineKind m_kind;
    QString m_url;
    QString m_name;
    std::unique_ptr<QTemporaryDir> m_dir;
};

QString engineName(db::EngineKind kind);

} // namespace velko::test

// Adds one row per engine to a _data() function: QTest::addColumn<int>("engine") must come first.
// Use VELKO_FETCH_ENGINE(kind) at the top of the test: it skips (or fails, where the server is
// required) a PostgreSQL row without a server.
#define VELKO_ENGINE_ROWS(label)                                                                             \
    for (auto kind_ : {velko::db::EngineKind::Sqlite, velko::db::EngineKind::Postgres})                      \
    QTest::newRow(qPrintable(velko::test::engineName(kind_) + QStringLiteral(": ") + (label)))               \
        << static_cast<int>(kind_)

// Skips the test (or fails it, where the server is required) when the engine cannot run here.
#define VELKO_REQUIRE_ENGINE_(var)                                                                           \
    do {                                                                                                     \
        QString why_;                                                                                        \
        if (!velko::test::ScratchDatabase::available(var, &why_)) {                                          \
            if (velko::test::ScratchDatabase::required(var))                                                 \
                QFAIL(qPrintable(why_));                                                                     \
            QSKIP(qPrintable(why_));                                                                         \
        }                                                                                                    \
    } while (false)

#define VELKO_FETCH_ENGINE(var)                                                                              \
    QFETCH(int, engine);                                                                                     \
    const auto var = static_cast<velko::db::EngineKind>(engine);                                             \
    VELKO_REQUIRE_ENGINE_(var)

// For a test program that runs whole on each engine: initTestCase_data() calls
// VELKO_ENGINE_GLOBAL_ROWS(), and init() starts with VELKO_FETCH_GLOBAL_ENGINE(kind), which skips
// (or fails, where the server is required) every test of the PostgreSQL row without a server.
#define VELKO_ENGINE_GLOBAL_ROWS()                                                                           \
    do {                                                                                                     \
        QTest::addColumn<int>("engine");                                                                     \
        for (auto kind_ : {velko::db::EngineKind::Sqlite, velko::db::EngineKind::Postgres})                  \
            QTest::newRow(qPrintable(velko::test::engineName(kind_))) << static_cast<int>(kind_);            \
    } while (false)

#define VELKO_FETCH_GLOBAL_ENGINE(var)                                                                       \
    QFETCH_GLOBAL(int, engine);                                                                              \
    const auto var = static_cast<velko::db::EngineKind>(engine);                                             \
    VELKO_REQUIRE_ENGINE_(var)
