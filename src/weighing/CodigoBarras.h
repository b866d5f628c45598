#pragma once

#include <QImage>
#include <QString>

namespace velko::pesagem {

// A GS1-128 symbol made by the barcode library from element strings written with their
// application identifiers in brackets ("[11]261217[3102]013120[10]2[21]025A"); the separators
// between variable-length elements are the library's business.
struct CodigoGs1 {
    QImage barras;        // one pixel per module, one pixel high: stretch it into its box
    QString textoLegivel; // the human-readable line, "(11)261217(3102)013120..."
};

// Throws AppError with the library's reason when the data cannot be encoded.
CodigoGs1 codigoGs1_128(const QString& elementos);

} // namespace velko::pesagem
