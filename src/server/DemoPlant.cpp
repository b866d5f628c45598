// The demo plant, one script for both engines.
#include "server/DemoPlant.h"

#include "platform/db/core/DbError.h"
#include "platform/db/dataset/Connection.h"
#include "server/ScriptSupport.h"
#include "server/Server.h"

#include <QRegularExpression>

// The scripts live in the library's resources; a static library must pull them in itself.
static void initDemoResources() {
    Q_INIT_RESOURCE(server);
}

namespace velko::server {

QString demoScript(db::EngineKind kind, QDate day) {
    static const bool resources = (initDemoResources(), true);
    (void)resources;
    if (!day.isValid())
        throw db::DbError(QStringLiteral("no valid day for the demo data"), db::DbError::Category::General);
    QString script = scriptText(QStringLiteral(":/velko/server/demo.sql"));
    // The days are the only texts put into the script, and the program writes them.
    static const QRegularExpression daysBefore(QStringLiteral("\\{\\{DIA-(\\d+)\\}\\}"));
    for (auto m = daysBefore.match(script); m.hasMatch(); m = daysBefore.match(script, m.capturedStart()))
        script.replace(m.capturedStart(), m.capturedLength(),
                       day.addDays(-m.captured(1).toInt()).toString(QStringLiteral("yyyy-MM-dd")));
    script.replace(QLatin1String("{{DIA}}"), day.toString(QStringLiteral("yyyy-MM-dd")));
    script.replace(QLatin1String("{{CRLF}}"), QLatin1String("\r\n"));
    static const QRegularExpression sequence(
        QStringLiteral("\\{\\{SEQUENCE ([A-Z_]+)\\.([A-Z_]+) (\\d+)\\}\\}"));
    if (kind == db::EngineKind::Postgres) {
        // Real schemas and sequences; unquoted names fold to the lower case they were made in.
        script.replace(sequence, QStringLiteral("SELECT setval('\\1.\\2', \\3)"));
        return script;
    }
    // One file holds every schema: SCHEMA.NAME is the table SCHEMA__NAME, a routine
    // SCHEMA.PACKAGE__NAME the function SCHEMA__PACKAGE__NAME; sequences are rows.
    script.replace(
        sequence,
        QStringLiteral("UPDATE VELKO_SEQUENCES SET LAST_VALUE = \\3 WHERE SEQUENCE_NAME = '\\1.\\2'"));
    static const QRegularExpression qualified(QStringLiteral("(?<!')\\b(VELKO(?:_[A-Z]+)?)\\.(?=[A-Z])"));
    script.replace(qualified, QStringLiteral("\\1__"));
    return script;
}

void seedDemo(db::Connection& connection, QDate day) {
    db::Engine& engine = connection.engine();
    const QString script = demoScript(engine.kind(), day);
    // This workstation's scale settings for each company, unless the script gave them.
    const QString station =
        engine.kind() == db::EngineKind::Postgres
            ? QStringLiteral(
                  "INSERT INTO velko_pcp.parametro_balanca (codigo_empresa, estacao, porta) "
                  "SELECT codigo_empresa, $1, 'COM1' FROM velko_fis.empresa ON CONFLICT DO NOTHING")
            : QStringLiteral(
                  "INSERT OR IGNORE INTO VELKO_PCP__PARAMETRO_BALANCA (CODIGO_EMPRESA, ESTACAO, PORTA) "
                  "SELECT CODIGO_EMPRESA, ?1, 'COM1' FROM VELKO_FIS__EMPRESA");
    inOwnTransaction(engine, [&] {
        engine.executeScript(script);
        for (const QString& name : workstationNames())
            engine.execute(station, {name});
    });
}

} // namespace velko::server
