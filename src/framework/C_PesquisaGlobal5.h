#pragma once

#include "framework/C_Global_Form5.h"
#include "platform/db/core/Variant.h"

#include <QPointer>
#include <QStringList>

class QAction;
class QComboBox;
class QLineEdit;
class QMenu;
class QRadioButton;

namespace velko::db {
class Query;
}

namespace velko::ui {
class DbGrid;
class ToolButton;
} // namespace velko::ui

namespace velko {

// Whether a search dialog offers the word search or only the list.
enum pgStyle { pgSingle, pgWordSearch };

// The search dialog the weighing screens use: the caller's statement, a word search on a chosen column, one
// column of the chosen row handed back. One instance for the library's whole life.
class TF_PesquisaGlobal5 : public TF_Global_Form5 {
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal5(QWidget* parent = nullptr);
    ~TF_PesquisaGlobal5() override;

    // Shows every row of sql and returns column resultField (from 1) of the chosen row, or Null on cancel.
    db::Variant Open(const QString& sql, int resultField, int defaultField, int defaultOperator,
                     pgStyle style, const QString& orderField = {});

    // The operators of ComboBox2, in list order.
    static QStringList operatorNames();
    // A result column's title in the active language (its name when it has none).
    static QString columnTitle(const QString& column);
    // The condition line of a search: "WHERE <column expression> <comparison> :<parameter>", and the value
    // bound to the parameter. caseMode: 0 upper, 1 lower, 2 as typed.
    struct Condition {
        QString line;
        QString value;
    };
    static Condition searchCondition(const QString& column, int operatorIndex, int caseMode,
                                     const QString& text);
    static const QString searchParameter;

    ui::ToolButton* B_OK;
    ui::ToolButton* B_Cancela;
    QWidget* Panel_Separator_2;
    ui::ToolButton* B_Localiza;
    QWidget* Panel1;
    QComboBox* ComboBox1;
    QComboBox* ComboBox2;
    QLineEdit* Word_Search;
    QRadioButton* RadioMaiuscula;
    QRadioButton* RadioMinuscula;
    QRadioButton* RadioIdentico;
    ui::DbGrid* DBGrid1;
    db::Query* Query;
    QMenu* PopupMenu1;
    QAction* Pesquisar1;
    QAction* OK1;
    QAction* Cancela1;
    QMenu* PopupMenu2;
    QAction* Localizar1;

    virtual void B_LocalizaClick(QObject* sender);
    virtual void B_OKClick(QObject* sender);
    virtual void B_CancelaClick(QObject* sender);
    void DBGrid1TitleClick(int column);

protected:
    // The dialog lives as long as the library: its captions follow the language set later.
    void retranslateUi() override;
    void showEvent(QShowEvent* e) override;
    bool event(QEvent* e) override;
    QWidget* previewedControl() const override;
    bool previewKey(QKeyEvent* key) override;
    int caseMode() const;
    void titulaColunas();
    // After every open of Query: the ROWID column stays out of sight.
    virtual void QueryAfterOpen();
    // Last touches before the dialog shows; the earlier generations differ here.
    virtual void beforeExec() {}

    // Runs the search when word search is on and confirms on a single row; overridden by the report dialog.
    void runSearch(const QStringList& extraLines = {});

    bool m_wordSearch = false;
    bool m_selectOnActivation = false; // the search text is selected again when the window activates
    bool m_hideRowid = true;
    bool m_autoConfirm = true;
    db::Variant m_result;
    int m_resultField = 1;
};

extern QPointer<TF_PesquisaGlobal5> F_PesquisaGlobal5;

} // namespace velko
