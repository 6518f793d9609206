# The source floors, checked on every include line under src/:
#   src/platform  includes only platform/ (and is the only code that includes SDL);
#   src/core      includes only core/ and platform/;
#   src/app       is the top: no other folder includes app/.
# The game folders between core and app (world, player, enemies, ui, save, scenes) may include
# each other. Run as: cmake -DSRC_DIR=<repo>/src -P check_floors.cmake
if(NOT SRC_DIR)
  message(FATAL_ERROR "check_floors.cmake: pass -DSRC_DIR=<the src folder>")
endif()

file(GLOB_RECURSE sources RELATIVE ${SRC_DIR} ${SRC_DIR}/*.h ${SRC_DIR}/*.cpp)
set(offences "")
foreach(rel IN LISTS sources)
  string(REGEX REPLACE "/.*" "" floor "${rel}")
  file(STRINGS ${SRC_DIR}/${rel} lines REGEX "^[ \t]*#[ \t]*include")
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*" "" target "${line}")
    string(SUBSTRING "${target}" 1 -1 name)  # drop the opening quote or bracket
    string(REGEX REPLACE "[>\"].*$" "" name "${name}")
    if(name MATCHES "^SDL" AND NOT floor STREQUAL "platform")
      list(APPEND offences "src/${rel}: includes ${name}: only src/platform includes SDL")
    endif()
    if(NOT target MATCHES "^\"")
      continue()
    endif()
    string(REGEX MATCH "^[^/]+/" folder "${name}")
    string(REGEX REPLACE "/$" "" folder "${folder}")
    if(folder STREQUAL "")
      continue()
    endif()
    if(folder STREQUAL "app" AND NOT floor STREQUAL "app")
      list(APPEND offences "src/${rel}: includes ${name}: only src/app includes the top")
    elseif(floor STREQUAL "platform" AND NOT folder STREQUAL "platform")
      list(APPEND offences "src/${rel}: includes ${name}: src/platform includes nothing of the game")
    elseif(floor STREQUAL "core" AND NOT folder MATCHES "^(core|platform)$")
      list(APPEND offences "src/${rel}: includes ${name}: src/core includes only core and platform")
    endif()
  endforeach()
endforeach()

if(offences)
  list(JOIN offences "\n" report)
  message(FATAL_ERROR "Includes that break the source floors:\n${report}")
endif()
list(LENGTH sources count)
message(STATUS "source floors hold in ${count} files")
