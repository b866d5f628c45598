/*
 * Checks that passwordDigest matches fixed PBKDF2-HMAC-SHA256 reference vectors, and that newSalt
 * gives sixteen bytes that differ from one call to the next.
 */
#include "server/RolePassword.h"

#include <QtTest>

using velko::server::passwordDigest;

// The digest kept for role passwords is standard PBKDF2-HMAC-SHA256.
class tst_RolePassword : public QObject {
    Q_OBJECT
private slots:
    void knownVectors_data();
    void knownVectors();
    void saltsDiffer();
};

void tst_RolePassword::knownVectors_data() {
    QTest::addColumn<QString>("password");
    QTest::addColumn<QByteArray>("salt");
    QTest::addColumn<int>("iterations");
    QTest::addColumn<QByteArray>("digest");
    // RFC 7914, section 11 (first 32 bytes of the derived keys).
    QTest::newRow("one iteration") << QStringLiteral("passwd") << QByteArray("salt") << 1
                                   << QByteArray::fromHex(
                                          "55ac046e56e3089fec1691c22544b605f94185216dde0465e68b9d57c20dacbc");
    QTest::newRow("80000 iterations")
        << QStringLiteral("Password") << QByteArray("NaCl") << 80000
        << QByteArray::fromHex("4ddcd8f60b98be21830cee5ef22701f9641a4418d04c0414aeff08876b34ab56");
}

void tst_RolePassword::knownVectors() {
    QFETCH(QString, password);
    QFETCH(QByteArray, salt);
    QFETCH(int, iterations);
    QFETCH(QByteArray, digest);
    // Both sides are compared as hex so a mismatch prints readable bytes. The expected values are
    // 32 bytes, so the digest must be exactly that long to compare equal.
    QCOMPARE(passwordDigest(password, salt, iterations).toHex(), digest.toHex());
}

void tst_RolePassword::saltsDiffer() {
    const QByteArray a = velko::server::newSalt();
    const QByteArray b = velko::server::newSalt();
    QCOMPARE(a.size(), 16);
    // Two draws that differ only rule out a constant salt. This does not test randomness beyond
    // that.
    QVERIFY(a != b);
}

QTEST_GUILESS_MAIN(tst_RolePassword)
#include "tst_RolePassword.moc"
