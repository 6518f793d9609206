# Converts every UTF-8 text script in SRC into Shift-JIS (CP932) in DST, then touches STAMP.
# Run with cmake -P. Line ends stay LF.
file(MAKE_DIRECTORY ${DST})
file(GLOB sources "${SRC}/*.txt")
foreach(src IN LISTS sources)
  get_filename_component(name "${src}" NAME)
  file(READ "${src}" body)
  string(REPLACE "\r\n" "\n" body "${body}")
  set(tmp "${DST}/.${name}.utf8")
  file(WRITE "${tmp}" "${body}")
  execute_process(COMMAND iconv -f UTF-8 -t CP932 "${tmp}"
                  OUTPUT_FILE "${DST}/${name}" RESULT_VARIABLE rc ERROR_VARIABLE err)
  file(REMOVE "${tmp}")
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${src}: cannot convert to Shift-JIS: ${err}")
  endif()
endforeach()
file(TOUCH ${STAMP})
