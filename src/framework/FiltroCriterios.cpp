#include "framework/FiltroCriterios.h"

#include "framework/C_EntryGrid5.h"

#include <QDate>

#include <cmath>
#include <optional>

namespace velko {

namespace {

struct Operador {
    const char* nome;
    const char* comparacao;
    const char* antes;  // wildcard put before the value
    const char* depois; // and after it
};

// The comparison of each operator of the drop-down, with the wildcards its value takes.
constexpr Operador kOperadores[] = {
    {"CONTENDO", "LIKE", "%", "%"}, {"DENTRO", "IN", "", ""},        {"DIFERENTE", "<>", "", ""},
    {"ENTRE", "BETWEEN", "", ""},   {"FINALIZADO", "LIKE", "%", ""}, {"IGUAL", "=", "", ""},
    {"INICIADO", "LIKE", "", "%"},  {"MAIOR", ">", "", ""},          {"MAIOR IGUAL", ">=", "", ""},
    {"MENOR", "<", "", ""},         {"MENOR IGUAL", "<=", "", ""},   {"NULO", "IS NULL", "", ""},
};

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
        const QString valor = QLatin1String(op.antes) + texto.trimmed() + QLatin1String(op.depois);
        db::Variant convertido;
        switch (m_typeOf(campo)) {
        case db::FieldType::Text:
            convertido = valor;
            break;
        case db::FieldType::DateTime: {
            const QDate data = QDate::fromString(valor, QStringLiteral("d/M/yyyy"));
            if (!data.isValid()) {
                result.falha = ClausulaFiltro::Falha::DataInvalida;
                return {};
            }
            convertido = db::Variant(data);
            break;
        }
        default: {
            bool ok = false;
            const double numero = valor.toDouble(&ok);
            if (!ok || !std::isfinite(numero)) {
                if (result.falha == ClausulaFiltro::Falha::Nenhuma)
                    result.falha = ClausulaFiltro::Falha::ValorInvalido;
                convertido = db::Variant::null();
            } else {
                convertido = numero;
            }
            break;
        }
        }
        const QString nome = m_prefix + QString::number(result.binds.size() + 1);
        result.binds.emplace_back(nome, convertido);
        return QLatin1Char(':') + nome;
    }

    // The value part of one criterion; empty when a date failed.
    std::optional<QString> valores(const Criterio& c, const QString& campo, const Operador& op) {
        const QString nome = QLatin1String(op.nome);
        if (nome == QLatin1String("NULO"))
            return QString();
        QStringList partes;
        if (nome == QLatin1String("DENTRO")) {
            for (const QString& item : c.valor1.split(QLatin1Char(',')))
                partes << parametro(campo, item, op);
        } else {
            partes << parametro(campo, c.valor1, op);
            if (nome == QLatin1String("ENTRE"))
                partes << parametro(campo, c.valor2, op);
        }
        if (result.falha == ClausulaFiltro::Falha::DataInvalida)
            return std::nullopt;
        if (nome == QLatin1String("DENTRO"))
            return QLatin1Char('(') + partes.join(QStringLiteral(", ")) + QLatin1Char(')');
        return partes.join(QStringLiteral(" AND "));
    }

private:
    const std::function<db::FieldType(const QString&)>& m_typeOf;
    QString m_prefix;
};

} // namespace

ClausulaFiltro montaClausulaFiltro(const std::vector<Criterio>& criterios,
                                   const std::function<db::FieldType(const QString& campo)>& typeOf,
                                   const QString& paramPrefix) {
    Montagem m(typeOf, paramPrefix);
    for (size_t i = 0; i < criterios.size(); ++i) {
        const Criterio& c = criterios[i];
        QString conector;
        if (i == 0)
            m.result.lines << QStringLiteral("/* Clausula WHERE */") << QStringLiteral("WHERE ");
        else
            conector =
                c.conector.trimmed() == QLatin1String("OU") ? QStringLiteral("OR") : QStringLiteral("AND");
        const QString campo = c.campo.trimmed();
        const Operador* op = operadorDe(c.operador.trimmed());
        if (!op) {
            // Only the listed operators can be chosen; a row copied with another one cannot be written.
            if (m.result.falha == ClausulaFiltro::Falha::Nenhuma)
                m.result.falha = ClausulaFiltro::Falha::ValorInvalido;
            continue;
        }
        const std::optional<QString> valor = m.valores(c, campo, *op);
        if (!valor)
            return std::move(m.result);
        QString line = conector + QStringLiteral("  ") + quotedIdentifier(campo) + QLatin1Char(' ') +
                       QLatin1String(op->comparacao);
        if (!valor->isEmpty())
            line += QLatin1Char(' ') + *valor;
        m.result.lines << line;
    }
    return std::move(m.result);
}

} // namespace velko
