#pragma once

class QWidget;

namespace velko::ui {

class Report;

// Shows the report in a modal preview, maximised and zoomed to the whole page, titled with the
// report's title, with printing and an export to PDF.
void previewReport(Report& report, QWidget* parent = nullptr);

} // namespace velko::ui
