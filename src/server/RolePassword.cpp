/*
 * Derives the stored password digest as a single 32-byte block of PBKDF2 over HMAC-SHA256, keyed
 * with the password's UTF-8 bytes, and draws 16-byte salts from the system random generator.
 */
#include "server/RolePassword.h"

#include <QMessageAuthenticationCode>
#include <QRandomGenerator>

namespace velko::server {

QByteArray passwordDigest(const QString& password, const QByteArray& salt, int iterations) {
    // One block of PBKDF2 (RFC 8018): 32 bytes, the length of the hash itself.
    const QByteArray key = password.toUtf8();
    QMessageAuthenticationCode mac(QCryptographicHash::Sha256, key);
    mac.addData(salt);
    // The block index 1, big-endian, goes only into the first round.
    mac.addData(QByteArray("\x00\x00\x00\x01", 4));
    QByteArray u = mac.result();
    QByteArray out = u;
    // Each later round MACs the previous round's output and XORs it into the result; with
    // iterations of 1 or less, the first round alone is returned.
    for (int i = 1; i < iterations; ++i) {
        mac.reset();
        mac.addData(u);
        u = mac.result();
        for (qsizetype j = 0; j < out.size(); ++j)
            out[j] = static_cast<char>(out[j] ^ u[j]);
    }
    return out;
}

QByteArray newSalt() {
    QByteArray salt(16, Qt::Uninitialized);
    for (qsizetype i = 0; i < salt.size(); ++i)
        salt[i] = static_cast<char>(QRandomGenerator::system()->bounded(256));
    return salt;
}

} // namespace velko::server
