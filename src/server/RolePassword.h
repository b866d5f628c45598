#pragma once

#include <QByteArray>
#include <QString>

namespace velko::server {

// PBKDF2-HMAC-SHA256 digest of a password: what the server keeps instead of the password.
QByteArray passwordDigest(const QString& password, const QByteArray& salt, int iterations);

// A fresh random salt.
QByteArray newSalt();

inline constexpr int kPasswordIterations = 20000;

} // namespace velko::server
