// How long a window thread takes to start and end with every table of the
// finished system registered (about 490; synthetic tables of twelve fields
// and three keys make up the number beside the library's own). Prints the
// median time of a thread start and end in microseconds: with the library's
// own tables, with 490, and with 490 when the thread uses ten of them. No
// database is touched.
#include <algorithm>
#include <array>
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

// One synthetic table: twelve fields and three keys, like a mid-sized table
// of the system.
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
    explicit Synthetic(const dh::db::TableInfo& d) : Table(d) {}
};

// Table N's definition, entry and per-thread objects: what DH_DEFINE_TABLE
// makes for a real table, here from templates small enough to instantiate
// 490 times.
std::array<const dh::db::TableEntry*, kTables> g_entries{};
std::array<dh::db::TableInfo, kTables> g_infos{};

template <int N> const dh::db::TableEntry* entryOf() { return g_entries[N]; }
template <int N> const dh::db::TableInfo& infoOf() { return g_infos[N]; }
template <int N> thread_local std::unique_ptr<Synthetic> t_record;
template <int N> thread_local dh::db::AccessRef<Synthetic> t_access{&entryOf<N>};
template <int N> thread_local dh::db::RelateRef<Synthetic> t_relate{&entryOf<N>};
template <int N> thread_local std::unique_ptr<dh::db::RelationManager> t_owned;

// Out of line, so that the 490 record functions below stay small.
[[gnu::noinline]] std::unique_ptr<Synthetic> makeRecord(const dh::db::TableInfo& d) {
    return std::make_unique<Synthetic>(d);
}

template <int N> dh::db::Table& recordOf() {
    if (!t_record<N>) t_record<N> = makeRecord(infoOf<N>());
    return *t_record<N>;
}
template <int N> dh::db::AccessRefBase& accessOf() { return t_access<N>; }
template <int N> dh::db::RelateRefBase& relateOf() { return t_relate<N>; }
template <int N> std::unique_ptr<dh::db::RelationManager>& ownedOf() { return t_owned<N>; }

std::string memoryOwner() { return "sqlite::memory:"; }

// Registers table n with the functions that reach its objects.
void addTable(int n, const dh::db::TableEntry& entry) {
    const std::string label = "SYN" + std::to_string(n);
    g_infos[static_cast<size_t>(n)] =
        dh::db::TableInfo{.label = label, .prefix = "S" + std::to_string(n), .name = label, .owner = &memoryOwner};
    dh::db::TableEntry e = entry;
    e.group = n % 25;
    e.makeFileManager = &dh::db::makeFileManagerOf<dh::db::FileManager>;
    g_entries[static_cast<size_t>(n)] = dh::db::registerTable(e);
}

template <int N> void addSynthetic() {
    addTable(N, dh::db::TableEntry{.info = &infoOf<N>, .record = &recordOf<N>, .access = &accessOf<N>,
                                   .relate = &relateOf<N>, .owned = &ownedOf<N>});
}

// Registers tables 0 to count-1, one call each (kept out of line: one
// function holding 490 inlined registrations takes long to compile).
template <int... I>
void addSynthetic(int count, std::integer_sequence<int, I...>) {
    static constexpr std::array<void (*)(), sizeof...(I)> adders{&addSynthetic<I>...};
    for (int i = 0; i < count; ++i) adders[static_cast<size_t>(i)]();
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
