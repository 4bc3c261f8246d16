#include "printed_report.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextDocument>
#include <QTextOption>
#include <algorithm>

#include "amount_texts.h"
#include "message_box.h"
#include "report_texts.h"
#include "solution_texts.h"
#include "utf8_text.h"

namespace {

using toolkit::fromUtf8;

QString paragraph(const QString& text) { return QStringLiteral("<p>%1</p>").arg(text.toHtmlEscaped()); }

// Qt lays a table's columns out from left to right whatever the text's
// direction, so they are given last to first: the heir stands at the right.
QString table(const std::vector<qismator::ReportRow>& rows) {
    QString html = QStringLiteral(
        "<table border=\"1\" cellspacing=\"0\" cellpadding=\"4\" width=\"100%\" "
        "style=\"border-collapse: collapse\"><thead><tr>");
    for (int c = 3; c >= 0; --c)
        html += QStringLiteral("<th>%1</th>").arg(fromUtf8(qismator::kReportHeadings[c]).toHtmlEscaped());
    html += QStringLiteral("</tr></thead>");
    for (const qismator::ReportRow& row : rows) {
        const auto cells = row.cells();
        html += QStringLiteral("<tr>");
        for (int c = 3; c >= 0; --c)
            html += QStringLiteral("<td>%1</td>").arg(fromUtf8(cells[c]).toHtmlEscaped());
        html += QStringLiteral("</tr>");
    }
    return html + QStringLiteral("</table>");
}

QString reportHtml(const ReportContents& report, const QDate& date) {
    using namespace report_texts;
    QString html = QStringLiteral("<html><body dir=\"rtl\">");
    html += QStringLiteral("<h2 align=\"center\">%1</h2>").arg(fromUtf8(title).toHtmlEscaped());
    // The date kept whole and left to right (between LRI and PDI): after an
    // Arabic word its parts would otherwise read from right to left.
    html +=
        paragraph(fromUtf8(dateLabel) + toolkit::leftToRight(date.toString(QStringLiteral("yyyy-MM-dd"))));

    // The amounts up to the net say what comes out of the estate before the
    // heirs; those after it sum the table up, so they stand below it.
    const auto& amounts = report.amounts;
    auto belowTable = std::find_if(amounts.begin(), amounts.end(), [](const qismator::AmountLine& line) {
        return line.label == qismator::kNetLabel;
    });
    if (belowTable != amounts.end()) ++belowTable;
    for (auto line = amounts.begin(); line != belowTable; ++line)
        html += paragraph(QString::fromStdString(line->text()));
    html += table(report.rows);
    for (auto line = belowTable; line != amounts.end(); ++line)
        html += paragraph(QString::fromStdString(line->text()));

    for (const std::string& step : report.solution) {
        if (step == qismator::solution_texts::heading)
            html += QStringLiteral("<h3>%1</h3>").arg(QString::fromStdString(step).toHtmlEscaped());
        else
            html += paragraph(QString::fromStdString(step));
    }
    html += QStringLiteral("<p class=\"end\">%1</p>").arg(fromUtf8(positionsFollowed).toHtmlEscaped());
    html += QStringLiteral("<p align=\"center\">%1</p>").arg(fromUtf8(footer).toHtmlEscaped());
    return html + QStringLiteral("</body></html>");
}

}  // namespace

std::unique_ptr<QTextDocument> printedReport(const ReportContents& report, const QDate& date) {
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
        "table { margin-top: 4px; margin-bottom: 8px; } p.end { margin-top: 12px; }"));
    document->setHtml(reportHtml(report, date));
    return document;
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
    printedReport(report, date)->print(&writer);
    return bytes;
}
