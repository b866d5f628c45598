/*
 * Turns the filter dialog's criteria rows into SQL WHERE lines with named bind parameters, and
 * into text a person can read. montaClausulaFiltro walks the rows, looks each operator up in
 * kOperadores, and lets a Montagem convert each value by its column's type (through typeOf) into a
 * parameter named prefix plus a sequence number. Failures are recorded in the shared
 * ClausulaFiltro: an invalid date ends the build and returns the lines written so far, while a bad
 * number or an unknown operator is noted and the build goes on. numeroDigitado reads numbers and
 * itensDentro splits DENTRO lists.
 */
#include "framework/FiltroCriterios.h"

#include "framework/C_EntryGrid5.h"

#include <QCoreApplication>
#include <QDate>

#include <cmath>
#include <optional>

namespace velko {

namespace {

// nome is the stored Portuguese operator and also its translation key; comparacao is written into
// the SQL unchanged.
struct Operador {
    const char* nome;
    const char* comparacao;
    const char* antes;  // wildcard put before the value
    const char* depois; // and after it
};

// The comparison of each operator of the drop-down, with the wildcards its value takes.
constexpr Operador kOperadores[] = {
    {QT_TRANSLATE_NOOP("TF_FiltroGlobal2", "CONTENDO"), "LIKE", "%", "%"},
    {QT_TRANSLATE_NOOP("TF_FiltroGlobal2", "DENTRO"), "IN", "", ""},
    {QT_TRANSLATE_NOOP("TF_FiltroGlobal2", "DIFERENTE"), "<>", "", ""},
    {QT_TRANSLATE_NOOP("TF_FiltroGlobal2", "ENTRE"), "BETWEEN", "", ""},
    {QT_TRANSLATE_NOOP("TF_FiltroGlobal2", "FINALIZADO"), "LIKE", "%", ""},
    {QT_TRANSLATE_NOOP("TF_FiltroGlobal2", "IGUAL"), "=", "", ""},
    {QT_TRANSLATE_NOOP("TF_FiltroGlobal2", "INICIADO"), "LIKE", "", "%"},
    {QT_TRANSLATE_NOOP("TF_FiltroGlobal2", "MAIOR"), ">", "", ""},
    {QT_TRANSLATE_NOOP("TF_FiltroGlobal2", "MAIOR IGUAL"), ">=", "", ""},
    {QT_TRANSLATE_NOOP("TF_FiltroGlobal2", "MENOR"), "<", "", ""},
    {QT_TRANSLATE_NOOP("TF_FiltroGlobal2", "MENOR IGUAL"), "<=", "", ""},
    {QT_TRANSLATE_NOOP("TF_FiltroGlobal2", "NULO"), "IS NULL", "", ""},
};
// The connectors, shown in the active language as well.
[[maybe_unused]] constexpr const char* kConectores[] = {QT_TRANSLATE_NOOP("TF_FiltroGlobal2", "E"),
                                                        QT_TRANSLATE_NOOP("TF_FiltroGlobal2", "OU")};

// Exact match on the Portuguese name, so translated or untrimmed text gives null; the caller trims
// first.
const Operador* operadorDe(const QString& nome) {
    for (const Operador& o : kOperadores)
        if (nome == QLatin1String(o.nome))
            return &o;
    return nullptr;
}

// Builds the lines and parameters; the first failure of a date ends the building, a value that is no
// number only marks the clause as invalid.
class Montagem {
public:
    Montagem(const std::function<db::FieldType(const QString&)>& typeOf, QString prefix)
        : m_typeOf(typeOf), m_prefix(std::move(prefix)) {}

    ClausulaFiltro result;

    // The parameter for one value, or an empty text when the value cannot be converted.
    QString parametro(const QString& campo, const QString& texto, const Operador& op) {
        // The wildcards wrap the trimmed text before conversion: CONTENDO with "  abc " binds
        // "%abc%".
        const QString valor = QLatin1String(op.antes) + texto.trimmed() + QLatin1String(op.depois);
        db::Variant convertido;
        switch (m_typeOf(campo)) {
        case db::FieldType::Text:
            convertido = valor;
            break;
        case db::FieldType::DateTime: {
            // Accepts one- or two-digit day and month but only a four-digit year; a value without
            // a year fails.
            const QDate data = QDate::fromString(valor, QStringLiteral("d/M/yyyy"));
            if (!data.isValid()) {
                // Overwrites any earlier ValorInvalido, because a date failure is the one that
                // ends the build.
                result.falha = ClausulaFiltro::Falha::DataInvalida;
                return {};
            }
            convertido = db::Variant(data);
            break;
        }
        default: {
            if (const std::optional<double> numero = numeroDigitado(valor)) {
                convertido = *numero;
            } else {
                // Only the first failure kind is kept; a later bad number never replaces an
                // earlier failure.
                if (result.falha == ClausulaFiltro::Falha::Nenhuma)
                    result.falha = ClausulaFiltro::Falha::ValorInvalido;
                // The failed value still gets a parameter, bound to null, so the numbering stays
                // in step with the placeholders.
                convertido = db::Variant::null();
            }
            break;
        }
        }
        // Numbered from the count of binds so far, across all criteria: with prefix "p" the third
        // value overall is bound as p3 and written as ":p3".
        const QString nome = m_prefix + QString::number(result.binds.size() + 1);
        result.binds.emplace_back(nome, convertido);
        return QLatin1Char(':') + nome;
    }

    // The value part of one criterion; empty when a date failed.
    std::optional<QString> valores(const Criterio& c, const QString& campo, const Operador& op) {
        const QString nome = QLatin1String(op.nome);
        // NULO takes no value; the empty text tells the caller to write just "IS NULL".
        if (nome == QLatin1String("NULO"))
            return QString();
        QStringList partes;
        if (nome == QLatin1String("DENTRO")) {
            // Each item gets its own parameter: "1;2,5" splits on the semicolon into "1" and "2,5"
            // and gives "(:p1, :p2)".
            for (const QString& item : itensDentro(c.valor1))
                partes << parametro(campo, item, op);
        } else {
            partes << parametro(campo, c.valor1, op);
            // ENTRE takes two parameters joined below as ":p1 AND :p2", after BETWEEN.
            if (nome == QLatin1String("ENTRE"))
                partes << parametro(campo, c.valor2, op);
        }
        // Only this criterion can have set DataInvalida, since an earlier one would already have
        // ended the build.
        if (result.falha == ClausulaFiltro::Falha::DataInvalida)
            return std::nullopt;
        if (nome == QLatin1String("DENTRO"))
            return QLatin1Char('(') + partes.join(QStringLiteral(", ")) + QLatin1Char(')');
        return partes.join(QStringLiteral(" AND "));
    }

private:
    // Refers to the caller's function, which outlives the Montagem built inside
    // montaClausulaFiltro.
    const std::function<db::FieldType(const QString&)>& m_typeOf;
    QString m_prefix;
};

} // namespace

// Translates the trimmed Portuguese key in the TF_FiltroGlobal2 context; a text with no
// translation comes back unchanged.
QString nomeOperador(const QString& operador) {
    const QByteArray source = operador.trimmed().toUtf8();
    return QCoreApplication::translate("TF_FiltroGlobal2", source.constData());
}

// A later row with connector "OU", title "Peso", ENTRE, "1" and "5" reads "OU Peso ENTRE 1 E 5";
// any connector but "OU" shows as "E".
QString textoCriterio(const Criterio& c, const QString& tituloCampo, bool primeiro) {
    QString text;
    if (!primeiro)
        text = nomeOperador(c.conector.trimmed() == QLatin1String("OU") ? QStringLiteral("OU")
                                                                        : QStringLiteral("E")) +
               QLatin1Char(' ');
    const QString op = c.operador.trimmed();
    text += tituloCampo + QLatin1Char(' ') + nomeOperador(op);
    if (op == QLatin1String("NULO"))
        return text;
    text += QLatin1Char(' ') + c.valor1.trimmed();
    if (op == QLatin1String("ENTRE"))
        text += QLatin1Char(' ') + nomeOperador(QStringLiteral("E")) + QLatin1Char(' ') + c.valor2.trimmed();
    return text;
}

// "1.234,5" has a comma, so its dots go and the comma becomes a point: 1234.5. "1.5" stays 1.5;
// "1,2,3" becomes "1.2.3" and fails.
std::optional<double> numeroDigitado(const QString& text) {
    QString t = text.trimmed();
    if (t.contains(QLatin1Char(','))) {
        t.remove(QLatin1Char('.'));
        t.replace(QLatin1Char(','), QLatin1Char('.'));
    }
    bool ok = false;
    const double numero = t.toDouble(&ok);
    // Infinite and NaN results are refused even when the conversion reports success.
    if (!ok || !std::isfinite(numero))
        return std::nullopt;
    return numero;
}

// "1,2;3" splits on the semicolon into "1,2" and "3". An empty value gives one empty item; each
// item is trimmed later.
QStringList itensDentro(const QString& value) {
    return value.split(value.contains(QLatin1Char(';')) ? QLatin1Char(';') : QLatin1Char(','));
}

ClausulaFiltro montaClausulaFiltro(const std::vector<Criterio>& criterios,
                                   const std::function<db::FieldType(const QString& campo)>& typeOf,
                                   const QString& paramPrefix) {
    Montagem m(typeOf, paramPrefix);
    for (size_t i = 0; i < criterios.size(); ++i) {
        const Criterio& c = criterios[i];
        QString conector;
        // The first row writes the two header lines and takes no connector; later rows take OR for
        // "OU" and AND for anything else.
        if (i == 0)
            m.result.lines << QStringLiteral("/* Clausula WHERE */") << QStringLiteral("WHERE ");
        else
            conector =
                c.conector.trimmed() == QLatin1String("OU") ? QStringLiteral("OR") : QStringLiteral("AND");
        const QString campo = c.campo.trimmed();
        const Operador* op = operadorDe(c.operador.trimmed());
        // Taken before this row is built, so the index recorded below belongs to the first row
        // that fails.
        const bool semFalha = m.result.falha == ClausulaFiltro::Falha::Nenhuma;
        // The unknown row writes no line and uses no parameter; later rows are still built.
        if (!op) {
            // Only the listed operators can be chosen; a row copied with another one cannot be written.
            if (semFalha) {
                m.result.falha = ClausulaFiltro::Falha::ValorInvalido;
                m.result.criterioComFalha = static_cast<int>(i);
            }
            continue;
        }
        const std::optional<QString> valor = m.valores(c, campo, *op);
        // Set when this row is the first to fail, or when its date failed; in that case it
        // replaces an earlier index because the build ends here.
        if ((semFalha && m.result.falha != ClausulaFiltro::Falha::Nenhuma) || !valor)
            m.result.criterioComFalha = static_cast<int>(i); // a date ends the building: it is the one named
        // The lines and binds of the rows before this one come back, together with the failure.
        if (!valor)
            return std::move(m.result);
        // A second row "OU Peso MAIOR 145,5" becomes "OR  " followed by the quoted column, " > "
        // and its parameter.
        QString line = conector + QStringLiteral("  ") + quotedIdentifier(campo) + QLatin1Char(' ') +
                       QLatin1String(op->comparacao);
        // NULO leaves the value empty, so the line ends at "IS NULL".
        if (!valor->isEmpty())
            line += QLatin1Char(' ') + *valor;
        m.result.lines << line;
    }
    return std::move(m.result);
}

} // namespace velko
