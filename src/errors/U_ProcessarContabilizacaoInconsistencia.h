#pragma once

#include "framework/C_Single_Form5.h"

#include <memory>

class QLabel;

namespace velko {

class TF_Listagem5;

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
    // The printed list, headed by the current company's name and the period (the server's date).
    std::unique_ptr<TF_Listagem5> criaRelatorio();
    void B_ImprimeClick(QObject* sender);

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void atualizarRodape();
};

} // namespace velko
