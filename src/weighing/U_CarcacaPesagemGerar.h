#pragma once

#include "framework/C_Single_Form5.h"
#include "weighing/ContextoPesagem.h"

class QLabel;
class QWidget;

namespace velko::ui {
class DbText;
class ToolButton;
} // namespace velko::ui

namespace velko {

class TNumEdit;

// Generates the carcasses of the weighing screen's lot in series: one carcass per head with the
// species and defaults typed here, numbered after the lot's highest half-carcass number, both
// weights 0. The weighing screen is reloaded after every series.
class TF_CarcacaPesagemGerar : public TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_CarcacaPesagemGerar(const ContextoPesagem& contexto);
    ~TF_CarcacaPesagemGerar() override;

    // The lot's header, as the weighing screen read the lot.
    QLabel* Label_DataAbate;
    ui::DbText* DBText_DataAbate;
    QLabel* Label_Lote;
    ui::DbText* DBText_Lote; // the lot as typed on the weighing screen
    QLabel* Label_Sequencia;
    ui::DbText* DBText_Sequencia; // its sequence in the slaughter day
    QLabel* Label_Pecuarista;
    ui::DbText* DBText_Pecuarista;

    QLabel* Label_Genero;
    TNumEdit* NumEdit2; // species
    ui::ToolButton* SpeedButton2;
    QLabel* Label8;
    QLabel* Label_Quantidade;
    TNumEdit* NumEdit3; // heads
    QLabel* Label6;     // destination A
    TNumEdit* NumEdit4;
    ui::ToolButton* SpeedButton4;
    QLabel* Label10;
    QWidget* pnlTipificacao; // destination B
    QLabel* Label_TipificacaoB;
    TNumEdit* edtTipificacaoB;
    ui::ToolButton* btnTipificacaoB;
    QLabel* lblTipificacaoB;
    QLabel* Label_Tipificacao;
    TNumEdit* NumEdit6; // carcass typification
    ui::ToolButton* b_Tipificacao;
    QLabel* Label17;
    QLabel* Label_Qualidade;
    TNumEdit* NumEdit5; // quality
    ui::ToolButton* SpeedButton5;
    QLabel* Label11;
    QLabel* Label_Ocorrencia;
    TNumEdit* NumEdtOcorrencia;
    ui::ToolButton* bOcorrencia;
    QLabel* lblOcorrencia;
    QLabel* lblEnderecoA;
    TNumEdit* NumEdit7; // address of half A
    ui::ToolButton* b_Enderecamento;
    QLabel* Label19;
    QLabel* lblEnderecoB;
    TNumEdit* edtEnderecoB;
    ui::ToolButton* btnEnderecoB;
    QLabel* txtEnderecoB;

    ui::ToolButton* SpeedButton6; // "&Ok": generates

    void NumEdit2Exit(QObject* sender);
    void NumEdit3Exit(QObject* sender);
    void NumEdit4Exit(QObject* sender);
    void NumEdit5Exit(QObject* sender);
    void NumEdit6Exit(QObject* sender);
    void NumEdit7Exit(QObject* sender);
    void NumEdtOcorrenciaExit(QObject* sender);
    void edtEnderecoBExit(QObject* sender);
    void edtTipificacaoBExit(QObject* sender);
    // F3 in a code field opens its search.
    void NumEditKeyDown(QObject* sender, int& key, Qt::KeyboardModifiers modifiers);
    void SpeedButton2Click(QObject* sender);
    void SpeedButton4Click(QObject* sender);
    void SpeedButton5Click(QObject* sender);
    void b_TipificacaoClick(QObject* sender);
    void bOcorrenciaClick(QObject* sender);
    void b_EnderecamentoClick(QObject* sender);
    void btnEnderecoBClick(QObject* sender);
    void btnTipificacaoBClick(QObject* sender);
    void SpeedButton6Click(QObject* sender);

    // Refuses (after its message) a workstation without scale settings for the company; "&Ok" is
    // offered only with every value a series needs; the band B controls follow the company.
    void AtualizaTela();

private:
    // Opens the search and, when a row is chosen, puts it into the field and runs the field's exit.
    void pesquisa(TNumEdit* field, const QString& sql, int defaultOperator,
                  void (TF_CarcacaPesagemGerar::*exit)(QObject*), QObject* sender);
    void descricao(TNumEdit* field, QLabel* label, const char* table, const char* key);
    // Address exit: the description of an address available for the slaughter date.
    void enderecoExit(TNumEdit* field, QLabel* label, bool zeroClears);
    void pesquisaEndereco(TNumEdit* field, void (TF_CarcacaPesagemGerar::*exit)(QObject*), QObject* sender);
    bool bandaB() const;
    double parametro(const char* name) const;
    // Refuses, after saying which, a value that a series cannot do without.
    void confereObrigatorios();
    void confereEndereco(TNumEdit* field, QLabel* label);
    // The weight class of a carcass of 0.01 of the species; 0, after saying so, when there is none.
    double classificacao();

    // Shows the lot as the weighing screen last read it.
    void mostraLote();

    ContextoPesagem m_contexto;
    // The weight the weight class of a generated carcass is looked up with.
    double peso_total = 0;
};

} // namespace velko
