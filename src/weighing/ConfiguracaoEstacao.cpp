/*
 * Opens the workstation's INI settings: the file named by VELKO_STATION_SETTINGS when it is set
 * and non-empty, otherwise the user-scope file under organization velko, application estacao.
 */
#include "weighing/ConfiguracaoEstacao.h"

namespace velko::pesagem {

std::unique_ptr<QSettings> configuracaoEstacao() {
    const QString arquivo = qEnvironmentVariable("VELKO_STATION_SETTINGS");
    if (!arquivo.isEmpty())
        return std::make_unique<QSettings>(arquivo, QSettings::IniFormat);
    return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("velko"),
                                       QStringLiteral("estacao"));
}

} // namespace velko::pesagem
