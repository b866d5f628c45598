#pragma once

#include "framework/C_Relatorio_Default5.h"
#include "weighing/ResumoLote.h"

namespace velko {

namespace db {
class Connection;
class Query;
} // namespace db

// The printed summary of a slaughter lot: its header and head figures above, then one line per
// weight class and per destination with the carcass count and weight.
class TF_ResumoLote : public TF_Relatorio_Default5 {
    Q_OBJECT
public:
    TF_ResumoLote(db::Connection& connection, double lote, QObject* parent = nullptr);

    const pesagem::ResumoLote& resumo() const { return m_resumo; }

    ui::ReportBand* ColumnHeaderBand1;
    ui::ReportBand* DetailBand1;
    db::Query* Q_Grupos;

private:
    pesagem::ResumoLote m_resumo;
};

} // namespace velko
