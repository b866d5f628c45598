/*
 * Reads weights typed into the weighing list's two weight cells. pesoDigitado rewrites the text
 * with the user's decimal separator, and numero checks that the result parses as a finite number.
 * setModelData then either writes the rewritten text to the model or warns the user and leaves the
 * cell unchanged.
 */
#include "weighing/PesoCellDelegate.h"

#include "platform/ui/DisplayFormat.h"
#include "platform/ui/MessageBox.h"

#include <QLineEdit>

#include <cmath>

namespace velko {

QString PesoCellDelegate::pesoDigitado(const QString& text) {
    QString typed = text.trimmed();
    const ui::FormatSettings& settings = ui::formatSettings();
    // With a point as the decimal separator, the typed text already reads correctly. Example with
    // ',' decimal and '.' thousands: "1.234,5" contains a comma, so its points are removed, giving
    // "1234,5". "140.5" has no comma, so its point becomes a comma, giving "140,5".
    if (settings.decimalSeparator == QLatin1Char('.'))
        return typed;
    if (typed.contains(settings.decimalSeparator))
        typed.remove(settings.thousandSeparator);
    else
        typed.replace(QLatin1Char('.'), settings.decimalSeparator);
    return typed;
}

bool PesoCellDelegate::numero(const QString& typed) {
    if (typed.trimmed().isEmpty())
        return true; // blank: the row's checks refuse it with their own message
    QString t = pesoDigitado(typed);
    t.replace(ui::formatSettings().decimalSeparator, QLatin1Char('.'));
    bool ok = false;
    const double value = t.toDouble(&ok);
    return ok && std::isfinite(value);
}

void PesoCellDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                    const QModelIndex& index) const {
    if (auto* line = qobject_cast<QLineEdit*>(editor)) {
        if (!numero(line->text())) {
            // Told as every other weight the list refuses; the cell keeps the weight it had.
            const QString title =
                model->headerData(index.column(), Qt::Horizontal, Qt::DisplayRole).toString();
            ui::messageBox(tr("O %1 da carcaça não é um número: %2\nInforme um peso igual ou maior que zero.")
                               .arg(title, line->text().trimmed()),
                           ui::MessageKind::Warning);
            return;
        }
        model->setData(index, pesoDigitado(line->text()), Qt::EditRole);
        return;
    }
    QStyledItemDelegate::setModelData(editor, model, index);
}

} // namespace velko
