#pragma once

#include "framework/C_Single_Form5.h"

#include <QPointer>

namespace velko {

// The carcass weighing screen, hub of the weighing module: production line, slaughter date and
// lot, the lot's carcasses and totals, and the companion screens opened from here.
class TF_CarcacaPesagem : public TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_CarcacaPesagem(QWidget* parent = nullptr);
};

// The screen that Ex_F_CarcacaPesagem opened last; companion screens reach it here.
extern QPointer<TF_CarcacaPesagem> F_CarcacaPesagem;

} // namespace velko
