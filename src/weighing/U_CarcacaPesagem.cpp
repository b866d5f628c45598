#include "weighing/U_CarcacaPesagem.h"

namespace velko {

constinit QPointer<TF_CarcacaPesagem> F_CarcacaPesagem;

TF_CarcacaPesagem::TF_CarcacaPesagem(QWidget* parent) : TF_Single_Form5(parent) {
    setObjectName(QStringLiteral("F_CarcacaPesagem"));
    setWindowTitle(QStringLiteral("Carcaça Pesagem"));
    resize(877, 558);
}

} // namespace velko
