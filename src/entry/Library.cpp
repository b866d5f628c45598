#include "entry/Library.h"

#include "data/U_Datamodule_Library.h"
#include "data/U_RotinasBanco.h"
#include "errors/U_Erro.h"
#include "framework/C_FiltroGlobal2.h"
#include "framework/C_Listagem5.h"
#include "framework/C_PesquisaGlobal.h"
#include "framework/C_PesquisaGlobal2.h"
#include "framework/C_PesquisaGlobal5.h"
#include "framework/C_PesquisaGlobal5Report.h"
#include "platform/db/core/DbError.h"
#include "platform/db/dataset/Connection.h"
#include "platform/ui/Application.h"
#include "platform/ui/DisplayFormat.h"
#include "platform/ui/ExceptionGuard.h"
#include "platform/ui/LanguageDispatcher.h"
#include "platform/ui/MessageBox.h"
#include "weighing/U_CarcacaPesagem.h"

#include <QApplication>
#include <QCoreApplication>

#include <memory>

namespace velko::entry {

namespace {

constinit QPointer<ui::Application> theApplication;

constexpr qint64 kToleranciaRelogioMs = 3 * 60 * 60 * 1000; // 0.125 day

template <typename T> void release(QPointer<T>& global) {
    T* object = global.data();
    global = nullptr;
    delete object;
}

void routeErrorsToErrorForm(ui::Application& app) {
    app.setExceptionHandler([](const QString& message, const std::exception_ptr&) {
        if (!F_Erro) {
            // After LibExit nothing is left to translate with.
            ui::Application::showException(message);
            return;
        }
        F_Erro->Translate(ui::Application::instance(), message);
    });
}

// Why the global objects could not be made, for the first entry point to tell the host.
QString& loadFailure() {
    static QString reason;
    return reason;
}

ui::Application& application() {
    if (!theApplication)
        load();
    if (!theApplication) {
        const QString reason =
            loadFailure().isEmpty() ? QStringLiteral("no QApplication is running") : loadFailure();
        throw std::runtime_error("velko_carcaca could not start: " + reason.toStdString());
    }
    return *theApplication;
}

} // namespace

void load() {
    if (theApplication || !qobject_cast<QApplication*>(QCoreApplication::instance()))
        return;
    auto* app = new ui::Application();
    theApplication = app;
    // Loading runs inside the host's dlopen: nothing may leave it.
    try {
        F_PesquisaGlobal = app->adopt(new TF_PesquisaGlobal());
        F_PesquisaGlobal2 = app->adopt(new TF_PesquisaGlobal2());
        F_PesquisaGlobal5 = app->adopt(new TF_PesquisaGlobal5());
        F_PesquisaGlobal5Report = app->adopt(new TF_PesquisaGlobal5Report());
        F_Erro = app->adopt(new TF_Erro());
        TF_FiltroGlobal2::registerWithEntryGrid();
        TF_Listagem5::registerWithEntryGrid();
        // Parented to the host's application as well, so that a host can find it by its name.
        DataModule_Library = app->adopt(new TDataModule_Library(QCoreApplication::instance()));
        ui::formatSettings().shortDateFormat = QStringLiteral("dd/mm/yyyy");
        loadFailure().clear();
    } catch (...) {
        loadFailure() = ui::exceptionMessage(std::current_exception());
        delete app;
    }
}

void unload() {
    // Without a QApplication the process is ending: its widgets can no longer be freed.
    if (theApplication && QCoreApplication::instance())
        delete theApplication.data();
}

bool loaded() {
    return !theApplication.isNull();
}

void DBSync(db::Engine* database) {
    ui::Application& app = application();
    routeErrorsToErrorForm(app);
    if (!DataModule_Library)
        throw std::runtime_error("velko_carcaca: DBSync after LibExit");
    db::Connection& connection = *DataModule_Library->Database1;
    connection.close();
    // The hand-over is read on the host's connection before the parameters are replaced.
    connection.adopt(database);
    const QStringList params = LeParametrosSessao();
    connection.detach();
    connection.setParams(params);
    connection.adopt(database);
    try {
        DataModule_Library->LembraEmpresaSessao();
    } catch (const db::DbError&) {
        // Unknown, a connection opened again takes the default company of the parameters.
    }

    bool ok = false;
    const int language = connection.paramValue(QStringLiteral("LANGUAGE")).trimmed().toInt(&ok);
    DataModule_Library->siLangDispatcher_Main->setActiveLanguage(ok ? language : 1);
}

bool relogioDivergente(const QDateTime& servidor, const QDateTime& local) {
    const qint64 diferenca = local.msecsTo(servidor);
    return diferenca > kToleranciaRelogioMs || diferenca < -kToleranciaRelogioMs;
}

void Ex_F_CarcacaPesagem(bool modal) {
    ui::Application& app = application();
    auto* screen = app.adopt(new TF_CarcacaPesagem());
    F_CarcacaPesagem = screen;
    // A modal screen goes when the call returns, also on failure; a non-modal one stays.
    std::unique_ptr<TF_CarcacaPesagem> owner(modal ? screen : nullptr);
    const QDateTime servidor = DataHoraServidor();
    const QDateTime local = db::Variant::localNow();
    if (!modal) {
        screen->show();
        return;
    }
    if (relogioDivergente(servidor, local)) {
        ui::messageBox(QCoreApplication::translate(
                           "velko::Library", "Data/hora do servidor é muito diferente do computador local."),
                       ui::MessageKind::Warning, ui::MessageButtons::Ok);
        return;
    }
    screen->exec();
}

void LibExit() {
    release(F_PesquisaGlobal);
    release(F_PesquisaGlobal2);
    release(F_PesquisaGlobal5);
    release(F_Erro);
    release(DataModule_Library);
}

} // namespace velko::entry
