#pragma once

#include "framework/C_DetailGrid5.h"
#include "weighing/ContextoPesagem.h"

#include <functional>

class QLabel;

namespace velko::db {
class Query;
class Variant;
} // namespace velko::db

namespace velko::ui {
class DbEdit;
class DbText;
class ToolButton;
} // namespace velko::ui

namespace velko {

// One carcass of the weighing screen's list, changed or deleted on its own screen. It edits the
// weighing screen's list query (lista) in place; the rules of the post and the delete are the
// weighing screen's, and what another station changed meanwhile is told through the context.
class TF_CarcacaPesagemDetalhe : public TF_DetailGrid5 {
    Q_OBJECT
public:
    TF_CarcacaPesagemDetalhe(const ContextoPesagem& contexto, db::Query& lista);

    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label4;
    QLabel* Label5;
    QLabel* Label6;
    QLabel* Label7;
    QLabel* Label8;
    ui::DbEdit* DBEdit1; // species
    ui::DbEdit* DBEdit2; // typification
    ui::DbEdit* DBEdit3; // quality
    ui::DbEdit* DBEdit4; // half carcass 1
    ui::DbEdit* DBEdit5; // weight 1
    ui::DbEdit* DBEdit6; // half carcass 2
    ui::DbEdit* DBEdit7; // weight 2
    ui::DbEdit* DBEdit8; // weight class
    ui::ToolButton* SpeedButton1;
    ui::ToolButton* SpeedButton2;
    ui::ToolButton* SpeedButton3;
    ui::ToolButton* SpeedButton4;
    ui::DbText* DBText1;
    ui::DbText* DBText2;
    ui::DbText* DBText3;
    ui::DbText* DBText4;
    db::Query* Query1; // declared by the screen, used by nothing

    void SpeedButton1Click(QObject* sender);
    void SpeedButton2Click(QObject* sender);
    void SpeedButton3Click(QObject* sender);
    void SpeedButton4Click(QObject* sender);
    void DBEdit1Exit(QObject* sender);
    void DBEdit2Exit(QObject* sender);
    void DBEdit3Exit(QObject* sender);
    void DBEdit7Exit(QObject* sender);
    void DBEdit8Exit(QObject* sender);
    void DBEditKeyDown(QObject* sender, int& key, Qt::KeyboardModifiers modifiers);
    // Esc after a refused species drops the change of the carcass, as the refusal said; otherwise
    // the detail editor's exit.
    void Sair1Click(QObject* sender) override;

    // Every save goes through the lot's re-check and the carcass's check of the values read; what
    // another station changed meanwhile is told here (save).
    void B_GravaClick(QObject* sender) override;
    void B_NovoClick(QObject* sender) override;
    void FormClose(QObject* sender, bool& canClose) override;

protected:
    // A species, destination or quality of 0 or without a row is never stored (the weight class
    // is found by the post rule from its table).
    void ConfereRegistro() override;

private:
    bool m_especieRecusada = false;
    enum class DepoisDaGravacao { Gravou, Fecha, Fica };
    // Runs a save. A lot another station changed closes the screen (nothing of it can be stored);
    // a carcass another station changed stays on the screen with its values now, for typing again;
    // one it removed closes the screen.
    DepoisDaGravacao salva(const std::function<void()>& grava);
    db::Query& registro() const;
    // Writes a description column of the list, lifting its read-only mark for the write only.
    void escreveDescricao(const char* field, const db::Variant& value);
    // Opens the search and, when a row is chosen, puts its first column into the field and runs the
    // edit's exit check.
    void pesquisa(ui::DbEdit* edit, const QString& sql, const char* field,
                  void (TF_CarcacaPesagemDetalhe::*exit)(QObject*), QObject* sender);
    void descricaoPorCodigo(const char* table, const char* key, const char* description);

    ContextoPesagem m_contexto;
    db::Query& m_lista;
};

} // namespace velko
