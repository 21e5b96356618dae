# The browser build's libraries: built for wasm by scripts/web-deps into
# MA_WEB_PREFIX (SDL2, Bullet, SQLite, Mbed TLS's AES and Base64, and the
# header-only libraries copied from their Debian packages). GL ES 3 comes
# with emscripten (WebGL 2), HTTP from the browser.
if(NOT MA_WEB_PREFIX)
  message(FATAL_ERROR "The browser build needs -DMA_WEB_PREFIX=... (scripts/web sets it)")
endif()

function(ma_web_library name)
  cmake_parse_arguments(LIB "" "" "INCLUDES;LIBS;DEFINES" ${ARGN})
  add_library(${name} INTERFACE IMPORTED GLOBAL)
  list(TRANSFORM LIB_INCLUDES PREPEND "${MA_WEB_PREFIX}/include")
  list(TRANSFORM LIB_LIBS PREPEND "${MA_WEB_PREFIX}/lib/")
  set_target_properties(${name} PROPERTIES
    INTERFACE_INCLUDE_DIRECTORIES "${LIB_INCLUDES}"
    INTERFACE_LINK_LIBRARIES "${LIB_LIBS}"
    INTERFACE_COMPILE_DEFINITIONS "${LIB_DEFINES}")
endfunction()

ma_web_library(ma_web_sdl2 INCLUDES "/SDL2" LIBS libSDL2.a)
ma_web_library(ma_web_bullet INCLUDES "/bullet"
  LIBS libBulletDynamics.a libBulletCollision.a libLinearMath.a)
ma_web_library(ma_web_sqlite3 INCLUDES "/" LIBS libsqlite3.a)
ma_web_library(ma_web_mbedtls INCLUDES "/" LIBS libmbedcrypto-envelope.a)
# fmt in its header-only form: one library fewer to build for the browser.
ma_web_library(ma_web_headers INCLUDES "/" DEFINES FMT_HEADER_ONLY=1)
# Headers the toolchain's libc++ lacks (see the header itself).
include_directories(BEFORE SYSTEM "${CMAKE_SOURCE_DIR}/cmake/web-compat")
# That compiler finds the coroutine classes through their old names and says so.
add_compile_options($<$<COMPILE_LANGUAGE:CXX>:-Wno-deprecated-experimental-coroutine>)
add_library(CLI11::CLI11 ALIAS ma_web_headers)

set(MA_ENGINE_DEPS ma_web_sdl2 ma_web_bullet ma_web_sqlite3 ma_web_mbedtls ma_web_headers)
