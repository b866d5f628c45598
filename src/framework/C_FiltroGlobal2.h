#pragma once

#include "framework/C_EntryGrid5.h"
#include "framework/C_Global_Form5.h"
#include "platform/db/core/Params.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class QLabel;

namespace velko::db {
class Query;
class UpdateSql;
} // namespace velko::db

namespace velko::ui {
class DbComboBox;
class DbCtrlGrid;
class DbEdit;
class DbNavigator;
class ToolButton;
} // namespace velko::ui

namespace velko {

struct Criterio;

// The filter dialog of the list screens: criteria rows (connector, column, operator, values) that become
// the WHERE part of the list statement, between its marker lines, with every value a bound parameter.
class TF_FiltroGlobal2 : public TF_Global_Form5, public EntryGridFilterDialog {
    Q_OBJECT
public:
    explicit TF_FiltroGlobal2(QWidget* parent = nullptr);
    ~TF_FiltroGlobal2() override;

    // The operators of the drop-down, in its order.
    static QStringList operators();
    // Makes this dialog the one the list screens open.
    static void registerWithEntryGrid();

    ui::ToolButton* B_OK;
    ui::ToolButton* B_Cancela;
    QLabel* Label_Criterio;
    QLabel* Label_Campo;
    QLabel* Label_Operador;
    QLabel* Label_Valor;
    ui::DbNavigator* DBNavigator1;
    // The navigator's two buttons by keyboard: Insert adds a criterion, Ctrl+Del drops the current one.
    QAction* acIncluiCriterio;
    QAction* acExcluiCriterio;
    ui::DbCtrlGrid* DBCtrlGrid1;
    db::Query* Q_Criterio;
    db::UpdateSql* Upd_Criterio;
    db::Query* QryTeste;

    QString CampoDefault;
    // The list statement's own parameters with their values, kept while its statement is rewritten.
    std::vector<db::Param> ParametersValues;

    // Runs the whole dialog against the list query: on confirmation its WHERE part is rewritten, tried
    // on the server and the list reopened with it.
    void Filtro(db::Query& mainTable);

    db::Query& criteria() override { return *Q_Criterio; }
    void Filtra(db::Query& mainTable) override { Filtro(mainTable); }
    bool OK() const override { return m_ok; }
    void setColunas(const QStringList& campos, const QStringList& titulos) override;

    // The controls of the panel that shows the current criteria row, or none.
    ui::DbComboBox* currentCombo(const QString& name) const;
    ui::DbEdit* currentEdit(const QString& name) const;

    void B_OK1Click(QObject* sender);
    void B_Cancela1Click(QObject* sender);
    void Q_CriterioAfterInsert(db::Query& dataSet);
    void DBComboBox2Change(QObject* sender);
    void DBEdit1Click(QObject* sender);
    void DBEdit2Click(QObject* sender);

protected:
    void retranslateUi() override;

private:
    void buildPanel(QWidget* panel);
    QString currentOperator() const;
    // The first criterion the server refuses on its own, or -1.
    int criterioRecusado(const QStringList& statement, const std::vector<Criterio>& criterios,
                         const std::function<db::FieldType(const QString&)>& typeOf, const QString& prefix);
    QString textoDaLinha(const std::vector<Criterio>& criterios, int index) const;

    QStringList m_columns;
    QStringList m_titles;
    QStringList m_offeredColumns;
    QStringList m_offeredTitles;
    bool m_ok = false;
};

} // namespace velko
