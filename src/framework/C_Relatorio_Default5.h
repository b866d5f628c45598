#pragma once

#include "platform/ui/Report.h"

namespace velko {

// The suite's base report page: A4 with 10 mm margins, the company logo and the title in the page
// header, the system's name, the issue date and the page number in the footer.
class TF_Relatorio_Default5 : public ui::Report {
    Q_OBJECT
public:
    explicit TF_Relatorio_Default5(QObject* parent = nullptr);

    ui::ReportBand* QRBand2; // page header
    ui::ReportItem* QRImage1;
    ui::ReportItem* QRLabel1;
    ui::ReportItem* QRShape2;
    ui::ReportBand* QRBand4; // page footer
    ui::ReportItem* QRLabel4;
    ui::ReportItem* QRLabel5;
    ui::ReportItem* QRSysData1;
    ui::ReportItem* QRLabel6;
    ui::ReportItem* QRSysData2;
    ui::ReportItem* ShapeRodape;

    // Shows the report in the preview window.
    void preview();

    // Whether the logo was read for this report (it is read once, before printing or the first header).
    bool logoLoaded() const { return m_logoLoaded; }

private:
    void carregaLogo();
    bool m_logoLoaded = false;
};

} // namespace velko
