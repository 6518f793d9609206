# The manual page formats without a warning: man --warnings prints each one on stderr.
# Run as: cmake -DMAN_PAGE=<hinataboshi3.6> -P check_man_page.cmake
execute_process(COMMAND ${CMAKE_COMMAND} -E env MANWIDTH=80 man --warnings -E UTF-8 -l ${MAN_PAGE}
  OUTPUT_QUIET ERROR_VARIABLE warnings RESULT_VARIABLE result)
if(NOT result EQUAL 0 OR NOT warnings STREQUAL "")
  message(FATAL_ERROR "man --warnings on ${MAN_PAGE} (exit ${result}):\n${warnings}")
endif()
