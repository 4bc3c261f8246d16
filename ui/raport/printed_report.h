// The report as it is printed and saved as PDF, on A4, right to left:
//
//   تقرير قسمة التركة                                   the title
//   التاريخ: 2024-05-01                                the day it was made
//   التركة: 1000 ... الباقي للورثة: 1000               what comes out before the heirs
//   | الوريث | عدد الورثة ... | ... | نصيب كل وريث ... |   the table, its headings on every page
//   مجموع ما يأخذه الورثة: 1001, فرق التقريب: 1         where every unit goes
//   ما يدفع فعلا ...، الزوج: 428، ...                   what is paid, where the table is rounded
//   المحجوبون                                           the relatives excluded, a line each
//   الحل ...                                            the worked solution
//   قسمت التركة على ما اختاره البرنامج ...              the positions the division follows
//   برنامج القسماطر 2.0
//
// A page breaks between lines, never inside a table row: a row that the foot
// of a page would cut goes whole to the next page, under the headings again
// (only a row taller than a page is cut). An ordinary family takes one page.
#pragma once

#include <QByteArray>
#include <QDate>
#include <memory>

#include "report_contents.h"

class QPagedPaintDevice;
class QTextDocument;

// The document, its table broken into one table per page where the pages of
// device would cut a row; with no device, the whole table in one.
std::unique_ptr<QTextDocument> printedReport(const ReportContents& report, const QDate& date,
                                             QPagedPaintDevice* pages);

// Prints the report on the pages of a printer, a print preview or a PDF
// writer, numbered at their foot.
void printReport(const ReportContents& report, const QDate& date, QPagedPaintDevice* pages);

// The PDF file of the printed report, made in memory; its fonts are embedded.
QByteArray reportPdf(const ReportContents& report, const QDate& date);
