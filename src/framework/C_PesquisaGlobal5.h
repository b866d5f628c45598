#pragma once

#include "framework/C_Global_Form5.h"

#include <QPointer>

namespace velko {

// The search dialog the weighing screens use: the caller's statement, a word search on a chosen column, one
// column of the chosen row handed back. One instance for the library's whole life.
class TF_PesquisaGlobal5 : public TF_Global_Form5 {
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal5(QWidget* parent = nullptr);
};

extern QPointer<TF_PesquisaGlobal5> F_PesquisaGlobal5;

} // namespace velko
