#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

#include <vector>

namespace velko::db {
class Connection;
}

namespace velko::pesagem {

// What the label of one half-carcass shows, as the carcass holds it now.
struct EtiquetaMeiaCarcaca {
    double idCarcaca = 0;
    QString planta; // the company that owns the lot
    QString linha;  // production line of the lot's purchase order
    QDate dataAbate;
    double lote = 0; // the lot number the operator types
    double sequencia = 0;
    double numero = 0; // the half's running number in the lot
    QChar banda;       // 'A' or 'B'
    double peso = 0;
    QString classe;
    QString destino;
    QString qualidade;
    QString tipificacao;

    // "[11]YYMMDD[3102]kg×100 in six digits[10]lot[21]number and half"; fixed-length elements first,
    // so that one separator is enough. Throws AppError for a weight that six digits cannot hold.
    QString elementosGs1() const;
    // The label's text lines, top to bottom, without the barcode.
    QStringList linhas() const;
};

// The labels of a lot's carcasses, half A then half B of each, in the list's order (the carcasses
// the weighing screen lists). With ids, only those carcasses. Throws AppError when the lot does
// not exist.
std::vector<EtiquetaMeiaCarcaca> leEtiquetas(db::Connection& connection, double lote,
                                             const std::vector<double>& idsCarcaca = {});

// The carcass of a lot one of whose halves has this running number; 0 when there is none.
double carcacaPorNumero(db::Connection& connection, double lote, double numero);

} // namespace velko::pesagem
