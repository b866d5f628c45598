/*
 * Splits bytes into lines across calls, keeping the unfinished tail in m_parcial.
 */
#include "weighing/scale/LeitorLinhas.h"

namespace velko::pesagem {

QByteArrayList LeitorLinhas::recebe(const QByteArray& bytes) {
    QByteArrayList linhas;
    for (const char c : bytes) {
        if (c == '\r' || c == '\n') {
            // Empty lines are skipped, so CR LF yields one line.
            if (!m_parcial.isEmpty())
                linhas << m_parcial;
            m_parcial.clear();
        } else {
            m_parcial += c;
            // The 257th byte without a line end flushes the piece.
            if (m_parcial.size() > MaximoLinha) {
                linhas << m_parcial;
                m_parcial.clear();
            }
        }
    }
    return linhas;
}

} // namespace velko::pesagem
