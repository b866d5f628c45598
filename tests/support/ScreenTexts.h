#pragma once

#include <QList>
#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QStringList>

class QWidget;
class QXmlStreamReader;

namespace velko::ui {
class Report;
}

namespace velko::test {

// The text of the Linguist element the reader is on; Linguist writes control characters as
// <byte value="x9"/>.
QString linguistElementText(QXmlStreamReader& xml);

// What a screen shows in a language other than Portuguese, judged against the module's Linguist
// table for that language: a text is fine when it is one of the table's translations (with its
// %1 filled in); it is untranslated when it is one of the Portuguese sources instead, and unknown
// when it is neither (a literal that never went through the translators).
class TranslationTable {
public:
    explicit TranslationTable(const QString& tsPath);

    QString error() const { return m_error; }
    bool isTranslation(const QString& shown) const;
    bool isSource(const QString& shown) const;

private:
    struct Texts {
        QSet<QString> exact;
        QList<QRegularExpression> filled; // texts with placeholders, as patterns
        void add(const QString& text);
        bool matches(const QString& shown) const;
    };
    Texts m_translations;
    Texts m_sources;
    QString m_error;
};

// The captions a window shows (its title, labels, buttons, group boxes, menu items, fixed combo
// items and grid titles) with the object that shows each, as "objectName: text"; widgets that show
// data (data-aware texts, edits) are left out, and so are the objects named in `data`.
QList<std::pair<QString, QString>> shownCaptions(QWidget* window, const QStringList& data = {});

// The texts of a report's laid-out pages that are labels, with their item's name; page numbers and
// print dates are left out, and so are the items named in `data`.
QList<std::pair<QString, QString>> reportCaptions(ui::Report& report, const QStringList& data = {});

// The lines "objectName: "text" is untranslated" (or "... not from the tables") for the captions.
QStringList untranslated(const TranslationTable& table, const QList<std::pair<QString, QString>>& captions);

// Report texts that do not fit their item: "item "text" needs N units, has M".
QStringList cutReportTexts(ui::Report& report);

} // namespace velko::test
