// ExportASTANJAROB: writes the calling stock list's work table (ASTANJA,
// named by ASTANJA_DAT) to the text file named through OdrediExportRDAT:
// the header line of 18 titles, then one tab-separated line per row in the
// order of warehouse and article, limited by the list's query in
// QUERYRESULT (which is left as it is for the list). A cancelled dialog or
// a blank name writes nothing. The work table is neither changed nor
// dropped: it belongs to the list.
#include <string>

#include "datalib/runtime/exports.h"
#include "datalib/runtime/globals.h"
#include "datalib/system/export.h"
#include "datalib/tables/stock/stock_status.h"
#include "modules/goods/goodsrow.h"
#include "modules/goods/price_control.h"
#include "modules/goods/stock/stock_procedures.h"
#include "platform/db/scoped.h"
#include "platform/db/view.h"
#include "platform/rt/picture.h"
#include "platform/rt/text.h"
#include "platform/ui/library.h"
#include "platform/ui/process.h"

namespace dh::goodsrow {

std::string StockExportHeader() {
    return "M-P\tARTIKAL\tBARCODE\tNAZIV\tJM\tTARIFA\tKAT1\tKAT2\tKAT3\tPROIZVODJAC\tCENA VELIKO\tCENA\tULAZ\t"
           "IZLAZ\tSTANJE\tDUGUJE\tPOTRAZUJE\tSALDO";
}

}  // namespace dh::goodsrow

void ExportASTANJAROB() {
    GLOBALREQUEST = 0;
    GLOBALRESPONSE = 0;
    OdrediExportRDAT();
    if (GLOBALRESPONSE != dh::ui::RequestCompleted || dh::rt::clip(EXP_DAT.get()).empty()) return;
    ACCESS_Export->CreateTable();
    dh::db::OpenTables open(ACCESS_ASTANJA, ACCESS_Export);
    const bool file = ACCESS_Export->MakeUsable() == 0;
    dh::db::View v(AST);
    v.setOrder(AST.PO_ARTIKLU);
    const std::string query = dh::rt::clip(QUERYRESULT.get());
    if (!query.empty()) v.setQuery(query);
    if (file) {
        EXP.RED = dh::goodsrow::StockExportHeader();
        ACCESS_Export->Insert();
    }
    dh::ui::Process process("ExportASTANJAROB", "Processing Records", "Cancel");
    dh::goodsrow::Library().Use(process);
    process.Run(v, [&] {
        if (!file) return true;
        const std::string fields[] = {
            AST.SIFRAMAG.clipped(),
            AST.ARTIKAL.clipped(),
            AST.BARCODE.clipped(),
            AST.NAZIV.clipped(),
            AST.JEDMERE.clipped(),
            AST.TARIFA.clipped(),
            AST.KAT1.clipped(),
            AST.KAT2.clipped(),
            AST.KAT3.clipped(),
            AST.PROIZVODJAC.clipped(),
            dh::rt::format(AST.CENAVELIKO.toDouble(), "@n14.2"),
            dh::rt::format(AST.CENAMALO.toDouble(), "@n14.2"),
            dh::rt::format(AST.ULAZ.toDouble(), "@n-15.2"),
            dh::rt::format(AST.IZLAZ.toDouble(), "@n-15.2"),
            dh::rt::format(AST.STANJER.toDouble(), "@n-15.2"),
            dh::rt::format(AST.DUGUJE.toDouble(), "@n-15.2"),
            dh::rt::format(AST.POTRAZUJE.toDouble(), "@n-15.2"),
            dh::rt::format(AST.SALDOR.toDouble(), "@n-15.2"),
        };
        std::string line = fields[0];
        for (size_t i = 1; i < std::size(fields); ++i) line += "\t" + fields[i];
        EXP.RED = line;
        ACCESS_Export->Insert();
        return true;
    });
}

DH_EXPORT_PROCEDURE(goodsrow, ExportASTANJAROB);
