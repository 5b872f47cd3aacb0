// goodsrow: the goods library. The procedures it exports to the other
// libraries (no parameters; request and answer travel in GLOBALREQUEST and
// GLOBALRESPONSE, the record in the thread's record buffers), its start and
// stop procedures and its library object.
#pragma once
#include <string>

#include "platform/rt/shared_globals.h"
#include "platform/ui/library.h"
#include "platform/ui/window.h"

// GOODSROW_INIT starts the library (the first call fixes the error handler
// and INI manager its windows use, gives the handler to the calling thread's
// managers of its tables and starts shopline, shipnote and partnerbook with
// the same arguments); GOODSROW_KILL marks it stopped and stops those three,
// once; dh::goodsrow::Library() is its library object (platform/ui/library.h).
DH_DECLARE_MODULE_LIBRARY(goodsrow, GOODSROW_INIT, GOODSROW_KILL)

namespace dh::goodsrow {

// The goods library's variables: one value each for the whole process,
// shared by every window and thread of the library, blank or zero at load.
extern dh::rt::FixedTextGlobal MAGACIN;        // warehouse last chosen in a warehouse dialog
extern dh::rt::FixedTextGlobal ODARTIKLA;      // article range, from
extern dh::rt::FixedTextGlobal DOARTIKLA;      // article range, to
extern dh::rt::FixedTextGlobal ZAOKRUZI;       // rounding choice "Da" or "Ne"
extern dh::rt::RealGlobal PROCNIV;             // a percentage
extern dh::rt::CStringGlobal PROIZVODJAC;      // producer last chosen
extern dh::rt::ByteGlobal ZBIRNA;              // the flag several windows tick ("SAMO NA STANJU" ...)
extern dh::rt::ByteGlobal ZBIRNA_N;            // "SAMO NA STANJU" of the label selection; the stock list's articles without movement
extern dh::rt::RealGlobal POPUST;              // discount of the discount labels, percent
extern dh::rt::ShortGlobal BROJDEKLARACIJA;    // copies of one article's label

// A check box's binding to a process-wide byte flag: ticked is 1.
dh::ui::Binding FlagBinding(dh::rt::ByteGlobal& flag, std::string name);

// The library's procedure of that name as a window's call: runs it when the
// program links it, else says that it is missing and answers cancelled.
dh::ui::Procedure Named(std::string name);

// True when the file starts as a JPEG, GIF, BMP or PNG picture does.
bool IsPictureFile(const std::string& path);
// A code typed into a numeric code field: the text read as a number,
// written with `width` digits and leading zeros ("7" gives "007"); a blank
// or a text that is not a number gives all zeros.
std::string NumericCode(std::string_view typed, int width);
// A price rounded to 0.01.
double Round2(double v);

}  // namespace dh::goodsrow
