#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <exception>
#include <functional>
#include <type_traits>
#include <utility>

class QAbstractButton;
class QAction;

namespace velko::ui {

// The text an exception carries for the user: the message of DbError and AppError, what() of any
// other standard exception, a fixed text for anything else.
QString exceptionMessage(const std::exception_ptr& error);

// Runs f and keeps every exception inside: Abort is dropped silently, anything else goes to the
// application's exception handler. Returns false when f did not complete.
//
// A guard that runs inside another guard of the same event-loop level (a handler that clicks a
// button, a focus change that runs an exit handler) does not report: it parks the exception so
// that the caller can rethrow it with throwPendingException() (click() and trigger() below do so)
// and the outer handler stops as if the inner one had been a plain call. What is still parked when
// the outermost guard ends is reported then.
bool runGuarded(const std::function<void()>& f);

// Rethrows the exception parked by a nested guard since the last call, if any.
void throwPendingException();

// Wraps f for a connect: the returned callable runs f through runGuarded, and does nothing once
// context is gone.
namespace detail {
// Calls f with the signal's arguments when it takes them, or with none (a clicked(bool) handler
// that does not care about the flag).
template <typename F, typename... Args> void callWithArgs(F& f, Args&&... args) {
    if constexpr (std::is_invocable_v<F&, Args...>)
        f(std::forward<Args>(args)...);
    else
        f();
}
} // namespace detail

template <typename F> auto guarded(QObject* context, F f) {
    return [ctx = QPointer<QObject>(context), f = std::move(f)](auto&&... args) mutable {
        if (!ctx)
            return;
        runGuarded([&]() { detail::callWithArgs(f, std::forward<decltype(args)>(args)...); });
    };
}

template <typename F> auto guarded(F f) {
    return [f = std::move(f)](auto&&... args) mutable {
        runGuarded([&]() { detail::callWithArgs(f, std::forward<decltype(args)>(args)...); });
    };
}

// A click done by code (Esc clicking B_Sair, a companion screen clicking B_Localiza): runs the
// button's handlers and lets their exception (or Abort) reach the caller, as a direct call would.
void click(QAbstractButton* button);
void trigger(QAction* action);

} // namespace velko::ui
