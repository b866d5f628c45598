/*
 * Cuts a weighing-file line into fields, either by character positions or at ";", checks a line
 * before its fields are read, and turns field text into numbers and dates. A number first goes
 * through the fast decimalCurto path. If that fails, it must match a pattern and is then read by
 * the C-locale parser. Text that neither accepts stops with a db::AppError, as do blank or short
 * lines and dates in none of the known forms.
 */
#include "weighing/import/CamposLinha.h"

#include "platform/db/core/DbError.h"

#include <QCoreApplication>
#include <QLocale>
#include <QRegularExpression>

#include <charconv>

namespace velko::importacao {

QString aparado(const QString& text) {
    qsizetype first = 0;
    qsizetype last = text.size();
    // Every code up to 0x20 counts as blank, so tabs, CR and the 0x1A mark are removed along with
    // spaces: "  12\t" gives "12".
    while (first < last && text.at(first).unicode() <= 0x20)
        ++first;
    while (last > first && text.at(last - 1).unicode() <= 0x20)
        --last;
    return text.mid(first, last - first);
}

QString CampoPosicao(const QString& line, int inicial, int final) {
    // Positions below 1 start at the first character: for "ABCDEF", 2 to 4 gives "BCD" and 0 to 2
    // gives "AB".
    const int from = std::max(inicial, 1);
    if (final < from || from > line.size())
        return {};
    return line.mid(from - 1, final - from + 1);
}

QString CampoCsv(const QString& line, int n) {
    if (n <= 0)
        return {};
    qsizetype start = 0;
    for (int field = 1;; ++field) {
        const qsizetype end = line.indexOf(u';', start);
        // For "a;b;c" and n = 2 the first ";" is at 1, so start moves to 2 and the next ";" at 3
        // gives "b". For n = 5 the third field finds no more ";" and "c" is returned.
        if (end < 0 || field == n)
            return line.mid(start, end < 0 ? -1 : end - start);
        start = end + 1;
    }
}

void ValidaLinhaBloco(const QString& line, int tamanho) {
    if (aparado(line).isEmpty())
        throw db::AppError(QCoreApplication::translate("velko::importacao::CamposLinha",
                                                       "Atenção! Arquivo com linha sem informação"));
    // The length counts the untrimmed line, so trailing blanks do reach a position.
    if (line.size() < tamanho)
        throw db::AppError(QCoreApplication::translate(
                               "velko::importacao::CamposLinha",
                               "Atenção! Arquivo inválido! Esperado %1, localizado %2 colunas na linha.")
                               .arg(tamanho)
                               .arg(line.size()));
}

void ValidaLinhaCsv(const QString& line, int quantidade) {
    if (aparado(line).isEmpty())
        throw db::AppError(QCoreApplication::translate("velko::importacao::CamposLinha",
                                                       "Atenção! Arquivo com linha sem informação"));
    // There is one more field than there are separators: "a;b;" counts 3, and the last one is
    // empty.
    const auto campos = 1 + line.count(u';');
    if (campos < quantidade)
        throw db::AppError(
            QCoreApplication::translate("velko::importacao::CamposLinha",
                                        "Atenção! Arquivo CSV inválido! Esperado %1, localizado %2 campos.")
                .arg(quantidade)
                .arg(campos));
}

std::optional<double> decimalCurto(QStringView text) {
    // Digits on both sides of the comma, or none: what the general parser reads the same.
    constexpr qsizetype kDigitos = 15; // no rounding of the decimal digits can differ
    // Room for a sign, 15 digits and the point: 17 of the 18 chars.
    char ascii[kDigitos + 3];
    qsizetype n = 0;
    qsizetype i = 0;
    // A "+" is accepted but not copied, because std::from_chars refuses a leading plus.
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+')) {
        if (text[i] == u'-')
            ascii[n++] = '-';
        ++i;
    }
    qsizetype inteiros = 0;
    qsizetype decimais = 0;
    bool virgula = false;
    for (; i < text.size(); ++i) {
        const char16_t ch = text[i].unicode();
        if (ch >= u'0' && ch <= u'9') {
            if (inteiros + decimais == kDigitos)
                return std::nullopt;
            (virgula ? decimais : inteiros) += 1;
            ascii[n++] = static_cast<char>(ch);
        } else if (ch == u',' && !virgula) {
            virgula = true;
            ascii[n++] = '.';
        } else {
            return std::nullopt;
        }
    }
    // ",5", "12," and an empty text come back empty here and are left to the pattern in
    // numeroDoTexto.
    if (inteiros == 0 || (virgula && decimais == 0))
        return std::nullopt;
    double value = 0;
    // "-1234,56" reaches from_chars as "-1234.56".
    const auto [end, error] = std::from_chars(ascii, ascii + n, value);
    if (error != std::errc() || end != ascii + n)
        return std::nullopt;
    return value;
}

double numeroDoTexto(const QString& text) {
    static const QRegularExpression numero(QStringLiteral("^[+-]?(\\d+(,\\d*)?|,\\d+)$"));
    const QString t = text.trimmed();
    // A text of 16 digits or ",5" fails the fast path and goes on to the pattern;
    // "1234567890123456,5" is then parsed as "1234567890123456.5".
    if (const std::optional<double> curto = decimalCurto(t))
        return *curto;
    if (!numero.match(t).hasMatch())
        throw db::AppError(
            QCoreApplication::translate("velko::importacao::CamposLinha", "'%1' não é um número válido")
                .arg(text));
    QString c = t;
    // QLocale::c() reads "." as the decimal point, hence the swap.
    c.replace(u',', u'.');
    return QLocale::c().toDouble(c);
}

QDateTime dataDoTexto(const QString& text) {
    const QString t = text.trimmed();
    // Formats are tried in order and the first valid reading wins. The two-digit forms come first,
    // so a day or month written with one digit is read only by the d/M forms.
    for (const char* format : {"dd/MM/yyyy", "dd/MM/yyyy HH:mm:ss", "dd/MM/yyyy HH:mm", "d/M/yyyy",
                               "d/M/yyyy H:mm:ss", "d/M/yyyy H:mm"}) {
        const QDateTime when = QDateTime::fromString(t, QLatin1String(format));
        if (when.isValid())
            return when;
    }
    throw db::AppError(
        QCoreApplication::translate("velko::importacao::CamposLinha", "'%1' não é uma data válida")
            .arg(text));
}

} // namespace velko::importacao
