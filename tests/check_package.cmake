# Builds the Debian package with scripts/package (a lean Release tree in PACKAGE_DIR) and runs
# lintian on it: no error may remain. The warnings kept on purpose are listed in
# packaging/lintian-kept.txt with the reason; any other warning fails too.
# Run as: cmake -DSOURCE_DIR=<repo> -DPACKAGE_DIR=<folder> -P check_package.cmake
execute_process(COMMAND ${CMAKE_COMMAND} -E env HB3_PACKAGE_DIR=${PACKAGE_DIR} bash ${SOURCE_DIR}/scripts/package
  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "scripts/package failed (${result}):\n${out}\n${err}")
endif()
file(GLOB debs ${PACKAGE_DIR}/hinataboshi3_*_amd64.deb)
list(LENGTH debs count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "expected one package in ${PACKAGE_DIR}, found: ${debs}")
endif()
execute_process(COMMAND lintian --tag-display-limit 0 --suppress-tags-from-file
    ${SOURCE_DIR}/packaging/lintian-kept.txt ${debs}
  OUTPUT_VARIABLE tags ERROR_VARIABLE lintianErr RESULT_VARIABLE result)
string(STRIP "${tags}" tags)
if(NOT result EQUAL 0 OR NOT tags STREQUAL "")
  message(FATAL_ERROR "lintian on ${debs} (exit ${result}):\n${tags}\n${lintianErr}")
endif()
message(STATUS "lintian: ${debs} is clean")
