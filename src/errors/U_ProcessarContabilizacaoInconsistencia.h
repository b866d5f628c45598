#pragma once

#include "framework/C_Single_Form5.h"

class QLabel;

namespace velko {

namespace db {
class Query;
}
namespace ui {
class DbGrid;
class ToolButton;
} // namespace ui

// The accounting inconsistencies the server collected, listed for the user with their count.
class TF_ProcessarContabilizacaoInconsistencia : public TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_ProcessarContabilizacaoInconsistencia(QWidget* parent = nullptr);
    ~TF_ProcessarContabilizacaoInconsistencia() override;

    ui::ToolButton* B_Imprime;
    db::Query* Q_Inconsistencia;
    ui::DbGrid* DBGrid1;
    QLabel* Rodape; // footer count under the company column

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void atualizarRodape();
};

} // namespace velko
