/*
 * Runs a weighing-file import from end to end. PercorreArquivoPesagem streams the file line by
 * line through a reader and reports progress as thousandths of the bytes read.
 * ImportaArquivoPesagem first runs the refusals on the lot and the layout. It then feeds every
 * line to a LeituraPesagem and, once the reading is concluded, hands its carcasses and a CR LF
 * copy of the file to GravaCarcacasImportadas. Progress goes through the optional etapa and avanco
 * callbacks: first for the reading stage, then for the storing stage.
 */
#include "weighing/import/ImportacaoArquivo.h"

#include "platform/db/core/DbError.h"
#include "weighing/import/ArquivoPesagem.h"
#include "weighing/import/ConferenciaImportacao.h"
#include "weighing/import/GravacaoPesagem.h"

#include <limits>

namespace velko {

void PercorreArquivoPesagem(const QString& path, const AcompanhamentoImportacao& acompanhamento,
                            const std::function<void(const QString& linha, int numero)>& porLinha) {
    importacao::LeitorArquivoPesagem leitor(path);
    constexpr int passos = AcompanhamentoImportacao::kPassosLeitura;
    if (acompanhamento.etapa)
        acompanhamento.etapa(passos);
    int feitos = 0;
    QString linha;
    while (leitor.proximaLinha(linha)) {
        // The line number is handed on as int, so a count beyond int's range is refused rather
        // than wrapped.
        if (leitor.linhas() > std::numeric_limits<int>::max())
            throw db::AppError(QStringLiteral("Atenção! O arquivo tem mais linhas do que um arquivo de "
                                              "pesagens de uma balança pode ter."));
        porLinha(linha, static_cast<int>(leitor.linhas()));
        // Told when the gauge moves, not at every line: a thousand times for the whole file.
        const qint64 tamanho = std::max<qint64>(leitor.tamanho(), 1);
        // Bytes read, scaled to the step count and capped at passos; e.g. 250 000 of 1 000 000
        // bytes gives 250.
        const int agora = static_cast<int>(std::min<qint64>(passos, leitor.lidos() * passos / tamanho));
        if (agora != feitos && acompanhamento.avanco)
            acompanhamento.avanco(agora);
        feitos = agora;
    }
    // Followers always see the stage finish, even when the last line did not land exactly on
    // passos, as with an empty file.
    if (feitos != passos && acompanhamento.avanco)
        acompanhamento.avanco(passos);
}

void ImportaArquivoPesagem(db::Connection& connection, const LayoutImportacao& layout,
                           const LoteImportacao& lote, const QString& terminal, const QString& path,
                           const AcompanhamentoImportacao& acompanhamento) {
    const auto etapa = [&acompanhamento](int passos) {
        if (acompanhamento.etapa)
            acompanhamento.etapa(passos);
    };
    const auto avanco = [&acompanhamento](int feitos) {
        if (acompanhamento.avanco)
            acompanhamento.avanco(feitos);
    };
    // The refusals run before the file is opened, so a lot that cannot take the import costs no
    // reading.
    RecusaImportacaoLoteEncerrado(connection, lote.id);
    RecusaLoteImportado(connection, lote.id);
    LeituraPesagem::exigeSequenciaAbate(layout);
    ConfereConfiguracaoImportacao(connection, layout, lote);

    // The constructor queries the lot's highest carcass number, after the checks above.
    LeituraPesagem leitura(connection, layout, lote, terminal);
    // The copy of the file stored with the carcasses, made as the lines go by: each line followed
    // by CR LF. A file the import stops at is never copied whole.
    QString copia;
    PercorreArquivoPesagem(path, acompanhamento, [&](const QString& linha, int numero) {
        leitura.processaLinha(linha, numero);
        copia += linha;
        copia += QLatin1String("\r\n");
    });
    // Classifies every carcass and, when the layout asks for it, compares the count with the lot's
    // heads; it throws when the file held no carcass.
    leitura.conclui();

    std::vector<CarcacaImportada>& carcacas = leitura.carcacas();
    // The storing stage counts one step per carcass.
    etapa(static_cast<int>(carcacas.size()));
    GravaCarcacasImportadas(connection, lote, carcacas, avanco, &copia);
}

} // namespace velko
