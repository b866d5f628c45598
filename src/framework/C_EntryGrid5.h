#pragma once

#include "framework/C_Global_Form5.h"

#include <QPointer>
#include <QString>

#include <functional>
#include <memory>

class QAction;
class QLabel;
class QMenu;
class QToolButton;

namespace velko::db {
class Query;
class UpdateSql;
} // namespace velko::db

namespace velko::ui {
class DbGrid;
class ToolButton;
} // namespace velko::ui

namespace velko {

// What the list screen needs of the filter dialog: its criteria rows (five text columns, as the screen keeps
// them), the filter run against the list query, and whether the user confirmed.
class EntryGridFilterDialog {
public:
    virtual ~EntryGridFilterDialog() = default;
    virtual db::Query& criteria() = 0;
    // Shows the dialog modally; on confirmation rewrites and reopens the query.
    virtual void Filtra(db::Query& mainTable) = 0;
    virtual bool OK() const = 0;
    // The columns offered in the column drop-down: their names and the titles the list shows them
    // under. Without a call every column of the query is offered under its name.
    virtual void setColunas(const QStringList& campos, const QStringList& titulos) {
        Q_UNUSED(campos);
        Q_UNUSED(titulos);
    }
};

// What the list screen needs of the listing report.
class EntryGridListing {
public:
    enum class Source { Grid, TableView, BandedTableView };
    virtual ~EntryGridListing() = default;
    virtual void build(ui::DbGrid* grid, Source source) = 0;
    virtual void setTitle(const QString& title) = 0;
    // A line under the title saying what is listed; none by default.
    virtual void setSubtitle(const QString& text) { Q_UNUSED(text); }
    virtual void preview() = 0;
};

// The base of every list screen: the rows of MainTable in a grid of the derived screen, a toolbar for new,
// change, delete, locate, filter, print and exit, permissions read at show, title-click sorting through
// the marker lines of the statement.
class TF_EntryGrid5 : public TF_Global_Form5 {
    Q_OBJECT
public:
    explicit TF_EntryGrid5(QWidget* parent = nullptr);
    ~TF_EntryGrid5() override;

    using FilterDialogFactory = std::function<std::unique_ptr<EntryGridFilterDialog>(QWidget* owner)>;
    using ListingFactory = std::function<std::unique_ptr<EntryGridListing>()>;
    // The filter dialog and the listing report come from their own units, which register here.
    static void setFilterDialogFactory(FilterDialogFactory factory);
    static void setListingFactory(ListingFactory factory);

    QWidget* Template_Panel1;
    QWidget* Template_Separator1;
    ui::ToolButton* B_Novo;
    ui::ToolButton* B_Altera;
    ui::ToolButton* B_Exclui;
    QWidget* Template_Separator2;
    ui::ToolButton* B_Localiza;
    ui::ToolButton* B_Pesquisa_Principal;
    ui::ToolButton* B_Filtro;
    ui::ToolButton* B_Print;
    QWidget* Template_Separator3;
    ui::ToolButton* B_Sair;

    // Shown under the toolbar while a filter narrows the list: what it keeps and a way to drop it.
    QWidget* Panel_Filtro;
    QLabel* Label_Filtro;
    QToolButton* B_LimpaFiltro;

    QMenu* PopupMenu1;
    QAction* Novo1;
    QAction* Altera1;
    QAction* Exclui1;
    QAction* N1;
    QAction* Filtro1;
    QAction* Imprime1;
    QAction* N2;
    QAction* Sair1;

    db::Query* MainTable;
    db::UpdateSql* UPD_MainTable;
    db::Query* Q_Criterio_Filtro2;
    db::UpdateSql* Upd_Criterio;

    // The change key (Alt+Enter) reaches B_AlteraClick while the change button is hidden: a screen
    // whose list opens its row for change without a button sets it.
    bool AlteraSemBotao = false;

    bool NO_Insert = false;
    bool NO_Update = false;
    bool NO_Delete = false;

    // Set by a derived screen that wants printing: a plain grid, a table view or a banded view.
    ui::DbGrid* Grid = nullptr;
    ui::DbGrid* cxGridTV = nullptr;
    ui::DbGrid* cxGridBandTV = nullptr;

    QString Log_Velko;

    void Ativa_Desativa_Botoes();

    virtual void FormShow(QObject* sender);
    virtual void FormClose(QObject* sender);
    virtual void MainTableAfterOpen(db::Query& dataSet);
    virtual void MainTableAfterPost(db::Query& dataSet);
    virtual void MainTableAfterDelete(db::Query& dataSet);
    virtual void B_AlteraClick(QObject* sender);
    virtual void B_ExcluiClick(QObject* sender);
    virtual void B_LocalizaClick(QObject* sender);
    virtual void B_FiltroClick(QObject* sender);
    virtual void B_PrintClick(QObject* sender);
    virtual void B_SairClick(QObject* sender);
    // Drops the filter: the list shows all its rows again, in the same order.
    virtual void B_LimpaFiltroClick(QObject* sender);
    // The listing's title, and the line under it that says what is listed (empty: none).
    virtual QString TituloListagem();
    virtual QString SubtituloListagem() { return {}; }
    // A filter narrows the list now.
    bool filtroAtivo() const;
    // The rows of the list as its statement gives them without the filter, with the same parameter
    // values and order: MainTable itself when no filter is on. What a screen decides about the whole
    // of what it lists reads these, never the filtered rows.
    db::Query& MainTableCompleta();
    // Takes over what is being typed in the screen's controls and posts the list's pending row
    // through its checks. A refused row stays in edit with the check's message, and the refusal
    // reaches the caller, which must then stop (nothing typed is ever dropped by a reload or an exit).
    void GravaEdicaoPendente();
    // Sorts the query behind the grid by the clicked column, always ascending.
    void CliqueTitulo(ui::DbGrid* grid, int column);
    // The same for a table view, descending when that column is already sorted ascending.
    void CliqueTituloCxGrid(ui::DbGrid* view, int column);
    // Enter rule; only called while key preview is on. Clearing key keeps it from the focused control.
    virtual void FormKeyPress(QObject* sender, QChar& key);

protected:
    // The filter was set or dropped; the list has been reopened.
    virtual void FiltroAlterado();
    void FormCreate();
    void retranslateUi() override;
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    // Esc never closes a list screen: in the list it cancels the edit of the current row.
    void keyPressEvent(QKeyEvent* e) override;
    bool previewKey(QKeyEvent* event) override;

private:
    void mostraFiltro();
    // The grid the list is shown in (the one printed), or none.
    ui::DbGrid* gradeDaLista() const;

    db::Query* m_completa = nullptr;
    bool m_completaAtual = false;
};

// The statement without the WHERE part a filter wrote after its marker line; the sort part stays.
QStringList statementSemFiltro(const QStringList& lines);

// Rewrites the statement's ORDER BY part after the marker lines, adding the WHERE marker when missing.
void replaceOrderBy(db::Query& query, const QString& fieldName, const QString& direction = {});
// A name as a double-quoted identifier.
QString quotedIdentifier(const QString& name);

} // namespace velko
