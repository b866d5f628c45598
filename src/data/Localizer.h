#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <QTranslator>

#include <vector>

namespace velko {

// Translations of the UI toolkit's own texts (the buttons of message boxes and dialogs, the
// context menu of edits ...) read from a text file that the plant may place beside the host's
// executable. The file holds one section per language, in any number:
//
//   [Portuguese]
//   QPlatformTheme|&Yes=&Sim
//   Cancel=Cancelar
//
// A key is "Context|Source text" or, for every context, just the source text; the value is the
// text shown. "\n" in a value is a line break. Lines starting with ';' or '#' are comments.
class Localizer : public QTranslator {
    Q_OBJECT
public:
    explicit Localizer(QObject* parent = nullptr);
    ~Localizer() override;

    // Reads the file; false (and no languages) when it cannot be read.
    bool loadFromFile(const QString& fileName);
    const QString& fileName() const { return m_fileName; }
    // Section names in file order.
    QStringList languages() const;

    // Which section translates, counted from 0.
    int languageIndex() const { return m_index; }
    void setLanguageIndex(int index) { m_index = index; }

    // While active the localizer is installed on the application, above every other translator.
    bool active() const { return m_active; }
    void setActive(bool on);
    // Installs it again so that it stays above translators installed after it.
    void raise();

    QString translate(const char* context, const char* sourceText, const char* disambiguation = nullptr,
                      int n = -1) const override;
    bool isEmpty() const override;

private:
    struct Section {
        QString name;
        QHash<QString, QString> texts; // "Context|Source" or "Source"
    };
    const Section* current() const;

    QString m_fileName;
    std::vector<Section> m_sections;
    int m_index = 0;
    bool m_active = false;
};

} // namespace velko
