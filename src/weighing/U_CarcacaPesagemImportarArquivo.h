#pragma once

#include "framework/C_Single_Form5.h"
#include "weighing/import/ImportacaoArquivo.h"

class QFrame;
class QLabel;
class QLineEdit;
class QProgressBar;
class QToolButton;

namespace velko::db {
class Query;
}

namespace velko::ui {
class ToolButton;
}

namespace velko {

class TF_CarcacaPesagem;
struct LoteImportacao;

// Imports a scale's weighing file into the lot loaded on the weighing screen: the file is read and
// checked whole first, then its carcasses are stored in one transaction with a copy of the file.
class TF_CarcacaPesagemImportarArquivo : public TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_CarcacaPesagemImportarArquivo(TF_CarcacaPesagem* owner);

    ui::ToolButton* bImportar;
    ui::ToolButton* bVerificar; // checks the file whole, writing nothing
    QLabel* Label_DataAbate;
    QLineEdit* E_DataAbate;
    QLabel* Label_Lote;
    QLineEdit* E_Lote; // the lot as typed on the weighing screen
    QLabel* Label_Sequencia;
    QLineEdit* E_Sequencia; // its sequence in the slaughter day, as the scale files write it
    QLabel* Label_Pecuarista;
    QLineEdit* E_Pecuarista;
    QLabel* Label_Arquivo;
    QLineEdit* ed_Arquivo;
    QToolButton* ed_ArquivoBotao; // browse
    QProgressBar* Gauge1;
    QFrame* pnlImportandoArquivo;
    QLabel* Label_Importando;

    db::Query* Q_ImportacaoCarcaca;
    db::Query* Q_ImportacaoCarcacaCampos;

    void FormShow(QObject* sender);
    void bImportarClick(QObject* sender);
    void bVerificarClick(QObject* sender);
    void ed_ArquivoPropertiesButtonClick(QObject* sender);

protected:
    void showEvent(QShowEvent* e) override;

private:
    LoteImportacao loteDaTela() const;
    // The chosen file and the company's layout, ready to be read; false (with a message) otherwise.
    bool arquivoEConfiguracao(QString& path);
    void importa(const QString& path);
    void mostraPainel(bool visible);
    // The gauge and the waiting panel following a long read (the check) or the import.
    AcompanhamentoImportacao acompanhamento();

    TF_CarcacaPesagem* m_owner;
    bool m_shown = false;
};

} // namespace velko
