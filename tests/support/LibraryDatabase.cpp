/*
 * Puts the library data module on a fresh TestDatabase by letting its Database1 adopt that
 * database's engine. The destructor closes Database1 and frees the module while m_database, which
 * is declared first and destroyed last, still exists.
 */
#include "support/LibraryDatabase.h"

#include "data/U_Datamodule_Library.h"
#include "platform/db/dataset/Connection.h"

namespace velko::test {

LibraryDatabase::LibraryDatabase(TestDatabase::Content content)
    : LibraryDatabase(db::EngineKind::Sqlite, content) {}

LibraryDatabase::LibraryDatabase(db::EngineKind kind, TestDatabase::Content content)
    : m_database(kind, content), m_dataModule(std::make_unique<TDataModule_Library>()) {
    DataModule_Library = m_dataModule.get();
    m_dataModule->Database1->adopt(&m_database.connection().engine());
}

LibraryDatabase::~LibraryDatabase() {
    m_dataModule->Database1->close();
    m_dataModule.reset();
}

} // namespace velko::test
