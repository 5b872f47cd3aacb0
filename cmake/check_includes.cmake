# Fails when a source or header file of the given folders includes a file
# under a forbidden folder. Run as a script:
#   cmake -DROOT=<source dir> -DDIRS="platform/ui;platform/report"
#         -DFORBID="datalib/" -P check_includes.cmake
# Each folder's files are checked with their subfolders, tests/ excluded (tests
# may load the whole data library).
set(bad "")
foreach(d ${DIRS})
  file(GLOB_RECURSE files ${ROOT}/${d}/*.h ${ROOT}/${d}/*.cpp)
  list(FILTER files EXCLUDE REGEX "/tests/")
  foreach(f ${files})
    file(STRINGS ${f} lines REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]${FORBID}")
    foreach(l ${lines})
      file(RELATIVE_PATH rel ${ROOT} ${f})
      string(APPEND bad "  ${rel}: ${l}\n")
    endforeach()
  endforeach()
endforeach()
if(bad)
  message(FATAL_ERROR "${DIRS} must include nothing of ${FORBID}:\n${bad}")
endif()
message(STATUS "${DIRS}: nothing of ${FORBID} included")
