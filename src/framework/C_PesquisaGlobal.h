#pragma once

#include "framework/C_Global_Form5.h"
#include "platform/db/core/Variant.h"

#include <QPointer>

#include <vector>

class QLineEdit;
class QPushButton;
class QRadioButton;

namespace velko::db {
class Query;
}

namespace velko::ui {
class DbGrid;
class ToolButton;
} // namespace velko::ui

namespace velko {

// Search dialog of the first generation: the caller sets the statement, with its WordSearch parameter, on the
// dialog's own query. One instance for the library's whole life.
class TF_PesquisaGlobal : public TF_Global_Form5 {
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal(QWidget* parent = nullptr);

    int ResultField = 1;
    bool WordSearch = true;

    // Shows the rows and returns column ResultField (from 1) of the chosen row, or Null on cancel.
    db::Variant Open();
    // Any column (from 1) of the row chosen by the last Open.
    db::Variant GetResults(int position) const;

    ui::ToolButton* B_OK;
    ui::ToolButton* B_Cancela;
    QWidget* Panel1;
    QLineEdit* Edit1;
    QRadioButton* RadioConteudo;
    QRadioButton* RadioIniciado;
    QRadioButton* RadioFinalizado;
    QPushButton* B_Pesquisa;
    ui::DbGrid* DBGrid1;
    db::Query* Query;
    std::vector<db::Variant> Results;

    void B_PesquisaClick(QObject* sender);
    void DBGrid1TitleClick(int column);

protected:
    void showEvent(QShowEvent* e) override;

private:
    void confirm();
    bool m_confirmed = false;
};

extern QPointer<TF_PesquisaGlobal> F_PesquisaGlobal;

} // namespace velko
