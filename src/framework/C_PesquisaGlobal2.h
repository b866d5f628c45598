#pragma once

#include "framework/C_Global_Form5.h"

#include <QPointer>

namespace velko {

// Search dialog of the second generation: runs the caller's statement with a word search on a chosen column.
// One instance for the library's whole life.
class TF_PesquisaGlobal2 : public TF_Global_Form5 {
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal2(QWidget* parent = nullptr);
};

extern QPointer<TF_PesquisaGlobal2> F_PesquisaGlobal2;

} // namespace velko
