// IspisMagacina: the printed list of every warehouse row, shops included, by
// code: code, stock account and name.
#include "datalib/runtime/exports.h"
#include "datalib/tables/goods/warehouses.h"
#include "modules/goods/goods_procedures.h"
#include "modules/goods/list_print.h"

void IspisMagacina() {
    using dh::report::Value;
    dh::goodsrow::PrintList({"IspisMagacina",
                             "Report MAGACINI",
                             {"SPISAK MAGACINA"},
                             {{"SIFRA", 0, 15, [] { return Value(MAG.SIFRA.clipped()); }, "@N03"},
                              {"KONTO", 20, 10, [] { return Value(MAG.SINTETIKA.clipped()); }, "@N03"},
                              {"", 30, 15, [] { return Value(MAG.ANALITIKA.clipped()); }, "@N05"},
                              {"NAZIV", 50, 80, [] { return Value(MAG.NAZIV.clipped()); }, "@s30"}}},
                            ACCESS_MAGACINI, MAG, MAG.PO_SIFRI);
}

DH_EXPORT_PROCEDURE(goodsrow, IspisMagacina);
