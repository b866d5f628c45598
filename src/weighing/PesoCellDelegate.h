#pragma once

#include <QStyledItemDelegate>

namespace velko {

// Cell editor of the half-carcass weights in the weighing list. A point typed as the decimal mark
// ("140.5") reads as the lot field reads it; with a comma present, points are thousands marks.
// A blank cell stays blank, for the row's checks to refuse.
class PesoCellDelegate final : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

    // The typed text with the user's decimal separator.
    static QString pesoDigitado(const QString& text);
    // The typed text reads as a number (a blank cell counts: the row's checks answer it).
    static bool numero(const QString& typed);
};

} // namespace velko
