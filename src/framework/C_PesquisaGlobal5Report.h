#pragma once

#include "framework/C_PesquisaGlobal5.h"

#include <QColor>
#include <QPointer>
#include <QStringList>

#include <memory>

class QCheckBox;
class QPushButton;

namespace velko {

// What the caller of the report search dialog fills before Open.
struct TParametrosPesquisa {
    QString Sql;
    db::Variant ResultField = 1;
    db::Variant DefaultField = 2;
    db::Variant DefaultOperator = 3;
    QString nomeCampoAtivo;
    pgStyle Style = pgWordSearch;
    bool utilizaMultiplasSelecao = false;
    bool EscondeCheckAtivoInativo = false;
};

// The search dialog of report parameters: generation 5 with a status filter and multiple selection. One
// instance, which lives as long as the library's application object.
class TF_PesquisaGlobal5Report : public TF_PesquisaGlobal5 {
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal5Report(QWidget* parent = nullptr);

    TParametrosPesquisa parametrosPesquisa;

    QWidget* Panel_Selecao;
    QPushButton* b_SelecionarTodos;
    QPushButton* b_DesmarcarTodos;
    QPushButton* b_InverterSelecao;
    QWidget* Panel_Situacao;
    QCheckBox* chkAtivos;
    QCheckBox* chkInativos;

    // The texts of the chosen row or rows; none when the user cancels or anything fails.
    std::unique_ptr<QStringList> Open();
    void ResetaParametros();
    // Text colour of a row that is not selected: red for an inactive row while the status filter shows.
    QColor rowColour(int row) const;

    void B_LocalizaClick(QObject* sender) override;
    void B_OKClick(QObject* sender) override;
    void b_SelecionarTodosClick(QObject* sender);
    void b_DesmarcarTodosClick(QObject* sender);
    void b_InverterSelecaoClick(QObject* sender);

protected:
    void QueryAfterOpen() override;

private:
    void setSelection(int mode); // 1 mark, 0 clear, -1 invert
    QStringList baseStatement() const;
    void closeQuery();

    bool m_statusVisible = false;
    bool m_confirmed = false;
    QStringList m_texts;
};

extern QPointer<TF_PesquisaGlobal5Report> F_PesquisaGlobal5Report;

} // namespace velko
