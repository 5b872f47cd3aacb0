// The goods library's variables shared by its windows and prints: one value
// each for the whole process, zero when the library is loaded.
#include "modules/goods/shelf_labels.h"

namespace dh::goodsrow {

dh::rt::ByteGlobal ZBIRNA{"ZBIRNA"};
dh::rt::RealGlobal POPUST{"POPUST"};
dh::rt::ShortGlobal BROJDEKLARACIJA{"BROJDEKLARACIJA"};

}  // namespace dh::goodsrow

#include "modules/goods/producers.h"

dh::rt::CStringGlobal dh::goodsrow::PROIZVODJAC{"PROIZVODJAC", 31};

// The "SAMO NA STANJU" box of the label selection and the stock windows.
dh::rt::ByteGlobal dh::goodsrow::ZBIRNA_N{"ZBIRNA_N"};
