// Speed of the report layout: a 100-page list report (page header and
// footer with page totals and carried-forward totals, one group level with
// group totals, a detail row of five fields with pictures and a rule) laid
// out from its rows, then written as the text form of every page; and, when
// the Qt front end is built, the same pages written to a PDF file. Prints
// the time per report and per page. The PDF is written on Qt's offscreen
// platform unless QT_QPA_PLATFORM says otherwise.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/report/layout.h"

#ifdef DH_BENCH_PDF
#include <QGuiApplication>
#include <QString>

#include "gui/report_render.h"
#endif

namespace {

using namespace dh::report;

struct ListReport {
    long long n = 0;
    double amount = 0;
    std::string name, group;
    Report r;

    ListReport() {
        r.name = "Bench";
        r.paper = Paper::a4Portrait();
        r.font = Font("Arial", 8);
        r.pageHeader = Band("ph", 25);
        r.pageHeader.add(text(0, 0, "FIRMA DOO")).withFont(Font("Arial", 12, true));
        r.pageHeader.add(text(0, 8, "PRENOS:"));
        r.pageHeader.add(field(150, 8, 40, [this] { return Value(amount); }, "@n-15.2")).sum().aligned(Align::Right);
        r.pageHeader.add(box(0, 15, 190, 8));
        r.pageFooter = Band("pf", 12);
        r.pageFooter.add(field(110, 0, 40, [this] { return Value(amount); }, "@n-15.2")).sum(TotalReset::Page).aligned(Align::Right);
        r.pageFooter.add(field(150, 0, 40, [this] { return Value(amount); }, "@n-15.2")).sum().aligned(Align::Right);
        r.pageFooter.add(pageNumber(150, 6, 40, "@pStrana <<#p")).aligned(Align::Right);
        Group& g = r.addGroup("g", [this] { return Value(group); });
        g.header = Band("gh", 6);
        g.header.add(field(0, 1, 100, [this] { return Value(group); })).withFont(Font("Arial", 8, true));
        g.footer = Band("gf", 6);
        g.footer.add(text(100, 1, "Ukupno grupa:"));
        g.footer.add(field(150, 1, 40, [this] { return Value(amount); }, "@n-15.2")).sum(TotalReset::Group).aligned(Align::Right);
        r.detail = Band("d", 5);
        r.detail.add(field(0, 0.5, 15, [this] { return Value(n); }, "@n_5"));
        r.detail.add(field(17, 0.5, 20, [this] { return Value(n + 80000); }, "@d6."));
        r.detail.add(field(40, 0.5, 70, [this] { return Value(name); }, "@s40"));
        r.detail.add(field(110, 0.5, 40, [this] { return Value(amount * 0.2); }, "@n-15.2b")).aligned(Align::Right);
        r.detail.add(field(150, 0.5, 40, [this] { return Value(amount); }, "@n-15.2")).aligned(Align::Right);
        r.detail.add(line(0, 5, 190, 5, 0.1));
    }

    // Lays out `rows` rows.
    Document run(int rows) {
        Layout lay(r);
        for (n = 1; n <= rows; ++n) {
            amount = static_cast<double>(n % 977) * 13.37;
            name = "Artikal broj " + std::to_string(n) + " čćžšđ";
            group = "Grupa " + std::to_string(n / 40);
            lay.row();
        }
        return lay.finish();
    }
};

void BM_Layout100Pages(benchmark::State& state) {
    ListReport rep;
    // About 45 rows a page with the group bands: 4,480 rows give 100 pages.
    const int rows = 4480;
    size_t pages = 0, bytes = 0;
    for (auto _ : state) {
        Document d = rep.run(rows);
        pages = d.pages.size();
        for (const Page& p : d.pages) bytes += dumpPage(p).size();
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["pages"] = static_cast<double>(pages);
    state.counters["time_per_page"] = benchmark::Counter(static_cast<double>(pages) * state.iterations(),
                                                       benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_Layout100Pages)->Unit(benchmark::kMillisecond);

#ifdef DH_BENCH_PDF
// The laid-out 100 pages written to a PDF file (the layout is not timed).
void BM_Pdf100Pages(benchmark::State& state) {
    ListReport rep;
    const Document d = rep.run(4480);
    const std::filesystem::path path = std::filesystem::temp_directory_path() / "dh_report_bench.pdf";
    uintmax_t size = 0;
    for (auto _ : state) {
        QString error;
        if (!dh::gui::writeReportPdf(d, QString::fromStdString(path.string()), &error)) {
            state.SkipWithError(error.toStdString().c_str());
            break;
        }
        size = std::filesystem::file_size(path);
    }
    std::error_code ec;
    std::filesystem::remove(path, ec);
    state.counters["pages"] = static_cast<double>(d.pages.size());
    state.counters["pdf_bytes"] = static_cast<double>(size);
    state.counters["time_per_page"] = benchmark::Counter(static_cast<double>(d.pages.size()) * state.iterations(),
                                                       benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_Pdf100Pages)->Unit(benchmark::kMillisecond);
#endif

}  // namespace

int main(int argc, char** argv) {
#ifdef DH_BENCH_PDF
    if (!std::getenv("QT_QPA_PLATFORM") || !*std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // Fonts and the PDF writer need an application object.
    QGuiApplication app(argc, argv);
#endif
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
