// How long a window thread takes to start and end with every table of the
// finished system registered (about 490; synthetic tables of twelve fields
// and three keys make up the number beside the library's own). Prints the
// median time of a thread start and end in microseconds: with the library's
// own tables, with 490, and with 490 when the thread uses ten of them. No
// database is touched.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "datalib/runtime/runtime.h"
#include "platform/db/registry.h"
#include "platform/rt/paths.h"
#include "platform/rt/threads.h"

namespace {
constexpr int kTables = 490;

template <int N>
struct Synthetic : dh::db::Table {
    dh::db::FixedText SIFRA{this, "SIFRA", 10};
    dh::db::Long DATUM{this, "DATUM"};
    dh::db::Text NAZIV{this, "NAZIV", 51};
    dh::db::Text OPIS{this, "OPIS", 101};
    dh::db::FixedText KONTO{this, "KONTO", 10};
    dh::db::Real IZNOS{this, "IZNOS"};
    dh::db::Real KOLICINA{this, "KOLICINA"};
    dh::db::DecimalField SALDO{this, "SALDO", 8, 2};
    dh::db::Short VRSTA{this, "VRSTA"};
    dh::db::Long BROJ{this, "BROJ"};
    dh::db::FixedText MAG{this, "MAG", 3};
    dh::db::Byte STATUS{this, "STATUS"};
    dh::db::Key PO_SIFRI{this, "PO_SIFRI", dh::db::KeyPrimary | dh::db::KeyNoCase, {&SIFRA}};
    dh::db::Key PO_DATUMU{this, "PO_DATUMU", dh::db::KeyDuplicates, {&DATUM, &SIFRA}};
    dh::db::Key PO_KONTU{this, "PO_KONTU", dh::db::KeyDuplicates | dh::db::KeyNoCase, {&KONTO, &NAZIV}};
    Synthetic() : Table(def()) {}
    static const dh::db::TableInfo& def() {
        static const dh::db::TableInfo d = [] {
            char label[16], prefix[16];
            std::snprintf(label, sizeof label, "SYN%03d", N);
            std::snprintf(prefix, sizeof prefix, "S%03d", N);
            return dh::db::TableInfo{.label = label, .prefix = prefix, .name = label,
                                     .owner = [] { return std::string("sqlite::memory:"); }};
        }();
        return d;
    }

    static inline thread_local std::unique_ptr<Synthetic> record;
    static inline const dh::db::TableEntry* entry = nullptr;
    static const dh::db::TableEntry* registered() { return entry; }
    static inline thread_local dh::db::AccessRef<Synthetic> access{&registered};
    static inline thread_local dh::db::RelateRef<Synthetic> relate{&registered};
    static inline thread_local std::unique_ptr<dh::db::RelationManager> owned;
    static void add() {
        entry = dh::db::registerTable(dh::db::TableEntry{
            .info = &def,
            .group = N % 25,
            .sequence = 0,
            .record = []() -> dh::db::Table& {
                if (!record) record = std::make_unique<Synthetic>();
                return *record;
            },
            .access = []() -> dh::db::AccessRefBase& { return access; },
            .relate = []() -> dh::db::RelateRefBase& { return relate; },
            .owned = []() -> std::unique_ptr<dh::db::RelationManager>& { return owned; },
            .makeFileManager = &dh::db::makeFileManagerOf<dh::db::FileManager>,
            .relations = nullptr});
    }
};

template <int... I>
void addSynthetic(int count, std::integer_sequence<int, I...>) {
    ((I < count ? Synthetic<I>::add() : void()), ...);
}

// Median microseconds of starting a thread that runs body and ending it.
double medianMicros(int runs, const std::function<void()>& body) {
    std::vector<double> t;
    for (int i = 0; i < runs; ++i) {
        auto t0 = std::chrono::steady_clock::now();
        dh::rt::startThread(body).join();
        t.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count());
    }
    std::sort(t.begin(), t.end());
    return t[t.size() / 2];
}
}  // namespace

int main() {
    namespace fs = std::filesystem;
    fs::path dir = fs::temp_directory_path() / ("dh_thread_bench_" + std::to_string(::getpid()));
    fs::create_directories(dir / "work");
    dh::rt::setBaseDir(dir);
    dh::rt::setWorkingDir(dir / "work");
    const int own = static_cast<int>(dh::db::tablesInOrder().size());
    dh::datalib::LoadedLibrary lib;
    std::printf("thread start and end, median of 300 (microseconds)\n");
    std::printf("  %4d tables (the library's own):     %8.1f\n", own, medianMicros(300, [] {}));
    addSynthetic(kTables - own, std::make_integer_sequence<int, kTables>{});
    const int all = static_cast<int>(dh::db::tablesInOrder().size());
    std::printf("  %4d tables registered:              %8.1f\n", all, medianMicros(300, [] {}));
    std::vector<const dh::db::TableEntry*> used = dh::db::tablesInOrder();
    used.resize(10);
    const auto ten = [&used] {
        for (const dh::db::TableEntry* e : used) e->relate()->Me->Errors();
    };
    std::printf("  %4d tables registered, 10 used:     %8.1f\n", all, medianMicros(300, ten));
    fs::remove_all(dir);
}
