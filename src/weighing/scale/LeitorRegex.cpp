/*
 * Turns each line from LeitorLinhas into exactly one event by matching the configured pattern. The
 * constructor checks the pattern once and notes whether it has a stable group.
 */
#include "weighing/scale/LeitorRegex.h"

#include "platform/db/core/DbError.h"

#include <QCoreApplication>
#include <cmath>

namespace velko::pesagem {

// Throws while the reader is built, which daEstacao does when the screen opens.
LeitorRegex::LeitorRegex(const QString& padrao) : m_padrao(padrao) {
    if (!m_padrao.isValid())
        throw db::AppError(QCoreApplication::translate("velko::pesagem::LeitorBalanca",
                                                       "Padrão de leitura da balança inválido: %1")
                               .arg(m_padrao.errorString()));
    const QStringList grupos = m_padrao.namedCaptureGroups();
    if (!grupos.contains(QStringLiteral("weight")))
        throw db::AppError(QCoreApplication::translate(
            "velko::pesagem::LeitorBalanca", "O padrão de leitura da balança não tem o grupo \"weight\"."));
    m_temEstavel = grupos.contains(QStringLiteral("stable"));
}

std::vector<EventoBalanca> LeitorRegex::recebe(const QByteArray& bytes) {
    std::vector<EventoBalanca> eventos;
    for (const QByteArray& linha : m_linhas.recebe(bytes)) {
        EventoBalanca e;
        e.leitura.texto = QString::fromLatin1(linha).trimmed();
        // The match may fall anywhere in the trimmed line unless the pattern anchors itself.
        const QRegularExpressionMatch m = m_padrao.match(e.leitura.texto);
        if (m.hasMatch()) {
            QString peso = m.captured(QStringLiteral("weight")).trimmed();
            // Example: "12,50" reads as 12.5.
            peso.replace(QLatin1Char(','), QLatin1Char('.'));
            bool ok = false;
            const double valor = peso.toDouble(&ok);
            double kg = 0;
            // An absent unit captures an empty string, which converteParaKg takes as kg; a
            // non-number, an infinite or NaN value, or an unknown unit leaves the event Invalida.
            if (ok && std::isfinite(valor) && converteParaKg(valor, m.captured(QStringLiteral("unit")), kg)) {
                e.tipo = EventoBalanca::Tipo::Leitura;
                e.leitura.pesoKg = kg;
                // With a stable group, an empty capture means in motion.
                e.leitura.estavel = !m_temEstavel || !m.captured(QStringLiteral("stable")).isEmpty();
            }
        }
        // Lines that match nothing are still pushed, so the connection counts them.
        eventos.push_back(e);
    }
    return eventos;
}

} // namespace velko::pesagem
