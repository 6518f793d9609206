# The browser build (emcmake cmake): one program, index.html with index.js / index.wasm, and the
# content pack of a desktop build preloaded as index.data (its pictures decoded by the browser
# when the game loads them). Included from the top CMakeLists.txt.
set(HB3_CONTENT_DIR "" CACHE PATH "The game folder of a desktop build (its data, sound, map, text)")
if(NOT HB3_CONTENT_DIR OR NOT EXISTS ${HB3_CONTENT_DIR}/data)
  message(FATAL_ERROR "HB3_CONTENT_DIR must name a desktop build's game folder (scripts/web does this)")
endif()
set(HB3_PAGE_DIR ${CMAKE_BINARY_DIR}/page CACHE PATH "Where the page's files go")
set(HB3_FONT_FILE /usr/share/fonts/opentype/ipafont-gothic/ipag.ttf CACHE FILEPATH "The game font")

file(GLOB HB3_PLATFORM_SOURCES CONFIGURE_DEPENDS src/platform/*.cpp src/platform/web/*.cpp)
file(GLOB HB3_GAME_SOURCES CONFIGURE_DEPENDS
  src/app/*.cpp src/core/*.cpp src/world/*.cpp src/player/*.cpp src/enemies/*.cpp
  src/scenes/*.cpp src/save/*.cpp src/ui/*.cpp)
list(FILTER HB3_GAME_SOURCES EXCLUDE REGEX "/src/app/main_(game|runner|web)\\.cpp$")
# The headless runner (which measures the process through glibc) and the desktop recordings stay
# on the desktop: the page has window.hb3 instead.
list(FILTER HB3_GAME_SOURCES EXCLUDE REGEX "/src/app/(runner|recording|state_hash)\\.cpp$")

set(HB3_WEB_DIR ${CMAKE_SOURCE_DIR}/src/platform/web)
add_library(hb3web STATIC ${HB3_PLATFORM_SOURCES} ${HB3_GAME_SOURCES})
target_include_directories(hb3web PUBLIC ${CMAKE_SOURCE_DIR}/src)
# WebAssembly's 128-bit vectors carry the compositor's SSE4.1 loops.
target_compile_options(hb3web PUBLIC -msimd128 -msse4.1)
file(GLOB HB3_HOT_SOURCES CONFIGURE_DEPENDS src/platform/compositor*.cpp)
set_source_files_properties(${HB3_HOT_SOURCES} PROPERTIES COMPILE_OPTIONS "-O3")

add_executable(hinataboshi3 src/app/main_web.cpp)
# The benchmark page (scripts/web --bench), not part of the page players get.
add_executable(hb3bench EXCLUDE_FROM_ALL bench/web_field_frame.cpp)
foreach(page hinataboshi3 hb3bench)
  target_link_libraries(${page} PRIVATE hb3web)
  set_target_properties(${page} PROPERTIES SUFFIX .html RUNTIME_OUTPUT_DIRECTORY ${HB3_PAGE_DIR})
  target_link_options(${page} PRIVATE
    -sASYNCIFY -sASYNCIFY_STACK_SIZE=65536
    -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=134217728
    -sENVIRONMENT=web -sEXIT_RUNTIME=0 -sMINIFY_HTML=0
    "-sEXPORTED_RUNTIME_METHODS=['UTF8ToString']"
    -lidbfs.js
    "SHELL:--pre-js ${HB3_WEB_DIR}/page.js"
    "SHELL:--js-library ${HB3_WEB_DIR}/storage.js"
    "SHELL:--shell-file ${HB3_WEB_DIR}/shell.html"
    "SHELL:--preload-file ${HB3_CONTENT_DIR}/data@/game/data"
    "SHELL:--preload-file ${HB3_CONTENT_DIR}/sound@/game/sound"
    "SHELL:--preload-file ${HB3_CONTENT_DIR}/map@/game/map"
    "SHELL:--preload-file ${HB3_CONTENT_DIR}/text@/game/text"
    "SHELL:--preload-file ${HB3_CONTENT_DIR}/save/config.ini@/shipped/config.ini"
    "SHELL:--preload-file ${HB3_FONT_FILE}@/font/ipag.ttf")
  set_property(TARGET ${page} APPEND PROPERTY LINK_DEPENDS
    ${HB3_WEB_DIR}/page.js ${HB3_WEB_DIR}/storage.js ${HB3_WEB_DIR}/shell.html)
endforeach()
set_target_properties(hinataboshi3 PROPERTIES OUTPUT_NAME index)
set_target_properties(hb3bench PROPERTIES OUTPUT_NAME bench)
target_link_options(hinataboshi3 PRIVATE "-sEXPORTED_FUNCTIONS=['_main','_hb3_state','_hb3_frame']")
