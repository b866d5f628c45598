/*
 * Checks LeArquivoPesagem, which reads a scale's file into a list of lines. It decodes the file by
 * its byte-order mark, or as Windows-1252 when there is none. It splits lines on CR, LF or CR LF
 * and throws velko::db::AppError for missing, binary or overlong input. Each row writes its bytes
 * to the same file through write() and compares the result or the error message.
 */
#include "platform/db/core/DbError.h"
#include "weighing/import/ArquivoPesagem.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace velko::importacao;

// Reading a scale's file: its encoding, its line ends, and files that are not what they claim.
class tst_ArquivoPesagem : public QObject {
    Q_OBJECT
private slots:
    void encodings_data();
    void encodings();
    void lineEnds_data();
    void lineEnds();
    void notAWeighingFile_data();
    void notAWeighingFile();
    void missingFile();

private:
    // Truncates balanca.txt so each row replaces the last row's bytes. qFatal ends the whole test
    // program if the sample cannot be written.
    QString write(const QByteArray& bytes);
    QTemporaryDir m_dir;
};

QString tst_ArquivoPesagem::write(const QByteArray& bytes) {
    const QString path = m_dir.filePath(QStringLiteral("balanca.txt"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        qFatal("cannot write the sample file");
    return path;
}

void tst_ArquivoPesagem::encodings_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    // Each of these characters fits in one UTF-16 unit, so the byte-by-byte building below covers
    // them all.
    const QString gênero = QStringLiteral("Gênero;Peso – €");
    QTest::newRow("UTF-8 with its mark") << QByteArray("\xEF\xBB\xBF") + gênero.toUtf8() << gênero;
    QByteArray le("\xFF\xFE");
    QByteArray be("\xFE\xFF");
    // Builds the UTF-16 rows by hand, low byte then high byte after FF FE, the reverse after FE
    // FF. For example, '€' (U+20AC) becomes AC 20 and 20 AC.
    for (const QChar c : gênero) {
        le.append(char(c.unicode() & 0xFF)).append(char(c.unicode() >> 8));
        be.append(char(c.unicode() >> 8)).append(char(c.unicode() & 0xFF));
    }
    QTest::newRow("UTF-16 little-endian") << le << gênero;
    QTest::newRow("UTF-16 big-endian") << be << gênero;
    // Without a mark the bytes are Windows-1252: 0x80 is the euro, 0x96 the en dash.
    QTest::newRow("Windows-1252") << QByteArray("G\xEAnero;Peso \x96 \x80") << gênero;
    // Read as Windows-1252, C3 gives 'Ã' and AA gives 'ª', so two characters come back, not 'ê'.
    QTest::newRow("UTF-8 without a mark is read byte by byte")
        << QByteArray("\xC3\xAA") << QStringLiteral("Ãª");
}

void tst_ArquivoPesagem::encodings() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    // The samples have no line break, so exactly one line is expected.
    QCOMPARE(LeArquivoPesagem(write(bytes)), QStringList{text});
}

void tst_ArquivoPesagem::lineEnds_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("lines");
    const QStringList ab{QStringLiteral("a"), QStringLiteral("b")};
    QTest::newRow("CR LF") << QByteArray("a\r\nb\r\n") << ab;
    QTest::newRow("LF") << QByteArray("a\nb\n") << ab;
    QTest::newRow("CR") << QByteArray("a\rb\r") << ab;
    QTest::newRow("no break at the end") << QByteArray("a\r\nb") << ab;
    QTest::newRow("mixed") << QByteArray("a\rb\nc\r\n") << QStringList{"a", "b", "c"};
    QTest::newRow("blank lines kept") << QByteArray("a\n\n  \nb\n") << QStringList{"a", "", "  ", "b"};
    // LF followed by CR is not one break, so an empty line lies between "a" and "b".
    QTest::newRow("LF CR is two breaks") << QByteArray("a\n\rb") << QStringList{"a", "", "b"};
    QTest::newRow("empty file") << QByteArray() << QStringList{};
    // An empty file gives no lines, while a single CR LF gives one empty line.
    QTest::newRow("one break only") << QByteArray("\r\n") << QStringList{""};
    // The file is read in pieces of 256 KB: 262 lines of 1,000 bytes and one of 143 put the CR of
    // a CR LF on the piece's last byte and its LF on the next piece's first.
    QByteArray pieces;
    QStringList pieceLines;
    for (int i = 0; i < 262; ++i) {
        // 998 bytes plus CR LF make 1,000. After 262 lines and 143 'y', the CR sits at offset
        // 262143, the last byte of the first 262144-byte piece.
        pieces += QByteArray(998, 'x') + "\r\n";
        pieceLines << QString(998, QLatin1Char('x'));
    }
    QTest::newRow("CR LF across two pieces") << pieces + QByteArray(143, 'y') + "\r\nz"
                                             << pieceLines + QStringList{QString(143, QLatin1Char('y')), "z"};
    // After the UTF-8 mark, the two bytes of "ê" on either side of the pieces' boundary.
    QTest::newRow("a UTF-8 character across two pieces")
        << QByteArray("\xEF\xBB\xBF") + pieces + QByteArray(140, 'y') + "\xC3\xAA\r\nz"
        << pieceLines + QStringList{QString(140, QLatin1Char('y')) + QStringLiteral("ê"), "z"};
}

void tst_ArquivoPesagem::lineEnds() {
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, lines);
    QCOMPARE(LeArquivoPesagem(write(bytes)), lines);
}

void tst_ArquivoPesagem::notAWeighingFile_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("says");
    // The explicit length of 10 keeps the zero bytes that a plain C string would cut off.
    QTest::newRow("binary") << QByteArray("\x7F"
                                          "ELF\x02\x01\x01\x00\x00\x00",
                                          10)
                            << "não é um arquivo de texto";
    QTest::newRow("a line of several megabytes")
        << QByteArray("1;1;B\n") + QByteArray(3 * 1024 * 1024, 'x') + "\n"
        << "A linha 2 do arquivo tem 3145728 caracteres";
    // Without a mark these bytes are read as Windows-1252, and their zero bytes make the file
    // count as not text.
    QTest::newRow("UTF-16 read without its mark")
        << QByteArray("1\x00;\x00", 4) << "não é um arquivo de texto";
}

void tst_ArquivoPesagem::notAWeighingFile() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, says);
    // Only an AppError is caught, so any other exception type escapes and fails the test
    // differently.
    try {
        LeArquivoPesagem(write(bytes));
        QFAIL("the file was read");
    } catch (const velko::db::AppError& e) {
        QVERIFY2(e.message().contains(says), qPrintable(e.message()));
    }
}

void tst_ArquivoPesagem::missingFile() {
    // A file that does not exist and a folder must both produce the message that starts with their
    // path.
    for (const QString& path : {m_dir.filePath(QStringLiteral("sumiu.txt")), m_dir.path()}) {
        try {
            LeArquivoPesagem(path);
            QFAIL("the file was read");
        } catch (const velko::db::AppError& e) {
            QVERIFY2(
                e.message().startsWith(QStringLiteral("Atenção! Não foi possível ler o arquivo ") + path),
                qPrintable(e.message()));
        }
    }
}

QTEST_APPLESS_MAIN(tst_ArquivoPesagem)
#include "tst_ArquivoPesagem.moc"
