#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringDecoder>
#include <QStringList>

#include <optional>

// Reading a scale's weighing file into its lines.
namespace velko::importacao {

// The longest line a scale writes is far below this; anything longer is not a weighing file.
constexpr qsizetype kMaiorLinha = 64 * 1024;

// The text of the bytes: a byte-order mark selects UTF-8 or UTF-16 (either byte order); without
// one the bytes are Windows-1252, the single-byte code page of the plant's workstations.
QString decodificaArquivo(const QByteArray& bytes);

// The lines of the text: they end at CR, LF or CR LF; a break at the very end adds no empty line.
QStringList separaLinhas(const QString& text);

// The lines of a weighing file read one at a time, the file once from its start, in pieces: the
// memory it takes is that of a piece and a line, whatever the file's size. The encoding and the
// line ends are those of decodificaArquivo and separaLinhas. A file that cannot be read, a binary
// file and a line too long for a weighing file stop with a message that says so (db::AppError).
class LeitorArquivoPesagem {
public:
    explicit LeitorArquivoPesagem(const QString& path);

    // The next line into linha; false at the end of the file.
    bool proximaLinha(QString& linha);
    // Lines returned so far.
    qint64 linhas() const { return m_linhas; }
    // How much of the file has been read, for a gauge: bytes so far and in all.
    qint64 lidos() const { return m_file.pos(); }
    qint64 tamanho() const { return m_tamanho; }

private:
    bool leMais();
    void erroDeLeitura();
    [[noreturn]] void linhaLonga(qint64 tamanho);
    void confereTexto(const QString& linha) const;

    QString m_path;
    QFile m_file;
    qint64 m_tamanho = 0;
    bool m_inicio = true;
    bool m_fim = false;
    enum class Codificacao { Windows1252, Unicode } m_codificacao = Codificacao::Windows1252;
    std::optional<QStringDecoder> m_decoder;
    QString m_texto; // decoded, not yet handed out from m_pos on
    qsizetype m_pos = 0;
    qint64 m_linhas = 0;
};

// The lines of the file at path, all of them (LeitorArquivoPesagem for a file of any size).
QStringList LeArquivoPesagem(const QString& path);

} // namespace velko::importacao
