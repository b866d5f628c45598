#include "weighing/import/ImportLayoutCheck.h"

#include <cmath>
#include <map>

#include <QCoreApplication>

namespace velko::importlayout {

namespace {

// A whole position of 1 or more; 0 when there is none.
qint64 posicao(const db::Variant& value) {
    if (value.isNull())
        return 0;
    const double n = value.toDouble();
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

} // namespace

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

QString problema(const QString& formato, const std::vector<Campo>& campos) {
    const bool delimitado = formato.trimmed() == QLatin1String("C");
    const bool fixo = formato.trimmed() == QLatin1String("B");
    std::map<qint64, QString> usadas;
    for (const Campo& c : campos) {
        if (!c.importar)
            continue;
        if (!delimitado && !fixo)
            return QCoreApplication::translate(
                       "velko::importlayout::ImportLayoutCheck",
                       "Escolha o formato do arquivo: o campo \"%1\" está marcado para importar.")
                .arg(c.nome);
        if (delimitado) {
            const qint64 p = posicao(c.posicaoCsv);
            if (p == 0)
                return semPosicao(c.nome, QCoreApplication::translate(
                                              "velko::importlayout::ImportLayoutCheck", "sua posição"));
            const auto [it, novo] = usadas.emplace(p, c.nome);
            if (!novo)
                return QCoreApplication::translate("velko::importlayout::ImportLayoutCheck",
                                                   "Os campos \"%1\" e \"%2\" estão na mesma posição (%3).\n"
                                                   "Cada campo importado precisa de uma posição própria.")
                    .arg(it->second, c.nome)
                    .arg(p);
            continue;
        }
        const qint64 inicial = posicao(c.posicaoInicial);
        if (inicial == 0)
            return semPosicao(c.nome, QCoreApplication::translate("velko::importlayout::ImportLayoutCheck",
                                                                  "a posição inicial"));
        const qint64 final = posicao(c.posicaoFinal);
        if (final == 0)
            return semPosicao(c.nome, QCoreApplication::translate("velko::importlayout::ImportLayoutCheck",
                                                                  "a posição final"));
        if (final < inicial)
            return QCoreApplication::translate(
                       "velko::importlayout::ImportLayoutCheck",
                       "O campo \"%1\" termina na posição %2, antes de começar (posição %3).")
                .arg(c.nome)
                .arg(final)
                .arg(inicial);
    }
    return {};
}

} // namespace velko::importlayout
