// Per-connection state and rights: the current company, the current screen, the date format,
// password-protected roles and the insert/update/delete and company permissions.
#include "platform/db/core/DbError.h"
#include "server/RolePassword.h"
#include "server/sqlite/RoutineSupport.h"

#include <algorithm>

namespace velko::server::sqlite {

using db::Variant;

namespace {

// Who the rights tables may name for this connection: the user, its enabled roles and PUBLIC.
QStringList grantees(db::Engine& engine) {
    // The session user is upper-cased to match the UPPER(GRANTEE) comparisons in the queries that
    // use this list.
    QStringList list{sessionUser(engine).toUpper()};
    list += enabledRoles(engine);
    list << QStringLiteral("PUBLIC");
    return list;
}

// Builds numbered SQLite parameters. For example, placeholders(2, 3) gives "?2,?3,?4".
QString placeholders(int first, int count) {
    QStringList marks;
    for (int i = 0; i < count; ++i)
        marks << QStringLiteral("?%1").arg(first + i);
    return marks.join(QLatin1Char(','));
}

// The restriction flag for the current screen: rows for the screen itself win over rows for
// every screen ('*'); among the rows that apply, any restriction counts. Null when no row applies.
Variant restriction(db::Engine& engine, const char* column) {
    // The grantees take parameters ?1..?n and the screen takes ?n+1. For example, a user with no
    // role gives who = {USER, PUBLIC}, so the screen is ?3.
    const QStringList who = grantees(engine);
    // Both the stored and the session screen are compared upper case. An unset screen is skipped,
    // so only the '*' rows are consulted.
    const QString screen = engine.sessionState().value(QString::fromLatin1(kTela)).toString().toUpper();
    Args params;
    for (const QString& g : who)
        params.emplace_back(g);
    const QString sql = QStringLiteral("SELECT MAX(%1), COUNT(*) FROM VELKO__USUARIO_TELA "
                                       "WHERE UPPER(TELA) = ?%2 AND UPPER(GRANTEE) IN (%3)")
                            .arg(QLatin1String(column))
                            .arg(who.size() + 1)
                            .arg(placeholders(1, static_cast<int>(who.size())));
    // COUNT(*) tells "no matching row" apart from a NULL MAX. The screen's own rows answer first;
    // the '*' rows are read only when the screen has none.
    for (const QString& tela : {screen, QStringLiteral("*")}) {
        if (tela.isEmpty())
            continue;
        // Each pass copies the grantee parameters and appends its own screen as the last
        // parameter.
        Args p = params;
        p.emplace_back(tela);
        auto rows = engine.execute(sql, p);
        if (rows->next() && rows->value(1).toInt() > 0)
            return rows->value(0);
    }
    return Variant::null();
}

void setRole(db::Engine& engine, const Args& args) {
    // The role is upper-cased to match how setRolePassword stores it.
    const QString role = arg(args, 0).toString().trimmed().toUpper();
    const QString password = arg(args, 1).isNullOrEmpty() ? QString() : arg(args, 1).toString();
    if (role.isEmpty())
        raise(QStringLiteral("Role não informada."));
    auto rows = engine.execute(
        QStringLiteral("SELECT SAL, ITERACOES, HASH_SENHA FROM VELKO__ROLE_SENHA WHERE ROLE = ?1"), {role});
    if (!rows->next())
        raise(QStringLiteral("A role %1 não existe ou não foi concedida.").arg(role));
    // The iteration count comes from the stored row, so a digest made with a different count still
    // verifies.
    const QByteArray salt = QByteArray::fromHex(rows->value(0).toString().toLatin1());
    const int iterations = rows->value(1).toInt();
    const QByteArray stored = QByteArray::fromHex(rows->value(2).toString().toLatin1());
    const QByteArray given = passwordDigest(password, salt, iterations);
    // Compare every byte so that the time taken says nothing about the password.
    unsigned char diff = stored.size() == given.size() ? 0 : 1;
    for (qsizetype i = 0; i < std::min(stored.size(), given.size()); ++i)
        diff |= static_cast<unsigned char>(stored[i] ^ given[i]);
    // An empty stored hash never matches. Any failure also drops the previously enabled role, so a
    // failed SET ROLE leaves no role enabled.
    if (diff != 0 || stored.isEmpty()) {
        engine.sessionState().remove(QString::fromLatin1(kRole));
        raise(QStringLiteral("Senha inválida para a role %1.").arg(role));
    }
    // SET ROLE replaces the set of enabled roles.
    engine.sessionState().insert(QString::fromLatin1(kRole), role);
}

} // namespace

void registerSessionRoutines() {
    addFunction(QStringLiteral("VELKO.PKG_VELKO.GET_EMPRESA"), 0, 0, [](db::Engine& engine, const Args&) {
        const QVariant v = engine.sessionState().value(QString::fromLatin1(kEmpresa));
        // An absent key gives an invalid QVariant, which is reported as Null rather than zero.
        return v.isValid() ? Variant(v.toDouble()) : Variant::null();
    });
    addProcedure(
        QStringLiteral("VELKO.PKG_VELKO.SET_EMPRESA"), 1, 1, [](db::Engine& engine, const Args& args) {
            // Null or empty clears the company. Anything else is stored as a number, and
            // non-numeric text raises through requiredNumber.
            if (arg(args, 0).isNullOrEmpty())
                engine.sessionState().remove(QString::fromLatin1(kEmpresa));
            else
                engine.sessionState().insert(QString::fromLatin1(kEmpresa),
                                             requiredNumber(args, 0, QStringLiteral("Código da empresa")));
            return Variant::null();
        });
    // The screen whose rights get_NO_INSERT and its kin answer for.
    addProcedure(QStringLiteral("VELKO.PKG_VELKO.SET_TELA"), 1, 1, [](db::Engine& engine, const Args& args) {
        // The screen is stored as given; restriction upper-cases it when it reads it.
        if (arg(args, 0).isNullOrEmpty())
            engine.sessionState().remove(QString::fromLatin1(kTela));
        else
            engine.sessionState().insert(QString::fromLatin1(kTela), arg(args, 0).toString());
        return Variant::null();
    });
    addFunction(QStringLiteral("VELKO.PKG_VELKO.GET_NO_INSERT"), 0, 0,
                [](db::Engine& engine, const Args&) { return restriction(engine, "NO_INSERT"); });
    addFunction(QStringLiteral("VELKO.PKG_VELKO.GET_NO_UPDATE"), 0, 0,
                [](db::Engine& engine, const Args&) { return restriction(engine, "NO_UPDATE"); });
    addFunction(QStringLiteral("VELKO.PKG_VELKO.GET_NO_DELETE"), 0, 0,
                [](db::Engine& engine, const Args&) { return restriction(engine, "NO_DELETE"); });
    // Answers 1 when any grantee (the user, the enabled role or PUBLIC) has a row for the company,
    // else 0. A Null company answers 0 without a query. The company is ?1 and the grantees start
    // at ?2.
    addFunction(QStringLiteral("VELKO.PERMISSAO_EMPRESA"), 1, 1, [](db::Engine& engine, const Args& args) {
        if (arg(args, 0).isNullOrEmpty())
            return Variant(0);
        const QStringList who = grantees(engine);
        Args params{arg(args, 0)};
        for (const QString& g : who)
            params.emplace_back(g);
        const Variant n = scalar(engine,
                                 QStringLiteral("SELECT COUNT(*) FROM VELKO__USUARIO_EMPRESA "
                                                "WHERE CODIGO_EMPRESA = ?1 AND UPPER(GRANTEE) IN (%1)")
                                     .arg(placeholders(2, static_cast<int>(who.size()))),
                                 params);
        return Variant(n.toInt() > 0 ? 1 : 0);
    });
    addProcedure(QStringLiteral("VELKO.SET_NLS_PARAMETERS"), 0, 0, [](db::Engine& engine, const Args&) {
        // The format is fixed; the procedure takes no arguments.
        engine.sessionState().insert(QString::fromLatin1(kNlsDateFormat), QStringLiteral("DD/MM/YYYY"));
        return Variant::null();
    });
    // "SET ROLE <role> IDENTIFIED BY <password>".
    addProcedure(QStringLiteral("VELKO.SET_ROLE"), 1, 2, [](db::Engine& engine, const Args& args) {
        setRole(engine, args);
        return Variant::null();
    });
}

} // namespace velko::server::sqlite
