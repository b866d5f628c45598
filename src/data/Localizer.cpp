/*
 * Translates the toolkit's texts from a file of sections, one per language. Each section is kept
 * as a name and a hash of texts, in file order. translate answers from the section at m_index,
 * first by "Context|Source" and then by source text alone. An empty answer lets Qt try its other
 * translators. m_active records whether the localizer is installed on the application, and raise
 * installs it again so it stays on top.
 */
#include "data/Localizer.h"

#include <QCoreApplication>
#include <QFile>
#include <QTextStream>

namespace velko {

namespace {

QString unescaped(const QString& value) {
    QString out;
    out.reserve(value.size());
    for (qsizetype i = 0; i < value.size(); ++i) {
        if (value[i] == QLatin1Char('\\') && i + 1 < value.size()) {
            const QChar next = value[i + 1];
            if (next == QLatin1Char('n')) {
                out += QLatin1Char('\n');
                ++i;
                continue;
            }
            if (next == QLatin1Char('\\')) {
                out += QLatin1Char('\\');
                ++i;
                continue;
            }
        }
        out += value[i];
    }
    return out;
}

} // namespace

Localizer::Localizer(QObject* parent) : QTranslator(parent) {
    setObjectName(QStringLiteral("cxLocalizer"));
}

Localizer::~Localizer() {
    setActive(false);
}

bool Localizer::loadFromFile(const QString& fileName) {
    // The name is kept even when opening fails, and clearing first means a failed read leaves no
    // languages.
    m_fileName = fileName;
    m_sections.clear();
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    QTextStream in(&file);
    in.setEncoding(QStringConverter::Utf8);
    Section* section = nullptr;
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char(';')) || line.startsWith(QLatin1Char('#')))
            continue;
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            // "[ English ]" gives "English". Repeated names make separate sections, each with its
            // own index.
            m_sections.push_back(Section{line.mid(1, line.size() - 2).trimmed(), {}});
            // The pointer into the vector stays valid only until the next push_back, which
            // replaces it at once.
            section = &m_sections.back();
            continue;
        }
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        // Lines before any section, and lines with no '=' or starting with '=', are skipped. A
        // repeated key replaces the earlier value.
        if (!section || eq <= 0)
            continue;
        section->texts.insert(line.left(eq).trimmed(), unescaped(line.mid(eq + 1).trimmed()));
    }
    return true;
}

QStringList Localizer::languages() const {
    QStringList names;
    for (const Section& s : m_sections)
        names << s.name;
    return names;
}

void Localizer::setActive(bool on) {
    if (on == m_active)
        return;
    m_active = on;
    // Without an application the flag still changes, but nothing is installed or removed.
    if (!QCoreApplication::instance())
        return;
    if (on)
        QCoreApplication::installTranslator(this);
    else
        QCoreApplication::removeTranslator(this);
}

void Localizer::raise() {
    if (!m_active || !QCoreApplication::instance())
        return;
    // Qt searches the most recently installed translator first, so removing and installing again
    // puts this one on top.
    QCoreApplication::removeTranslator(this);
    QCoreApplication::installTranslator(this);
}

const Localizer::Section* Localizer::current() const {
    // An index outside the sections, such as 1 when the file has one section, makes every lookup
    // empty and isEmpty true.
    if (m_index < 0 || m_index >= static_cast<int>(m_sections.size()))
        return nullptr;
    return &m_sections[static_cast<size_t>(m_index)];
}

// The disambiguation and the plural count are ignored.
QString Localizer::translate(const char* context, const char* sourceText, const char*, int) const {
    const Section* s = current();
    if (!s || !sourceText)
        return {};
    const QString source = QString::fromUtf8(sourceText);
    // "QPlatformTheme|&Yes" is tried before "&Yes".
    const auto inContext = s->texts.constFind(QString::fromUtf8(context) + QLatin1Char('|') + source);
    if (inContext != s->texts.constEnd())
        return *inContext;
    return s->texts.value(source);
}

bool Localizer::isEmpty() const {
    const Section* s = current();
    return !s || s->texts.isEmpty();
}

} // namespace velko
