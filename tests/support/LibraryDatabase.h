#pragma once

#include "support/TestDatabase.h"

#include <memory>

namespace velko {
class TDataModule_Library;
}

namespace velko::test {

// The library's data module running on a fresh test database, as after DBSync: Database1 has
// adopted the database's connection and DataModule_Library points at it. Everything goes when the
// object goes.
class LibraryDatabase {
public:
    explicit LibraryDatabase(TestDatabase::Content content = TestDatabase::Content::Demo);
    explicit LibraryDatabase(db::EngineKind kind,
                             TestDatabase::Content content = TestDatabase::Content::Demo);
    ~LibraryDatabase();
    LibraryDatabase(const LibraryDatabase&) = delete;
    LibraryDatabase& operator=(const LibraryDatabase&) = delete;

    TestDatabase& database() { return m_database; }
    db::Engine& engine() { return m_database.connection().engine(); }
    TDataModule_Library& dataModule() { return *m_dataModule; }

private:
    TestDatabase m_database;
    std::unique_ptr<TDataModule_Library> m_dataModule;
};

} // namespace velko::test
