/*
 * Keeps up to two translators installed on the application for the active language: the library's
 * own file from resources and Qt's base translations. Switching language removes the current pair
 * before loading the new one, then emits languageChanged. The destructor removes them as well.
 * Portuguese loads no own file, only Qt's.
 */
#include "platform/ui/LanguageDispatcher.h"

#include "platform/ui/Application.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace velko::ui {

namespace {

// Suffix of the translation files for a language; Portuguese is the source language.
QString ownSuffix(int language) {
    switch (language) {
    case LanguageDispatcher::Spanish:
        return QStringLiteral("es");
    case LanguageDispatcher::English:
        return QStringLiteral("en");
    // Portuguese and any value outside the enum load no own file.
    default:
        return {};
    }
}

QString qtSuffix(int language) {
    switch (language) {
    case LanguageDispatcher::Spanish:
        return QStringLiteral("es");
    case LanguageDispatcher::English:
        return QStringLiteral("en");
    default:
        // Qt's own texts still need a file for Portuguese, and unknown values fall back to it too.
        return QStringLiteral("pt_BR");
    }
}

} // namespace

LanguageDispatcher::LanguageDispatcher(QObject* parent) : QObject(parent) {
    setObjectName(QStringLiteral("siLangDispatcher_Main"));
    // m_active starts at 0, so this first call passes the equality check and installs the
    // Portuguese translators.
    setActiveLanguage(Portuguese);
}

LanguageDispatcher::~LanguageDispatcher() {
    uninstall();
}

QStringList LanguageDispatcher::languageNames() {
    return {QStringLiteral("Portuguese"), QStringLiteral("Spanish"), QStringLiteral("English")};
}

void LanguageDispatcher::setActiveLanguage(int language) {
    // Setting the current language again does nothing, not even a signal.
    if (language == m_active)
        return;
    // The old translators must come off first, or both languages' files would stay installed and
    // compete.
    uninstall();
    m_active = language;
    install();
    emit languageChanged(language);
}

LanguageDispatcher& LanguageDispatcher::current() {
    if (Application* app = Application::instance())
        return app->languages();
    // Built on first use, and only when no Application object exists at that moment.
    static LanguageDispatcher fallback;
    return fallback;
}

void LanguageDispatcher::install() {
    // Without an application object nothing is installed, though setActiveLanguage still stores
    // the value and emits the signal.
    if (!QCoreApplication::instance())
        return;
    const QString own = ownSuffix(m_active);
    if (!own.isEmpty()) {
        auto t = std::make_unique<QTranslator>();
        if (t->load(QStringLiteral(":/i18n/velko_") + own)) {
            QCoreApplication::installTranslator(t.get());
            // The member takes ownership only after a successful load; a translator that failed to
            // load is destroyed when it leaves scope.
            m_own = std::move(t);
        }
    }
    auto qt = std::make_unique<QTranslator>();
    if (qt->load(QStringLiteral("qtbase_") + qtSuffix(m_active),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qt.get());
        m_qt = std::move(qt);
    }
    // Without any translator for the language nobody would hear of the change.
    if (!m_own && !m_qt) {
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(QCoreApplication::instance(), &change);
    }
}

void LanguageDispatcher::uninstall() {
    // Removal is skipped when no application object exists; the translators are freed either way.
    if (m_own && QCoreApplication::instance())
        QCoreApplication::removeTranslator(m_own.get());
    if (m_qt && QCoreApplication::instance())
        QCoreApplication::removeTranslator(m_qt.get());
    m_own.reset();
    m_qt.reset();
}

} // namespace velko::ui
