#pragma once

#include "framework/C_EntryGrid5.h"
#include "platform/db/core/Variant.h"
#include "weighing/AcoesLote.h"
#include "weighing/ConferenciaLote.h"
#include "weighing/ContextoPesagem.h"

#include <QDate>
#include <QPointer>

#include <functional>
#include <vector>

class QBoxLayout;
class QLabel;
class QLineEdit;

namespace velko::db {
class DbError;
class Query;
class RowConflict;
class UpdateSql;
} // namespace velko::db

namespace velko::ui {
class DbGrid;
class DbLookupComboBox;
class DbText;
class ToolButton;
} // namespace velko::ui

namespace velko {

class TNumEdit;
class TPainelBalanca;
namespace pesagem {
class CapturaPesagem;
}

// The carcass weighing screen, hub of the weighing module: production line, slaughter date and
// lot, the lot's carcasses and totals, and the companion screens opened from here.
class TF_CarcacaPesagem : public TF_EntryGrid5 {
    Q_OBJECT
public:
    explicit TF_CarcacaPesagem(QWidget* parent = nullptr);
    ~TF_CarcacaPesagem() override;

    // Header
    QLabel* Label_Linha;
    ui::DbLookupComboBox* DBLookupComboBox1;
    QLabel* Label_DataAbate;
    QLineEdit* E_DataAbate; // date, typed through a mask
    QLabel* Label_Lote;
    TNumEdit* NumEdit1;
    ui::ToolButton* SpeedButton1; // lot search
    QLabel* Label_HorarioInicio;
    QLineEdit* E_HorarioInicio;
    QLabel* Label_HorarioTermino;
    QLineEdit* E_HorarioTermino;
    // Beside the lot: whether the loaded lot is closed, when and by whom.
    QLabel* Label_SituacaoLote;
    // Under the list: the server (or the database file) that cannot be reached, while it cannot.
    QLabel* Label_Conexao;

    // Totals
    QLabel* Label_TotalCabecas;
    ui::DbText* DBText_TotalCabecas;
    QLabel* Label_PesoTotal;
    ui::DbText* DBText_PesoTotal;
    QLabel* Label_MediaPeso;
    ui::DbText* DBText_MediaPeso;

    ui::DbGrid* DBGrid1;

    // Live weighing, on a station with a scale: the panel above the list and what fills the lot from
    // it (none without a scale). The scale's settings are reached from the list's context menu.
    TPainelBalanca* PainelBalanca1 = nullptr;
    pesagem::CapturaPesagem* Captura = nullptr;
    QAction* mnConfigurarBalanca;

    // The screen's own buttons
    ui::ToolButton* SpeedButton3; // close or reopen the lot
    ui::ToolButton* bGerarCarcacas;
    ui::ToolButton* bImportarCarcaca;
    ui::ToolButton* bConfigurarImportacao;
    ui::ToolButton* bResumoLote;            // the lot's summary, printable
    ui::ToolButton* bDemonstrativoProdutor; // the producer's statement of the lot
    QAction* mnEtiquetaCarcaca;             // half-carcass labels of the current row's carcass (Ctrl+E)
    QAction* mnEtiquetasLote;               // and of every carcass of the list (Ctrl+Shift+E)

    db::Query* Q_Empresa;
    db::Query* Q_ClassificacaoPesagem;
    db::Query* Q_Total;
    db::Query* Q_Parametro;
    db::Query* Q_loteAbate;
    db::Query* Q_ImportacaoCarcaca;
    db::UpdateSql* UPD_ImportacaoCarcaca;

    void FormShow(QObject* sender) override;
    void DBLookupComboBox1CloseUp(QObject* sender);
    void E_DataAbateExit(QObject* sender);
    void NumEdit1Exit(QObject* sender);
    void NumEdit1KeyDown(QObject* sender, int& key, Qt::KeyboardModifiers modifiers);
    void SpeedButton1Click(QObject* sender);
    void B_LocalizaClick(QObject* sender) override;
    void MainTableAfterOpen(db::Query& dataSet) override;
    void MainTableBeforeInsert(db::Query& dataSet);
    // Weight correction: the new weight class of the row, then the row written at once.
    void MainTableBeforePost(db::Query& dataSet);
    void MainTableAfterPost(db::Query& dataSet) override;
    void MainTableAfterScroll(db::Query& dataSet);
    void Q_TotalAfterOpen(db::Query& dataSet);
    void bGerarCarcacasClick(QObject* sender);
    void bImportarCarcacaClick(QObject* sender);
    void bConfigurarImportacaoClick(QObject* sender);
    // The company of the screen has an import configuration; without one, says how an
    // administrator creates it and answers false.
    bool configuracaoImportacaoPresente();
    // What the companion screens get of this screen.
    ContextoPesagem contexto();
    void bResumoLoteClick(QObject* sender);
    void bDemonstrativoProdutorClick(QObject* sender);
    // Previews the labels of the current row's carcass, or of every carcass the list holds.
    void imprimeEtiquetas(bool loteInteiro);
    // On a station set to label each weighed half: the labels of these halves of the carcass.
    void imprimeEtiquetaAutomatica(double idCarcaca, const std::vector<QChar>& bandas);
    // New, change and delete through the carcass detail screen; the sender tells which.
    void B_NovoClick(QObject* sender);
    void B_AlteraClick(QObject* sender) override;
    void B_ExcluiClick(QObject* sender) override;
    void MainTableBeforeDelete(db::Query& dataSet);

    // Closes the loaded lot (with the dead-animal count when the company asks for it) or
    // reopens it; every click is audited first.
    void SpeedButton3Click(QObject* sender);

    // Storage and head-count checks that the generation screen calls while it creates carcasses.
    // True, after warning the operator, when the lot cannot take p_Quantidade more carcasses;
    // false when they fit. Where the company records dead animals (the count is proved at the
    // closing) more may go in: the operator is asked, and a No answers true.
    bool VerificarLoteEsgotado(double p_IdLoteAbate, double p_Quantidade);
    // True when the address may take one more carcass of the gender class; every refusal is
    // raised as an error with its message, never returned as false.
    bool F_ValidarEndereco(double P_id_endereco_almoxarifado, double P_Id_Especie_Gado);
    // Refuses an address whose cold room is not a carcass room, or that is blocked.
    void VerificaCamaraEndereco(double P_id_endereco_almoxarifado);
    // With pValida false: the search statement of the addresses available for the slaughter
    // date. With pValida true: the description of address pEndereco among them, empty when it
    // is not one of them. Empty, after telling the user, without a lot or a slaughter date.
    QString validaEndereco(bool pValida, double pEndereco = 0);

    // Shows the "Destino B" column when the company works with a band B destination.
    void Verifica_Parametros();
    void AtualizaBotaoImportacao();
    // Quarters the listed carcasses into stock, or reverses that, in the transaction that is open
    // (outside one, each carcass in a transaction of its own).
    void GeraQuarteioLote();
    void EstornaQuarteioLote();

    // The weight of the carcass being saved.
    double peso_total = 0;
    // The heaviest half the company's import configuration accepts (its default without one): a
    // heavier weight typed in the list or the detail screen is stored only when confirmed.
    double pesoMaximoBanda() const;
    // Set while a weight read from the scale is posted: the reading was weighed, not typed, and
    // its own rule has accepted it.
    bool pesoDaBalanca = false;

    // The lot in the lot field; 0 is no lot.
    double lote() const;
    // The lot that every lot action works on: the one loaded on the screen. A number typed in the
    // lot field and not yet checked is checked first, as leaving the field does (a refusal stops
    // the action). 0 when no lot is loaded.
    double loteDaTela();
    // The lot whose carcasses, totals and header the screen shows; 0 is none.
    double loteCarregado() const { return m_loteCarregado; }
    // The lot's weighings came from a file and it still has carcasses: the import button undoes.
    bool importacaoDesfazivel();
    // The weights of the list's current carcass were read from a scale file: nobody changes them.
    // Those of carcasses generated in the same lot stay correctable.
    bool pesosImportados() const;
    // The slaughter date typed; invalid while the field is empty or incomplete.
    QDate dataAbate() const;
    void setDataAbate(QDate day);
    // CODIGO_EMPRESA of the chosen production line: the company of the screen.
    db::Variant empresaDaTela() const;

    // The listing's line under its title: the lot as typed, its sequence, slaughter date and producer.
    QString SubtituloListagem() override;
    // The loaded lot's state as the screen last read it: every write on the lot re-checks it
    // (ConfereLote) in its own transaction.
    const SituacaoLote& situacaoLida() const { return m_situacaoLida; }
    // A write refused because another station changed the lot: the screen shows the lot as it is
    // now, then tells why (motivo) and what became of the operator's work (consequencia).
    void recusaOutraEstacao(const QString& motivo, const QString& consequencia);
    // A carcass change that another station got ahead of (the change is dropped by the list): the
    // list shows the values now and the operator is told what changed and what was not stored.
    void conflitoCarcaca(const db::RowConflict& conflito, bool exclusao = false);
    // Tells the operator that the loaded lot is closed, so nothing of it changes until it is reopened.
    void avisaLoteEncerrado();

protected:
    void retranslateUi() override;
    // Sair with a correction the server did not take asks whether to post it again, drop it or stay.
    void closeEvent(QCloseEvent* e) override;

private:
    void buildHeader(QWidget* header);
    // The scale panel and its capture, where the station has a scale; a setting that cannot be
    // read is said once and the screen works without the scale.
    void iniciaBalanca(QBoxLayout* layout);
    void configuraBalanca();
    void buildQueries();
    void ajustaColunas();
    // The description columns as wide as their longest text in the list.
    void ajustaDescricoes();
    void reopenTotal();
    void reopenImportacao();
    // Q_Parametro for the company of the chosen line.
    void reopenParametro();
    // CODIGO_EMPRESA of the lot's purchase order; Null when the lot does not exist.
    db::Variant empresaDoLote(double lote) const;
    // Tells the operator that the lot belongs to another company than the chosen line.
    void recusaLoteDeOutraEmpresa(double lote, const db::Variant& empresaLote);
    // False, after telling the user, when no lot is loaded.
    bool loteSelecionado();
    // Lot state shown on the buttons and in the list: open, closed or none.
    void mostraSituacaoLote();
    void quarteioLote(const QStringList& block);
    // The two ways of the closing button: reopen a closed lot, close an open one.
    void liberaLote(double lote);
    void encerraLote(double lote);
    // Runs a lot action. Refused because another station changed the lot: the screen is refreshed
    // and says what changed and that `naoFeita` (what was not done). Failed otherwise: refreshed,
    // and the failure goes on with `naoFeita` before its message.
    void acaoNoLote(const QString& naoFeita, const std::function<void()>& acao);
    // The dead-animal count of the lot; true when the operator confirmed it.
    bool informaMortos(double lote);
    void desfazImportacao();

    // Leaving the slaughter date with a date that does not exist is refused.
    void confereDataAbate();
    // A weight correction of the list refused by the lot's re-check: the typed weights come back
    // where the lot still takes them, and the operator learns what was kept.
    void correcaoRecusada(const QString& motivo);
    // A weight correction the storage or the server did not take: said, and kept in the row's edit.
    [[noreturn]] void correcaoNaoGravada(const db::DbError& falha);
    // "012 (Peso1 150,25)": the current row's carcass and the weights typed in it.
    QString correcaoDigitada() const;
    void mostraConexao(bool alcancavel);

    QObject* m_dataAbateExit = nullptr;
    QString m_loteRecusado; // a lot refused on leaving the field, shown again when it is entered
    double m_loteCarregado = 0;
    SituacaoLote m_situacaoLida;
    // A closed settlement holds the loaded lot: it cannot be reopened.
    bool m_presoPorAcerto = false;
    bool m_botaoEncerra = true; // SpeedButton3 closes the lot (or else reopens it)
    // The line whose company's parameters Q_Parametro holds.
    db::Variant m_linhaParametro;
    // The row in edit holds a correction that the storage refused.
    bool m_pesoNaoGravado = false;
};

// The screen that Ex_F_CarcacaPesagem opened last; companion screens reach it here.
extern QPointer<TF_CarcacaPesagem> F_CarcacaPesagem;

} // namespace velko
