#pragma once

#include "framework/C_DetailGrid5.h"
#include "weighing/ContextoPesagem.h"
#include "weighing/import/ImportLayoutCheck.h"

#include <QString>

#include <functional>
#include <vector>

class QGroupBox;
class QLabel;
class QTabWidget;

namespace velko::db {
class Query;
class UpdateSql;
class Variant;
} // namespace velko::db

namespace velko::ui {
class DbCheckBox;
class DbEdit;
class DbGrid;
class DbRadioGroup;
class DbText;
class GridBands;
class ToolButton;
} // namespace velko::ui

namespace velko {

// The import layout of the weighing files of the weighing screen's company: file format, default
// values, where each field stands in a line, and the reclassification rules. It edits the weighing
// screen's configuration row in place; the mapping rows are stored one by one as they are left.
class TF_CarcacaPesagemConfigurar : public TF_DetailGrid5 {
    Q_OBJECT
public:
    // registro: the weighing screen's import layout of its company, which this screen edits in place.
    TF_CarcacaPesagemConfigurar(const ContextoPesagem& contexto, db::Query& registro);

    ui::DbRadioGroup* RG_FormatoArquivo;
    ui::DbCheckBox* CB_ValidarQuantidade;
    QLabel* Label_PesoMaximoBanda;
    ui::DbEdit* ED_PesoMaximoBanda;
    QTabWidget* PageControl1;
    QWidget* TS_ValoresPadrao;
    QWidget* TS_Campos;
    QWidget* TS_Reclassificacao;

    // Default values: an edit, its search button and the description of the code.
    ui::DbEdit* ED_Especie;
    ui::ToolButton* SB_Especie;
    ui::DbText* DT_Especie;
    ui::DbEdit* ED_Destino;
    ui::ToolButton* SB_Destino;
    ui::DbText* DT_Destino;
    ui::DbEdit* ED_Tipificacao;
    ui::ToolButton* SB_Tipificacao;
    ui::DbText* DT_Tipificacao;
    ui::DbEdit* ED_Qualidade;
    ui::ToolButton* SB_Qualidade;
    ui::DbText* DT_Qualidade;
    ui::DbEdit* ED_Idade;
    ui::ToolButton* SB_Idade;
    ui::DbText* DT_Idade;
    ui::DbEdit* ED_Endereco;
    ui::ToolButton* SB_Endereco;
    ui::DbText* DT_Endereco;
    ui::DbEdit* ED_Fornecedor;
    ui::ToolButton* SB_Fornecedor;
    ui::DbText* DT_Fornecedor;

    // Reclassification.
    ui::DbEdit* ED_IdadeMesesAbaixo;
    ui::DbEdit* ED_IdadeRebaixa;
    ui::ToolButton* SB_IdadeRebaixa;
    ui::DbText* DT_IdadeRebaixa;
    QGroupBox* GB_Femea;
    ui::DbEdit* ED_FemeaMesesAcima;
    ui::DbEdit* ED_FemeaOrigem;
    ui::ToolButton* SB_FemeaOrigem;
    ui::DbText* DT_FemeaOrigem;
    ui::DbEdit* ED_FemeaDestino;
    ui::ToolButton* SB_FemeaDestino;
    ui::DbText* DT_FemeaDestino;
    QGroupBox* GB_Macho;
    ui::DbEdit* ED_MachoMesesAcima;
    ui::DbEdit* ED_MachoOrigem;
    ui::ToolButton* SB_MachoOrigem;
    ui::DbText* DT_MachoOrigem;
    ui::DbEdit* ED_MachoDestino;
    ui::ToolButton* SB_MachoDestino;
    ui::DbText* DT_MachoDestino;

    // Field mapping.
    ui::GridBands* GB_Campos;
    ui::DbGrid* DBGrid_Campos;
    db::Query* Q_ImportacaoCarcacaCampos;
    db::UpdateSql* UPD_ImportacaoCarcacaCampos;

    void FormShow(QObject* sender) override;
    void FormClose(QObject* sender, bool& canClose) override;
    void B_GravaClick(QObject* sender) override;
    void Grava1Click(QObject* sender) override;
    // The defaults every imported carcass may receive: species and ages by their own checks, and
    // codes that exist; a refused one stops the save with its message and takes the focus.
    void ConfereRegistro() override;
    // Shows the position columns of the chosen format: one field number for delimited lines, the
    // first and last character for fixed-width lines, none without a format.
    void AjustaColunasPosicao();
    // A mapping row the import could not read among the others is refused when it is left, and
    // stays in edit with the reason.
    void Q_ImportacaoCarcacaCamposBeforePost(db::Query& dataSet);
    // A mapping row left or posted is stored at once, on its own.
    void Q_ImportacaoCarcacaCamposAfterPost(db::Query& dataSet);
    // Lookup mode (no id): the statement of the address search. Resolve mode: the description of
    // the address, or a null string when it is not one of the company's storage addresses.
    QString SqlEnderecoPadrao() const;
    QString SqlEnderecoPadrao(const db::Variant& idEndereco) const;

    // Exit checks of the code edits.
    void ED_EspecieExit(QObject* sender);
    void ED_DestinoExit(QObject* sender);
    void ED_TipificacaoExit(QObject* sender);
    void ED_QualidadeExit(QObject* sender);
    void ED_IdadeExit(QObject* sender);
    void ED_EnderecoExit(QObject* sender);
    void ED_FornecedorExit(QObject* sender);
    void ED_IdadeRebaixaExit(QObject* sender);
    void ED_FemeaOrigemExit(QObject* sender);
    void ED_FemeaDestinoExit(QObject* sender);
    void ED_MachoOrigemExit(QObject* sender);
    void ED_MachoDestinoExit(QObject* sender);

    // The mapping as it would be saved: an empty text when the import can read it, otherwise why
    // not, naming the field.
    QString problemaMapeamento() const;

private:
    // A code edit with its search: the field the chosen code goes into and the exit check that
    // runs after it.
    struct CodeEdit {
        ui::DbEdit* edit;
        ui::ToolButton* button;
        QString field;
        std::function<QString()> sql;
        void (TF_CarcacaPesagemConfigurar::*exit)(QObject*);
    };
    db::Query& registro() const;
    // A code edit bound to the record, its search button and the description of the code, made and
    // registered for its search and exit check; the caller places them.
    void criaCodigo(QWidget* parent, const char* name, const char* field, const char* description,
                    std::function<QString()> sql, void (TF_CarcacaPesagemConfigurar::*exit)(QObject*),
                    ui::DbEdit*& edit, ui::ToolButton*& button, ui::DbText*& text);
    void escreve(const QString& field, const db::Variant& value);
    void buildDefaults(QWidget* tab);
    void buildCampos(QWidget* tab);
    void buildReclassificacao(QWidget* tab);
    void pesquisa(const CodeEdit& code);
    void editKeyDown(QObject* sender, int& key);
    void checaEspecie(ui::DbEdit* edit, const char* id, const char* description);
    void checaIdade(ui::DbEdit* edit, const char* code, const char* id, const char* description);
    void descricaoPorCodigo(const char* table, const char* key, const char* result, const char* id,
                            const char* description);
    // Posts the mapping row being edited (which stores it).
    void gravaCampoPendente();
    // Refuses a save whose mapping the import could not read.
    void confereMapeamento();
    // The mapping rows as they stand, the one being edited included.
    std::vector<importlayout::Campo> campos() const;
    // Shows the refusal of a default code, gives its edit the focus and stops the save.
    [[noreturn]] void recusaPadrao(ui::DbEdit* edit, const QString& mensagem);
    void mostraAba(QWidget* widget);

    db::Query& m_registro;
    std::vector<CodeEdit> m_codes;
    // While a save runs: the save's own check reports a bad default, once.
    bool m_gravando = false;
    // While the screen closes: a default its exit check has just called invalid is not said again
    // by the save the closing's question may start.
    bool m_fechando = false;
    ui::DbEdit* m_ditoAoFechar = nullptr;
};

} // namespace velko
