#pragma once

#include "framework/C_DetailGrid5.h"

#include <QPointer>

class QLabel;

namespace velko::db {
class UpdateSql;
} // namespace velko::db

namespace velko::ui {
class DbEdit;
class DbText;
} // namespace velko::ui

namespace velko {

// The lot's animals dead in transit and in the sequestration pen, recorded before the lot is
// closed and proved against the carcasses weighed. vConfirmado tells the caller whether the counts
// were saved.
class TF_LoteAbateQuantidadeMortos : public TF_DetailGrid5 {
    Q_OBJECT
public:
    explicit TF_LoteAbateQuantidadeMortos(QWidget* parent = nullptr);
    ~TF_LoteAbateQuantidadeMortos() override;

    // MainTable (the detail editor's) is the screen's own query of the lot's row, created here;
    // the weights, the company and the number weighed are filled by the caller and never written
    // back.
    db::UpdateSql* UPD_MainTable;
    db::Query* Q_ValidaDados;

    QLabel* Label_MortosViagem;
    QLabel* Label_MortosSequestro;
    QLabel* Label_TotalMortos;
    QLabel* Label_QuantidadeAnimais;
    QLabel* Label_Peso;
    ui::DbEdit* DBEdit1; // dead in transit: from the pens, not typed here
    ui::DbEdit* DBEdit9; // dead in sequestration
    ui::DbText* DBText18;
    ui::DbText* DBText1;
    ui::DbText* DBText2;
    ui::DbText* DBText3;

    // True once the counts passed the checks and were saved.
    bool vConfirmado = false;

    void FormShow(QObject* sender) override;
    void FormClose(QObject* sender, bool& canClose) override;
    void B_GravaClick(QObject* sender) override;
    void B_SairClick(QObject* sender) override;
    void DBEdit9Exit(QObject* sender);
    void MainTableAfterOpen(db::Query& dataSet);
    void MainTableBeforePost(db::Query& dataSet);

private:
    // A save that fails after the checks passed leaves the counts unconfirmed.
    template <typename Save> void gravaConfirmando(Save save);
};

// The count screen while it is open.
extern QPointer<TF_LoteAbateQuantidadeMortos> F_LoteAbateQuantidadeMortos;

} // namespace velko
