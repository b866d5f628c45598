/*
 * Checks whether a mapping of weighing-file fields can be read. problema walks every row through
 * problemaDoCampo. That function first asks proprio whether the row's own positions suit the
 * format, then asks conflito whether the row reads the same characters as another imported row
 * that is itself readable. The format text chooses between delimited column numbers and
 * fixed-width start and end columns. Every message comes back translated and names the field; an
 * empty text means no problem. Positions go through posicao, so a blank, fractional or
 * out-of-range value counts as absent.
 */
#include "weighing/import/ImportLayoutCheck.h"

#include <QCoreApplication>

#include <cmath>

#include <QCoreApplication>

namespace velko::importlayout {

namespace {

// A whole position of 1 or more; 0 when there is none.
qint64 posicao(const db::Variant& value) {
    if (value.isNullOrEmpty())
        return 0;
    const double n = value.toDouble();
    // Refuses anything below 1, any fraction and anything above a billion, which keeps the cast
    // below in range; e.g. 2.5 and 0 both give 0, while 7 gives 7.
    if (n < 1 || std::floor(n) != n || n > 1e9)
        return 0;
    return static_cast<qint64>(n);
}

QString semPosicao(const QString& campo, const QString& qual) {
    return QCoreApplication::translate(
               "velko::importlayout::ImportLayoutCheck",
               "O campo \"%1\" está marcado para importar, mas %2 não é um número inteiro a partir "
               "de 1.\nInforme a posição ou desmarque \"Importar\".")
        .arg(campo, qual);
}

// Nenhum covers any format text other than the two codes, blank included.
enum class Formato { Nenhum, Fixo, Delimitado };

Formato formatoDe(const QString& formato) {
    // Trimmed, so a code padded with spaces such as "C " still counts.
    if (formato.trimmed() == QLatin1String("C"))
        return Formato::Delimitado;
    if (formato.trimmed() == QLatin1String("B"))
        return Formato::Fixo;
    return Formato::Nenhum;
}

// What keeps one imported field from being cut from a line, by itself.
QString proprio(Formato formato, const Campo& c) {
    // With no format chosen no position can be checked, so any imported field is refused.
    if (formato == Formato::Nenhum)
        return QCoreApplication::translate(
                   "velko::importlayout::ImportLayoutCheck",
                   "Escolha o formato do arquivo: o campo \"%1\" está marcado para importar.")
            .arg(c.nome);
    // A delimited row needs only its column number; its fixed-width positions are not looked at.
    if (formato == Formato::Delimitado)
        return posicao(c.posicaoCsv) == 0
                   ? semPosicao(c.nome, QCoreApplication::translate("velko::importlayout::ImportLayoutCheck",
                                                                    "sua posição"))
                   : QString();
    // Start and end are checked in turn, so the message names the first one missing.
    const qint64 inicial = posicao(c.posicaoInicial);
    if (inicial == 0)
        return semPosicao(c.nome, QCoreApplication::translate("velko::importlayout::ImportLayoutCheck",
                                                              "a posição inicial"));
    const qint64 final = posicao(c.posicaoFinal);
    if (final == 0)
        return semPosicao(
            c.nome, QCoreApplication::translate("velko::importlayout::ImportLayoutCheck", "a posição final"));
    // Equal start and end is allowed: a one-character field, e.g. 5 to 5.
    if (final < inicial)
        return QCoreApplication::translate(
                   "velko::importlayout::ImportLayoutCheck",
                   "O campo \"%1\" termina na posição %2, antes de começar (posição %3).")
            .arg(c.nome)
            .arg(final)
            .arg(inicial);
    return {};
}

// Two fields readable by themselves that read the same characters of a line: one of them would be
// read from the other's text.
QString conflito(Formato formato, const Campo& a, const Campo& b) {
    // Delimited rows clash only when they share a column number; both are nonzero here, because
    // only rows that passed proprio get compared.
    if (formato == Formato::Delimitado) {
        const qint64 p = posicao(a.posicaoCsv);
        if (p != posicao(b.posicaoCsv))
            return {};
        return QCoreApplication::translate("velko::importlayout::ImportLayoutCheck",
                                           "Os campos \"%1\" e \"%2\" estão na mesma posição (%3).\n"
                                           "Cada campo importado precisa de uma posição própria.")
            .arg(a.nome, b.nome)
            .arg(p);
    }
    const qint64 ia = posicao(a.posicaoInicial), fa = posicao(a.posicaoFinal);
    const qint64 ib = posicao(b.posicaoInicial), fb = posicao(b.posicaoFinal);
    // Closed ranges overlap unless one ends before the other starts; e.g. 1–5 and 5–8 share column
    // 5 and clash, while 1–4 and 5–8 do not.
    if (fa < ib || fb < ia)
        return {};
    return QCoreApplication::translate(
               "velko::importlayout::ImportLayoutCheck",
               "Os campos \"%1\" (posições %2 a %3) e \"%4\" (posições %5 a %6) ocupam as mesmas "
               "colunas.\nCada campo importado precisa de colunas próprias.")
        .arg(a.nome)
        .arg(ia)
        .arg(fa)
        .arg(b.nome)
        .arg(ib)
        .arg(fb);
}

} // namespace

// LeituraPesagem::processaCampo compares mapping row names against these same texts.
QStringList nomesCampos() {
    return {QStringLiteral("Sequência Abate"),
            QStringLiteral("Lote Abate"),
            QStringLiteral("Data Abate"),
            QStringLiteral("Peso 1"),
            QStringLiteral("Peso 2"),
            QStringLiteral("Gênero"),
            QStringLiteral("Destino"),
            QStringLiteral("Tipificação"),
            QStringLiteral("Qualidade"),
            QStringLiteral("Idade"),
            QStringLiteral("Animal Selecionado")};
}

// The first row with a problem, in row order, decides the message; later rows are not checked.
QString problema(const QString& formato, const std::vector<Campo>& campos) {
    for (std::size_t i = 0; i < campos.size(); ++i)
        if (const QString p = problemaDoCampo(formato, campos, i); !p.isEmpty())
            return p;
    return {};
}

QString problemaDoCampo(const QString& formato, const std::vector<Campo>& campos, std::size_t indice) {
    // An out-of-range index or an unmarked row is reported as fine.
    if (indice >= campos.size() || !campos[indice].importar)
        return {};
    const Formato f = formatoDe(formato);
    const Campo& c = campos[indice];
    if (QString p = proprio(f, c); !p.isEmpty())
        return p;
    for (std::size_t j = 0; j < campos.size(); ++j) {
        // Rows that fail their own check are skipped here: they get their own message when
        // checked, and their unusable positions read 0.
        if (j == indice || !campos[j].importar || !proprio(f, campos[j]).isEmpty())
            continue;
        // Named in the order of the rows, whichever of the two is being checked.
        if (QString p = j < indice ? conflito(f, campos[j], c) : conflito(f, c, campos[j]); !p.isEmpty())
            return p;
    }
    return {};
}

} // namespace velko::importlayout
