#include "weighing/CodigoBarras.h"

#include "platform/db/core/DbError.h"

#include <QCoreApplication>

#include <zint.h>

#include <memory>

namespace velko::pesagem {

CodigoGs1 codigoGs1_128(const QString& elementos) {
    const std::unique_ptr<zint_symbol, decltype(&ZBarcode_Delete)> symbol(ZBarcode_Create(), ZBarcode_Delete);
    if (!symbol)
        throw db::AppError(QCoreApplication::translate("velko::pesagem::CodigoBarras",
                                                       "Não foi possível criar o código de barras."));
    symbol->symbology = BARCODE_GS1_128;
    symbol->input_mode = GS1_MODE;
    symbol->show_hrt = 0;
    const QByteArray data = elementos.toUtf8();
    const int result = ZBarcode_Encode(symbol.get(), reinterpret_cast<const unsigned char*>(data.constData()),
                                       int(data.size()));
    if (result >= ZINT_ERROR)
        throw db::AppError(
            QCoreApplication::translate("velko::pesagem::CodigoBarras", "Código de barras inválido (%1): %2")
                .arg(elementos, QString::fromUtf8(symbol->errtxt)));
    // The modules of the one row, read from the library's encoded data (a bit per module).
    QImage barras(symbol->width, 1, QImage::Format_Grayscale8);
    for (int x = 0; x < symbol->width; ++x) {
        const bool escuro = (symbol->encoded_data[0][x >> 3] >> (x & 7)) & 1;
        barras.setPixel(x, 0, escuro ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
    }
    // The human-readable text that the library would print, with the identifiers in parentheses.
    QString legivel = elementos;
    legivel.replace(QLatin1Char('['), QLatin1Char('(')).replace(QLatin1Char(']'), QLatin1Char(')'));
    return {barras, legivel};
}

} // namespace velko::pesagem
