// How long the printed report takes for an ordinary family (a husband, the
// mother and three full sisters, estate 2400): building the document and
// laying it out on A4 pages, as the print preview does, and making the
// whole PDF file in memory, as the PDF command does. The family is worked
// out once; the engine's own speed is engine_bench's.
//
// Runs on Qt's offscreen platform unless another is asked for, with the
// program's Arabic font.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QBuffer>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextDocument>

#include "application.h"
#include "calculation.h"
#include "printed_report.h"

namespace {

ReportContents ordinaryFamily() {
    qismator::HeirSelection heirs;
    heirs.zawj = true;
    heirs.om = true;
    heirs.okht1 = true;
    heirs.nokht1 = 3;
    heirs.entered.okht1 = true;
    return reportContents(qismator::calculate(heirs, qismator::EstateAmounts{.estate = 2400}));
}

void BM_PrintedDocument(benchmark::State& state) {
    const ReportContents report = ordinaryFamily();
    const QDate day(2024, 5, 1);
    int pages = 0;
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter a4(&buffer);
    a4.setPageSize(QPageSize(QPageSize::A4));
    for (auto _ : state) {
        const auto document = printedReport(report, day, &a4);
        document->setPageSize(QPageSize(QPageSize::A4).sizePoints());
        pages = document->pageCount();  // lays the whole document out
        benchmark::DoNotOptimize(pages);
    }
    state.counters["pages"] = pages;
}
BENCHMARK(BM_PrintedDocument)->Unit(benchmark::kMillisecond);

void BM_ReportPdf(benchmark::State& state) {
    const ReportContents report = ordinaryFamily();
    const QDate day(2024, 5, 1);
    qsizetype bytes = 0;
    for (auto _ : state) {
        bytes = reportPdf(report, day).size();
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["bytes"] = double(bytes);
}
BENCHMARK(BM_ReportPdf)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    toolkit::startApplication(app);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
