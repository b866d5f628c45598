/*
 * Parents each item to its band and each band to its report, so Qt's object tree owns them and
 * findChildren lists them in order of addition. Names are kept in objectName, which item() looks
 * up and layOut copies into the placed bands and items.
 */
#include "platform/ui/ReportBand.h"

#include <algorithm>

namespace velko::ui {

ReportItem::ReportItem(ReportItemKind kind, const QString& name, QObject* band) : QObject(band), kind(kind) {
    setObjectName(name);
}

ReportBand::ReportBand(ReportBandKind kind, const QString& name, double height, QObject* report)
    : QObject(report), kind(kind), height(height) {
    setObjectName(name);
}

ReportItem* ReportBand::addItem(ReportItemKind kind, const QString& name, const QRectF& rect) {
    auto* item = new ReportItem(kind, name, this);
    item->rect = rect;
    return item;
}

ReportItem* ReportBand::item(const QString& name) const {
    return findChild<ReportItem*>(name, Qt::FindDirectChildrenOnly);
}

double ReportBand::rightmostEdge() const {
    // Starting at 0 keeps the result at 0 without items, disabled items included in the scan.
    double edge = 0;
    for (const ReportItem* item : items())
        edge = std::max(edge, item->right());
    return edge;
}

} // namespace velko::ui
