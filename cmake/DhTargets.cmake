# Helpers shared by every folder's CMakeLists.txt.
#
# dh_object_library(name dir): an object library of every .cpp directly in dir
#   (tests/ and bench/ are not included). Linked into libdatahall.so.
# dh_tests(name dir LIBS...): one GoogleTest executable of every .cpp in
#   dir/tests, registered with CTest test by test.

function(dh_sources out dir)
  file(GLOB srcs CONFIGURE_DEPENDS ${dir}/*.cpp)
  set(${out} ${srcs} PARENT_SCOPE)
endfunction()

function(dh_tests name dir)
  file(GLOB srcs CONFIGURE_DEPENDS ${dir}/tests/*.cpp)
  if(NOT srcs)
    return()
  endif()
  add_executable(${name} ${srcs})
  target_link_libraries(${name} PRIVATE ${ARGN} dh_testsupport GTest::gtest GTest::gmock Threads::Threads)
  # Test code is compiled at -O1 in optimised builds: the assertion macros make
  # large functions that -O2 spends most of the build time on, while the code
  # under test keeps the build's own optimisation.
  if(CMAKE_BUILD_TYPE MATCHES "^(RelWithDebInfo|Release)$")
    target_compile_options(${name} PRIVATE -O1)
  endif()
  dh_pch(${name} ${DH_PCH_STD} <gtest/gtest.h>)
  include(GoogleTest)
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "DH_SOURCE_DIR=${CMAKE_SOURCE_DIR}")
endfunction()

# dh_module(lib dir LINKS...): a business-module library lib<lib>.so of every
# .cpp in dir (recursively, tests/ excluded), linked against datahall and the
# given libraries, with its tests in dir/tests. The host links every module
# library it finds (host/CMakeLists.txt), so that each library's exported
# procedures register when it loads.
function(dh_module lib dir)
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${dir}/*.cpp)
  list(FILTER srcs EXCLUDE REGEX "/tests/")
  add_library(${lib} SHARED ${srcs})
  target_include_directories(${lib} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(${lib} PUBLIC datahall ${ARGN})
  dh_pch(${lib} ${DH_PCH_MODULE})
  dh_tests(test_${lib} ${dir} ${lib})
  if(TARGET test_${lib})
    dh_pch(test_${lib} ${DH_PCH_MODULE})
  endif()
endfunction()


# dh_layering_test(name FORBID DIRS...): a CTest test that fails when a file
# of the given folders (tests/ excluded) includes anything under FORBID, so
# the layers keep to the architecture's order.
function(dh_layering_test name forbid)
  add_test(NAME ${name}
    COMMAND ${CMAKE_COMMAND} -DROOT=${CMAKE_SOURCE_DIR} "-DDIRS=${ARGN}" -DFORBID=${forbid}
            -P ${CMAKE_SOURCE_DIR}/cmake/check_includes.cmake)
endfunction()
