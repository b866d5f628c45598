/*
 * Turns the lines of a weighing file into carcasses for a slaughter lot. LayoutImportacao is
 * loaded from a configuration row and its field rows. A LeituraPesagem built from that layout
 * takes each line through processaLinha, which cuts the imported fields and validates and
 * translates them into a working record. It then takes the line through carcacaDaLinha, which
 * either opens a new carcass with the next two half-carcass numbers or adds a second half to the
 * carcass of the same sequence. conclui runs once after the last line: it classifies each carcass
 * by total weight and checks the head count. Translation, age, sex and class lookups share the
 * prepared statements in Consultas and cache their answers for the life of the reading.
 */
#include "weighing/import/ImportacaoPesagem.h"

#include "platform/db/core/DbError.h"
#include "platform/db/dataset/Connection.h"
#include "platform/db/dataset/Field.h"
#include "platform/db/dataset/Query.h"
#include "weighing/InteiroExato.h"
#include "weighing/PesagemStatements.h"
#include "weighing/import/CamposLinha.h"
#include "weighing/import/ValoresArquivo.h"

#include <QCoreApplication>

#include <cmath>

namespace velko {

using importacao::Traducao;

namespace {

// Compared with the mapping row names; nomesCampos lists the same text.
const QString kSequencia = QStringLiteral("Sequência Abate");

// Null or empty reads 0, so an unset numeric setting acts as 0.
double numero(const db::Variant& v) {
    return v.isNullOrEmpty() ? 0 : v.toDouble();
}

// A position as stored: one that is no whole number within reach reads -1, which the layout check
// refuses, rather than a number cut to another position.
int posicaoLida(const db::Variant& v) {
    // e.g. 3.0 gives 3, while 2.5 or 2e9 gives -1; a blank reads 0, which the layout check also
    // refuses.
    const double n = numero(v);
    if (std::floor(n) != n || n < -1e9 || n > 1e9)
        return -1;
    return static_cast<int>(n);
}

// A date as the lot's screens show it: the time only when the day has one.
QString dataExibida(const QDateTime& when) {
    // Midnight counts as a day without a time, so only the date part is shown.
    return when.time() == QTime(0, 0) ? when.toString(QStringLiteral("dd/MM/yyyy"))
                                      : when.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
}

// Cache key made of both numbers' formatted texts, joined by a bar.
QString chave(double a, double b) {
    return db::Variant::formatNumber(a) + QLatin1Char('|') + db::Variant::formatNumber(b);
}

} // namespace

// Only a row marked for import counts; a row of that name left unmarked reads as not imported.
bool LayoutImportacao::importa(const QString& nome) const {
    for (const CampoLayout& c : campos)
        if (c.importar && c.nome == nome)
            return true;
    return false;
}

// Reads the settings from the open configuration row, then walks campos from its first row to its
// end, leaving its cursor there.
LayoutImportacao LayoutImportacao::de(const db::Query& config, db::Query& campos) {
    LayoutImportacao l;
    const auto v = [&config](const char* name) { return config.fieldByName(QLatin1String(name)).value(); };
    l.formato = v("FORMATO_ARQUIVO").toString();
    l.fornecedor = v("CODIGO_FORNECEDOR");
    l.especiePadrao = v("ID_ESPECIE_PADRAO");
    l.destinoPadrao = v("ID_TIPIFICACAO_GADO_PADRAO");
    l.tipificacaoPadrao = v("ID_TIPIFICACAO_CARCACA_PADRAO");
    l.qualidadePadrao = v("ID_QUALIDADE_PADRAO");
    l.idadePadrao = v("ID_IDADE_PADRAO");
    l.enderecoPadrao = v("ID_ENDERECO_PADRAO");
    // Only a stored 1 turns the head-count check on; a blank reads 0.
    l.validarQuantidadeCabecas = numero(v("VALIDAR_QUANTIDADE_CABECAS")) == 1;
    l.idadeMesesAbaixo = numero(v("IDADE_MESES_ABAIXO"));
    l.idadeRebaixada = numero(v("ID_IDADE"));
    l.femeaMesesAcima = numero(v("FEMEA_MESES_ACIMA"));
    l.machoMesesAcima = numero(v("MACHO_MESES_ACIMA"));
    l.especieFemea = numero(v("ID_ESPECIE_FEMEA"));
    l.especieMacho = numero(v("ID_ESPECIE_MACHO"));
    l.especieFemeaOrigem = numero(v("ID_ESPECIE_FEMEA_REC_IDADE"));
    l.especieMachoOrigem = numero(v("ID_ESPECIE_MACHO_REC_IDADE"));
    l.pesoMaximoBanda = importacao::pesoMaximoBanda(numero(v("PESO_MAXIMO_BANDA")));
    // The two maximum settings are read again on every field row, and the last row's values
    // remain; with no field rows they are not set here.
    for (campos.first(); !campos.eof(); campos.next()) {
        const auto f = [&campos](const char* name) {
            return campos.fieldByName(QLatin1String(name)).value();
        };
        CampoLayout c;
        c.importar = numero(f("IMPORTAR")) == 1;
        c.nome = f("NOME_CAMPO").toString();
        // Each position goes through posicaoLida, so an unusable stored value becomes -1 and the
        // layout check catches it, instead of it being read as another column.
        c.posicaoCsv = posicaoLida(f("POSICAO_CSV"));
        c.posicaoInicial = posicaoLida(f("POSICAO_INICIAL"));
        c.posicaoFinal = posicaoLida(f("POSICAO_FINAL"));
        l.campos.push_back(c);
        l.quantidadeMaximaCamposCsv = posicaoLida(f("QUANTIDADE_MAXIMA_CAMPOS_CSV"));
        l.tamanhoMaximoLinhaBloco = posicaoLida(f("TAMANHO_MAXIMO_LINHA_BLOCO"));
    }
    return l;
}

// A company with no configuration row gives nullopt; otherwise the field rows of that
// configuration are loaded and combined through de.
std::optional<LayoutImportacao> LayoutImportacao::le(db::Connection& connection, const db::Variant& empresa) {
    db::Query config(&connection);
    config.setSql(importacao::importacaoCarcaca());
    config.paramByName(QStringLiteral("codigo_empresa")).setValue(empresa);
    config.open();
    if (config.isEmpty())
        return std::nullopt;
    db::Query campos(&connection);
    campos.setSql(importacao::importacaoCarcacaCampos());
    campos.paramByName(QStringLiteral("id_importacao_carcaca"))
        .setValue(config.fieldByName(QStringLiteral("ID_IMPORTACAO_CARCACA")).value());
    campos.open();
    return de(config, campos);
}

QuantidadesLote quantidadesDoLote(db::Connection& connection, double lote) {
    db::Query q(&connection);
    q.setSql(importacao::quantidadeCabecas());
    q.paramByName(QStringLiteral("ID_LOTE_ABATE")).setAsFloat(lote);
    q.open();
    // A null count reads 0.
    return {numero(q.fieldByName(QStringLiteral("CABECAS")).value()),
            numero(q.fieldByName(QStringLiteral("PESADAS")).value())};
}

namespace {

QString campoInvalido(const QString& campo) {
    return QCoreApplication::translate("velko::ImportacaoPesagem", "Atenção! Campo %1 inválido").arg(campo);
}

} // namespace

// The remainder shown is received minus weighed; e.g. 40 received, 35 weighed and k of 6 show a
// remainder of 5.
QString mensagemQuantidadeRestante(double k, const QuantidadesLote& q) {
    const auto n = [](double v) { return db::Variant::formatNumber(v); };
    return QCoreApplication::translate(
               "velko::ImportacaoPesagem",
               "Operação não permitida! Quantidade de animais informada(%1) ultrapassou "
               "a quantidade restante do Lote (%2), (Recebidas = %3) - (Pesadas = %4)!")
        .arg(n(k), n(q.cabecas - q.pesadas), n(q.cabecas), n(q.pesadas));
}

// The higher of the two maxima; a null maximum reads 0.
double maiorCarcacaDoLote(db::Connection& connection, double lote) {
    db::Query q(&connection);
    q.setSql(importacao::maiorCarcaca());
    q.paramByName(QStringLiteral("id_lote_abate")).setAsFloat(lote);
    q.open();
    return std::max(numero(q.fieldByName(QStringLiteral("MAIOR1")).value()),
                    numero(q.fieldByName(QStringLiteral("MAIOR2")).value()));
}

// The statements a reading runs again and again, prepared once.
struct LeituraPesagem::Consultas {
    // Each statement's SQL is set once here; lookups then only close, change parameters and
    // reopen.
    explicit Consultas(db::Connection& c)
        : especie(&c), destino(&c), tipificacao(&c), qualidade(&c), idade(&c), idadeAte(&c), idadeAcima(&c),
          sexo(&c), classificacao(&c) {
        especie.setSql(importacao::dePara(Traducao::Especie));
        destino.setSql(importacao::dePara(Traducao::Destino));
        tipificacao.setSql(importacao::dePara(Traducao::TipificacaoCarcaca));
        qualidade.setSql(importacao::dePara(Traducao::Qualidade));
        idade.setSql(importacao::dePara(Traducao::Idade));
        idadeAte.setSql(importacao::idadeAteMeses());
        idadeAcima.setSql(importacao::idadeAcimaMeses());
        sexo.setSql(importacao::sexoEspecie());
        classificacao.setSql(importacao::classesPesagemEspecie());
    }
    // Idade falls through to the return after the switch.
    db::Query& dePara(Traducao t) {
        switch (t) {
        case Traducao::Especie:
            return especie;
        case Traducao::Destino:
            return destino;
        case Traducao::TipificacaoCarcaca:
            return tipificacao;
        case Traducao::Qualidade:
            return qualidade;
        case Traducao::Idade:
            break;
        }
        return idade;
    }
    db::Query especie, destino, tipificacao, qualidade, idade, idadeAte, idadeAcima, sexo, classificacao;
};

// The stored maximum is truncated before it goes to maiorNumeroCarcaca, so a fractional number
// counts by its whole part.
LeituraPesagem::LeituraPesagem(db::Connection& connection, LayoutImportacao layout, LoteImportacao lote,
                               QString terminal)
    : m_connection(connection), m_layout(std::move(layout)), m_lote(std::move(lote)),
      m_terminal(std::move(terminal)), m_q(std::make_unique<Consultas>(connection)) {
    // Numbers go on after the carcasses the lot already holds, as the generation numbers them.
    m_contador =
        static_cast<double>(maiorNumeroCarcaca(std::trunc(maiorCarcacaDoLote(m_connection, m_lote.id))));
}

LeituraPesagem::~LeituraPesagem() = default;

// Static, so a layout can be refused before a reading is built; building one already queries the
// database.
void LeituraPesagem::exigeSequenciaAbate(const LayoutImportacao& layout) {
    if (!layout.importa(kSequencia))
        throw db::AppError(QCoreApplication::translate(
            "velko::ImportacaoPesagem",
            "Atenção! A configuração de importação não importa o campo Sequência Abate.\n"
            "Sem a sequência de abate as linhas do arquivo não podem ser agrupadas em "
            "carcaças. Verifique as configurações de importação."));
}

void LeituraPesagem::processaLinha(const QString& linha, int numeroLinha) {
    // Cleared at the start of each line. They are set per field below and stay set when a field
    // throws, so they show which field and text failed.
    m_campoAtual.clear();
    m_textoAtual.clear();
    // A line that is blank once trimmed by aparado is skipped: no carcass, no change to the
    // record.
    if (importacao::aparado(linha).isEmpty())
        return;
    // The line's shape is checked before any field is cut: the maximum field count for delimited
    // files, the maximum line length for fixed width.
    if (m_layout.delimitado())
        importacao::ValidaLinhaCsv(linha, m_layout.quantidadeMaximaCamposCsv);
    else
        importacao::ValidaLinhaBloco(linha, m_layout.tamanhoMaximoLinhaBloco);

    // The translated ids start from the configuration's defaults on every line, so an id from an
    // earlier line never carries over; fields read below overwrite them.
    m_registro.id_especie_gado = m_layout.especiePadrao;
    m_registro.id_tipificacao_gado = m_layout.destinoPadrao;
    m_registro.id_tipificacao_carcaca = m_layout.tipificacaoPadrao;
    m_registro.id_qualidade_carcaca = m_layout.qualidadePadrao;
    m_registro.id_idade = m_layout.idadePadrao;
    m_registro.id_endereco_almoxarifado = m_layout.enderecoPadrao;

    for (const CampoLayout& campo : m_layout.campos) {
        if (!campo.importar)
            continue;
        // Cut by column number for delimited files, by start and end columns for fixed width.
        const QString texto = m_layout.delimitado()
                                  ? importacao::CampoCsv(linha, campo.posicaoCsv)
                                  : importacao::CampoPosicao(linha, campo.posicaoInicial, campo.posicaoFinal);
        m_campoAtual = campo.nome;
        m_textoAtual = texto;
        try {
            processaCampo(campo, texto);
        } catch (const db::AppError& e) {
            // A refusal is thrown again with the field's name first, joined to the original
            // message by CR.
            throw db::AppError(campoInvalido(campo.nome) + QLatin1Char('\r') + e.message());
        } catch (const db::DbError& e) {
            // A server gone or storage failing is no fault of the field: said as it is.
            if (e.fault != db::DbError::Fault::None)
                throw;
            throw db::AppError(campoInvalido(campo.nome) + QLatin1Char('\r') + e.message());
        }
    }
    m_campoAtual.clear();
    m_textoAtual.clear();
    carcacaDaLinha(numeroLinha);
}

void LeituraPesagem::processaCampo(const CampoLayout& campo, const QString& texto) {
    const QString& nome = campo.nome;
    if (nome == kSequencia) {
        // The result is unused: the call refuses a text that is not a whole number, while the
        // record keeps the text as read.
        importacao::numeroInteiroDoArquivo(texto);
        m_registro.sequencia_abate = texto;
    } else if (nome == QStringLiteral("Gênero")) {
        m_registro.id_especie_gado = DeParaEspecie(texto);
    } else if (nome == QStringLiteral("Destino")) {
        m_registro.id_tipificacao_gado = DeParaDestino(texto);
    } else if (nome == QStringLiteral("Tipificação")) {
        m_registro.id_tipificacao_carcaca = DeParaTipificacaoCarcaca(texto);
    } else if (nome == QStringLiteral("Qualidade")) {
        m_registro.id_qualidade_carcaca = DeParaQualidade(texto);
    } else if (nome == QStringLiteral("Idade")) {
        m_registro.id_idade = DeParaIdade(texto);
    } else if (nome == QStringLiteral("Peso 1")) {
        // Checked against the layout's maximum band weight; the stored text swaps dots for commas,
        // e.g. "123.5" becomes "123,5".
        importacao::pesoDaBanda(texto, m_layout.pesoMaximoBanda, false);
        m_registro.peso1 = QString(texto).replace(u'.', u',');
    } else if (nome == QStringLiteral("Peso 2")) {
        importacao::pesoDaBanda(texto, m_layout.pesoMaximoBanda, false);
        m_registro.peso2 = QString(texto).replace(u'.', u',');
    } else if (nome == QStringLiteral("Data Abate")) {
        m_registro.data_abate = texto;
        confereData(texto);
    } else if (nome == QStringLiteral("Lote Abate")) {
        m_registro.lote_abate = texto;
        conferelote(texto);
    } else if (nome == QStringLiteral("Animal Selecionado")) {
        // Kept as read; carcacaDaLinha later treats only "X" as selected.
        m_registro.registro_selecionado_reclassificacao_idade = texto;
    }
}

void LeituraPesagem::confereData(const QString& texto) {
    if (texto.isEmpty())
        throw db::AppError(QCoreApplication::translate(
            "velko::ImportacaoPesagem", "Atenção! Data de Abate não localizada no arquivo, verifique as "
                                        "configurações de importação"));
    const QDateTime lida = importacao::dataDoTexto(texto);
    importacao::confereDataPlausivel(lida, texto);
    // The day and the time of day must both equal the lot's date exactly.
    if (lida.date() != m_lote.data.date() || lida.time() != m_lote.data.time())
        throw db::AppError(
            QCoreApplication::translate(
                "velko::ImportacaoPesagem",
                "Atenção! Data Abate Importada %1 é diferente da Data de Abate do Lote selecioando %2")
                .arg(texto, dataExibida(m_lote.data)));
}

void LeituraPesagem::conferelote(const QString& texto) {
    if (texto.isEmpty())
        throw db::AppError(QCoreApplication::translate(
            "velko::ImportacaoPesagem", "Atenção! Lote de Abate não localizada no arquivo, verifique as "
                                        "configurações de importação"));
    const double lido = importacao::numeroInteiroDoArquivo(texto);
    // Compared as a number with the lot's number, not as text.
    if (lido != m_lote.numero)
        throw db::AppError(
            QCoreApplication::translate(
                "velko::ImportacaoPesagem",
                "Atenção! O número do lote importado %1 é diferente do Lote selecioando %2")
                .arg(db::Variant::formatNumber(lido), db::Variant::formatNumber(m_lote.numero)));
}

// Looks in the short list, then the hash, then the refused codes, and only then queries the
// database. A found id is remembered. A missing code is remembered with its message, so repeating
// it throws without another query.
db::Variant LeituraPesagem::dePara(Traducao traducao, const QString& codigo) {
    const auto t = static_cast<size_t>(traducao);
    Traduzidos& traduzidos = m_dePara.at(t);
    QHash<QString, QString>& ausentes = m_deParaAusente.at(t);
    for (const auto& [lido, id] : traduzidos.poucos)
        if (lido == codigo)
            return id;
    if (const auto found = traduzidos.muitos.constFind(codigo); found != traduzidos.muitos.constEnd())
        return *found;
    if (const auto ausente = ausentes.constFind(codigo); ausente != ausentes.constEnd())
        throw db::AppError(*ausente);
    db::Query& q = m_q->dePara(traducao);
    q.close();
    // The scale writes the typification as a number.
    if (traducao == Traducao::TipificacaoCarcaca)
        q.paramByName(importacao::deParaParametro(traducao)).setAsFloat(importacao::numeroDoTexto(codigo));
    else
        q.paramByName(importacao::deParaParametro(traducao)).setAsString(codigo);
    q.paramByName(QStringLiteral("codigo_fornecedor")).setValue(m_layout.fornecedor);
    q.open();
    if (q.isEmpty()) {
        const QString recusa =
            QCoreApplication::translate(
                "velko::ImportacaoPesagem",
                "Atenção! É necessário Configurar o \"de para\" %1%2 em Fornecedor Integração ")
                .arg(importacao::deParaAssunto(traducao), codigo);
        // The refused-code cache is emptied once it holds 10000 entries, which bounds its size on
        // files with many distinct bad codes.
        if (ausentes.size() >= 10000)
            ausentes.clear();
        ausentes.insert(codigo, recusa);
        throw db::AppError(recusa);
    }
    const db::Variant id = q.field(0).value();
    // The first 16 codes go into a plain list scanned in order; later ones go into the hash.
    if (traduzidos.poucos.size() < 16)
        traduzidos.poucos.emplace_back(codigo, id);
    else
        traduzidos.muitos.insert(codigo, id);
    return id;
}

// ate chooses between the "up to" and "above" statements, each with its own cache; answers are
// kept per age and months pair, negative ones included.
bool LeituraPesagem::idadeNosMeses(bool ate, double idade, double meses) {
    QHash<QString, bool>& cache = ate ? m_idadeAte : m_idadeAcima;
    const QString key = chave(idade, meses);
    if (const auto found = cache.constFind(key); found != cache.constEnd())
        return *found;
    db::Query& q = ate ? m_q->idadeAte : m_q->idadeAcima;
    q.close();
    q.paramByName(QStringLiteral("p_id_idade")).setAsFloat(idade);
    q.paramByName(QStringLiteral("p_meses")).setAsFloat(meses);
    q.open();
    const bool achou = !q.isEmpty();
    cache.insert(key, achou);
    return achou;
}

db::Variant LeituraPesagem::ReclassificaIdade(const db::Variant& idade, double idadeRebaixada, double meses,
                                              bool selecionado) {
    // Only a selected animal can be lowered, and only to idadeRebaixada when its age falls within
    // meses.
    if (!selecionado)
        return idade;
    if (idadeNosMeses(true, std::trunc(numero(idade)), meses))
        return idadeRebaixada;
    return idade;
}

db::Variant LeituraPesagem::ReclassificaEspecie(const db::Variant& especie, const db::Variant& idade,
                                                double mesesFemea, double mesesMacho, double especieFemea,
                                                double especieMacho) {
    const double id = std::trunc(numero(especie));
    // Only the two origin species are reclassified; any other species comes back unchanged.
    if (id != m_layout.especieFemeaOrigem && id != m_layout.especieMachoOrigem)
        return especie;
    QString sexo;
    if (const auto found = m_sexos.constFind(id); found != m_sexos.constEnd()) {
        sexo = *found;
    } else {
        db::Query& q = m_q->sexo;
        q.close();
        q.paramByName(QStringLiteral("id_especie_gado")).setAsFloat(id);
        q.open();
        sexo = q.isEmpty() ? QString() : q.field(0).asString();
        // "?" marks a species with no sex row, so the miss is cached and the species kept.
        if (q.isEmpty())
            sexo = QStringLiteral("?");
        m_sexos.insert(id, sexo);
    }
    if (sexo == QLatin1String("?"))
        return especie;
    // Any sex other than "F" takes the male months and the male species.
    const bool femea = sexo == QLatin1String("F");
    const double meses = femea ? mesesFemea : mesesMacho;
    if (idadeNosMeses(false, std::trunc(numero(idade)), meses))
        return femea ? especieFemea : especieMacho;
    return especie;
}

QuantidadesLote LeituraPesagem::quantidades(double lote) {
    // Queried on the first call only; later calls reuse those counts whatever lot they pass.
    if (!m_quantidades)
        m_quantidades = quantidadesDoLote(m_connection, lote);
    return *m_quantidades;
}

void LeituraPesagem::VerificaQuantidadeRestante(int k, double lote) {
    const QuantidadesLote q = quantidades(lote);
    // e.g. 40 heads and 35 weighed: the sixth new carcass (k = 6) is refused.
    if (q.cabecas - q.pesadas < k)
        throw db::AppError(mensagemQuantidadeRestante(k, q));
}

void LeituraPesagem::ValidaQuantidadeCabecas(int quantidade, double lote) {
    const QuantidadesLote q = quantidades(lote);
    // Exact equality is required: both fewer and more carcasses than the lot's heads are refused.
    if (q.cabecas != quantidade)
        throw db::AppError(QCoreApplication::translate("velko::ImportacaoPesagem",
                                                       "Operação não permitida! Quantidade de animais "
                                                       "Importada(%1) é diferente da quantidade do Lote (%2)")
                               .arg(QString::number(quantidade), db::Variant::formatNumber(q.cabecas)));
}

db::Variant LeituraPesagem::classificacao(const db::Variant& especie, double peso) {
    // Every carcass weighs differently: the gender's classes are read once and matched here, as
    // "peso BETWEEN peso_inicial AND peso_final" would (a missing bound matches nothing), the
    // first class the server gives winning.
    const double id = numero(especie);
    auto found = m_classes.find(id);
    if (found == m_classes.end()) {
        db::Query& q = m_q->classificacao;
        q.close();
        q.paramByName(QStringLiteral("ID_ESPECIE_GADO")).setValue(especie);
        q.paramByName(QStringLiteral("CODIGO_EMPRESA")).setValue(m_lote.empresa);
        q.open();
        std::vector<ClassePesagem> classes;
        const auto limite = [](const db::Variant& v) -> std::optional<double> {
            if (v.isNullOrEmpty())
                return std::nullopt;
            return v.toDouble();
        };
        for (q.first(); !q.eof(); q.next())
            classes.push_back({q.field(0).value(), limite(q.field(1).value()), limite(q.field(2).value())});
        q.close();
        found = m_classes.insert(id, std::move(classes));
    }
    // Bounds are inclusive; e.g. with classes 0–200 and 200–400, a weight of 200 fits both and the
    // first one listed wins.
    for (const ClassePesagem& c : *found)
        if (c.inicial && c.final && peso >= *c.inicial && peso <= *c.final)
            return c.id;
    throw db::AppError(QCoreApplication::translate(
        "velko::ImportacaoPesagem", "Classificação Pesagem não cadastrada para a empresa selecionada."));
}

void LeituraPesagem::carcacaDaLinha(int numeroLinha) {
    const double sequencia = importacao::numeroDoTexto(m_registro.sequencia_abate.toString());
    // The sequence groups lines into carcasses: a sequence seen before adds a second half.
    if (const auto found = m_porSequencia.constFind(sequencia); found != m_porSequencia.constEnd()) {
        CarcacaImportada& carcaca = m_carcacas[*found];
        // With both weights on a line every line is a whole carcass: a sequence seen again is a
        // scale counter that restarted, never a second half, and would hide one animal.
        if (m_layout.importa(QStringLiteral("Peso 2")))
            throw db::AppError(
                QCoreApplication::translate(
                    "velko::ImportacaoPesagem",
                    "Atenção! A Sequência Abate %1 aparece nas linhas %2 e %3 do arquivo. Com o campo "
                    "Peso 2 importado cada linha é uma carcaça inteira, e cada carcaça precisa de uma "
                    "sequência própria. Verifique o arquivo.")
                    .arg(db::Variant::formatNumber(sequencia))
                    .arg(carcaca.linhaArquivo)
                    .arg(numeroLinha));
        // The line weighs the second half of a carcass already read.
        if (carcaca.linhas >= 2)
            throw db::AppError(QCoreApplication::translate(
                                   "velko::ImportacaoPesagem",
                                   "Atenção! A Sequência Abate %1 da linha %2 já foi pesada nas duas "
                                   "bandas (linha %3 e seguinte). Verifique o arquivo.")
                                   .arg(db::Variant::formatNumber(sequencia))
                                   .arg(numeroLinha)
                                   .arg(carcaca.linhaArquivo));
        // The second line's weight is read from its Peso 1 field and becomes the carcass's peso2.
        carcaca.peso2 = importacao::numeroDoTexto(m_registro.peso1.toString());
        ++carcaca.linhas;
        return;
    }

    // k counts the carcass being opened and is checked against the lot's remaining heads before
    // anything is built.
    VerificaQuantidadeRestante(static_cast<int>(m_carcacas.size()) + 1, m_lote.id);
    CarcacaImportada c;
    c.sequencia_abate = sequencia;
    c.linhas = 1;
    c.linhaArquivo = numeroLinha;
    const QString selecionado = m_registro.registro_selecionado_reclassificacao_idade;
    // Only "X" marks the animal as selected; the age this yields feeds the species
    // reclassification next.
    c.id_idade = ReclassificaIdade(m_registro.id_idade, m_layout.idadeRebaixada, m_layout.idadeMesesAbaixo,
                                   selecionado == QLatin1String("X"));
    c.id_idade_original = m_registro.id_idade;
    c.id_especie_gado =
        ReclassificaEspecie(m_registro.id_especie_gado, c.id_idade, m_layout.femeaMesesAcima,
                            m_layout.machoMesesAcima, m_layout.especieFemea, m_layout.especieMacho);
    c.id_especie_gado_original = m_registro.id_especie_gado;
    // At most the first character is kept.
    c.selecionado_reclassificacao = selecionado.left(1);
    c.id_tipificacao_gado = m_registro.id_tipificacao_gado;

    // A carcass needs each of these, from the file or from the configuration's defaults.
    const std::pair<const char*, const db::Variant*> exigidos[] = {
        {"Gênero", &c.id_especie_gado},
        {"Idade", &c.id_idade},
        {"Destino", &c.id_tipificacao_gado},
        {"Qualidade", &m_registro.id_qualidade_carcaca},
        {"Tipificação", &m_registro.id_tipificacao_carcaca}};
    for (const auto& [nome, valor] : exigidos)
        if (valor->isNullOrEmpty())
            throw db::AppError(QCoreApplication::translate(
                                   "velko::ImportacaoPesagem",
                                   "Atenção! A carcaça da Sequência Abate %1 (linha %2) está sem %3: "
                                   "o arquivo não o informa e as configurações de importação não "
                                   "têm um valor padrão.")
                                   .arg(db::Variant::formatNumber(sequencia))
                                   .arg(numeroLinha)
                                   .arg(QString::fromUtf8(nome)));

    c.peso1 = importacao::numeroDoTexto(m_registro.peso1.toString());
    c.peso2 = m_layout.importa(QStringLiteral("Peso 2"))
                  ? importacao::numeroDoTexto(m_registro.peso2.toString())
                  : 0;
    // Checked before the counter moves; each carcass takes two consecutive numbers, e.g. counter
    // 10 gives halves 11 and 12 and leaves the counter at 12.
    confereNumeracaoCarcacas(static_cast<qint64>(m_contador), 1);
    c.carcaca1 = m_contador + 1;
    c.carcaca2 = m_contador + 2;
    m_contador += 2;
    c.id_qualidade_carcaca = numero(m_registro.id_qualidade_carcaca);
    c.id_tipificacao_carcaca = numero(m_registro.id_tipificacao_carcaca);
    c.id_endereco_almoxarifado = m_registro.id_endereco_almoxarifado;
    c.tara = m_lote.tara;
    c.nome_terminal = m_terminal;
    // An index is stored rather than a reference, since push_back may reallocate m_carcacas.
    m_porSequencia.insert(sequencia, m_carcacas.size());
    m_carcacas.push_back(std::move(c));
}

void LeituraPesagem::conclui(const std::function<void(const CarcacaImportada&, const QString&)>& semClasse) {
    if (m_carcacas.empty())
        throw db::AppError(QCoreApplication::translate(
            "velko::ImportacaoPesagem", "Atenção! O arquivo não contém nenhuma pesagem: todas as suas linhas "
                                        "estão em branco. Nada foi importado."));
    // Each carcass is classified by its whole weight, once both halves are read: a half alone may
    // weigh less than any class of carcasses.
    for (CarcacaImportada& c : m_carcacas) {
        // Without semClasse the first carcass without a class throws. With it, each failure is
        // reported and the loop goes on, leaving that carcass's class unset.
        if (!semClasse) {
            c.id_classificacao_pesagem = classificacao(c.id_especie_gado, c.peso1 + c.peso2);
            continue;
        }
        try {
            c.id_classificacao_pesagem = classificacao(c.id_especie_gado, c.peso1 + c.peso2);
        } catch (const db::AppError& e) {
            semClasse(c, e.message());
        }
    }
    // Runs after classification, so the count check still applies when a handler took the class
    // failures.
    if (m_layout.validarQuantidadeCabecas)
        ValidaQuantidadeCabecas(static_cast<int>(m_carcacas.size()), m_lote.id);
}

} // namespace velko
