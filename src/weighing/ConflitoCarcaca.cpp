/*
 * Builds the texts that tell the operator about a carcass row that another station changed or
 * deleted first. MensagemConflitoCarcaca picks the deleted or changed wording from the
 * RowConflict's kind and lists each changed column through TituloCampoCarcaca and ValorCarcaca. It
 * then adds the typed values, gathered by CorrecaoDigitada, as not stored.
 */
#include "weighing/ConflitoCarcaca.h"

#include "platform/db/core/Variant.h"
#include "platform/db/dataset/RowConflict.h"

#include <QCoreApplication>

namespace velko {

namespace {} // namespace

// The columns the operator may change; the rest are worked out by the post.
QString TituloCampoCarcaca(const QString& field) {
    static const std::pair<const char*, const char*> titulos[] = {
        {"PESO1", QT_TRANSLATE_NOOP("ConflitoCarcaca", "Peso1")},
        {"PESO2", QT_TRANSLATE_NOOP("ConflitoCarcaca", "Peso2")},
        {"ID_ESPECIE_GADO", QT_TRANSLATE_NOOP("ConflitoCarcaca", "Espécie")},
        {"ID_TIPIFICACAO_GADO", QT_TRANSLATE_NOOP("ConflitoCarcaca", "Tipificação")},
        {"ID_QUALIDADE_CARCACA", QT_TRANSLATE_NOOP("ConflitoCarcaca", "Qualidade")},
        {"ID_CLASSIFICACAO_PESAGEM", QT_TRANSLATE_NOOP("ConflitoCarcaca", "Classificação")},
    };
    // Linear search over six entries; a column not in the table gets an empty caption.
    for (const auto& [name, caption] : titulos)
        if (field == QLatin1String(name))
            return QCoreApplication::translate("ConflitoCarcaca", caption);
    return {};
}

QString ValorCarcaca(const db::Variant& v) {
    if (v.isNullOrEmpty())
        return QCoreApplication::translate("ConflitoCarcaca", "(vazio)");
    // Numbers go through formatNumber and any point becomes a comma, so the text follows the
    // decimal comma of the messages.
    if (v.isNumber())
        return db::Variant::formatNumber(v.toDouble()).replace(QLatin1Char('.'), QLatin1Char(','));
    return v.toString();
}

QString NumeroCarcaca(double carcaca1) {
    // Rounded to the nearest whole number and left-padded with zeros to at least three digits: 7
    // gives "007", 1234 stays "1234".
    return QStringLiteral("%1").arg(qRound64(carcaca1), 3, 10, QLatin1Char('0'));
}

QString CorrecaoDigitada(const db::RowConflict& conflito) {
    QStringList partes;
    // Only typed fields with a caption are listed, in the order typedFields gives them; with none
    // the result is empty.
    for (const QString& field : conflito.typedFields())
        // The class follows the weights: the operator typed the weights, not the class.
        if (field != QLatin1String("ID_CLASSIFICACAO_PESAGEM"))
            if (const QString t = TituloCampoCarcaca(field); !t.isEmpty())
                partes.append(t + QLatin1Char(' ') + ValorCarcaca(conflito.typedValue(field)));
    return partes.join(QStringLiteral(", "));
}

QString MensagemConflitoCarcaca(const db::RowConflict& conflito, bool exclusao) {
    const QString carcaca = NumeroCarcaca(conflito.readValue(QStringLiteral("CARCACA1")).toDouble());
    if (conflito.kind() == db::RowConflict::Kind::Removed) {
        // Deleting a carcass already deleted elsewhere gives the one-line message, without any
        // typed values.
        if (exclusao)
            return QCoreApplication::translate("ConflitoCarcaca",
                                               "A carcaça %1 já tinha sido excluída em outra estação.")
                .arg(carcaca);
        QString texto =
            QCoreApplication::translate("ConflitoCarcaca", "A carcaça %1 foi excluída em outra estação.")
                .arg(carcaca);
        if (const QString digitada = CorrecaoDigitada(conflito); !digitada.isEmpty())
            texto += QLatin1Char('\n') +
                     QCoreApplication::translate("ConflitoCarcaca", "A sua correção (%1) não foi gravada.")
                         .arg(digitada);
        return texto;
    }
    QString texto =
        QCoreApplication::translate("ConflitoCarcaca", "A carcaça %1 foi alterada em outra estação:")
            .arg(carcaca);
    for (const db::RowConflict::Column& c : conflito.changedColumns) {
        QString t = TituloCampoCarcaca(c.field);
        // A changed column without a caption is shown by its raw column name rather than dropped.
        if (t.isEmpty())
            t = c.field;
        texto += QLatin1Char('\n') + QCoreApplication::translate("ConflitoCarcaca", "%1: era %2 e agora é %3")
                                         .arg(t, ValorCarcaca(c.read), ValorCarcaca(c.current));
    }
    const QString digitada = CorrecaoDigitada(conflito);
    // Either way the operator learns the change was not stored; the typed values are named when
    // there are any.
    texto += QLatin1Char('\n') +
             (digitada.isEmpty()
                  ? QCoreApplication::translate("ConflitoCarcaca", "A sua alteração não foi gravada.")
                  : QCoreApplication::translate("ConflitoCarcaca", "A sua correção (%1) não foi gravada.")
                        .arg(digitada));
    texto += QLatin1Char('\n') +
             QCoreApplication::translate(
                 "ConflitoCarcaca",
                 "Os valores atuais estão na tela: informe a correção novamente, se ainda for preciso.");
    return texto;
}

} // namespace velko
