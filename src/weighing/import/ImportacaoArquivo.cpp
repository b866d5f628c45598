#include "weighing/import/ImportacaoArquivo.h"

#include "weighing/import/ArquivoPesagem.h"
#include "weighing/import/ConferenciaImportacao.h"
#include "weighing/import/GravacaoPesagem.h"

namespace velko {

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
    RecusaImportacaoLoteEncerrado(connection, lote.id);
    RecusaLoteImportado(connection, lote.id);
    LeituraPesagem::exigeSequenciaAbate(layout);
    ConfereConfiguracaoImportacao(connection, layout, lote);
    const QStringList linhas = importacao::LeArquivoPesagem(path);

    etapa(static_cast<int>(linhas.size()));
    LeituraPesagem leitura(connection, layout, lote, terminal);
    for (int i = 0; i < linhas.size(); ++i) {
        leitura.processaLinha(linhas.at(i), i + 1);
        avanco(i + 1);
    }
    leitura.conclui();

    std::vector<CarcacaImportada>& carcacas = leitura.carcacas();
    etapa(static_cast<int>(carcacas.size()));
    GravaCarcacasImportadas(connection, lote, carcacas, avanco, &linhas);
}

} // namespace velko
