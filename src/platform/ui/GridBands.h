#pragma once

#include <QString>
#include <QWidget>

#include <vector>

namespace velko::ui {

class DbGrid;

// A row of captions over a data grid, each spanning a run of the grid's columns and following
// their widths, order and scrolling. A band whose columns are all hidden is not drawn.
class GridBands : public QWidget {
    Q_OBJECT
public:
    struct Band {
        QString caption;
        int firstColumn;
        int lastColumn; // inclusive
    };

    GridBands(DbGrid* grid, QWidget* parent = nullptr);

    void setBands(std::vector<Band> bands);
    const std::vector<Band>& bands() const { return m_bands; }
    // Where a band is drawn, in this widget's coordinates; empty when none of its columns shows.
    QRect bandRect(int band) const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    DbGrid* m_grid;
    std::vector<Band> m_bands;
};

} // namespace velko::ui
