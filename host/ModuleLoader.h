#pragma once

#include "entry/VelkoModule.h"

#include <QString>

namespace velko::host {

// The weighing module loaded with dlopen, its entry points resolved; unloaded when it goes.
class ModuleLoader {
public:
    ModuleLoader() = default;
    ~ModuleLoader();
    ModuleLoader(const ModuleLoader&) = delete;
    ModuleLoader& operator=(const ModuleLoader&) = delete;

    // Loads the module and resolves the three entry points. On failure `error` tells why, in
    // plain words with the path and the loader's reason.
    bool load(const QString& path, QString* error);
    void unload();

    module::DBSyncFunction dbSync = nullptr;
    module::ExFCarcacaPesagemFunction exFCarcacaPesagem = nullptr;
    module::LibExitFunction libExit = nullptr;

private:
    void* m_handle = nullptr;
};

// Where the host looks for the module: beside its own executable.
QString defaultModulePath();

} // namespace velko::host
