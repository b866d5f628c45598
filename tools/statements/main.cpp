// Prints the weighing module's statement catalogue: "-- @statement NAME" and its lines, one
// statement after another. The fuzzing seeds are made from it.
//   velko-statements [DAY]    DAY (dd/mm/yyyy) is written into the statements that hold a day;
//                             15/12/2026 unless given, so that the output does not change.
#include "weighing/CatalogoDeclaracoes.h"

#include <QDate>
#include <QString>
#include <QTextStream>

int main(int argc, char** argv) {
    QDate dia(2026, 12, 15);
    if (argc > 2) {
        QTextStream(stderr) << "usage: velko-statements [dd/mm/yyyy]\n";
        return 2;
    }
    if (argc == 2) {
        dia = QDate::fromString(QString::fromLocal8Bit(argv[1]), QStringLiteral("dd/MM/yyyy"));
        if (!dia.isValid()) {
            QTextStream(stderr) << "not a day: " << argv[1] << '\n';
            return 2;
        }
    }
    QTextStream out(stdout);
    out.setEncoding(QStringConverter::Utf8);
    for (const velko::catalogo::Declaracao& d : velko::catalogo::declaracoes(dia)) {
        out << "-- @statement " << d.nome << '\n';
        for (const QString& line : d.linhas)
            out << line << '\n';
        out << '\n';
    }
    return 0;
}
