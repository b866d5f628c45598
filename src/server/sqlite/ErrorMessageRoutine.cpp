// pkg_erro.mensagem_erro: the text an operator sees for a raw engine or application error.
#include "server/sqlite/RoutineSupport.h"

#include <QRegularExpression>

namespace velko::server::sqlite {

using db::Variant;

namespace {

// Lines that only say where the failure happened (call stacks, statement echoes).
bool isTraceLine(const QString& line) {
    static const QRegularExpression trace(
        QStringLiteral(
            "^(ORA-0651[0-2]|ORA-06550|ORA-04088|DETAIL:|HINT:|CONTEXT:|LINE \\d+:|QUERY:|STATEMENT:|"
            "PL/pgSQL function)"),
        QRegularExpression::CaseInsensitiveOption);
    return trace.match(line.trimmed()).hasMatch();
}

// Engine prefixes and codes in front of the message itself.
QString withoutPrefixes(QString line) {
    static const QRegularExpression prefix(
        QStringLiteral(
            "^\\s*(ORA-\\d{5}:|(ERROR|FATAL|PANIC):|SQLSTATE\\[?[0-9A-Z]{5}\\]?:?|SQLite error( \\d+)?:|"
            "\\[SQLITE_[A-Z_]+\\])\\s*"),
        QRegularExpression::CaseInsensitiveOption);
    for (;;) {
        const QRegularExpressionMatch m = prefix.match(line);
        if (!m.hasMatch() || m.capturedLength() == 0)
            break;
        line = line.mid(m.capturedLength());
    }
    return line.trimmed();
}

QString cleaned(const QString& raw) {
    QStringList kept;
    for (const QString& line : raw.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")))) {
        if (isTraceLine(line))
            continue;
        const QString text = withoutPrefixes(line);
        if (!text.isEmpty())
            kept << text;
    }
    return kept.join(QLatin1Char('\n'));
}

// Object names as the operator's system writes them: SCHEMA.NAME rather than the embedded
// SCHEMA__NAME, without quotes.
QString objectName(QString name) {
    name.remove(QLatin1Char('"'));
    name.replace(QLatin1String("__"), QLatin1String("."));
    return name.trimmed();
}

} // namespace

void registerErrorMessageRoutine() {
    addFunction(
        QStringLiteral("VELKO.PKG_ERRO.MENSAGEM_ERRO"), 1, 1, [](db::Engine& engine, const Args& args) {
            if (arg(args, 0).isNullOrEmpty())
                return Variant::null();
            const QString text = cleaned(arg(args, 0).toString());
            auto rows = engine.execute(QStringLiteral(
                "SELECT PADRAO, MENSAGEM FROM VELKO__MENSAGEM_ERRO ORDER BY ORDEM, ID_MENSAGEM_ERRO"));
            while (rows->next()) {
                const QRegularExpression pattern(rows->value(0).toString(),
                                                 QRegularExpression::CaseInsensitiveOption);
                if (!pattern.isValid())
                    continue; // a broken pattern typed by an administrator must not hide the error
                const QRegularExpressionMatch m = pattern.match(text);
                if (!m.hasMatch())
                    continue;
                QString message = rows->value(1).toString();
                message.replace(QLatin1String("%1"), objectName(m.captured(1)));
                return Variant(message);
            }
            return Variant(text);
        });
}

} // namespace velko::server::sqlite
