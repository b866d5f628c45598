/*
 * Runs a throwaway PostgreSQL cluster through a bash script with the commands start, crash, resume
 * and stop. Each run passes, through the environment, the cluster directory inside a temporary
 * folder, the chosen port and synchronous commit. The constructor records in m_why why it stopped,
 * and it sets m_conninfo, which is what started() reports, only after a start that printed a
 * conninfo. On success it exports that conninfo as VELKO_TEST_PG. The destructor runs stop only
 * when a non-zero port was chosen.
 */
#include "support/OwnPgServer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace velko::test {

namespace {

const QString kScript = QStringLiteral(VELKO_TEST_SOURCE_DIR "/../scripts/pg-test-server");

// A port nobody listens on now, as the system hands one out.
int freePort() {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0)
        return 0;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the kernel pick a free port, and getsockname then reads the chosen number back.
    address.sin_port = 0;
    socklen_t length = sizeof address;
    int port = 0;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) == 0)
        port = ntohs(address.sin_port);
    ::close(fd);
    // Returns 0 when socket, bind or getsockname fails.
    return port;
}

bool serverBinariesPresent() {
    const QDir lib(QStringLiteral("/usr/lib/postgresql"));
    // Any version subfolder that holds bin/pg_ctl is enough.
    for (const QString& version : lib.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        if (QFileInfo::exists(lib.filePath(version + QStringLiteral("/bin/pg_ctl"))))
            return true;
    return false;
}

} // namespace

OwnPgServer::OwnPgServer() {
    if (!serverBinariesPresent()) {
        m_why =
            QStringLiteral("no PostgreSQL server binaries (/usr/lib/postgresql/*/bin) to start a server of "
                           "the test's own");
        return;
    }
    m_port = freePort();
    // The server runs as its own user, which must reach its directory.
    QDir(m_dir.path()).mkdir(QStringLiteral("pg"));
    const QFile::Permissions open = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                    QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;
    // Both the folder and its pg subfolder get read and execute for group and others, on top of
    // full owner rights.
    QFile::setPermissions(m_dir.path(), open);
    QFile::setPermissions(m_dir.filePath(QStringLiteral("pg")), open);
    QString output;
    if (!script(QStringLiteral("start"), &output)) {
        m_why = QStringLiteral("the test's own PostgreSQL server did not start: ") + output;
        return;
    }
    // The output merges stdout and stderr. The conninfo is the text between the single quotes
    // after VELKO_TEST_PG=, so it cannot itself hold a single quote.
    static const QRegularExpression line(QStringLiteral("VELKO_TEST_PG='([^']*)'"));
    const QRegularExpressionMatch match = line.match(output);
    if (!match.hasMatch()) {
        m_why = QStringLiteral("scripts/pg-test-server gave no server: ") + output;
        return;
    }
    m_conninfo = match.captured(1);
    // This sets the variable for this process only, which is where ScratchDatabase reads its
    // server from.
    qputenv("VELKO_TEST_PG", m_conninfo.toUtf8());
}

OwnPgServer::~OwnPgServer() {
    if (m_port)
        script(QStringLiteral("stop"));
}

bool OwnPgServer::crash() {
    return script(QStringLiteral("crash"));
}

bool OwnPgServer::resume() {
    return script(QStringLiteral("resume"));
}

bool OwnPgServer::script(const QString& command, QString* output) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("VELKO_PG_STATE"), m_dir.filePath(QStringLiteral("pg/cluster")));
    env.insert(QStringLiteral("VELKO_PG_PORT"), QString::number(m_port));
    env.insert(QStringLiteral("VELKO_PG_SYNCHRONOUS_COMMIT"), QStringLiteral("on"));
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(QStringLiteral("bash"), {kScript, command});
    // Waits at most 120 seconds. Success needs the process to finish, exit normally and return
    // code 0; a timeout counts as failure, with whatever output had arrived.
    const bool done = p.waitForFinished(120000);
    if (output)
        *output = QString::fromUtf8(p.readAll());
    return done && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

} // namespace velko::test
