// goodsrow: the goods library. The procedures it exports to the other
// libraries (no parameters; request and answer travel in GLOBALREQUEST and
// GLOBALRESPONSE, the record in the thread's record buffers), its start and
// stop procedures and its library object.
#pragma once
#include "platform/ui/library.h"

// GOODSROW_INIT starts the library (the first call fixes the error handler
// and INI manager its windows use and gives the handler to the calling
// thread's managers of its tables), GOODSROW_KILL only marks it stopped;
// dh::goodsrow::Library() is its library object (platform/ui/library.h).
DH_DECLARE_MODULE_LIBRARY(goodsrow, GOODSROW_INIT, GOODSROW_KILL)
