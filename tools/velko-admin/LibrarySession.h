#pragma once

#include "Commands.h"

#include "data/U_Datamodule_Library.h"
#include "platform/db/dataset/Connection.h"

#include <QString>

namespace velko::admin {

// The library's data module on a connection of the command's own, as the host gives it one: the
// screens' routines and reports run on it while the object lives.
class LibrarySession {
public:
    explicit LibrarySession(const QString& url) {
        requireExistingDatabase(url);
        connection.open(url);
        DataModule_Library = &dataModule;
        dataModule.Database1->adopt(&connection.engine());
    }
    ~LibrarySession() {
        dataModule.Database1->close();
        DataModule_Library = nullptr;
    }
    LibrarySession(const LibrarySession&) = delete;
    LibrarySession& operator=(const LibrarySession&) = delete;

    db::Connection connection;
    TDataModule_Library dataModule;
};

} // namespace velko::admin
