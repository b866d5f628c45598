#pragma once

#include "framework/C_PesquisaGlobal5.h"

#include <QPointer>

class QPushButton;

namespace velko {

// Search dialog of the second generation: runs the caller's statement with a word search on a chosen column.
// Unlike generation 5 it lists "Contendo" first, searches with its own button in the search panel, shows a
// ROWID column and stays open on a single match. One instance for the library's whole life.
class TF_PesquisaGlobal2 : public TF_PesquisaGlobal5 {
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal2(QWidget* parent = nullptr);

    db::Variant Open(const QString& sql, int resultField, int defaultField, int defaultOperator,
                     pgStyle style);

    static QStringList operatorNames2();

    QPushButton* B_Pesquisa;

protected:
    void beforeExec() override;
};

extern QPointer<TF_PesquisaGlobal2> F_PesquisaGlobal2;

} // namespace velko
