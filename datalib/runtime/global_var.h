// The kinds of the shared globals and the registry that finds them by name,
// under the data library's names. The globals themselves are the platform's
// (platform/rt/shared_globals.h); the data library defines most of them and
// exports every one under its own name.
#pragma once
#include "platform/rt/shared_globals.h"

namespace dh::datalib {

using dh::rt::allGlobals;
using dh::rt::ByteGlobal;
using dh::rt::CStringGlobal;
using dh::rt::findGlobal;
using dh::rt::FixedTextGlobal;
using dh::rt::Global;
using dh::rt::GlobalKind;
using dh::rt::LongGlobal;
using dh::rt::NumberGlobal;
using dh::rt::RealGlobal;
using dh::rt::ShortGlobal;
using dh::rt::TextGlobal;

}  // namespace dh::datalib
