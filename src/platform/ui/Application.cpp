/*
 * Keeps one process-wide pointer to the newest Application and deletes its adopted objects when it
 * is destroyed. Reported exceptions go to the installed handler, or to an error box when none is
 * installed.
 */
#include "platform/ui/Application.h"

#include "platform/db/core/DbError.h"
#include "platform/ui/ExceptionGuard.h"
#include "platform/ui/LanguageDispatcher.h"
#include "platform/ui/MessageBox.h"

namespace velko::ui {

namespace {
Application* theInstance = nullptr;
}

Application::Application(QObject* parent) : QObject(parent), m_languages(new LanguageDispatcher(this)) {
    setObjectName(QStringLiteral("Application"));
    theInstance = this;
}

Application::~Application() {
    // The pointer is cleared only if no later Application has replaced it. In the loop, data() is
    // null for an object that was already deleted, and deleting null does nothing.
    if (theInstance == this)
        theInstance = nullptr;
    // Last adopted first: later objects may refer to earlier ones.
    for (auto it = m_owned.rbegin(); it != m_owned.rend(); ++it)
        delete it->data();
}

Application* Application::instance() {
    return theInstance;
}

void Application::reportException(const QString& message, const std::exception_ptr& error) {
    Application* app = instance();
    if (!app || !app->m_handler) {
        showException(message);
        return;
    }
    // An Abort thrown by the handler ends reporting silently; any other exception is shown in the
    // error box with its own message.
    try {
        app->m_handler(message, error);
    } catch (const db::Abort&) {
    } catch (...) {
        showException(exceptionMessage(std::current_exception()));
    }
}

void Application::showException(const QString& message) {
    try {
        messageBox(message, MessageKind::Error, MessageButtons::Ok);
    } catch (...) {
        // Nothing more can be done without letting the error cross the event loop.
    }
}

} // namespace velko::ui
