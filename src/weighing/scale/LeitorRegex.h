#pragma once

#include "weighing/scale/LeitorBalanca.h"
#include "weighing/scale/LeitorLinhas.h"

#include <QRegularExpression>

namespace velko::pesagem {

// A reading per line, as a regular expression with named groups says: weight (required; "," or "."
// decimals), unit (kg when absent) and stable (the reading is stable when the group matched some
// text; without such a group every reading counts as stable).
class LeitorRegex final : public LeitorBalanca {
public:
    explicit LeitorRegex(const QString& padrao);
    std::vector<EventoBalanca> recebe(const QByteArray& bytes) override;
    void descarta() override { m_linhas.descarta(); }

private:
    QRegularExpression m_padrao;
    bool m_temEstavel = false;
    LeitorLinhas m_linhas;
};

} // namespace velko::pesagem
