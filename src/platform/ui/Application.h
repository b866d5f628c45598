#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <exception>
#include <functional>

namespace velko::ui {

class LanguageDispatcher;

// The library's application object: one per loaded library. It owns the library's global objects
// (freed in reverse order of adoption when it goes), the language dispatcher, and the handler that
// every exception escaping an event handler is given to.
class Application : public QObject {
    Q_OBJECT
public:
    // Receives the text for the user and the exception itself.
    using ExceptionHandler = std::function<void(const QString& message, const std::exception_ptr& error)>;

    explicit Application(QObject* parent = nullptr);
    ~Application() override;

    // The application object of the running library, or none before load and after unload.
    static Application* instance();

    // Takes ownership of a global object; it is deleted with the application object unless it
    // was deleted before.
    template <typename T> T* adopt(T* object) {
        m_owned.append(QPointer<QObject>(object));
        return object;
    }

    LanguageDispatcher& languages() const { return *m_languages; }

    // Until a handler is installed, errors are shown in an error box with their text.
    void setExceptionHandler(ExceptionHandler handler) { m_handler = std::move(handler); }
    bool hasExceptionHandler() const { return static_cast<bool>(m_handler); }

    // Hands an exception to the installed handler (or the error box). A handler that fails in
    // turn has its own error shown in the error box, so nothing leaves this call.
    static void reportException(const QString& message, const std::exception_ptr& error);
    // The fallback presentation: an error box with the text.
    static void showException(const QString& message);

private:
    QList<QPointer<QObject>> m_owned;
    LanguageDispatcher* m_languages;
    ExceptionHandler m_handler;
};

} // namespace velko::ui
