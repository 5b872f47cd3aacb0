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
  include(GoogleTest)
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "DH_SOURCE_DIR=${CMAKE_SOURCE_DIR}")
endfunction()
