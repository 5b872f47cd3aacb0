// taxbook: the VAT library. The procedures it exports to the other
// libraries (no parameters; request and answer travel in GLOBALREQUEST and
// GLOBALRESPONSE, the record in the thread's record buffers), its start and
// stop procedures and its library object.
#pragma once

namespace dh::rt {
class ErrorClass;
class IniManager;
}  // namespace dh::rt
namespace dh::ui {
class Library;
}  // namespace dh::ui

// Starts the library: the first call fixes the error handler and the INI
// manager every window of the library uses (a null argument keeps the
// library's own) and attaches the error handler to the calling thread's
// managers of the library's tables; later calls do nothing.
void TAXBOOK_INIT(dh::rt::ErrorClass* errors, dh::rt::IniManager* ini);
// Stops the library: only marks it stopped; the windows stay usable.
void TAXBOOK_KILL();

namespace dh::taxbook {
// The library object: its error handler and INI manager in force, handed to
// every window of the library (Library().Run(window)).
dh::ui::Library& Library();
}  // namespace dh::taxbook

// Pick list of the VAT record types (TIPEVID). Called with GLOBALREQUEST 4
// and the wanted type in TIP:TIP; a pick answers 1 and leaves the row in the
// TIP buffer, Close answers 2.
void BrowseTIPEVID();
