/*
 * Runs a scale file through the import's own reading without storing it, and gathers what would
 * stop the import along with a summary of the file. VerificaArquivoPesagem drives LeituraPesagem
 * line by line through PercorreArquivoPesagem and turns each AppError or DbError into a Problema
 * through anota. It then lets the reading conclude and checks the carcasses' addresses against the
 * lot. Counts, weights and the per-class and per-destination groups are filled afterwards from the
 * accepted carcasses and two catalogue queries. resumo, naoListados and csv only format what the
 * struct holds.
 */
#include "weighing/import/VerificacaoArquivo.h"

#include "platform/db/core/DbError.h"
#include "platform/db/dataset/Connection.h"
#include "platform/db/dataset/Query.h"
#include "platform/ui/DisplayFormat.h"
#include "weighing/import/ArquivoPesagem.h"
#include "weighing/import/CamposLinha.h"
#include "weighing/import/ConferenciaImportacao.h"
#include "weighing/import/ImportacaoStatements.h"

#include <QCoreApplication>
#include <QMap>

namespace velko {

namespace {

const QString kPeso = QStringLiteral("##,###,##0.00");

// Rethrows the caught exception to read its message. It is only called inside catch blocks for
// these two types; any other type would propagate out of it.
QString mensagemDe(const std::exception_ptr& e) {
    try {
        std::rethrow_exception(e);
    } catch (const db::DbError& error) {
        return error.message();
    } catch (const db::AppError& error) {
        return error.message();
    }
}

// Descriptions by id from a small catalogue table.
QMap<double, QString> descricoes(db::Connection& connection, const QString& sql) {
    QMap<double, QString> out;
    db::Query q(&connection);
    q.setSql(sql);
    q.open();
    for (; !q.eof(); q.next())
        out.insert(q.field(0).asFloat(), q.field(1).asString());
    return out;
}

// QMap iterates in key order, so the groups come out sorted by their description text.
std::vector<VerificacaoArquivo::Grupo> agrupa(const QMap<QString, int>& contagem) {
    std::vector<VerificacaoArquivo::Grupo> out;
    for (auto it = contagem.constBegin(); it != contagem.constEnd(); ++it)
        out.push_back({it.key(), it.value()});
    return out;
}

// Carriage returns become spaces. A value holding ";", a quote or a line feed is enclosed in
// quotes with its own quotes doubled, so a;"b" is written as "a;""b""". The result is UTF-8.
QByteArray campoCsv(const QString& text) {
    QString t = text;
    t.replace(QLatin1Char('\r'), QLatin1Char(' '));
    if (t.contains(QLatin1Char(';')) || t.contains(QLatin1Char('"')) || t.contains(QLatin1Char('\n'))) {
        t.replace(QLatin1String("\""), QLatin1String("\"\""));
        t = QLatin1Char('"') + t + QLatin1Char('"');
    }
    return t.toUtf8();
}

} // namespace

void VerificacaoArquivo::anota(Problema problema) {
    // The first kMaximoProblemas problems are kept in the order found; every later one only adds
    // to problemasNaoListados.
    if (problemas.size() < kMaximoProblemas)
        problemas.push_back(std::move(problema));
    else
        ++problemasNaoListados;
}

VerificacaoArquivo VerificaArquivoPesagem(db::Connection& connection, const LayoutImportacao& layout,
                                          const LoteImportacao& lote, const QString& path,
                                          const AcompanhamentoImportacao& acompanhamento) {
    // Both checks run before the file is opened. Their errors are not caught here, so they end the
    // check without any VerificacaoArquivo.
    LeituraPesagem::exigeSequenciaAbate(layout);
    ConfereConfiguracaoImportacao(connection, layout, lote);
    VerificacaoArquivo v;
    LeituraPesagem leitura(connection, layout, lote, QString());
    PercorreArquivoPesagem(path, acompanhamento, [&](const QString& linha, int numero) {
        ++v.linhasLidas;
        // Blank lines are counted apart and never reach processaLinha, so they cannot make a
        // problem.
        if (importacao::aparado(linha).isEmpty()) {
            ++v.linhasEmBranco;
            return;
        }
        try {
            leitura.processaLinha(linha, numero);
        } catch (const db::Abort&) {
            throw;
        } catch (const db::AppError&) {
            // When the reader was inside a field, the problem shows that field's text; otherwise
            // the whole trimmed line stands as the value read.
            const bool noCampo = !leitura.campoAtual().isEmpty();
            v.anota({numero, leitura.campoAtual(), noCampo ? leitura.textoAtual() : linha.trimmed(),
                     mensagemDe(std::current_exception())});
        } catch (const db::DbError&) {
            // A database error keeps the current field and text as they are, even when they are
            // empty.
            v.anota(
                {numero, leitura.campoAtual(), leitura.textoAtual(), mensagemDe(std::current_exception())});
        }
    });
    try {
        leitura.conclui([&v](const CarcacaImportada& c, const QString& mensagem) {
            // Problems found while concluding name the carcass's file line under the field "Peso".
            // The value is the sum of both halves (120.5 + 118 = 238.5), formatted with kPeso.
            v.anota({c.linhaArquivo, QStringLiteral("Peso"), ui::formatFloat(c.peso1 + c.peso2, kPeso),
                     mensagem});
        });
    } catch (const db::AppError&) {
        // A file whose every line was refused has no carcass either: the refusals already say why,
        // and its lines were not blank.
        if (v.problemas.empty() || !leitura.carcacas().empty())
            v.anota({0, QString(), QString(), mensagemDe(std::current_exception())});
    }

    const std::vector<CarcacaImportada>& carcacas = leitura.carcacas();
    try {
        ConfereEnderecosCarcacas(connection, lote, carcacas);
    } catch (const db::AppError& e) {
        // This problem is pushed straight into the list. It appears even after kMaximoProblemas
        // were kept, and it is not counted in problemasNaoListados.
        v.problemas.push_back({0, QString(), QString(), e.message()});
    }
    v.carcacas = static_cast<int>(carcacas.size());
    const QuantidadesLote q = quantidadesDoLote(connection, lote.id);
    v.recebidas = q.cabecas;
    // Heads left after this import: with 100 received, 60 already weighed and 30 carcasses in the
    // file, 10 remain. More carcasses than heads give a negative count.
    v.restantes = q.cabecas - q.pesadas - v.carcacas;
    const QMap<double, QString> classes = descricoes(connection, importacao::descricoesClasses());
    const QMap<double, QString> destinos = descricoes(connection, importacao::descricoesDestinos());
    QMap<QString, int> porClasse;
    QMap<QString, int> porDestino;
    for (const CarcacaImportada& c : carcacas) {
        v.pesoTotal += c.peso1 + c.peso2;
        // A carcass with no weight class counts under "(sem classe)"; a class id missing from the
        // catalogue is grouped under the id's own text.
        porClasse[c.id_classificacao_pesagem.isNullOrEmpty()
                      ? QCoreApplication::translate("velko::VerificacaoArquivo", "(sem classe)")
                      : classes.value(c.id_classificacao_pesagem.toDouble(),
                                      c.id_classificacao_pesagem.toString())] += 1;
        // A destination id missing from the catalogue is likewise grouped under its own text.
        porDestino[destinos.value(c.id_tipificacao_gado.toDouble(), c.id_tipificacao_gado.toString())] += 1;
    }
    v.porClasse = agrupa(porClasse);
    v.porDestino = agrupa(porDestino);
    return v;
}

QString VerificacaoArquivo::naoListados() const {
    // The count left out fills %1 and the number listed fills %2.
    return QCoreApplication::translate("velko::VerificacaoArquivo",
                                       "Mais %1 problemas não listados: a lista mostra os primeiros %2.")
        .arg(problemasNaoListados)
        .arg(problemas.size());
}

QStringList VerificacaoArquivo::resumo() const {
    // Head counts are formatted by ui::formatFloat with an empty pattern.
    const auto n = [](double d) { return ui::formatFloat(d, QString()); };
    QStringList l;
    l << QCoreApplication::translate("velko::VerificacaoArquivo", "Linhas lidas: %1 (em branco: %2)")
             .arg(linhasLidas)
             .arg(linhasEmBranco);
    l << QCoreApplication::translate("velko::VerificacaoArquivo", "Carcaças: %1").arg(carcacas);
    l << QCoreApplication::translate("velko::VerificacaoArquivo",
                                     "Cabeças recebidas: %1, restantes após a importação: %2")
             .arg(n(recebidas), n(restantes));
    l << QCoreApplication::translate("velko::VerificacaoArquivo", "Peso total: %1 kg, peso médio: %2 kg")
             .arg(ui::formatFloat(pesoTotal, kPeso), ui::formatFloat(pesoMedio(), kPeso));
    // Each group list becomes one line, with entries as "description: n" joined by "; ", or "-"
    // when no carcass was accepted.
    const auto grupos = [&l](const QString& titulo, const std::vector<Grupo>& gs) {
        QStringList partes;
        for (const Grupo& g : gs)
            partes << QStringLiteral("%1: %2").arg(g.descricao).arg(g.carcacas);
        l << titulo + (partes.isEmpty() ? QStringLiteral("-") : partes.join(QStringLiteral("; ")));
    };
    grupos(QCoreApplication::translate("velko::VerificacaoArquivo", "Por classe de peso: "), porClasse);
    grupos(QCoreApplication::translate("velko::VerificacaoArquivo", "Por destino: "), porDestino);
    return l;
}

QByteArray VerificacaoArquivo::csv() const {
    QByteArray out("\xEF\xBB\xBF"); // a byte-order mark, so that spreadsheets read the accents
    // Fields are split by ";" and lines end in CR LF, starting with a fixed heading line.
    out += "Linha;Campo;Valor lido;Mensagem\r\n";
    for (const Problema& p : problemas)
        out += QByteArray::number(p.linha) + ';' + campoCsv(p.campo) + ';' + campoCsv(p.valor) + ';' +
               campoCsv(p.mensagem) + "\r\n";
    if (problemasNaoListados > 0)
        out += "0;;;" + campoCsv(naoListados()) + "\r\n";
    return out;
}

} // namespace velko
