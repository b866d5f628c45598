#pragma once

#include <QDateTime>
#include <QString>
#include <QtGlobal>

#include <functional>

namespace velko::db {
class Connection;
}

namespace velko {

// What every carcass of one series gets. Ids of 0 are no value (written as null where the column
// may be empty).
struct SerieCarcacas {
    double lote = 0;
    int quantidade = 0;
    double especie = 0;
    double classificacao = 0; // the weight class of a carcass of 0.01
    double destinoA = 0;
    double destinoB = 0;
    double tipificacao = 0;
    double qualidade = 0;
    double ocorrencia = 0;
    double enderecoA = 0;
    double enderecoB = 0;
    double tara = 0;
    QString terminal;
    QDateTime inicio; // the lot's weighing start and end
    QDateTime fim;
    // The animals received limit the series (not so where the company records dead animals).
    bool limitaCabecas = true;
};

// Writes a series of carcasses into a lot as one station at a time: the lot's row is locked for
// the whole series (a write transaction on SQLite), the lot's state, remaining head count and
// highest half-carcass numbers are read under that lock, and the numbers go on from there.
class GeradorCarcacas {
public:
    enum class Resultado { Gerada, LoteEncerrado, LoteEsgotado };

    explicit GeradorCarcacas(db::Connection& connection);

    // Refuses, by throwing, an address that cannot take one more carcass of the species. Runs
    // before each head for each address given; a refusal keeps the heads written before it.
    std::function<void(double endereco, double especie)> validaEndereco;

    // Closed or exhausted lots get nothing, not even the times. A server failure leaves nothing
    // of the series behind, nor does numbering that would pass what a number column holds exactly
    // (refused with a message).
    Resultado gera(const SerieCarcacas& serie);

    // Carcasses written by the last series, and their first half-A number.
    int geradas() const { return m_geradas; }
    qint64 primeiroNumero() const { return m_primeiro; }

private:
    db::Connection& m_connection;
    int m_geradas = 0;
    qint64 m_primeiro = 0;
};

} // namespace velko
