#include "platform/ui/ExceptionGuard.h"

#include "platform/db/core/DbError.h"
#include "platform/ui/Application.h"

#include <QAbstractButton>
#include <QAction>
#include <QThread>

namespace velko::ui {

namespace {

// One frame per running guard. Nested guards of the same event-loop level hand their exception
// to the outermost guard of that level instead of reporting it themselves; a modal dialog opened
// by a handler starts a new level, whose guards report on their own since nothing may cross that
// dialog's loop.
struct GuardFrame {
    int loopLevel;
    GuardFrame* outer;
    GuardFrame* levelRoot;
    std::exception_ptr parked;
};

thread_local GuardFrame* currentFrame = nullptr;

int loopLevel() {
    return QThread::currentThread()->loopLevel();
}

void report(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const db::Abort&) {
        return;
    } catch (...) {
    }
    Application::reportException(exceptionMessage(error), error);
}

} // namespace

QString exceptionMessage(const std::exception_ptr& error) {
    if (!error)
        return {};
    try {
        std::rethrow_exception(error);
    } catch (const db::DbError& e) {
        return e.message();
    } catch (const db::AppError& e) {
        return e.message();
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return QStringLiteral("Erro desconhecido");
    }
}

bool runGuarded(const std::function<void()>& f) {
    const int level = loopLevel();
    const bool nested = currentFrame && currentFrame->loopLevel == level;
    GuardFrame frame{level, currentFrame, nullptr, nullptr};
    frame.levelRoot = nested ? currentFrame->levelRoot : &frame;
    currentFrame = &frame;
    std::exception_ptr error;
    try {
        f();
    } catch (...) {
        error = std::current_exception();
    }
    currentFrame = frame.outer;

    if (nested) {
        if (error && !frame.levelRoot->parked)
            frame.levelRoot->parked = error;
        return !error;
    }
    // Outermost guard of this loop level: report what it caught, or else what a nested guard
    // parked and nobody rethrew.
    if (!error)
        error = frame.parked;
    if (error)
        report(error);
    return !error;
}

void throwPendingException() {
    if (!currentFrame || currentFrame->loopLevel != loopLevel())
        return;
    if (std::exception_ptr e = std::exchange(currentFrame->levelRoot->parked, nullptr))
        std::rethrow_exception(e);
}

void click(QAbstractButton* button) {
    if (!button)
        return;
    button->click();
    throwPendingException();
}

void trigger(QAction* action) {
    if (!action)
        return;
    action->trigger();
    throwPendingException();
}

} // namespace velko::ui
