/*
 * Tests the server's session routines on each engine kind that VELKO_FETCH_ENGINE supplies. It
 * checks four things: a company set on one connection stays with that session, rows in
 * USUARIO_TELA restrict by grantee and screen, PERMISSAO_EMPRESA follows the grants in
 * USUARIO_EMPRESA, and SET ROLE ... IDENTIFIED BY turns on a role's restrictions only with the
 * password stored by setRolePassword. Every test builds its own TestDatabase, writes rows through
 * restrict or direct inserts, and reads the outcome through permissions. initTestCase runs
 * registerRoutines before any of this.
 */
#include "platform/db/core/DbError.h"
#include "server/Server.h"
#include "support/ScratchDatabase.h"
#include "support/TestDatabase.h"

#include <QtTest>

using velko::db::DbError;
using velko::db::Variant;
using velko::test::TestDatabase;

namespace {

// Each getter is wrapped in NVL(...,0), so a getter that yields null reads as 0.
// permissionsWithoutRestrictions depends on this: it expects zeros here while the bare
// get_NO_DELETE stays null.
const QString kPermissions = QStringLiteral(
    "SELECT NVL(velko.pkg_velko.get_NO_INSERT,0) NO_INSERT, NVL(velko.pkg_velko.get_NO_UPDATE,0) NO_UPDATE, "
    "NVL(velko.pkg_velko.get_NO_DELETE,0) NO_DELETE from DUAL");

// NO_INSERT, NO_UPDATE, NO_DELETE as the list screens read them.
QList<double> permissions(TestDatabase& db) {
    auto rows = db.connection().execute(kPermissions);
    rows->next();
    return {rows->value(0).toDouble(), rows->value(1).toDouble(), rows->value(2).toDouble()};
}

// Writes one USUARIO_TELA row with the three flags bound by name. The tests pass "*" as the screen
// for a row meant to match any screen. They pick flag patterns such as 1,0,1 or 0,1,0 so the
// result shows which row took effect.
void restrict(TestDatabase& db, const QString& grantee, const QString& screen, int noInsert, int noUpdate,
              int noDelete) {
    db.exec(QStringLiteral("INSERT INTO VELKO.USUARIO_TELA (GRANTEE, TELA, NO_INSERT, NO_UPDATE, NO_DELETE) "
                           "VALUES (:g, :t, :i, :u, :d)"),
            TestDatabase::params({{QStringLiteral("g"), grantee},
                                  {QStringLiteral("t"), screen},
                                  {QStringLiteral("i"), noInsert},
                                  {QStringLiteral("u"), noUpdate},
                                  {QStringLiteral("d"), noDelete}}));
}

// Reads the session's own user name, so a restriction or grant can name exactly the connection
// running the test.
QString currentUser(TestDatabase& db) {
    return db.value(QStringLiteral("select user \"USER\" from dual")).toString();
}

} // namespace

// Per-connection company and screen, rights of users, roles and PUBLIC, password-checked roles.
class tst_SessionRoutines : public QObject {
    Q_OBJECT
private slots:
    // Runs once before any test function, so every pkg_velko, PERMISSAO_EMPRESA and SET ROLE call
    // below comes after registerRoutines.
    void initTestCase() { velko::server::registerRoutines(); }
    void companyIsKeptPerConnection_data() { engineRows(); }
    void companyIsKeptPerConnection();
    void permissionsWithoutRestrictions_data() { engineRows(); }
    void permissionsWithoutRestrictions();
    void restrictionsApply_data();
    void restrictionsApply();
    void companyPermission_data();
    void companyPermission();
    void roleRightsNeedTheRightPassword_data();
    void roleRightsNeedTheRightPassword();
    void unreadablePasswordIsRefused_data();
    void unreadablePasswordIsRefused();
    void wrongRolePasswordIsRefused_data();
    void wrongRolePasswordIsRefused();
    void rolePasswordIsNotStored_data() { engineRows(); }
    void rolePasswordIsNotStored();

private:
    // Data function for the tests that vary only by engine: a single int column named engine,
    // filled through VELKO_ENGINE_ROWS with the given row label.
    static void engineRows() {
        QTest::addColumn<int>("engine");
        VELKO_ENGINE_ROWS(QStringLiteral("demo plant"));
    }
};

void tst_SessionRoutines::companyIsKeptPerConnection() {
    VELKO_FETCH_ENGINE(kind);
    TestDatabase db(kind);
    const QString get = QStringLiteral("select VELKO.PKG_VELKO.Get_Empresa EMPRESA from dual");
    // A new database has no company set, so Get_Empresa returns null before SET_EMPRESA is called.
    QVERIFY(db.value(get).isNull());
    db.exec(QStringLiteral("BEGIN VELKO.PKG_VELKO.SET_EMPRESA(:empresa); END;"),
            TestDatabase::params({{QStringLiteral("empresa"), 2}}));
    QCOMPARE(db.value(get), Variant(2));

    // A second Connection on the same url must still read null, so the company belongs to db's
    // session. The final check shows that opening the other connection did not clear it on db
    // either.
    velko::db::Connection other;
    other.open(db.url());
    auto rows = other.execute(get);
    QVERIFY(rows->next());
    QVERIFY(rows->value(0).isNull());
    QCOMPARE(db.value(get), Variant(2));
}

void tst_SessionRoutines::permissionsWithoutRestrictions() {
    VELKO_FETCH_ENGINE(kind);
    TestDatabase db(kind);
    QCOMPARE(permissions(db), (QList<double>{0, 0, 0}));
    // The bare getter is null here, so the zeros above come from the NVL in kPermissions and not
    // from a stored 0.
    QVERIFY(db.value(QStringLiteral("select velko.pkg_velko.get_NO_DELETE from dual")).isNull());
}

void tst_SessionRoutines::restrictionsApply_data() {
    // Every row writes flags 1,0,1. expected is {1,0,1} where that row should apply and {0,0,0}
    // where it should not.
    QTest::addColumn<int>("engine");
    QTest::addColumn<QString>("grantee"); // "$USER" stands for the connection's user
    QTest::addColumn<QString>("rowScreen");
    QTest::addColumn<QString>("currentScreen");
    QTest::addColumn<QList<double>>("expected");
    // An empty currentScreen means SET_TELA is never called. A "*" row for PUBLIC still applies
    // then.
    VELKO_ENGINE_ROWS(QStringLiteral("everyone, every screen")) << "PUBLIC"
                                                                << "*"
                                                                << "" << QList<double>{1, 0, 1};
    VELKO_ENGINE_ROWS(QStringLiteral("the user, every screen"))
        << "$USER"
        << "*"
        << "F_CarcacaPesagem" << QList<double>{1, 0, 1};
    VELKO_ENGINE_ROWS(QStringLiteral("another user")) << "FULANO"
                                                      << "*"
                                                      << "" << QList<double>{0, 0, 0};
    VELKO_ENGINE_ROWS(QStringLiteral("the current screen")) << "PUBLIC"
                                                            << "F_CarcacaPesagem"
                                                            << "F_CarcacaPesagem" << QList<double>{1, 0, 1};
    VELKO_ENGINE_ROWS(QStringLiteral("another screen")) << "PUBLIC"
                                                        << "F_Outra"
                                                        << "F_CarcacaPesagem" << QList<double>{0, 0, 0};
    // VELKO_USER is used as a role here. No SET ROLE is issued in this test, so its row must be
    // ignored.
    VELKO_ENGINE_ROWS(QStringLiteral("a role not enabled")) << "VELKO_USER"
                                                            << "*"
                                                            << "" << QList<double>{0, 0, 0};
}

void tst_SessionRoutines::restrictionsApply() {
    VELKO_FETCH_ENGINE(kind);
    QFETCH(QString, grantee);
    QFETCH(QString, rowScreen);
    QFETCH(QString, currentScreen);
    QFETCH(QList<double>, expected);
    TestDatabase db(kind);
    // When the grantee is $USER, the row is written for the name currentUser returns, so it
    // targets this very session.
    if (grantee == QLatin1String("$USER"))
        grantee = currentUser(db);
    restrict(db, grantee, rowScreen, 1, 0, 1);
    // SET_TELA is called only for a non-empty screen. The "another screen" row then shows that a
    // row for F_Outra does not match F_CarcacaPesagem.
    if (!currentScreen.isEmpty())
        db.exec(QStringLiteral("BEGIN VELKO.PKG_VELKO.SET_TELA(:tela); END;"),
                TestDatabase::params({{QStringLiteral("tela"), currentScreen}}));
    QCOMPARE(permissions(db), expected);
}

void tst_SessionRoutines::companyPermission_data() {
    QTest::addColumn<int>("engine");
    QTest::addColumn<QString>("grants"); // GRANTEE:COMPANY pairs replacing the demo grants
    QTest::addColumn<int>("company");
    QTest::addColumn<double>("expected");
    // An empty grants string keeps the demo's USUARIO_EMPRESA rows, which these labels say grant
    // companies 1 and 2 to everyone. Company 3 gets 0.
    VELKO_ENGINE_ROWS(QStringLiteral("demo grants everyone company 1")) << "" << 1 << 1.0;
    VELKO_ENGINE_ROWS(QStringLiteral("demo grants everyone company 2")) << "" << 2 << 1.0;
    VELKO_ENGINE_ROWS(QStringLiteral("no such company")) << "" << 3 << 0.0;
    VELKO_ENGINE_ROWS(QStringLiteral("granted to the user")) << "$USER:2" << 2 << 1.0;
    VELKO_ENGINE_ROWS(QStringLiteral("granted to someone else")) << "FULANO:2" << 2 << 0.0;
    // A grant of company 1 to PUBLIC gives nothing for company 2, so grants do not carry over
    // between companies.
    VELKO_ENGINE_ROWS(QStringLiteral("another company granted")) << "PUBLIC:1" << 2 << 0.0;
}

void tst_SessionRoutines::companyPermission() {
    VELKO_FETCH_ENGINE(kind);
    QFETCH(QString, grants);
    QFETCH(int, company);
    QFETCH(double, expected);
    TestDatabase db(kind);
    if (!grants.isEmpty()) {
        // Any non-empty list first empties USUARIO_EMPRESA, so only the listed pairs remain.
        db.exec(QStringLiteral("DELETE FROM VELKO.USUARIO_EMPRESA"));
        // Items are comma-separated GRANTEE:COMPANY pairs. For example, "$USER:2" gives who =
        // currentUser(db) and CODIGO_EMPRESA = section(':', 1).toInt() = 2. A missing company part
        // converts to 0.
        for (const QString& grant : grants.split(QLatin1Char(','))) {
            QString who = grant.section(QLatin1Char(':'), 0, 0);
            if (who == QLatin1String("$USER"))
                who = currentUser(db);
            db.exec(
                QStringLiteral("INSERT INTO VELKO.USUARIO_EMPRESA (GRANTEE, CODIGO_EMPRESA) VALUES (:g, :e)"),
                TestDatabase::params({{QStringLiteral("g"), who},
                                      {QStringLiteral("e"), grant.section(QLatin1Char(':'), 1).toInt()}}));
        }
    }
    // The routine's number is read as a double: 1.0 where the company is permitted, 0.0 otherwise.
    QCOMPARE(db.value(QStringLiteral("select VELKO.PERMISSAO_EMPRESA(:e) from dual"),
                      TestDatabase::params({{QStringLiteral("e"), company}}))
                 .toDouble(),
             expected);
}

void tst_SessionRoutines::roleRightsNeedTheRightPassword_data() {
    QTest::addColumn<int>("engine");
    // password is what setRolePassword stores, and written is the text after IDENTIFIED BY.
    // Blanks, dashes, brackets, a comment opener, a quote and a colon all appear unquoted and must
    // still parse as the whole password. The last row wraps its password in double quotes, and the
    // quotes are not part of the stored value.
    QTest::addColumn<QString>("password"); // as kept by the server
    QTest::addColumn<QString>("written");  // as written after IDENTIFIED BY
    VELKO_ENGINE_ROWS(QStringLiteral("plain")) << "S3GRED0DAR0LE"
                                               << "S3GRED0DAR0LE";
    VELKO_ENGINE_ROWS(QStringLiteral("blank inside")) << "abc def"
                                                      << "abc def";
    VELKO_ENGINE_ROWS(QStringLiteral("dashes")) << "abc--def"
                                                << "abc--def";
    VELKO_ENGINE_ROWS(QStringLiteral("brackets")) << "pass(word)"
                                                  << "pass(word)";
    VELKO_ENGINE_ROWS(QStringLiteral("comment opener, quote, colon")) << "a/*b'c:d"
                                                                      << "a/*b'c:d";
    VELKO_ENGINE_ROWS(QStringLiteral("quoted")) << "senha com espaço"
                                                << "\"senha com espaço\"";
}

void tst_SessionRoutines::roleRightsNeedTheRightPassword() {
    VELKO_FETCH_ENGINE(kind);
    QFETCH(QString, password);
    QFETCH(QString, written);
    TestDatabase db(kind);
    // The role is stored as lowercase velko_user, while restrict and SET ROLE name VELKO_USER, so
    // this test expects role names to match regardless of case.
    velko::server::setRolePassword(db.connection(), QStringLiteral("velko_user"), password);
    // The row sets only NO_UPDATE, so {0,1,0} can come only from the role being enabled. The zeros
    // before SET ROLE show that a role's row does not apply until then.
    restrict(db, QStringLiteral("VELKO_USER"), QStringLiteral("*"), 0, 1, 0);
    QCOMPARE(permissions(db), (QList<double>{0, 0, 0}));
    db.exec(QStringLiteral("SET ROLE VELKO_USER IDENTIFIED BY ") + written);
    QCOMPARE(permissions(db), (QList<double>{0, 1, 0}));
}

void tst_SessionRoutines::unreadablePasswordIsRefused_data() {
    QTest::addColumn<int>("engine");
    QTest::addColumn<QString>("statement");
    // Three malformed forms follow: nothing after BY, an opening double quote never closed, and
    // text following the closing quote.
    VELKO_ENGINE_ROWS(QStringLiteral("nothing after BY")) << "SET ROLE VELKO_USER IDENTIFIED BY ";
    VELKO_ENGINE_ROWS(QStringLiteral("unclosed quote")) << "SET ROLE VELKO_USER IDENTIFIED BY \"abc def";
    VELKO_ENGINE_ROWS(QStringLiteral("text after the quote"))
        << "SET ROLE VELKO_USER IDENTIFIED BY \"abc\" def";
}

void tst_SessionRoutines::unreadablePasswordIsRefused() {
    VELKO_FETCH_ENGINE(kind);
    QFETCH(QString, statement);
    TestDatabase db(kind);
    velko::server::setRolePassword(db.connection(), QStringLiteral("VELKO_USER"), QStringLiteral("abc"));
    // All three flags are set, so a role wrongly enabled would show up as a 1 in the final
    // permissions check.
    restrict(db, QStringLiteral("VELKO_USER"), QStringLiteral("*"), 1, 1, 1);
    try {
        db.exec(statement);
        QFAIL("the role was enabled");
    } catch (const DbError& e) {
        // The refusal must be classed as Syntax. Its message must not contain abc, which is the
        // stored password and also the text written in two of the statements.
        QCOMPARE(e.category(), DbError::Category::Syntax);
        QVERIFY(!e.message().contains(QStringLiteral("abc")));
    }
    // After the refused statement no restriction is active, so a failed SET ROLE enables nothing.
    QCOMPARE(permissions(db), (QList<double>{0, 0, 0}));
}

void tst_SessionRoutines::wrongRolePasswordIsRefused_data() {
    QTest::addColumn<int>("engine");
    QTest::addColumn<QString>("statement");
    QTest::addColumn<QString>("message");
    VELKO_ENGINE_ROWS(QStringLiteral("wrong password")) << "SET ROLE VELKO_USER IDENTIFIED BY S3GRED0ERRAD0"
                                                        << "Senha inválida para a role VELKO_USER.";
    // The same letters in lower case are refused, so password comparison is case-sensitive.
    VELKO_ENGINE_ROWS(QStringLiteral("case matters")) << "SET ROLE VELKO_USER IDENTIFIED BY s3gred0dar0le"
                                                      << "Senha inválida para a role VELKO_USER.";
    // VELKO_ADMIN gets no setRolePassword call in the test, and its refusal carries its own
    // message naming the role.
    VELKO_ENGINE_ROWS(QStringLiteral("unknown role"))
        << "SET ROLE VELKO_ADMIN IDENTIFIED BY S3GRED0DAR0LE"
        << "A role VELKO_ADMIN não existe ou não foi concedida.";
}

void tst_SessionRoutines::wrongRolePasswordIsRefused() {
    VELKO_FETCH_ENGINE(kind);
    QFETCH(QString, statement);
    QFETCH(QString, message);
    TestDatabase db(kind);
    velko::server::setRolePassword(db.connection(), QStringLiteral("VELKO_USER"),
                                   QStringLiteral("S3GRED0DAR0LE"));
    restrict(db, QStringLiteral("VELKO_USER"), QStringLiteral("*"), 1, 1, 1);
    try {
        db.exec(statement);
        QFAIL("the role was enabled");
    } catch (const DbError& e) {
        // The whole message text is compared, so any change in the server's wording breaks these
        // rows.
        QCOMPARE(e.message(), message);
    }
    QCOMPARE(permissions(db), (QList<double>{0, 0, 0}));
}

void tst_SessionRoutines::rolePasswordIsNotStored() {
    VELKO_FETCH_ENGINE(kind);
    TestDatabase db(kind);
    velko::server::setRolePassword(db.connection(), QStringLiteral("VELKO_USER"),
                                   QStringLiteral("S3GRED0DAR0LE"));
    velko::server::setRolePassword(db.connection(), QStringLiteral("VELKO_AUDIT"),
                                   QStringLiteral("S3GRED0DAR0LE"));
    // ROLE_SENHA keeps a SAL and a HASH_SENHA per role. The same password is given to both roles
    // above, so any difference between them comes from the salt.
    auto rows = db.connection().execute(
        QStringLiteral("SELECT ROLE, SAL, HASH_SENHA FROM VELKO.ROLE_SENHA ORDER BY ROLE"));
    QStringList hashes;
    while (rows->next()) {
        // The check ignores case, so a copy of the password in any letter case inside HASH_SENHA
        // fails the test.
        QVERIFY(!rows->value(2).toString().contains(QStringLiteral("S3GRED0DAR0LE"), Qt::CaseInsensitive));
        hashes << rows->value(2).toString();
    }
    // A fresh database holds exactly the two roles set above.
    QCOMPARE(hashes.size(), 2);
    QVERIFY(hashes[0] != hashes[1]); // salted: the same password gives different digests
}

// Runs the tests under a QCoreApplication without a GUI. The .moc include supplies the Q_OBJECT
// code for the class defined in this .cpp.
QTEST_GUILESS_MAIN(tst_SessionRoutines)
#include "tst_SessionRoutines.moc"
