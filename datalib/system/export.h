// The export file (Export, and ExpXML for XML read record by record) and the
// note table NNN.
//
// Export is the one table through which text files are written and read line
// by line: a procedure puts the file's path into EXP_DAT, creates the file
// (made empty, replacing one of that name) and adds one record per line, or
// opens it and reads record after record until the end. One record is one
// line in RED, padded with blanks in memory; the file is windows-1250 on
// disk. ExpXML is the same file seen with records that end at ">" and a
// line feed. A procedure uses one of the two at a time.
#pragma once
#include "datalib/runtime/globals.h"
#include "platform/db/registry.h"
#include "platform/db/registry.h"

struct Export : dh::db::Table {
    dh::db::FixedText RED{this, "RED", 1024};  // one line, without its line end
    Export() : Table(def()) {}
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(Export, EXP)

struct ExpXML : dh::db::Table {
    dh::db::FixedText RED{this, "RED", 1024};  // one record, up to and without ">" and line feed
    ExpXML() : Table(def()) {}
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(ExpXML, EXML)

// Numbered notes.
struct NNN : dh::db::Table {
    dh::db::Text NAPOMENA{this, "NAPOMENA", 2048};  // the note
    dh::db::Byte RBR{this, "RBR"};                  // its number, 0 to 255
    dh::db::Key PO_RBR{this, "PO_RBR", dh::db::KeyPrimary | dh::db::KeyNoCase, {&RBR}};
    NNN() : Table(def()) {}
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(NNN, NNN)
