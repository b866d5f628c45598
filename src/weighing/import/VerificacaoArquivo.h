#pragma once

#include "weighing/import/ImportacaoArquivo.h"
#include "weighing/import/ImportacaoPesagem.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace velko::db {
class Connection;
}

namespace velko {

// A scale file checked before it is imported: every problem the import would stop at, and what
// the file holds. Nothing is written and no sequence number is drawn.
struct VerificacaoArquivo {
    struct Problema {
        int linha = 0;    // 1-based; 0 for the file as a whole
        QString campo;    // the field being read, empty when the line or the carcass is at fault
        QString valor;    // the field's text as read, or the line
        QString mensagem; // the import's own message
    };
    struct Grupo {
        QString descricao;
        int carcacas = 0;
    };

    // A file wrong on every line lists its first problems only, and counts the rest.
    static constexpr std::size_t kMaximoProblemas = 1000;

    std::vector<Problema> problemas; // the first kMaximoProblemas
    qint64 problemasNaoListados = 0;
    qint64 totalProblemas() const { return static_cast<qint64>(problemas.size()) + problemasNaoListados; }
    // Keeps the problem while the list has room, counts it otherwise.
    void anota(Problema problema);
    qint64 linhasLidas = 0;
    qint64 linhasEmBranco = 0;
    int carcacas = 0;
    double recebidas = 0; // animals received for the lot
    double restantes = 0; // left to weigh after the lot's carcasses and the file's
    double pesoTotal = 0;
    double pesoMedio() const { return carcacas > 0 ? pesoTotal / carcacas : 0; }
    std::vector<Grupo> porClasse;
    std::vector<Grupo> porDestino;

    // What follows the list when problems were left out of it: how many.
    QString naoListados() const;
    // The summary under the problem list, a line each.
    QStringList resumo() const;
    // The problems as a ";"-separated file with a heading line, fields quoted where needed.
    QByteArray csv() const;
};

// Reads the file at path with the layout for the lot and runs every check of the import on every
// line; the file is read once, as a stream, and acompanhamento told how much of it is read. A file
// that cannot be read as a weighing file stops with the import's message.
VerificacaoArquivo VerificaArquivoPesagem(db::Connection& connection, const LayoutImportacao& layout,
                                          const LoteImportacao& lote, const QString& path,
                                          const AcompanhamentoImportacao& acompanhamento = {});

} // namespace velko
