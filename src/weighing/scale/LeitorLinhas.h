#pragma once

#include <QByteArray>
#include <QByteArrayList>

namespace velko::pesagem {

// Cuts a byte stream into lines at CR, LF or CR LF; a line longer than any indicator sends is
// cut off and returned as it is, so that garbage cannot grow the buffer without end.
class LeitorLinhas {
public:
    static constexpr qsizetype MaximoLinha = 256;
    QByteArrayList recebe(const QByteArray& bytes);
    void descarta() { m_parcial.clear(); }

private:
    QByteArray m_parcial;
};

} // namespace velko::pesagem
