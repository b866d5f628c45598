#pragma once

#include "framework/C_Relatorio_Default5.h"
#include "weighing/DemonstrativoProdutor.h"

namespace velko {

namespace db {
class Connection;
class Query;
} // namespace db

// The producer's statement of a slaughter lot: the lot, its producer, heads and dead animals and its
// state above on every page (an open lot's marked provisional), one line per carcass, then the
// totals in kg and arrobas, the means per head, the carcasses by class and by destination and the
// tare and discount; "Página n de m" in the footer.
class TF_DemonstrativoProdutor : public TF_Relatorio_Default5 {
    Q_OBJECT
public:
    TF_DemonstrativoProdutor(db::Connection& connection, double lote, QObject* parent = nullptr);

    const pesagem::DemonstrativoProdutor& demonstrativo() const { return m_demonstrativo; }

    ui::ReportBand* ColumnHeaderBand1;
    ui::ReportBand* DetailBand1;
    ui::ReportBand* SummaryBand1;
    db::Query* Q_Carcacas;

private:
    pesagem::DemonstrativoProdutor m_demonstrativo;
};

} // namespace velko
