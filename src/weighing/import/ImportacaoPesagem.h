#pragma once

#include "platform/db/core/Variant.h"
#include "weighing/import/ImportacaoStatements.h"

#include <QDateTime>
#include <QHash>
#include <QString>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace velko::db {
class Connection;
class Query;
} // namespace velko::db

namespace velko {

// One field row of a company's import layout.
struct CampoLayout {
    bool importar = false;
    QString nome;
    int posicaoCsv = 0;
    int posicaoInicial = 0;
    int posicaoFinal = 0;
};

// A company's import configuration with its field rows, as the import reads them.
struct LayoutImportacao {
    QString formato; // "C" delimited by ";", anything else fixed-width
    db::Variant fornecedor;
    db::Variant especiePadrao, destinoPadrao, tipificacaoPadrao, qualidadePadrao, idadePadrao, enderecoPadrao;
    bool validarQuantidadeCabecas = false;
    // Reclassification; an empty value counts as 0.
    double idadeMesesAbaixo = 0, idadeRebaixada = 0;
    double femeaMesesAcima = 0, machoMesesAcima = 0;
    double especieFemea = 0, especieMacho = 0;
    double especieFemeaOrigem = 0, especieMachoOrigem = 0;
    // The heaviest half a file may carry; the weighing screen asks before storing a heavier one.
    double pesoMaximoBanda = 600;
    std::vector<CampoLayout> campos; // in the order they are processed
    int quantidadeMaximaCamposCsv = 0;
    int tamanhoMaximoLinhaBloco = 0;

    bool delimitado() const { return formato == QLatin1String("C"); }
    bool importa(const QString& nome) const;
    // From the configuration row (current row of config) and its open field rows.
    static LayoutImportacao de(const db::Query& config, db::Query& campos);
    // The company's layout read from the database; empty when the company has none.
    static std::optional<LayoutImportacao> le(db::Connection& connection, const db::Variant& empresa);
};

// The lot the file is imported into, with what the import takes from the weighing screen.
struct LoteImportacao {
    double id = 0;
    QDateTime data;    // slaughter date of the lot
    double numero = 0; // the lot's sequence, as the scale writes it
    db::Variant empresa;
    double tara = 0;
};

// The values read from one line; the fields the layout does not import keep those of the line before.
struct TCarcacaPesagem {
    db::Variant data_abate;
    db::Variant lote_abate;
    db::Variant sequencia_abate;
    db::Variant id_especie_gado;
    db::Variant id_tipificacao_gado;
    db::Variant id_tipificacao_carcaca;
    db::Variant id_qualidade_carcaca;
    db::Variant id_idade;
    db::Variant id_endereco_almoxarifado;
    db::Variant peso1;
    db::Variant peso2;
    QString registro_selecionado_reclassificacao_idade;
};

// One carcass read from the file, as it will be stored.
struct CarcacaImportada {
    double sequencia_abate = 0;
    db::Variant id_classificacao_pesagem;
    double carcaca1 = 0, carcaca2 = 0;
    double peso1 = 0, peso2 = 0;
    db::Variant id_qualidade_carcaca, id_tipificacao_gado, id_tipificacao_carcaca;
    db::Variant id_especie_gado, id_endereco_almoxarifado;
    double tara = 0;
    QString nome_terminal;
    db::Variant id_idade;
    db::Variant id_especie_gado_original, id_idade_original;
    QString selecionado_reclassificacao;
    int linhas = 0;       // lines of the file that weighed it
    int linhaArquivo = 0; // 1-based line that created it
};

// Animals received for a lot and carcasses of it already stored.
struct QuantidadesLote {
    double cabecas = 0;
    double pesadas = 0;
};
QuantidadesLote quantidadesDoLote(db::Connection& connection, double lote);
// The refusal of a carcass beyond the animals that remain to be weighed.
QString mensagemQuantidadeRestante(double k, const QuantidadesLote& q);
// The lot's highest half-carcass number (0 for a lot without carcasses).
double maiorCarcacaDoLote(db::Connection& connection, double lote);

// The reading and checks of a weighing file: each line is cut into fields by the layout, checked
// against the lot, its supplier codes translated, the animal reclassified and its carcass paired
// and classified by weight. Nothing is written to the database. Lookups are kept for the run:
// nothing they read changes while a file is read.
class LeituraPesagem {
public:
    LeituraPesagem(db::Connection& connection, LayoutImportacao layout, LoteImportacao lote,
                   QString terminal);
    ~LeituraPesagem();
    LeituraPesagem(const LeituraPesagem&) = delete;
    LeituraPesagem& operator=(const LeituraPesagem&) = delete;

    // A layout that does not import the slaughter sequence cannot pair the lines into carcasses.
    static void exigeSequenciaAbate(const LayoutImportacao& layout);

    // One line of the file; numero is its 1-based position. Blank lines are skipped.
    void processaLinha(const QString& linha, int numero);
    // After the last line: the file must have weighed something; every carcass gets the weight class
    // of its whole weight; with the layout's head-count check, every animal received is weighed.
    // With semClasse given, a carcass without a weight class is told to it and the rest goes on
    // (the file check lists every problem); without, it stops there.
    void conclui(const std::function<void(const CarcacaImportada&, const QString& mensagem)>& semClasse = {});
    // While a line is read: the field being read and its text as cut from the line (empty outside
    // the fields), for telling where a refused line went wrong.
    const QString& campoAtual() const { return m_campoAtual; }
    const QString& textoAtual() const { return m_textoAtual; }

    std::vector<CarcacaImportada>& carcacas() { return m_carcacas; }
    const TCarcacaPesagem& registro() const { return m_registro; }

    db::Variant DeParaEspecie(const QString& codigo) { return dePara(importacao::Traducao::Especie, codigo); }
    db::Variant DeParaDestino(const QString& codigo) { return dePara(importacao::Traducao::Destino, codigo); }
    db::Variant DeParaTipificacaoCarcaca(const QString& codigo) {
        return dePara(importacao::Traducao::TipificacaoCarcaca, codigo);
    }
    db::Variant DeParaQualidade(const QString& codigo) {
        return dePara(importacao::Traducao::Qualidade, codigo);
    }
    db::Variant DeParaIdade(const QString& codigo) { return dePara(importacao::Traducao::Idade, codigo); }

    db::Variant ReclassificaIdade(const db::Variant& idade, double idadeRebaixada, double meses,
                                  bool selecionado);
    db::Variant ReclassificaEspecie(const db::Variant& especie, const db::Variant& idade, double mesesFemea,
                                    double mesesMacho, double especieFemea, double especieMacho);
    void VerificaQuantidadeRestante(int k, double lote);
    void ValidaQuantidadeCabecas(int quantidade, double lote);

private:
    db::Variant dePara(importacao::Traducao traducao, const QString& codigo);
    void processaCampo(const CampoLayout& campo, const QString& texto);
    void confereData(const QString& texto);
    void conferelote(const QString& texto);
    void carcacaDaLinha(int numero);
    db::Variant classificacao(const db::Variant& especie, double peso);
    // Whether the age class ends at or below (ate) or above the months.
    bool idadeNosMeses(bool ate, double idade, double meses);
    QuantidadesLote quantidades(double lote);

    db::Connection& m_connection;
    LayoutImportacao m_layout;
    LoteImportacao m_lote;
    QString m_terminal;
    TCarcacaPesagem m_registro;
    std::vector<CarcacaImportada> m_carcacas;
    QHash<double, std::size_t> m_porSequencia;
    double m_contador = 0; // the last half-carcass number given
    std::optional<QuantidadesLote> m_quantidades;
    QString m_campoAtual;
    QString m_textoAtual;

    struct Consultas;
    std::unique_ptr<Consultas> m_q;
    // By translation, then by the code as the file writes it: a file brings few codes, looked up
    // on every line, so the first ones are compared in turn rather than hashed.
    struct Traduzidos {
        std::vector<std::pair<QString, db::Variant>> poucos;
        QHash<QString, db::Variant> muitos;
    };
    std::array<Traduzidos, 5> m_dePara;
    // Codes without a translation, with their refusal: a wrong file repeats them on line after
    // line. Bounded, for a file whose every line brings a code of its own.
    std::array<QHash<QString, QString>, 5> m_deParaAusente;
    // A gender's active weighing classes, in the order the server gives them.
    struct ClassePesagem {
        db::Variant id;
        std::optional<double> inicial, final;
    };
    QHash<double, std::vector<ClassePesagem>> m_classes;
    QHash<QString, bool> m_idadeAte, m_idadeAcima;
    QHash<double, QString> m_sexos;
};

} // namespace velko
