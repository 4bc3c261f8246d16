#include "printed_report.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QGuiApplication>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPdfWriter>
#include <QScreen>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextOption>
#include <QTextTable>
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "message_box.h"
#include "positions_followed.h"
#include "report_texts.h"
#include "utf8_text.h"

namespace {

using toolkit::fromUtf8;

QString paragraph(const QString& text) { return QStringLiteral("<p>%1</p>").arg(text.toHtmlEscaped()); }

// Whether the table breaks to a new page before this report row; breaks
// holds such rows in ascending order.
bool breaksBefore(const std::vector<std::size_t>& breaks, std::size_t row) {
    return std::binary_search(breaks.begin(), breaks.end(), row);
}

// The table's headings and rows of cells, right to left: one calculation's
// rows, or the combined table of successive deaths; without the money column
// where no row has money.
struct TableCells {
    std::vector<QString> headings;
    std::vector<std::vector<QString>> rows;
};

QString cellHtml(const std::string& text) { return fromUtf8(text).toHtmlEscaped().replace('\n', "<br/>"); }

TableCells tableCells(const ReportContents& report) {
    TableCells cells;
    if (report.combined) {
        const std::size_t shown = report.combined->headings.size() - (report.combined->moneyColumn ? 0 : 1);
        for (std::size_t c = 0; c < shown; ++c)
            cells.headings.push_back(cellHtml(report.combined->headings[c]));
        for (const auto& row : report.combined->rows) {
            std::vector<QString> out;
            for (std::size_t c = 0; c < shown && c < row.size(); ++c) out.push_back(cellHtml(row[c]));
            cells.rows.push_back(std::move(out));
        }
        return cells;
    }
    for (std::string_view heading : qismator::kReportHeadings)
        cells.headings.push_back(cellHtml(std::string(heading)));
    const auto add = [&](const qismator::ReportCells& line) {
        std::vector<QString> out;
        for (const std::string& cell : line) out.push_back(cellHtml(cell));
        cells.rows.push_back(std::move(out));
    };
    for (const qismator::ReportCells& line : report.before) add(line);
    for (const qismator::ReportRow& row : report.rows) add(row.cells());
    return cells;
}

std::size_t rowCount(const ReportContents& report) {
    return report.combined ? report.combined->rows.size() : report.before.size() + report.rows.size();
}

// Qt lays a table's columns out from left to right whatever the text's
// direction, so they are given last to first: the heir stands at the right.
// Each row of breaks begins a new table on a new page, under the headings
// again.
QString table(const ReportContents& report, const std::vector<std::size_t>& breaks) {
    const TableCells cells = tableCells(report);
    const auto start = [&cells](bool newPage) {
        QString html = QStringLiteral(
                           "<table border=\"1\" cellspacing=\"0\" cellpadding=\"4\" width=\"100%\" "
                           "style=\"border-collapse: collapse%1\"><thead><tr>")
                           .arg(newPage ? QStringLiteral("; page-break-before: always") : QString());
        for (auto heading = cells.headings.rbegin(); heading != cells.headings.rend(); ++heading)
            html += QStringLiteral("<th>%1</th>").arg(*heading);
        return html + QStringLiteral("</tr></thead>");
    };
    QString html = start(breaksBefore(breaks, 0));
    for (std::size_t r = 0; r < cells.rows.size(); ++r) {
        if (r > 0 && breaksBefore(breaks, r)) html += QStringLiteral("</table>") + start(true);
        html += QStringLiteral("<tr>");
        for (auto cell = cells.rows[r].rbegin(); cell != cells.rows[r].rend(); ++cell)
            html += QStringLiteral("<td>%1</td>").arg(*cell);
        html += QStringLiteral("</tr>");
    }
    return html + QStringLiteral("</table>");
}

QString reportHtml(const ReportContents& report, const QDate& date, const std::vector<std::size_t>& breaks) {
    using namespace report_texts;
    QString html = QStringLiteral("<html><body dir=\"rtl\">");
    html += QStringLiteral("<h2 align=\"center\">%1</h2>").arg(fromUtf8(title).toHtmlEscaped());
    // The date kept whole and left to right (between LRI and PDI): after an
    // Arabic word its parts would otherwise read from right to left.
    html +=
        paragraph(fromUtf8(dateLabel) + toolkit::leftToRight(date.toString(QStringLiteral("yyyy-MM-dd"))));

    // The amounts up to the net say what comes out of the estate before the
    // heirs; those after it sum the table up, so they stand below it.
    for (const qismator::AmountLine& line : report.settled)
        html += paragraph(QString::fromStdString(line.text()));
    html += table(report, breaks);
    for (const qismator::AmountLine& line : report.totals)
        html += paragraph(QString::fromStdString(line.text()));
    // What is paid, set apart from the totals by a space above its heading.
    for (std::size_t i = 0; i < report.payments.size(); ++i) {
        const QString text = QString::fromStdString(report.payments[i]).toHtmlEscaped();
        html += i == 0 ? QStringLiteral("<p class=\"payments\">%1</p>").arg(text) : paragraph(text);
    }
    // The relatives excluded by nearer ones, under their heading.
    if (!report.excluded.empty())
        html += QStringLiteral("<p class=\"excluded\"><b>%1</b></p>")
                    .arg(fromUtf8(qismator::kExcludedHeading).toHtmlEscaped());
    for (const std::string& line : report.excluded) html += paragraph(QString::fromStdString(line));

    if (!report.solutionHeading.empty())
        html +=
            QStringLiteral("<h3>%1</h3>").arg(QString::fromStdString(report.solutionHeading).toHtmlEscaped());
    for (const std::string& step : report.solution) html += paragraph(QString::fromStdString(step));
    html += QStringLiteral("<p class=\"end\">%1</p>")
                .arg(::positionsFollowed(report.school, report.positions).toHtmlEscaped());
    html += QStringLiteral("<p align=\"center\">%1</p>").arg(fromUtf8(footer).toHtmlEscaped());
    return html + QStringLiteral("</body></html>");
}

std::unique_ptr<QTextDocument> documentOf(const ReportContents& report, const QDate& date,
                                          const std::vector<std::size_t>& breaks) {
    auto document = std::make_unique<QTextDocument>();
    QFont font = QGuiApplication::font();  // the program's Arabic face
    font.setPointSize(11);
    document->setDefaultFont(font);
    QTextOption rightToLeft = document->defaultTextOption();
    rightToLeft.setTextDirection(Qt::RightToLeft);
    document->setDefaultTextOption(rightToLeft);
    // Rich text gives every paragraph a blank line's margin; a report reads
    // better, and an ordinary family fits one page, with lines close together
    // and room only between the parts.
    document->setDefaultStyleSheet(QStringLiteral(
        "p { margin-top: 0; margin-bottom: 4px; } h2 { margin-bottom: 12px; } h3 { margin-top: 12px; } "
        "table { margin-top: 4px; margin-bottom: 8px; } p.payments { margin-top: 8px; } "
        "p.excluded { margin-top: 8px; } "
        "p.end { margin-top: 12px; }"));
    document->setHtml(reportHtml(report, date, breaks));
    return document;
}

// The resolution that QTextDocument::print takes the document's own units
// in: the screen's.
qreal screenDpi(Qt::Orientation orientation) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return 100;
    return std::round(orientation == Qt::Horizontal ? screen->logicalDotsPerInchX()
                                                    : screen->logicalDotsPerInchY());
}

// The document as QTextDocument::print lays it out on the pages of device:
// a copy, laid out on the device itself, with margins of 2 cm at the
// screen's resolution, on pages of the device's printable size; or, not
// paged, in one page as long as it needs.
enum class Paged { yes, no };
std::unique_ptr<QTextDocument> laidOutAsPrinted(const QTextDocument& document, QPagedPaintDevice& device,
                                                Paged paged = Paged::yes) {
    std::unique_ptr<QTextDocument> copy(document.clone());
    copy->documentLayout()->setPaintDevice(&device);
    const int acrossMargin = int((2 / 2.54) * screenDpi(Qt::Horizontal));
    const int downMargin = int((2 / 2.54) * screenDpi(Qt::Vertical));
    QTextFrameFormat margins = copy->rootFrame()->frameFormat();
    margins.setLeftMargin(acrossMargin);
    margins.setRightMargin(acrossMargin);
    margins.setTopMargin(downMargin);
    margins.setBottomMargin(downMargin);
    copy->rootFrame()->setFrameFormat(margins);
    if (paged == Paged::yes)
        copy->setPageSize(QSizeF(device.width(), device.height()));
    else
        copy->setTextWidth(device.width());
    copy->documentLayout()->documentSize();  // lays it all out
    return copy;
}

// Where each report row's lines begin and end in a layout of the document,
// in the order of the report.
struct RowLines {
    qreal top, bottom;
};
std::vector<RowLines> rowLines(const QTextDocument& laidOut) {
    QAbstractTextDocumentLayout* layout = laidOut.documentLayout();
    std::vector<RowLines> rows;
    for (QTextFrame* frame : laidOut.rootFrame()->childFrames()) {
        const auto* table = qobject_cast<QTextTable*>(frame);
        if (!table) continue;
        for (int r = table->format().headerRowCount(); r < table->rows(); ++r) {
            RowLines lines{qInf(), -qInf()};
            for (int c = 0; c < table->columns(); ++c) {
                const QTextTableCell cell = table->cellAt(r, c);
                lines.top =
                    std::min(lines.top, layout->blockBoundingRect(cell.firstCursorPosition().block()).top());
                lines.bottom = std::max(
                    lines.bottom, layout->blockBoundingRect(cell.lastCursorPosition().block()).bottom());
            }
            rows.push_back(lines);
        }
    }
    return rows;
}

// What a table meets on the pages of a device, in the device's units.
struct PageRoom {
    qreal height;    // of a page
    qreal foot;      // how far above a page's foot a row's lines must end
    qreal freshTop;  // where the first row's lines begin in a table that a break put at a page's top
};

// The bottom margin, and an allowance for the padding and borders below a
// row that errs toward an early break.
qreal footRoom(QPagedPaintDevice& device) {
    const qreal toDevice = device.logicalDpiY() / screenDpi(Qt::Vertical);
    return int((2 / 2.54) * screenDpi(Qt::Vertical)) * toDevice + device.logicalDpiY() * 6 / 25.4;
}

PageRoom pageRoom(const ReportContents& report, const QDate& date, QPagedPaintDevice& device) {
    const qreal page = device.height();
    ReportContents first;
    if (report.combined)
        first.combined = ReportTable{
            report.combined->headings, {report.combined->rows.front()}, report.combined->moneyColumn};
    else if (!report.before.empty())
        first.before = {report.before.front()};
    else
        first.rows = {report.rows.front()};
    const std::unique_ptr<QTextDocument> broken = laidOutAsPrinted(*documentOf(first, date, {0}), device);
    return {page, footRoom(device), std::fmod(rowLines(*broken).front().top, page)};
}

// Deals the rows from `from` on onto pages as a printed table places them,
// from their lines laid out without pages, the lines of row `from` beginning
// at top; adds a break before each row that the foot of a page would cut.
// Stops at a row taller than a page, after which nothing can be foreseen.
void dealRows(const std::vector<RowLines>& rows, std::size_t from, qreal top, bool atPageTop,
              const PageRoom& room, std::vector<std::size_t>& breaks) {
    for (std::size_t r = from; r < rows.size(); ++r) {
        const qreal height = rows[r].bottom - rows[r].top;
        const auto fits = [&] {
            return top + height <= (std::floor(top / room.height) + 1) * room.height - room.foot;
        };
        if (!fits()) {
            if (atPageTop) return;
            breaks.push_back(r);
            top = (std::floor(top / room.height) + 1) * room.height + room.freshTop;
            if (!fits()) return;
        }
        atPageTop = false;
        if (r + 1 < rows.size()) top += rows[r + 1].top - rows[r].top;
    }
}

// The first report row that the foot of a page cuts in two, leaving out the
// rows that already begin a page (a row taller than a page cannot be
// helped); none when every row stands whole on one page.
std::optional<std::size_t> firstCutRow(const QTextDocument& document, QPagedPaintDevice& device,
                                       const std::vector<std::size_t>& breaks) {
    const std::unique_ptr<QTextDocument> printed = laidOutAsPrinted(document, device);
    const qreal page = printed->pageSize().height();
    const std::vector<RowLines> rows = rowLines(*printed);
    for (std::size_t r = 0; r < rows.size(); ++r)
        if (std::floor(rows[r].top / page) != std::floor(rows[r].bottom / page) && !breaksBefore(breaks, r))
            return r;
    return std::nullopt;
}

}  // namespace

std::unique_ptr<QTextDocument> printedReport(const ReportContents& report, const QDate& date,
                                             QPagedPaintDevice* pages) {
    auto document = documentOf(report, date, {});
    if (!pages || rowCount(report) == 0) return document;
    // Qt cuts a table row at the foot of a page unless not one of its cells
    // has room there for its first line; here a row that would be cut begins
    // a new table on the next page instead. A table that ends on the first
    // page, as an ordinary family's does, has no row to cut.
    const std::vector<RowLines> rows = rowLines(*laidOutAsPrinted(*document, *pages, Paged::no));
    if (rows.back().bottom <= pages->height() - footRoom(*pages)) return document;
    // The breaks are foreseen from the rows' heights, then the document is
    // laid out as it will print. Where a row is cut all the same (one after
    // a row taller than a page), it gets a break, and the rows after it are
    // dealt onto the pages again.
    const PageRoom room = pageRoom(report, date, *pages);
    std::vector<std::size_t> breaks;
    dealRows(rows, 0, rows.front().top, false, room, breaks);
    for (;;) {
        document = documentOf(report, date, breaks);
        const auto cut = firstCutRow(*document, *pages, breaks);
        if (!cut) return document;
        breaks.erase(std::upper_bound(breaks.begin(), breaks.end(), *cut), breaks.end());
        breaks.push_back(*cut);
        dealRows(rows, *cut, room.freshTop, true, room, breaks);
    }
}

void printReport(const ReportContents& report, const QDate& date, QPagedPaintDevice* pages) {
    // The margins that QTextDocument::print gives pages without any, given
    // before the layout, which depends on them.
    if (pages->pageLayout().margins(QPageLayout::Millimeter).isNull())
        pages->setPageMargins(QMarginsF(2, 2, 2, 2), QPageLayout::Millimeter);
    printedReport(report, date, pages)->print(pages);
}

QByteArray reportPdf(const ReportContents& report, const QDate& date) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setResolution(300);
    writer.setTitle(fromUtf8(report_texts::title));
    writer.setCreator(fromUtf8(report_texts::footer));
    printReport(report, date, &writer);
    return bytes;
}
