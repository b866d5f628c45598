#pragma once

#include "framework/C_Single_Form5.h"
#include "weighing/scale/ConfiguracaoBalanca.h"

#include <memory>

class QComboBox;
class QDoubleSpinBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QRadioButton;
class QSpinBox;

namespace velko::ui {
class ToolButton;
}

namespace velko {

namespace pesagem {
class ConexaoBalanca;
}

// The scale of this workstation: a serial port or a serial-to-network converter, the indicator's
// format and the capture rule, kept in the station's settings. "&Testar" connects with what is on
// the screen and lists the readings as they arrive.
class TF_ConfiguracaoBalanca : public TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_ConfiguracaoBalanca(QWidget* parent);
    ~TF_ConfiguracaoBalanca() override;

    QRadioButton* RB_Serial;
    QRadioButton* RB_Tcp;
    QComboBox* CB_Porta; // serial device, editable
    QComboBox* CB_Velocidade;
    QLineEdit* ED_Quadro; // 8N1
    QLineEdit* ED_Host;
    QSpinBox* SE_PortaTcp;
    QComboBox* CB_Formato;
    QLineEdit* ED_Padrao; // the regular expression of the regex format
    QSpinBox* SE_Leituras;
    QSpinBox* SE_TempoMs;
    QDoubleSpinBox* SE_Minimo;
    QDoubleSpinBox* SE_BandaZero;
    QListWidget* LB_Leituras;
    ui::ToolButton* bTestar;
    ui::ToolButton* bGravar;
    QGroupBox* GB_Conexao;
    QGroupBox* GB_Leitura;
    QGroupBox* GB_Teste;
    QLabel* Label_Dispositivo;
    QLabel* Label_Velocidade;
    QLabel* Label_Quadro;
    QLabel* Label_Host;
    QLabel* Label_PortaTcp;
    QLabel* Label_Formato;
    QLabel* Label_Padrao;
    QLabel* Label_Leituras;
    QLabel* Label_TempoMs;
    QLabel* Label_Minimo;
    QLabel* Label_BandaZero;

    // What the screen holds; throws AppError when it cannot be read.
    pesagem::ConfiguracaoBalanca configuracao() const;
    void bTestarClick();
    void bGravarClick();

protected:
    void retranslateUi() override;

private:
    void mostra(const pesagem::ConfiguracaoBalanca& c);
    void ajustaCampos();
    std::unique_ptr<pesagem::ConexaoBalanca> m_teste;
};

} // namespace velko
