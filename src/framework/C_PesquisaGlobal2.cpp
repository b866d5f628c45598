/*
 * Specializes the generation-5 search dialog: it swaps in a different operator list and a search
 * button in the search panel, keeps ROWID visible and searchable, and disables auto-confirm on a
 * single match. Open forwards to the base, whose call to beforeExec then hides the toolbar's own
 * search button.
 */
#include "framework/C_PesquisaGlobal2.h"

#include "platform/ui/ExceptionGuard.h"
#include "platform/ui/ToolBarStrip.h"

#include <QAction>
#include <QComboBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace velko {

constinit QPointer<TF_PesquisaGlobal2> F_PesquisaGlobal2;

// The list order decides what defaultOperator selects, so 1 means "Contendo". The search still
// maps each item to its generation-5 operator by name.
QStringList TF_PesquisaGlobal2::operatorNames2() {
    return {QStringLiteral("Contendo"), QStringLiteral("Iniciado"), QStringLiteral("Finalizado"),
            QStringLiteral("="),        QStringLiteral("<"),        QStringLiteral("<="),
            QStringLiteral(">"),        QStringLiteral(">="),       QStringLiteral("<>")};
}

TF_PesquisaGlobal2::TF_PesquisaGlobal2(QWidget* parent) : TF_PesquisaGlobal5(parent) {
    setObjectName(QStringLiteral("F_PesquisaGlobal2"));
    m_hideRowid = false;
    m_autoConfirm = false;
    // The replacement items carry no data, so chosen() reads their text.
    ComboBox2->clear();
    ComboBox2->addItems(operatorNames2());
    B_Pesquisa = new QPushButton(QStringLiteral("&Pesquisar"), Panel1);
    B_Pesquisa->setObjectName(QStringLiteral("B_Pesquisa"));
    B_Pesquisa->setAutoDefault(false);
    // The button goes at the end of the first row, after the search text; with any other layout it
    // stays unplaced.
    if (auto* rows = qobject_cast<QVBoxLayout*>(Panel1->layout()))
        if (auto* first = qobject_cast<QHBoxLayout*>(rows->itemAt(0)->layout()))
            first->addWidget(B_Pesquisa);
    connect(B_Pesquisa, &QAbstractButton::clicked, this,
            ui::guarded(this, [this]() { B_LocalizaClick(B_Pesquisa); }));
}

db::Variant TF_PesquisaGlobal2::Open(const QString& sql, int resultField, int defaultField,
                                     int defaultOperator, pgStyle style) {
    return TF_PesquisaGlobal5::Open(sql, resultField, defaultField, defaultOperator, style);
}

void TF_PesquisaGlobal2::beforeExec() {
    // The search button lives in the search panel here, always enabled.
    B_Localiza->hide();
    // Runs after the base Open has shown B_Localiza for word search, so this hide is the one that
    // holds.
    Panel_Separator_2->hide();
}

} // namespace velko
