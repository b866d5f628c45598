// One lot action run alone in a process of its own, so that a test can kill the process at any
// statement (VELKO_TEST_KILL_AFTER_STATEMENTS) and look at what the database kept.
//
//   velko-lot-action URL import LOT FILE | series LOT COUNT | close LOT | reopen LOT | undo LOT |
//                    detail LOT (the detail screen's save of the lot's first carcass, its weights
//                    corrected)
//
// Exit 0 when the action was done, 1 with the message on standard error when it failed.
#include "platform/db/core/DbError.h"
#include "platform/db/dataset/Connection.h"
#include "platform/db/dataset/Field.h"
#include "platform/db/dataset/Query.h"
#include "platform/db/dataset/UpdateSql.h"
#include "server/Server.h"
#include "weighing/AcoesLote.h"
#include "weighing/ConferenciaLote.h"
#include "weighing/GeradorCarcacas.h"
#include "weighing/PesagemStatements.h"
#include "weighing/import/ImportacaoArquivo.h"

#include <QCoreApplication>
#include <QTextStream>

namespace {

using namespace velko;

db::Variant empresaDoLote(db::Connection& c, double lote) {
    db::Query q(&c);
    q.setSql(
        QStringLiteral("select o.codigo_empresa from velko_pec.lote_abate l, velko_pec.ordem_compra_gado o "
                       "where o.id_ordem_compra_gado = l.id_ordem_compra_gado and l.id_lote_abate = :L"));
    q.paramByName(QStringLiteral("L")).setAsFloat(lote);
    q.open();
    return q.field(0).value();
}

void importa(db::Connection& c, double lote, const QString& path) {
    db::Query q(&c);
    q.setSql(
        QStringLiteral("select l.data, l.sequencia from velko_pec.lote_abate l where l.id_lote_abate = :L"));
    q.paramByName(QStringLiteral("L")).setAsFloat(lote);
    q.open();
    LoteImportacao l;
    l.id = lote;
    l.data = q.field(0).asDateTime();
    l.numero = q.field(1).asFloat();
    l.empresa = empresaDoLote(c, lote);
    l.tara = 1.5;
    const auto layout = LayoutImportacao::le(c, l.empresa);
    if (!layout)
        throw db::AppError(QStringLiteral("no import layout"));
    ImportaArquivoPesagem(c, *layout, l, QStringLiteral("BALANCA01"), path);
}

void gera(db::Connection& c, double lote, int quantidade) {
    SerieCarcacas s;
    s.lote = lote;
    s.quantidade = quantidade;
    s.especie = 1;
    s.classificacao = 111;
    s.destinoA = 1;
    s.tipificacao = 1;
    s.qualidade = 1;
    s.tara = 1.5;
    s.terminal = QStringLiteral("ESTACAO");
    s.inicio = QDateTime(QDate::currentDate(), QTime(8, 0));
    s.fim = QDateTime(QDate::currentDate(), QTime(9, 0));
    if (GeradorCarcacas(c).gera(s) != GeradorCarcacas::Resultado::Gerada)
        throw db::AppError(QStringLiteral("series refused"));
}

// What the carcass detail screen's save writes: the list's row through the weighing screen's own
// update statement, after the lot's re-check, in the one transaction of the save.
void detalhe(db::Connection& c, double lote) {
    const SituacaoLote lida = TravaSituacaoLote(c, lote);
    db::UpdateSql update;
    update.modifySql = pesagem::modificaCarcaca();
    update.changedColumnsOnly = true;
    update.checkedFields = {QStringLiteral("PESO1"), QStringLiteral("PESO2"),
                            QStringLiteral("ID_ESPECIE_GADO")};
    db::Query lista(&c);
    lista.setSql(pesagem::mainTable());
    lista.setCachedUpdates(true);
    lista.setUpdateObject(&update);
    lista.paramByName(QStringLiteral("ID_LOTE_ABATE")).setAsFloat(lote);
    lista.open();
    if (lista.isEmpty())
        throw db::AppError(QStringLiteral("the lot has no carcass"));
    lista.edit();
    for (const char* peso : {"PESO1", "PESO2"})
        lista.fieldByName(QLatin1String(peso))
            .setAsFloat(lista.fieldByName(QLatin1String(peso)).asFloat() + 10);
    db::Transaction save(c);
    lista.post();
    ConfereLote(c, lote, lida);
    lista.applyUpdates();
    save.commit();
    lista.commitUpdates();
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    QTextStream err(stderr);
    if (args.size() < 3) {
        err << "usage: velko-lot-action URL import LOT FILE | series LOT COUNT | close LOT | reopen LOT | "
               "undo LOT\n";
        return 2;
    }
    try {
        server::registerRoutines();
        db::Connection c;
        c.open(args[0]);
        const QString action = args[1];
        const double lote = args[2].toDouble();
        if (action == QLatin1String("import") && args.size() > 3)
            importa(c, lote, args[3]);
        else if (action == QLatin1String("series") && args.size() > 3)
            gera(c, lote, args[3].toInt());
        else if (action == QLatin1String("close"))
            EncerraLote(c, lote, TravaSituacaoLote(c, lote), empresaDoLote(c, lote));
        else if (action == QLatin1String("reopen"))
            LiberaLote(c, lote, TravaSituacaoLote(c, lote), empresaDoLote(c, lote));
        else if (action == QLatin1String("detail"))
            detalhe(c, lote);
        else if (action == QLatin1String("undo"))
            DesfazImportacao(c, lote, TravaSituacaoLote(c, lote));
        else {
            err << "unknown action " << action << "\n";
            return 2;
        }
    } catch (const db::DbError& e) {
        err << e.message() << "\n";
        return 1;
    } catch (const db::AppError& e) {
        err << e.message() << "\n";
        return 1;
    }
    return 0;
}
