/*
 * Wraps the report in a modal print preview whose high-resolution printer takes the report's page
 * layout and title. The dialog asks for pages through paintRequested, which lays the report out
 * and paints it on whatever printer the dialog hands over. A toolbar action added to the dialog's
 * own toolbar writes the report to a PDF file that the user picks.
 */
#include "platform/ui/ReportPreview.h"

#include "platform/ui/ExceptionGuard.h"
#include "platform/ui/Report.h"

#include <QAction>
#include <QCoreApplication>
#include <QFileDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QToolBar>

namespace velko::ui {

void previewReport(Report& report, QWidget* parent) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(report.pageLayout());
    printer.setDocName(report.title);
    // Printing to a file writes PDF unless the user picks a printer.
    printer.setOutputFormat(QPrinter::PdfFormat);
    QPrintPreviewDialog dialog(&printer, parent);
    dialog.setObjectName(QStringLiteral("ReportPreview"));
    dialog.setWindowTitle(report.title);
    // paintRequested fires for each preview refresh and for printing, so layOut and its
    // beforePrint callback run each time.
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                     guarded(&dialog, [&report](QPrinter* target) { report.print(*target); }));
    // Reaches into the dialog's internal widgets; if none is found, the zoom and the PDF button
    // are simply left out.
    if (auto* view = dialog.findChild<QPrintPreviewWidget*>())
        view->setZoomMode(QPrintPreviewWidget::FitInView);
    if (auto* bar = dialog.findChild<QToolBar*>()) {
        auto* pdf = bar->addAction(QIcon::fromTheme(QStringLiteral("document-save")),
                                   QCoreApplication::translate("velko::ui::ReportPreview", "Salvar PDF"));
        pdf->setObjectName(QStringLiteral("ExportaPDF"));
        pdf->setToolTip(
            QCoreApplication::translate("velko::ui::ReportPreview", "Salva o relatório em um arquivo PDF"));
        QObject::connect(pdf, &QAction::triggered, &dialog, guarded(&dialog, [&report, &dialog]() {
                             const QString path = QFileDialog::getSaveFileName(
                                 &dialog,
                                 QCoreApplication::translate("velko::ui::ReportPreview", "Salvar PDF"),
                                 report.title + QStringLiteral(".pdf"), QStringLiteral("PDF (*.pdf)"));
                             // An empty path means the save dialog was cancelled.
                             if (!path.isEmpty())
                                 report.exportPdf(path);
                         }));
    }
    dialog.setWindowState(dialog.windowState() | Qt::WindowMaximized);
    dialog.exec();
}

} // namespace velko::ui
