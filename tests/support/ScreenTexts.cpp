/*
 * Checks what a screen or report shows against a Linguist table. TranslationTable reads a .ts file
 * into two sets of texts, the finished translations and the Portuguese sources, each kept as exact
 * strings plus anchored patterns for texts with %N placeholders. shownCaptions and reportCaptions
 * gather (object name, text) pairs from a window's widgets or from a report's laid-out labels.
 * untranslated judges each line of those pairs against the table. cutReportTexts measures each
 * laid-out report text in its font. Every lookup goes through plain(), so accelerator ampersands
 * and outer blanks never decide a match.
 */
#include "support/ScreenTexts.h"

#include "platform/ui/DbComboBox.h"
#include "platform/ui/DbLookupComboBox.h"
#include "platform/ui/DbText.h"
#include "platform/ui/Report.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QTableView>
#include <QXmlStreamReader>

#include <cmath>

namespace velko::test {

namespace {

// Single ampersands are dropped and doubled ones become one literal ampersand, by parking "&&" on
// a control character first: "&Save && Close" gives "Save & Close". Table texts and shown texts
// both pass through here, so they compare alike.
QString plain(QString text) {
    // Accelerators are not part of what is read.
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return text.trimmed();
}

int letters(const QString& text) {
    int n = 0;
    for (const QChar c : text)
        n += c.isLetter() ? 1 : 0;
    return n;
}

} // namespace

// Reads from just after a start tag up to the first end tag that is not a byte's, so the reader is
// left on the element's own end tag. Text pieces are joined, and each byte element adds the
// character whose hex code follows the value's first character.
QString linguistElementText(QXmlStreamReader& xml) {
    QString text;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isCharacters())
            text += xml.text();
        else if (xml.isStartElement() && xml.name() == QLatin1String("byte"))
            text += QChar(xml.attributes().value(QLatin1String("value")).mid(1).toUInt(nullptr, 16));
        else if (xml.isEndElement() && xml.name() != QLatin1String("byte"))
            break;
    }
    return text;
}

// A text with no %N or %LN placeholder goes into the exact set. Any other text becomes a pattern
// in which each placeholder matches any run of characters and the literal pieces stay escaped. For
// "Lote %1 de %2", "Lote 2 de 5" matches but "Lote 2" does not.
void TranslationTable::Texts::add(const QString& text) {
    const QString t = plain(text);
    static const QRegularExpression placeholder(QStringLiteral("%L?\\d+"));
    if (!t.contains(placeholder)) {
        exact.insert(t);
        return;
    }
    // A pattern only for texts with words of their own: "%1 de %2" would match nearly anything.
    QString fixed = t;
    // With the placeholders removed, fewer than three letters keeps the text out of the table
    // altogether, neither exact nor pattern.
    if (letters(fixed.remove(placeholder)) < 3)
        return;
    QString pattern;
    qsizetype from = 0;
    for (auto it = placeholder.globalMatch(t); it.hasNext();) {
        const auto m = it.next();
        pattern += QRegularExpression::escape(t.mid(from, m.capturedStart() - from)) + QStringLiteral("(.*)");
        from = m.capturedEnd();
    }
    pattern += QRegularExpression::escape(t.mid(from));
    filled << QRegularExpression(QRegularExpression::anchoredPattern(pattern),
                                 QRegularExpression::DotMatchesEverythingOption);
}

bool TranslationTable::Texts::matches(const QString& shown) const {
    if (exact.contains(shown))
        return true;
    for (const QRegularExpression& re : filled)
        if (re.match(shown).hasMatch())
            return true;
    return false;
}

// If the file cannot be opened, only the error is set and both tables stay empty, so every shown
// text is judged unknown; error() is the only sign of this.
TranslationTable::TranslationTable(const QString& tsPath) {
    QFile file(tsPath);
    if (!file.open(QIODevice::ReadOnly)) {
        m_error = QStringLiteral("cannot read %1").arg(tsPath);
        return;
    }
    QXmlStreamReader xml(&file);
    QString source;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("source")) {
            source = linguistElementText(xml);
            m_sources.add(source);
        } else if (xml.name() == QLatin1String("translation")) {
            // A translation with any type attribute does not count, and neither does an empty one;
            // such a message contributes only its source.
            const bool done = xml.attributes().value(QLatin1String("type")).isEmpty();
            const QString translation = linguistElementText(xml);
            if (done && !translation.isEmpty())
                m_translations.add(translation);
        }
    }
    if (xml.hasError())
        m_error = QStringLiteral("%1: %2").arg(tsPath, xml.errorString());
}

bool TranslationTable::isTranslation(const QString& shown) const {
    return m_translations.matches(plain(shown));
}

bool TranslationTable::isSource(const QString& shown) const {
    return m_sources.matches(plain(shown));
}

// The text is kept raw, with its object's name. The add lambda drops objects named in data and
// texts that are empty once accelerators and blanks go. The window counts as visible; other
// widgets count only when they are visible relative to it.
QList<std::pair<QString, QString>> shownCaptions(QWidget* window, const QStringList& data) {
    QList<std::pair<QString, QString>> shown;
    const auto add = [&shown, &data](const QObject* o, const QString& text) {
        if (!data.contains(o->objectName()) && !plain(text).isEmpty())
            shown.append({o->objectName(), text});
    };
    const auto visible = [window](const QWidget* w) { return w == window || w->isVisibleTo(window); };
    add(window, window->windowTitle());
    for (const QLabel* l : window->findChildren<QLabel*>())
        if (visible(l) && !qobject_cast<const ui::DbText*>(l) && l->textFormat() != Qt::RichText)
            add(l, l->text());
    for (const QAbstractButton* b : window->findChildren<QAbstractButton*>())
        if (visible(b))
            add(b, b->text());
    for (const QGroupBox* g : window->findChildren<QGroupBox*>())
        if (visible(g))
            add(g, g->title());
    // Menu actions are judged by the action's own visibility, not the menu's.
    for (const QMenu* m : window->findChildren<QMenu*>())
        for (const QAction* a : m->actions())
            if (a->isVisible() && !a->isSeparator())
                add(a, a->text());
    // Only fixed lists are read; each of their items is a caption of its own.
    for (const QComboBox* c : window->findChildren<QComboBox*>())
        if (visible(c) && !c->isEditable() && !qobject_cast<const ui::DbComboBox*>(c) &&
            !qobject_cast<const ui::DbLookupComboBox*>(c))
            for (int i = 0; i < c->count(); ++i)
                add(c, c->itemText(i));
    for (const QTableView* t : window->findChildren<QTableView*>())
        if (visible(t) && t->model())
            for (int c = 0; c < t->model()->columnCount(); ++c)
                if (!t->isColumnHidden(c))
                    add(t, t->model()->headerData(c, Qt::Horizontal).toString());
    return shown;
}

QList<std::pair<QString, QString>> reportCaptions(ui::Report& report, const QStringList& data) {
    QList<std::pair<QString, QString>> shown;
    for (const ui::Report::Page& page : report.layOut())
        for (const ui::Report::PlacedItem& item : page.items)
            if (item.kind == ui::ReportItemKind::Label && !data.contains(item.name) &&
                !item.text.trimmed().isEmpty())
                shown.append({item.name, item.text});
    return shown;
}

// A line passes if it, or the part up to and including its first colon, is a translation.
// Otherwise it is reported as untranslated when it or that part is a source, and as not from the
// tables when it has three or more letters. Shorter leftovers, such as numbers with units, pass
// unreported.
QStringList untranslated(const TranslationTable& table, const QList<std::pair<QString, QString>>& captions) {
    QStringList found;
    QSet<QString> seen;
    // A caption of several lines is judged line by line: each is a text of its own.
    QList<std::pair<QString, QString>> lines;
    for (const auto& [name, text] : captions)
        for (const QString& l : text.split(QLatin1Char('\n')))
            if (!l.trimmed().isEmpty())
                lines.append({name, l});
    for (const auto& [name, text] : lines) {
        const QString line = QStringLiteral("%1: \"%2\"")
                                 .arg(name, QString(text).replace(QLatin1Char('\n'), QStringLiteral("\\n")));
        // "Caption: value" lines: the caption is the text, what follows it data.
        const qsizetype colon = text.indexOf(QLatin1Char(':'));
        // A colon at position 0 gives no caption; "Peso: 145,60 kg" yields the caption "Peso:",
        // colon included.
        const QString caption = colon > 0 ? text.left(colon + 1) : QString();
        if (seen.contains(line) || table.isTranslation(text) ||
            (!caption.isEmpty() && table.isTranslation(caption)))
            continue;
        // A line is recorded only after it fails the translation check, so the same name and line
        // is reported once.
        seen.insert(line);
        if (table.isSource(text) || (!caption.isEmpty() && table.isSource(caption)))
            found << line + QStringLiteral(" is untranslated");
        else if (letters(text) >= 3)
            found << line + QStringLiteral(" is not from the tables");
    }
    return found;
}

QStringList cutReportTexts(ui::Report& report) {
    QStringList cut;
    for (const ui::Report::Page& page : report.layOut())
        for (const ui::Report::PlacedItem& item : page.items) {
            if (item.kind == ui::ReportItemKind::Image || item.kind == ui::ReportItemKind::Line ||
                item.text.isEmpty())
                continue;
            // As the report paints it: points become layout units.
            QFont font = item.font;
            // A font of 10 points becomes 10/72 of an inch in layout units, rounded and at least
            // one unit. A font sized in pixels has no point size and is measured as it is.
            if (font.pointSizeF() > 0)
                font.setPixelSize(
                    std::max(1, int(std::lround(font.pointSizeF() * ui::Report::UnitsPerInch / 72.0))));
            const double needs = QFontMetricsF(font).horizontalAdvance(item.text);
            // Half a unit of slack keeps rounding of the advance from flagging a text that just
            // fits.
            if (needs > item.rect.width() + 0.5)
                cut << QStringLiteral("%1 \"%2\" needs %3 units, has %4")
                           .arg(item.name, item.text)
                           .arg(std::ceil(needs))
                           .arg(item.rect.width());
        }
    return cut;
}

} // namespace velko::test
