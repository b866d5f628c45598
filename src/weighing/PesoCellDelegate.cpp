#include "weighing/PesoCellDelegate.h"

#include "platform/ui/DisplayFormat.h"

#include <QLineEdit>

namespace velko {

QString PesoCellDelegate::pesoDigitado(const QString& text) {
    QString typed = text.trimmed();
    const ui::FormatSettings& settings = ui::formatSettings();
    if (settings.decimalSeparator == QLatin1Char('.'))
        return typed;
    if (typed.contains(settings.decimalSeparator))
        typed.remove(settings.thousandSeparator);
    else
        typed.replace(QLatin1Char('.'), settings.decimalSeparator);
    return typed;
}

void PesoCellDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                    const QModelIndex& index) const {
    if (auto* line = qobject_cast<QLineEdit*>(editor)) {
        model->setData(index, pesoDigitado(line->text()), Qt::EditRole);
        return;
    }
    QStyledItemDelegate::setModelData(editor, model, index);
}

} // namespace velko
