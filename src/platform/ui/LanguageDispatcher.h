#pragma once

#include <QObject>
#include <QStringList>

#include <memory>

class QTranslator;

namespace velko::ui {

// The active language of every screen of the library: 1 Portuguese, 2 Spanish, 3 English.
// Texts in the code are Portuguese; the other languages come from translators installed on the
// application, together with Qt's own texts (the buttons of message boxes and dialogs) for the
// language. Installing them makes Qt send a language-change event to every widget, so screens
// retranslate themselves there.
class LanguageDispatcher : public QObject {
    Q_OBJECT
public:
    enum Language { Portuguese = 1, Spanish = 2, English = 3 };

    explicit LanguageDispatcher(QObject* parent = nullptr);
    ~LanguageDispatcher() override;

    static QStringList languageNames(); // "Portuguese", "Spanish", "English"

    int activeLanguage() const { return m_active; }
    // A value outside 1 to 3 is kept as it is and shows the Portuguese texts.
    void setActiveLanguage(int language);

    // The dispatcher of the running application object, or a process-wide one without it.
    static LanguageDispatcher& current();

signals:
    void languageChanged(int language);

private:
    void install();
    void uninstall();

    int m_active = 0;
    std::unique_ptr<QTranslator> m_own;
    std::unique_ptr<QTranslator> m_qt;
};

} // namespace velko::ui
