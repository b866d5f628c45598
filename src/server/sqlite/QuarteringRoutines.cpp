// Quartering: a carcass's four quarters (fore and hind of each half) into stock, and back.
#include "server/sqlite/RoutineSupport.h"

#include <cmath>

namespace velko::server::sqlite {

using db::Variant;

namespace {

// One quartering part and its relative share. Shares are divided by their total, so they need not
// add up to 100.
struct Part {
    QString code;
    double share = 0;
};

// Rounds to two decimals. For example, 12.3456 becomes 1234.56, rounds to 1235 and gives 12.35.
double round2(double v) {
    return std::round(v * 100.0) / 100.0;
}

// Splits each half of a weighed carcass into the configured parts and inserts one stock row per
// half and part. The rows carry the lot, weight, address, server time and session user. It raises
// when the carcass or the parts are missing.
void enterQuarters(db::Engine& engine, double carcass) {
    auto rows = engine.execute(QStringLiteral("SELECT ID_LOTE_ABATE, PESO1, PESO2, ID_ENDERECO_ALMOXARIFADO, "
                                              "ID_ENDERECO_ALMOXARIFADO_B FROM VELKO_PEC__CARCACA_PESAGEM "
                                              "WHERE ID_CARCACA_PESAGEM = ?1"),
                               {carcass});
    if (!rows->next())
        raise(QStringLiteral("Carcaça %1 não encontrada.").arg(numberText(carcass)));
    const Variant lot = rows->value(0);
    const double weightA = rows->value(1).toDouble();
    const double weightB = rows->value(2).toDouble();
    const Variant addressA = rows->value(3);
    // Half B uses half A's address when it has none of its own.
    const Variant addressB = rows->value(4).isNullOrEmpty() ? addressA : rows->value(4);
    // Releases the carcass result before the next statements run on the same engine.
    rows.reset();

    // Entered once: a second generation finds the quarters in stock and leaves them.
    if (scalar(
            engine,
            QStringLiteral("SELECT COUNT(*) FROM VELKO_PCP__QUARTEIO_CARCACA WHERE ID_CARCACA_PESAGEM = ?1"),
            {carcass})
            .toInt() > 0)
        return;

    std::vector<Part> parts;
    double shares = 0;
    auto partRows = engine.execute(
        QStringLiteral("SELECT PARTE, PERCENTUAL FROM VELKO_PCP__PARTE_QUARTEIO ORDER BY PARTE"));
    while (partRows->next()) {
        parts.push_back({partRows->value(0).toString(), partRows->value(1).toDouble()});
        shares += parts.back().share;
    }
    partRows.reset();
    // Raising here also keeps the division by the share total below from dividing by zero.
    if (parts.empty() || shares <= 0)
        raise(QStringLiteral("Partes do quarteio não cadastradas."));

    const QDateTime now = serverNow(engine);
    const QString user = sessionUser(engine);
    const struct {
        const char* band;
        double weight;
        Variant address;
    } halves[] = {{"A", weightA, addressA}, {"B", weightB, addressB}};
    for (const auto& half : halves) {
        // Worked example: a 100 kg half with three parts of equal share gives 33.33 and 33.33. The
        // last part takes round2(33.34) = 33.34, so the parts sum to 100.00 despite rounding.
        double left = half.weight;
        for (size_t i = 0; i < parts.size(); ++i) {
            // The last part takes what the others left, so the quarters add up to the half.
            const double weight =
                i + 1 == parts.size() ? round2(left) : round2(half.weight * parts[i].share / shares);
            left -= weight;
            exec(engine,
                 QStringLiteral("INSERT INTO VELKO_PCP__QUARTEIO_CARCACA (ID_CARCACA_PESAGEM, BANDA, PARTE, "
                                "ID_LOTE_ABATE, PESO, ID_ENDERECO_ALMOXARIFADO, DATA_ENTRADA, USUARIO) "
                                "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)"),
                 {carcass, QString::fromLatin1(half.band), parts[i].code, lot, weight, half.address, now,
                  user});
        }
    }
}

} // namespace

void registerQuarteringRoutines() {
    addProcedure(QStringLiteral("VELKO_PCP.PKG_QUARTEIO.GERA_QUARTEIO_PESAGEM_CARCACA"), 1, 2,
                 [](db::Engine& engine, const Args& args) {
                     enterQuarters(engine, requiredNumber(args, 0, QStringLiteral("Carcaça")));
                     return Variant::null();
                 });
    // Reversing what is not in stock changes nothing.
    addProcedure(
        QStringLiteral("VELKO_PCP.PKG_QUARTEIO.ESTORNA_QUART_PESAGEM_CARCACA"), 1, 2,
        [](db::Engine& engine, const Args& args) {
            // Deletes every quarter row of the carcass, whether it has any or not.
            exec(engine,
                 QStringLiteral("DELETE FROM VELKO_PCP__QUARTEIO_CARCACA WHERE ID_CARCACA_PESAGEM = ?1"),
                 {requiredNumber(args, 0, QStringLiteral("Carcaça"))});
            return Variant::null();
        });
}

} // namespace velko::server::sqlite
