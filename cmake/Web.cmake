# The web build (the Emscripten toolchain): the third-party libraries from the prefix that
# scripts/web-deps.sh builds from Debian's sources, under the names the desktop build finds them by,
# and the page's link settings. Emscripten's own ports are never used: they download.
set(SOLITAIRE_WEB_PREFIX "" CACHE PATH "The libraries built for WebAssembly (scripts/web-deps.sh)")
if(NOT EXISTS "${SOLITAIRE_WEB_PREFIX}/lib/libSDL2.a")
  message(FATAL_ERROR "SOLITAIRE_WEB_PREFIX must name the folder scripts/web-deps.sh prints")
endif()

# Exceptions on (a throw would abort otherwise); tail calls for the routines' symmetric transfer
# (every current browser has them); the coroutine names come from libc++'s
# experimental header (engine/Coroutine.h).
add_compile_options(-fexceptions -mtail-call -Wno-deprecated-experimental-coroutine)
add_link_options(-fexceptions -mtail-call)

function(solitaire_web_library name)
  add_library(${name} INTERFACE IMPORTED GLOBAL)
  set(files)
  foreach(lib IN LISTS ARGN)
    list(APPEND files "${SOLITAIRE_WEB_PREFIX}/lib/lib${lib}.a")
  endforeach()
  # The prefix's headers come before the SDL 1 headers that emcc adds by itself.
  set_target_properties(${name} PROPERTIES
    INTERFACE_INCLUDE_DIRECTORIES "${SOLITAIRE_WEB_PREFIX}/include/SDL2;${SOLITAIRE_WEB_PREFIX}/include"
    INTERFACE_LINK_LIBRARIES "${files}")
endfunction()
# In link order: each before what it uses.
solitaire_web_library(PkgConfig::SDL2 SDL2_ttf freetype SDL2_image SDL2_mixer png16 z SDL2)
solitaire_web_library(SQLite::SQLite3 sqlite3)
solitaire_web_library(PNG::PNG png16 z)
solitaire_web_library(JPEG::JPEG jpeg)
solitaire_web_library(PkgConfig::PCRE2 pcre2-8)
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED GLOBAL)
set_target_properties(nlohmann_json::nlohmann_json PROPERTIES
  INTERFACE_INCLUDE_DIRECTORIES "${SOLITAIRE_WEB_PREFIX}/json/include")

# The page: the program as solitaire.js and solitaire.wasm, the assets packed into solitaire.data,
# the page's script and index.html, all at the top of the build folder.
function(solitaire_web_page target)
  set(web ${PROJECT_SOURCE_DIR}/web)
  set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
  target_link_options(${target} PRIVATE
    -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB -sTOTAL_STACK=4MB
    -sENVIRONMENT=web -sFORCE_FILESYSTEM=1 -lidbfs.js
    -sMIN_WEBGL_VERSION=1 -sMAX_WEBGL_VERSION=2
    -sEXPORTED_RUNTIME_METHODS=FS,addRunDependency,removeRunDependency
    -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=solitaire_sdl_audio "SHELL:--js-library ${web}/sdl-audio-deps.js"
    "SHELL:--pre-js ${web}/solitaire-pre.js"
    "SHELL:--preload-file ${PROJECT_SOURCE_DIR}/assets@/assets")
  # The link packs the assets: a changed asset links again.
  file(GLOB_RECURSE assets CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/*)
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${web}/solitaire-pre.js ${web}/sdl-audio-deps.js ${assets})
  add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/index.html
    COMMAND ${CMAKE_COMMAND} -E copy ${web}/index.html ${CMAKE_BINARY_DIR}/index.html
    DEPENDS ${web}/index.html)
  add_custom_target(${target}_page ALL DEPENDS ${CMAKE_BINARY_DIR}/index.html)
endfunction()
