# Precompiled headers. Most of a source file's compile time goes into the
# standard library and the platform headers every file of a library includes;
# each library and test program parses them once, into its precompiled
# header, instead of once per file.
#
# Three sets, each a superset of the one before:
#   DH_PCH_STD      standard headers: the platform's and the data library's
#                   own files (a platform layer sees nothing above itself);
#   DH_PCH_MODULE   plus the platform headers a module procedure includes and
#                   the data library's globals and export registry (never the
#                   table headers: a change of one topic's tables recompiles
#                   only the files that include that topic);
#   tests add <gtest/gtest.h>.
# Configure with -DDH_PCH=OFF to build without them (a check that every file
# includes what it uses).

option(DH_PCH "Use precompiled headers" ON)

set(DH_PCH_STD
  <algorithm> <array> <atomic> <chrono> <cmath> <cstdint> <cstdio> <cstdlib> <cstring>
  <deque> <filesystem> <fstream> <functional> <initializer_list> <limits> <map> <memory>
  <mutex> <optional> <set> <sstream> <stdexcept> <string> <string_view> <thread>
  <unordered_map> <utility> <variant> <vector>)

set(DH_PCH_MODULE ${DH_PCH_STD}
  "${CMAKE_SOURCE_DIR}/platform/rt/text.h"
  "${CMAKE_SOURCE_DIR}/platform/rt/date.h"
  "${CMAKE_SOURCE_DIR}/platform/rt/number.h"
  "${CMAKE_SOURCE_DIR}/platform/rt/picture.h"
  "${CMAKE_SOURCE_DIR}/platform/db/registry.h"
  "${CMAKE_SOURCE_DIR}/platform/db/view.h"
  "${CMAKE_SOURCE_DIR}/platform/report/model.h"
  "${CMAKE_SOURCE_DIR}/platform/ui/browse.h"
  "${CMAKE_SOURCE_DIR}/platform/ui/form.h"
  "${CMAKE_SOURCE_DIR}/platform/ui/frontend.h"
  "${CMAKE_SOURCE_DIR}/platform/ui/process.h"
  "${CMAKE_SOURCE_DIR}/datalib/runtime/exports.h"
  "${CMAKE_SOURCE_DIR}/datalib/runtime/globals.h")

# With ccache as the compiler launcher, files compiled with a precompiled
# header are cached only when ccache may overlook the header's time stamps.
if(DH_PCH AND CMAKE_CXX_COMPILER_LAUNCHER MATCHES "ccache" AND NOT CMAKE_CXX_COMPILER_LAUNCHER MATCHES "SLOPPINESS")
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env CCACHE_SLOPPINESS=pch_defines,time_macros
      ${CMAKE_CXX_COMPILER_LAUNCHER})
endif()

# dh_pch(target SET...): precompiles the given headers for target.
function(dh_pch target)
  if(DH_PCH)
    target_precompile_headers(${target} PRIVATE ${ARGN})
  endif()
endfunction()
