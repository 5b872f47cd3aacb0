// The export file and the note table.
#include "datalib/system/export.h"
#include "datalib/runtime/table_defs.h"

const dh::db::TableInfo& Export::def() {
    static const dh::db::TableInfo d{.label = "Export",
                                     .prefix = "EXP",
                                     .driver = dh::db::DriverKind::TextFile,
                                     .nameGlobal = [] { return EXP_DAT.get(); },
                                     .nameGlobalLabel = "EXP_DAT",
                                     .attributes = 0x14};
    return d;
}

const dh::db::TableInfo& ExpXML::def() {
    static const dh::db::TableInfo d{.label = "ExpXML",
                                     .prefix = "EXML",
                                     .driver = dh::db::DriverKind::TextFile,
                                     .nameGlobal = [] { return EXP_DAT.get(); },
                                     .nameGlobalLabel = "EXP_DAT",
                                     .options = "/ENDOFRECORD=2,62,10",
                                     .attributes = 0x14};
    return d;
}

const dh::db::TableInfo& NNN::def() {
    static const dh::db::TableInfo d{.label = "NNN",
                                     .prefix = "NNN",
                                     .name = "NNN",
                                     .owner = [] { return CON.get(); },
                                     .options = dh::datalib::kSqlOptions,
                                     .attributes = 0x15};
    return d;
}

DH_DEFINE_TABLE(Export, EXP, 0)
DH_DEFINE_TABLE(ExpXML, EXML, 0)
DH_DEFINE_TABLE(NNN, NNN, 0)
