/*
 * Reads SICS-style replies: LeitorLinhas cuts the lines, and interpreta sorts each by its
 * space-separated tokens into an indicator error, a weight, or invalid. Only the four-token forms
 * starting "S S" or "S D" give a weight.
 */
#include "weighing/scale/LeitorSics.h"

#include <QCoreApplication>
#include <QString>

namespace velko::pesagem {

EventoBalanca LeitorSics::interpreta(const QByteArray& linha) {
    EventoBalanca e;
    const QString texto = QString::fromLatin1(linha).trimmed();
    e.leitura.texto = texto;
    const QStringList partes = texto.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // Fills e and returns a copy of it, so each error branch returns in one line.
    auto erro = [&e](const QString& mensagem) {
        e.tipo = EventoBalanca::Tipo::Erro;
        e.erro = mensagem;
        return e;
    };
    // Single tokens ES, ET and EL are errors; any other single token falls through to Invalida.
    if (partes.size() == 1) {
        if (partes[0] == QLatin1String("ES"))
            return erro(QCoreApplication::translate("velko::pesagem::LeitorBalanca",
                                                    "a balança não reconheceu o comando"));
        if (partes[0] == QLatin1String("ET"))
            return erro(QCoreApplication::translate("velko::pesagem::LeitorBalanca",
                                                    "erro de transmissão na balança"));
        if (partes[0] == QLatin1String("EL"))
            return erro(
                QCoreApplication::translate("velko::pesagem::LeitorBalanca", "erro lógico na balança"));
    }
    // The two-token replies S I, S + and S - are indicator states, reported as errors rather than
    // weights.
    if (partes.size() == 2 && partes[0] == QLatin1String("S")) {
        if (partes[1] == QLatin1String("I"))
            return erro(QCoreApplication::translate("velko::pesagem::LeitorBalanca", "balança ocupada"));
        if (partes[1] == QLatin1String("+"))
            return erro(QCoreApplication::translate("velko::pesagem::LeitorBalanca",
                                                    "peso acima da capacidade da balança"));
        if (partes[1] == QLatin1String("-"))
            return erro(QCoreApplication::translate("velko::pesagem::LeitorBalanca",
                                                    "peso abaixo da faixa da balança"));
    }
    // Example: "S S     100.25 kg" splits into S, S, 100.25, kg and reads as a stable 100.25 kg;
    // "S D 220 lb" gives about 99.79 kg in motion.
    if (partes.size() == 4 && partes[0] == QLatin1String("S") &&
        (partes[1] == QLatin1String("S") || partes[1] == QLatin1String("D"))) {
        bool ok = false;
        const double valor = partes[2].toDouble(&ok);
        double kg = 0;
        if (ok && std::isfinite(valor) && converteParaKg(valor, partes[3], kg)) {
            e.tipo = EventoBalanca::Tipo::Leitura;
            e.leitura.pesoKg = kg;
            e.leitura.estavel = partes[1] == QLatin1String("S");
            return e;
        }
    }
    // Anything not matched above, including a weight in an unknown unit, is Invalida.
    e.tipo = EventoBalanca::Tipo::Invalida;
    return e;
}

std::vector<EventoBalanca> LeitorSics::recebe(const QByteArray& bytes) {
    std::vector<EventoBalanca> eventos;
    for (const QByteArray& linha : m_linhas.recebe(bytes))
        eventos.push_back(interpreta(linha));
    return eventos;
}

} // namespace velko::pesagem
