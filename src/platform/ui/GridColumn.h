#pragma once

#include <QString>
#include <Qt>

namespace velko::ui {

// One column of a data grid: the field it shows and how.
struct GridColumn {
    QString fieldName;
    QString title;           // empty: the field's label
    int width = 0;           // pixels; 0: from the field's display width or the contents
    Qt::Alignment alignment; // empty: the field's, or right for numbers and left otherwise
    Qt::Alignment titleAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    bool readOnly = false;
    bool visible = true;
    QString displayFormat; // empty: the field's display format
    // A tick-box column: ticked when the field holds checkedValue; a click writes one or the other.
    bool checkBox = false;
    QString checkedValue = QStringLiteral("1");
    QString uncheckedValue = QStringLiteral("0");
};

} // namespace velko::ui
