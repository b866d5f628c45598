#include "weighing/import/ArquivoPesagem.h"

#include "platform/db/core/DbError.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringDecoder>

#include <array>

namespace velko::importacao {

namespace {

// Windows-1252 from 0x80 to 0x9F; the five unassigned bytes keep their Latin-1 value.
constexpr std::array<char16_t, 32> kCp1252Alto = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

QString windows1252(const QByteArray& bytes) {
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        *out++ = (b >= 0x80 && b <= 0x9F) ? QChar(kCp1252Alto[b - 0x80]) : QChar(b);
    }
    return text;
}

QString unicode(const QByteArray& bytes, QStringConverter::Encoding encoding, qsizetype bom) {
    QStringDecoder decoder(encoding, QStringDecoder::Flag::Stateless);
    return decoder.decode(QByteArrayView(bytes).sliced(bom));
}

// Control characters a text file of a scale may hold: tab, line and page breaks, and the end-of-file
// mark some programs still write.
bool controleDeTexto(char16_t c) {
    return c == u'\t' || c == u'\n' || c == u'\r' || c == u'\f' || c == u'\v' || c == 0x1A;
}

} // namespace

QString decodificaArquivo(const QByteArray& bytes) {
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return unicode(bytes, QStringConverter::Utf8, 3);
    if (bytes.startsWith("\xFF\xFE"))
        return unicode(bytes, QStringConverter::Utf16LE, 2);
    if (bytes.startsWith("\xFE\xFF"))
        return unicode(bytes, QStringConverter::Utf16BE, 2);
    return windows1252(bytes);
}

QStringList separaLinhas(const QString& text) {
    QStringList lines;
    qsizetype start = 0;
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        const QChar c = text.at(i);
        if (c != u'\r' && c != u'\n')
            continue;
        lines.append(text.mid(start, i - start));
        if (c == u'\r' && i + 1 < size && text.at(i + 1) == u'\n')
            ++i;
        start = i + 1;
    }
    if (start < size)
        lines.append(text.mid(start));
    return lines;
}

QStringList LeArquivoPesagem(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw db::AppError(QCoreApplication::translate("velko::importacao::ArquivoPesagem",
                                                       "Atenção! Não foi possível ler o arquivo %1.\n%2")
                               .arg(path, file.errorString()));
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw db::AppError(QCoreApplication::translate("velko::importacao::ArquivoPesagem",
                                                       "Atenção! Não foi possível ler o arquivo %1.\n%2")
                               .arg(path, file.errorString()));
    const QString text = decodificaArquivo(bytes);
    for (const QChar c : text)
        if (c.unicode() < 0x20 && !controleDeTexto(c.unicode()))
            throw db::AppError(QCoreApplication::translate("velko::importacao::ArquivoPesagem",
                                                           "Atenção! O arquivo %1 não é um arquivo de texto: "
                                                           "não contém pesagens de uma balança.")
                                   .arg(path));
    QStringList lines = separaLinhas(text);
    for (qsizetype i = 0; i < lines.size(); ++i)
        if (lines.at(i).size() > kMaiorLinha)
            throw db::AppError(
                QCoreApplication::translate("velko::importacao::ArquivoPesagem",
                                            "Atenção! A linha %1 do arquivo tem %2 caracteres: o arquivo "
                                            "não é um arquivo de pesagens de uma balança.")
                    .arg(i + 1)
                    .arg(lines.at(i).size()));
    return lines;
}

} // namespace velko::importacao
