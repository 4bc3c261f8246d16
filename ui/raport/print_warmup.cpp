#include "print_warmup.h"

#include <QAbstractTextDocumentLayout>
#include <QDate>
#include <QIcon>
#include <QPixmap>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QTextDocument>
#include <memory>

#include "printed_report.h"
#include "solution_texts.h"

namespace {

// A report with a row and a solution: every kind of text the printed page
// holds (title, lines, table, headings), each in its face and size.
ReportContents sampleReport() {
    qismator::ReportRow husband{};
    husband.label = "الزوج";
    husband.count = 1;
    ReportContents report;
    report.rows = {husband};
    report.solution = {std::string(qismator::solution_texts::heading), "الزوج: 1 من 2"};
    return report;
}

// What the steps make, kept from one step to the next and let go by the
// last. Should the program end before that, it is never destroyed, as the
// windows are not: a print preview cannot outlive the application object.
struct Printing {
    std::unique_ptr<QPrinter> printer;
    std::unique_ptr<QPrintPreviewDialog> preview;
    std::unique_ptr<QTextDocument> document;
};

}  // namespace

std::vector<std::function<void()>> printWarmUpSteps() {
    Printing* printing = new Printing;
    return {
        // The printer support and the system's printers, as the print command
        // asks for them.
        [printing] {
            printing->printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
            printing->printer->setPageSize(QPageSize(QPageSize::A4));
        },
        // The desktop's icon theme, where the preview first looks for its icons.
        [] { QIcon::fromTheme(QStringLiteral("document-print")); },
        // The preview's window, its icons and its tool bar.
        [printing] { printing->preview = std::make_unique<QPrintPreviewDialog>(printing->printer.get()); },
        // The report laid out on the printer's page, which loads its faces at
        // the printer's resolution and shapes its Arabic text.
        [printing] {
            printing->document = printedReport(sampleReport(), QDate::currentDate(), nullptr);
            const QPrinter& printer = *printing->printer;
            printing->document->documentLayout()->setPaintDevice(printing->printer.get());
            printing->document->setPageSize(
                printer.pageLayout().paintRectPixels(printer.resolution()).size());
            printing->document->pageCount();
        },
        // Its pages drawn, as the preview does before it is shown; being laid
        // out for the printer already, the report is drawn as it stands.
        [printing] {
            QPrintPreviewDialog* preview = printing->preview.get();
            QTextDocument* document = printing->document.get();
            const auto drawing = QObject::connect(preview, &QPrintPreviewDialog::paintRequested, preview,
                                                  [document](QPrinter* target) { document->print(target); });
            preview->findChild<QPrintPreviewWidget*>()->updatePreview();
            QObject::disconnect(drawing);
        },
        // The preview drawn off the screen at the size it opens with: the
        // pictures of its tool bar and its page at that scale.
        [printing] {
            printing->preview->adjustSize();
            printing->preview->grab();
        },
        [printing] { delete printing; },
    };
}
