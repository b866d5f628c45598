#pragma once

#include "framework/C_Global_Form5.h"

#include <QPointer>

namespace velko {

// Search dialog of the first generation: the caller sets the statement, with its WordSearch parameter, on the
// dialog's own query. One instance for the library's whole life.
class TF_PesquisaGlobal : public TF_Global_Form5 {
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal(QWidget* parent = nullptr);
};

extern QPointer<TF_PesquisaGlobal> F_PesquisaGlobal;

} // namespace velko
