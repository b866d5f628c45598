#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

#include "support/ScreenTexts.h"

// Every text of the module that the sources hand to the translators (tr, translate, the translate
// markers) must have a finished Spanish and English translation in the Linguist tables. The texts
// are read from the sources by lupdate itself, as the tables are refreshed, so a text added without
// its translations is listed here by its context and its Portuguese source.
namespace {

using Key = QPair<QString, QString>; // context, source text

struct Table {
    QMap<Key, QString> finished; // translations that are done and not empty
    QList<Key> all;
    QString error;
};

Table readTable(const QString& path) {
    Table t;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        t.error = QStringLiteral("cannot read %1").arg(path);
        return t;
    }
    QXmlStreamReader xml(&file);
    QString context;
    QString source;
    QString translation;
    bool done = true;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const auto name = xml.name();
            if (name == QLatin1String("context")) {
                context.clear();
            } else if (name == QLatin1String("name")) {
                context = velko::test::linguistElementText(xml);
            } else if (name == QLatin1String("message")) {
                source.clear();
                translation.clear();
                done = true;
            } else if (name == QLatin1String("source")) {
                source = velko::test::linguistElementText(xml);
            } else if (name == QLatin1String("translation")) {
                const QString type = xml.attributes().value(QLatin1String("type")).toString();
                done = type.isEmpty(); // "unfinished", "vanished" and "obsolete" are not done
                translation = velko::test::linguistElementText(xml);
            }
        } else if (xml.isEndElement() && xml.name() == QLatin1String("message")) {
            const Key key{context, source};
            t.all << key;
            if (done && !translation.trimmed().isEmpty())
                t.finished.insert(key, translation);
        }
    }
    if (xml.hasError())
        t.error = QStringLiteral("%1: %2").arg(path, xml.errorString());
    return t;
}

} // namespace

class tst_Translations : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void everyTextOfTheModuleIsTranslated_data();
    void everyTextOfTheModuleIsTranslated();
    void textsAskForTheContextTheyAreFiledUnder();

private:
    QTemporaryDir m_dir;
    Table m_sources; // every text the sources hand to the translators
};

void tst_Translations::initTestCase() {
    QVERIFY(m_dir.isValid());
    const QString extracted = m_dir.filePath(QStringLiteral("sources.ts"));
    QProcess lupdate;
    lupdate.setProcessChannelMode(QProcess::MergedChannels);
    lupdate.start(QStringLiteral(VELKO_LUPDATE),
                  {QStringLiteral("-silent"), QStringLiteral("-locations"), QStringLiteral("none"),
                   QStringLiteral("-extensions"), QStringLiteral("cpp,h"),
                   QStringLiteral(VELKO_SOURCE_DIR "/src"), QStringLiteral("-ts"), extracted});
    QVERIFY2(lupdate.waitForFinished(120000), "lupdate did not finish");
    QVERIFY2(lupdate.exitStatus() == QProcess::NormalExit && lupdate.exitCode() == 0,
             lupdate.readAll().constData());
    m_sources = readTable(extracted);
    QVERIFY2(m_sources.error.isEmpty(), qPrintable(m_sources.error));
    QVERIFY2(m_sources.all.size() > 100, "lupdate found almost no texts in the sources");
}

void tst_Translations::everyTextOfTheModuleIsTranslated_data() {
    QTest::addColumn<QString>("table");
    QTest::newRow("Spanish") << QStringLiteral("velko_es.ts");
    QTest::newRow("English") << QStringLiteral("velko_en.ts");
}

void tst_Translations::everyTextOfTheModuleIsTranslated() {
    QFETCH(QString, table);
    const Table t = readTable(QStringLiteral(VELKO_SOURCE_DIR "/src/translations/") + table);
    QVERIFY2(t.error.isEmpty(), qPrintable(t.error));
    QStringList missing;
    QSet<Key> seen;
    for (const Key& key : m_sources.all) {
        if (seen.contains(key))
            continue;
        seen.insert(key);
        if (!t.finished.contains(key))
            missing << QStringLiteral("  [%1] \"%2\"")
                           .arg(key.first,
                                QString(key.second).replace(QLatin1Char('\n'), QStringLiteral("\\n")));
    }
    // One line each: a long list would be cut in the failure message itself.
    for (const QString& line : std::as_const(missing))
        qInfo().noquote() << table << line;
    QVERIFY2(
        missing.isEmpty(),
        qPrintable(QStringLiteral("%1 lacks %2 translation(s), listed above as [context] \"source\" (run "
                                  "the update_translations target, then translate them)")
                       .arg(table)
                       .arg(missing.size())));
}

// A text reaches its translation only when the context it is looked up in at run time is the one
// the extraction filed it under. Two ways to miss it: a helper called tr outside a class with
// Q_OBJECT (the extraction files its texts under the enclosing namespace, the helper asks for
// another context), and a lookup of a text held in a variable, whose context no marked text of
// the sources (QT_TRANSLATE_NOOP) ever fills.
void tst_Translations::textsAskForTheContextTheyAreFiledUnder() {
    static const QRegularExpression freeTr(
        QStringLiteral("^\\s*(?:static\\s+|inline\\s+)?QString\\s+tr\\s*\\("),
        QRegularExpression::MultilineOption);
    static const QRegularExpression lookup(QStringLiteral("translate\\(\\s*\"([^\"]+)\"\\s*,\\s*([^\"\\s])"));
    static const QRegularExpression marked(QStringLiteral("QT_TRANSLATE_NOOP3?\\(\\s*\"([^\"]+)\""));
    QMap<QString, QStringList> lookups; // context -> where a variable text is looked up in it
    QSet<QString> markedContexts;
    QStringList problems;
    QDirIterator it(QStringLiteral(VELKO_SOURCE_DIR "/src"), {QStringLiteral("*.cpp"), QStringLiteral("*.h")},
                    QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path));
        const QString text = QString::fromUtf8(file.readAll());
        const QString name = QDir(QStringLiteral(VELKO_SOURCE_DIR)).relativeFilePath(path);
        const auto line = [&text](qsizetype at) { return text.left(at).count(QLatin1Char('\n')) + 1; };
        for (auto m = freeTr.globalMatch(text); m.hasNext();)
            problems << QStringLiteral("%1:%2: a function called tr")
                            .arg(name)
                            .arg(line(m.next().capturedStart()));
        for (auto m = lookup.globalMatch(text); m.hasNext();) {
            const auto found = m.next();
            lookups[found.captured(1)] << QStringLiteral("%1:%2").arg(name).arg(line(found.capturedStart()));
        }
        for (auto m = marked.globalMatch(text); m.hasNext();)
            markedContexts.insert(m.next().captured(1));
    }
    for (auto c = lookups.cbegin(); c != lookups.cend(); ++c)
        if (!markedContexts.contains(c.key()))
            problems << QStringLiteral("%1: looks a text up in \"%2\", where no text is marked")
                            .arg(c.value().join(QStringLiteral(", ")), c.key());
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
}

QTEST_GUILESS_MAIN(tst_Translations)
#include "tst_Translations.moc"
