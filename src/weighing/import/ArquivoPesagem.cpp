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

namespace {

// A piece of the file; lines longer than a piece are put together from several.
constexpr qint64 kPedaco = 256 * 1024;

QString naoLido(const QString& path, const QString& motivo) {
    return QCoreApplication::translate("velko::importacao::ArquivoPesagem",
                                       "Atenção! Não foi possível ler o arquivo %1.\n%2")
        .arg(path, motivo);
}

} // namespace

LeitorArquivoPesagem::LeitorArquivoPesagem(const QString& path) : m_path(path), m_file(path) {
    if (!m_file.open(QIODevice::ReadOnly))
        throw db::AppError(naoLido(path, m_file.errorString()));
    m_tamanho = m_file.size();
}

void LeitorArquivoPesagem::erroDeLeitura() {
    throw db::AppError(naoLido(m_path, m_file.errorString()));
}

bool LeitorArquivoPesagem::leMais() {
    if (m_fim)
        return false;
    QByteArray bytes = m_file.read(kPedaco);
    if (m_file.error() != QFileDevice::NoError)
        erroDeLeitura();
    if (m_inicio) {
        m_inicio = false;
        // The mark may be cut by a piece only in a file of one or two bytes: read on to three.
        while (bytes.size() < 3 && !m_file.atEnd()) {
            const QByteArray more = m_file.read(3 - bytes.size());
            if (m_file.error() != QFileDevice::NoError)
                erroDeLeitura();
            if (more.isEmpty())
                break;
            bytes += more;
        }
        qsizetype bom = 0;
        std::optional<QStringConverter::Encoding> encoding;
        if (bytes.startsWith("\xEF\xBB\xBF")) {
            encoding = QStringConverter::Utf8;
            bom = 3;
        } else if (bytes.startsWith("\xFF\xFE")) {
            encoding = QStringConverter::Utf16LE;
            bom = 2;
        } else if (bytes.startsWith("\xFE\xFF")) {
            encoding = QStringConverter::Utf16BE;
            bom = 2;
        }
        if (encoding) {
            m_codificacao = Codificacao::Unicode;
            m_decoder.emplace(*encoding);
            bytes.remove(0, bom);
        }
    }
    if (bytes.isEmpty() && m_file.atEnd())
        m_fim = true;
    if (m_pos > 0) {
        m_texto.remove(0, m_pos);
        m_pos = 0;
    }
    // A piece is checked whole before any of its lines goes out: a binary file is refused as such
    // before its first "line" is read as a weighing.
    const QString texto = m_codificacao == Codificacao::Unicode
                              ? QString(m_decoder->decode(bytes)) // a character cut between pieces waits
                              : windows1252(bytes);
    confereTexto(texto);
    m_texto += texto;
    if (m_file.atEnd())
        m_fim = true;
    return true;
}

void LeitorArquivoPesagem::confereTexto(const QString& linha) const {
    for (const QChar c : linha)
        if (c.unicode() < 0x20 && !controleDeTexto(c.unicode()))
            throw db::AppError(QCoreApplication::translate("velko::importacao::ArquivoPesagem",
                                                           "Atenção! O arquivo %1 não é um arquivo de texto: "
                                                           "não contém pesagens de uma balança.")
                                   .arg(m_path));
}

void LeitorArquivoPesagem::linhaLonga(qint64 tamanho) {
    throw db::AppError(
        QCoreApplication::translate("velko::importacao::ArquivoPesagem",
                                    "Atenção! A linha %1 do arquivo tem %2 caracteres: o arquivo "
                                    "não é um arquivo de pesagens de uma balança.")
            .arg(m_linhas + 1)
            .arg(tamanho));
}

bool LeitorArquivoPesagem::proximaLinha(QString& linha) {
    qsizetype procura = m_pos;
    for (;;) {
        const qsizetype size = m_texto.size();
        qsizetype i = procura;
        for (; i < size; ++i) {
            const char16_t c = m_texto.at(i).unicode();
            if (c == u'\r' || c == u'\n')
                break;
        }
        if (i < size) {
            // A CR at the end of what was read may be followed by its LF in the next piece.
            if (m_texto.at(i) == u'\r' && i + 1 == size && !m_fim) {
                procura = i - m_pos;
                leMais();
                procura += m_pos;
                continue;
            }
            linha = m_texto.mid(m_pos, i - m_pos);
            m_pos = (m_texto.at(i) == u'\r' && i + 1 < size && m_texto.at(i + 1) == u'\n') ? i + 2 : i + 1;
            if (linha.size() > kMaiorLinha)
                linhaLonga(linha.size());
            ++m_linhas;
            return true;
        }
        if (size - m_pos > kMaiorLinha) {
            // Not a weighing file: the line is counted to its end, not kept.
            qint64 tamanho = size - m_pos;
            m_texto.clear();
            m_pos = 0;
            while (leMais()) {
                qsizetype fim = 0;
                while (fim < m_texto.size() && m_texto.at(fim) != u'\r' && m_texto.at(fim) != u'\n')
                    ++fim;
                tamanho += fim;
                if (fim < m_texto.size())
                    break;
                m_texto.clear();
            }
            linhaLonga(tamanho);
        }
        if (m_fim) {
            if (m_pos >= size)
                return false;
            linha = m_texto.mid(m_pos);
            m_pos = size;
            ++m_linhas;
            return true;
        }
        procura = size - m_pos;
        leMais();
        procura += m_pos;
    }
}

QStringList LeArquivoPesagem(const QString& path) {
    LeitorArquivoPesagem leitor(path);
    QStringList lines;
    QString linha;
    while (leitor.proximaLinha(linha))
        lines.append(linha);
    return lines;
}

} // namespace velko::importacao
