#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QtTest>

// The layers of src/ are written once, in ARCHITECTURE.md's block "```layers": one line per layer,
// lowest first, each naming folders of src/. A file may include files of its own layer and of any
// layer below it; folders named on one line are neighbours that include nothing of each other; a
// folder not named belongs to its nearest named parent folder. Every include of every source of
// src/ is checked against that block, so an include that runs up fails here, naming the line.
namespace {

struct Layers {
    QStringList folders; // as named in the block
    QList<int> rank;     // of each named folder, 0 for the lowest line
    QString error;

    // Index of the named folder that a folder of src/ belongs to, -1 when none.
    int owner(const QString& folder) const {
        int best = -1;
        for (int i = 0; i < folders.size(); ++i) {
            const QString& f = folders[i];
            if ((folder == f || folder.startsWith(f + QLatin1Char('/'))) &&
                (best < 0 || f.size() > folders[best].size()))
                best = i;
        }
        return best;
    }

    // Empty when a file of folder `from` may include a file of folder `to`, else why not.
    QString refusal(const QString& from, const QString& to) const {
        const int a = owner(from);
        const int b = owner(to);
        if (a < 0)
            return QStringLiteral("folder %1 is in no layer").arg(from);
        if (b < 0)
            return QStringLiteral("folder %1 is in no layer").arg(to);
        if (a == b || rank[b] < rank[a])
            return {};
        if (rank[b] == rank[a])
            return QStringLiteral("%1 and %2 are neighbours on one layer").arg(folders[a], folders[b]);
        return QStringLiteral("%1 (layer %2) lies below %3 (layer %4)")
            .arg(folders[a])
            .arg(rank[a])
            .arg(folders[b])
            .arg(rank[b]);
    }
};

Layers parseLayers(const QString& markdown) {
    Layers layers;
    bool inBlock = false;
    int line = 0;
    for (const QString& raw : markdown.split(QLatin1Char('\n'))) {
        const QString text = raw.trimmed();
        if (!inBlock) {
            inBlock = text == QLatin1String("```layers");
            continue;
        }
        if (text.startsWith(QLatin1String("```")))
            break;
        if (text.isEmpty() || text.startsWith(QLatin1Char('#')))
            continue;
        for (const QString& folder : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            if (layers.folders.contains(folder))
                layers.error = QStringLiteral("%1 is named twice").arg(folder);
            layers.folders << folder;
            layers.rank << line;
        }
        ++line;
    }
    if (layers.folders.isEmpty() && layers.error.isEmpty())
        layers.error = QStringLiteral("no ```layers block");
    return layers;
}

Layers architectureLayers() {
    QFile file(QStringLiteral(VELKO_SOURCE_DIR "/ARCHITECTURE.md"));
    if (!file.open(QIODevice::ReadOnly)) {
        Layers none;
        none.error = file.errorString();
        return none;
    }
    return parseLayers(QString::fromUtf8(file.readAll()));
}

const QString kSrc = QStringLiteral(VELKO_SOURCE_DIR "/src");

QString folderOf(const QString& pathInSrc) {
    const int slash = pathInSrc.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? QString() : pathInSrc.left(slash);
}

struct Include {
    QString file; // relative to src/
    int line = 0;
    QString target; // as written, relative to src/
};

// The includes of the sources of src/ that name a file of src/ (not Qt's, not generated ones).
QList<Include> sourceIncludes() {
    static const QRegularExpression include(QStringLiteral("^\\s*#\\s*include\\s*\"([^\"]+)\""));
    QList<Include> found;
    QDirIterator it(kSrc, {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QString relative = path.mid(kSrc.size() + 1);
        int n = 0;
        while (!file.atEnd()) {
            ++n;
            const auto m = include.match(QString::fromUtf8(file.readLine()));
            if (m.hasMatch() && m.captured(1).contains(QLatin1Char('/')) &&
                QFile::exists(kSrc + QLatin1Char('/') + m.captured(1)))
                found << Include{relative, n, m.captured(1)};
        }
    }
    return found;
}

} // namespace

class tst_IncludeDirection : public QObject {
    Q_OBJECT
private slots:
    void rule_data();
    void rule();
    void everySourceFolderHasALayer();
    void includesRunDown_data();
    void includesRunDown();
};

// The reading of the block itself, on a small table of its own.
void tst_IncludeDirection::rule_data() {
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<bool>("allowed");
    QTest::newRow("own folder") << "platform/db/core"
                                << "platform/db/core" << true;
    QTest::newRow("one layer down") << "platform/db/dialect"
                                    << "platform/db/core" << true;
    QTest::newRow("several layers down") << "weighing"
                                         << "platform/db/core" << true;
    QTest::newRow("up") << "platform/db/core"
                        << "platform/db/dataset" << false;
    QTest::newRow("far up") << "platform/ui"
                            << "weighing" << false;
    QTest::newRow("neighbours") << "platform/db/engines/sqlite"
                                << "platform/db/engines/postgres" << false;
    QTest::newRow("neighbour's subfolder") << "platform/ui"
                                           << "server/sqlite" << false;
    QTest::newRow("subfolder to its folder") << "weighing/import"
                                             << "weighing" << true;
    QTest::newRow("folder to its subfolder") << "weighing"
                                             << "weighing/scale" << true;
    QTest::newRow("named subfolder up to its folder") << "platform/db/engines/sqlite"
                                                      << "platform/db/engines" << false;
    QTest::newRow("folder down to a named subfolder") << "platform/db/engines"
                                                      << "platform/db/engines/sqlite" << true;
    QTest::newRow("unnamed folder") << "nowhere"
                                    << "platform/db/core" << false;
}

void tst_IncludeDirection::rule() {
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(bool, allowed);
    const Layers layers =
        parseLayers(QStringLiteral("text\n```layers\n# lowest first\n"
                                   "platform/db/core\n"
                                   "platform/db/engines/sqlite platform/db/engines/postgres\n"
                                   "platform/db/engines\n"
                                   "\n"
                                   "platform/db/dialect\n"
                                   "platform/ui server\n"
                                   "weighing\n```\nplatform/db/dataset\n"));
    QVERIFY2(layers.error.isEmpty(), qPrintable(layers.error));
    QCOMPARE(layers.folders.size(), 8);
    const QString why = layers.refusal(from, to);
    QVERIFY2(why.isEmpty() == allowed, qPrintable(why.isEmpty() ? QStringLiteral("allowed") : why));
}

void tst_IncludeDirection::everySourceFolderHasALayer() {
    const Layers layers = architectureLayers();
    QVERIFY2(layers.error.isEmpty(), qPrintable(layers.error));
    QStringList missing;
    QDirIterator it(kSrc, {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString folder = folderOf(it.next().mid(kSrc.size() + 1));
        if (layers.owner(folder) < 0 && !missing.contains(folder))
            missing << folder;
    }
    QVERIFY2(missing.isEmpty(),
             qPrintable(QStringLiteral("folders of src/ in no layer of ARCHITECTURE.md: ") +
                        missing.join(QStringLiteral(", "))));
}

void tst_IncludeDirection::includesRunDown_data() {
    QTest::addColumn<QString>("layer");
    const Layers layers = architectureLayers();
    for (const QString& folder : layers.folders)
        QTest::newRow(qPrintable(folder)) << folder;
}

void tst_IncludeDirection::includesRunDown() {
    QFETCH(QString, layer);
    const Layers layers = architectureLayers();
    QVERIFY2(layers.error.isEmpty(), qPrintable(layers.error));
    const int self = layers.folders.indexOf(layer);
    QStringList wrong;
    int checked = 0;
    for (const Include& inc : sourceIncludes()) {
        const QString from = folderOf(inc.file);
        if (layers.owner(from) != self)
            continue;
        ++checked;
        const QString why = layers.refusal(from, folderOf(inc.target));
        if (!why.isEmpty())
            wrong << QStringLiteral("src/%1:%2 includes \"%3\": %4")
                         .arg(inc.file)
                         .arg(inc.line)
                         .arg(inc.target, why);
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(QLatin1Char('\n') + wrong.join(QLatin1Char('\n'))));
    QVERIFY2(checked > 0, "no includes found in the layer's folders");
}

QTEST_APPLESS_MAIN(tst_IncludeDirection)
#include "tst_IncludeDirection.moc"
