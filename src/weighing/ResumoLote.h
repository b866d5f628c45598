#pragma once

#include "platform/db/core/Variant.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <vector>

namespace velko::db {
class Connection;
}

namespace velko::pesagem {

// What a slaughter lot came to: its header, its heads and the weight of its carcasses, by weight
// class and by destination.
struct ResumoLote {
    struct Grupo {
        QString descricao;
        int quantidade = 0;
        double peso = 0;
    };

    double lote = 0;
    double sequencia = 0;
    QDate dataAbate;
    QString produtor;
    bool encerrado = false;
    QDateTime dataEncerramento;
    QString usuarioEncerramento;

    double recebidas = 0; // animals allotted to the lot's pens
    double pesadas = 0;   // carcasses of the lot
    // The dead as the lot holds them now: recorded when it was closed; before that (or when the
    // closing recorded none) those of its pens and its carcasses of the sequestration destination,
    // provisional while the lot is open.
    double mortosViagem = 0;
    double mortosSequestro = 0;
    bool mortosProvisorios = false;
    double restantes() const { return recebidas - pesadas; }
    double pesoTotal = 0;
    double pesoMedio() const { return pesadas > 0 ? pesoTotal / pesadas : 0; }

    std::vector<Grupo> porClasse;
    std::vector<Grupo> porDestino;

    // The header and the head and weight figures, a line each.
    QStringList figuras() const;
    // figuras() followed by the lines of the groups, as velko-admin prints them.
    QStringList linhas() const;
};

// Reads the summary of a lot. Throws AppError when there is no such lot.
ResumoLote leResumoLote(db::Connection& connection, double lote);

// A line of those groups as the summary names it: its group ("Classe de peso", "Destino") and its
// description, the carcasses without one named in the station's language.
QString grupoResumo(double ordem);
QString descricaoResumo(double ordem, const db::Variant& descricao);

} // namespace velko::pesagem
