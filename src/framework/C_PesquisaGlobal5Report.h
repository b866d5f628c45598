#pragma once

#include "framework/C_PesquisaGlobal5.h"

#include <QPointer>

namespace velko {

// The search dialog of report parameters: generation 5 with a status filter and multiple selection. One
// instance, which lives as long as the library's application object.
class TF_PesquisaGlobal5Report : public TF_PesquisaGlobal5 {
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal5Report(QWidget* parent = nullptr);
};

extern QPointer<TF_PesquisaGlobal5Report> F_PesquisaGlobal5Report;

} // namespace velko
