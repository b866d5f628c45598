#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Reading a scale's weighing file into its lines.
namespace velko::importacao {

// The longest line a scale writes is far below this; anything longer is not a weighing file.
constexpr qsizetype kMaiorLinha = 64 * 1024;

// The text of the bytes: a byte-order mark selects UTF-8 or UTF-16 (either byte order); without
// one the bytes are Windows-1252, the single-byte code page of the plant's workstations.
QString decodificaArquivo(const QByteArray& bytes);

// The lines of the text: they end at CR, LF or CR LF; a break at the very end adds no empty line.
QStringList separaLinhas(const QString& text);

// The lines of the file at path. A file that cannot be read, a binary file and a line too long for
// a weighing file stop with a message that says so (db::AppError).
QStringList LeArquivoPesagem(const QString& path);

} // namespace velko::importacao
