// XML_DNEVNIK: writes the general-ledger journal of the working period
// (every posting dated from ODDATUMA to DODATUMA, in date order, with the
// name of its analytic account) as one XML file for other programs. The
// file is named by the setting "Datoteka" of section "XML_DNEVNIK" in the
// library's INI file, by default "c:\morvanta\dnevnik_knjizenja.XML"; it is
// a plain file path, mapped under the base folder like every fixed path.
// The file is created anew before anything is read; the document is
// assembled in memory and written in one pass at the end.
#include <cerrno>
#include <cstring>
#include <fstream>

#include "datalib/runtime/exports.h"
#include "datalib/tables/ledger/chart_of_accounts.h"
#include "datalib/tables/ledger/vouchers.h"
#include "modules/ledger/journal_xml.h"
#include "modules/ledger/ledger.h"
#include "platform/db/scoped.h"
#include "platform/db/view.h"
#include "platform/rt/errors.h"
#include "platform/rt/ini.h"
#include "platform/rt/paths.h"
#include "platform/rt/text.h"
#include "platform/ui/frontend.h"
#include "platform/ui/library.h"
#include "platform/ui/process.h"

namespace {

constexpr const char* kDefaultFile = "c:\\morvanta\\dnevnik_knjizenja.XML";

// The class library's file writer's report of a target it could not make.
void TargetError(int code, const std::string& error, const std::string& what, const std::string& name) {
    dh::ui::Message("ERROR:(" + std::to_string(code) + ") " + error + "\n" + what + name, "Target OpenFile",
                    dh::rt::Icon::Exclamation);
}

}  // namespace

void XML_DNEVNIK() {
    dh::db::OpenTables open(RELATE_ANALITIK, RELATE_GKPROMET);
    open.MakeUsable();
    const std::string name =
        dh::rt::clip(dh::ledgerline::Library().Ini().TryFetch("XML_DNEVNIK", "Datoteka").value_or(kDefaultFile));

    dh::ui::ProgressWindow progress("XML_DNEVNIK", "OBRADA U TOKU...");
    progress.Open();
    progress.Step(0);

    std::filesystem::path path;
    try {
        path = dh::rt::mapPath(name);
    } catch (const dh::rt::PathError& e) {
        progress.Shut();
        TargetError(EINVAL, e.what(), "Can't create target file ", name);
        return;
    }
    {
        std::ofstream create(path, std::ios::binary | std::ios::trunc);
        if (!create) {
            const int code = errno;
            progress.Shut();
            TargetError(code, std::strerror(code), "Can't create target file ", name);
            return;
        }
    }

    const double total = dh::db::SelectNumber(*ACCESS_GKPROMET, "SELECT COUNT(*) FROM GKPROMET");
    dh::db::View view(GKP);
    view.join(ANA, {{&ANA.SINTETIKA, &GKP.SINTETIKA}, {&ANA.ANALITIKA, &GKP.ANALITIKA}});
    view.addRange(GKP.DATUM, static_cast<int64_t>(ODDATUMA.get()), static_cast<int64_t>(DODATUMA.get()));
    view.setOrder("+GKP:DATUM,+GKP:RECNO");

    dh::ledgerline::JournalXml xml;
    long done = 0;
    view.forEach([&] {
        ++done;
        progress.Step(total > 0 ? static_cast<int>(done * 100 / total) : 100,
                      dh::rt::sub(dh::rt::clip(GKP.SINTETIKA.text()) + dh::rt::clip(GKP.ANALITIKA.text()) + " " +
                                      GKP.OPIS.text(),
                                  1, 50));
        xml.Add({GKP.SINTETIKA.text(), GKP.ANALITIKA.text(), ANA.NAZIV.text(), GKP.DATUM, GKP.VRSTA.text(),
                 GKP.DOKUMENT.text(), GKP.TM.text(), GKP.SIMBOL, GKP.OPIS.text(), GKP.DUGUJE, GKP.POTRAZUJE});
        return true;
    });

    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    const std::string bytes = xml.Bytes();
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    progress.Shut();
    if (!out) {
        const int code = errno;
        TargetError(code, std::strerror(code), "Can't open target file ", name);
        return;
    }
    dh::ui::Message("Kreirana je datoteka: " + name, "", dh::rt::Icon::None);
}

DH_EXPORT_PROCEDURE(ledgerline, XML_DNEVNIK);
