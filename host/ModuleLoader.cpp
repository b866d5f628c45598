/*
 * Opens the weighing module with dlopen and resolves its three entry points into the loader's
 * public function pointers. unload clears those pointers and closes the handle, and it runs at the
 * start of load and in the destructor, so a loader holds at most one handle. After a failed load
 * every pointer is null.
 */
#include "ModuleLoader.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <dlfcn.h>

#include <type_traits>

namespace velko::host {

namespace {

// dlerror returns the last message and clears it, and it can be null when nothing was recorded.
QString loaderError() {
    const char* reason = dlerror();
    return reason ? QString::fromLocal8Bit(reason) : QStringLiteral("unknown reason");
}

} // namespace

ModuleLoader::~ModuleLoader() {
    unload();
}

bool ModuleLoader::load(const QString& path, QString* error) {
    unload();
    // Clearing stale errors first lets loaderError report this dlopen's own reason.
    dlerror();
    // RTLD_NOW resolves every symbol here, so missing dependencies fail at load time, and
    // RTLD_LOCAL keeps the module's symbols out of later loads.
    m_handle = dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
    if (!m_handle) {
        *error = QStringLiteral("cannot load the weighing module %1: %2").arg(path, loaderError());
        return false;
    }
    auto resolve = [this, &path, error](const char* name, auto& function) {
        dlerror();
        void* symbol = dlsym(m_handle, name);
        if (!symbol) {
            *error = QStringLiteral("the weighing module %1 has no entry point %2: %3")
                         .arg(path, QString::fromLatin1(name), loaderError());
            return false;
        }
        // The cast targets the type of the pointer passed in, so this one generic lambda fills all
        // three function types.
        function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(symbol);
        return true;
    };
    // Stops at the first missing name; unload then drops the pointers already filled, so no
    // partial set remains.
    if (!resolve("DBSync", dbSync) || !resolve("Ex_F_CarcacaPesagem", exFCarcacaPesagem) ||
        !resolve("LibExit", libExit)) {
        unload();
        return false;
    }
    return true;
}

void ModuleLoader::unload() {
    dbSync = nullptr;
    exFCarcacaPesagem = nullptr;
    libExit = nullptr;
    if (m_handle)
        dlclose(m_handle);
    m_handle = nullptr;
}

QString defaultModulePath() {
    return QDir(QCoreApplication::applicationDirPath()).filePath(QString::fromLatin1(module::kFileName));
}

} // namespace velko::host
