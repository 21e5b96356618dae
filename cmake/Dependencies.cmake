# Every library below comes from a Debian package that scripts/setup installs.
# The browser build (scripts/web) has its own list.
if(EMSCRIPTEN)
  include(cmake/WebDependencies.cmake)
  return()
endif()

find_package(PkgConfig REQUIRED)
find_package(SDL2 REQUIRED)
find_package(fmt REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(CLI11 REQUIRED)
find_package(glm REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(Threads REQUIRED)
pkg_check_modules(EPOXY REQUIRED IMPORTED_TARGET epoxy)
pkg_check_modules(SQLITE3 REQUIRED IMPORTED_TARGET sqlite3)
pkg_check_modules(BULLET REQUIRED IMPORTED_TARGET bullet)
# Debian builds cpp-httplib as a shared library; its flags turn on HTTPS.
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)

if(TARGET SDL2::SDL2)
  set(MA_SDL2_TARGET SDL2::SDL2)
else()
  add_library(ma_sdl2 INTERFACE)
  target_include_directories(ma_sdl2 INTERFACE ${SDL2_INCLUDE_DIRS})
  target_link_libraries(ma_sdl2 INTERFACE ${SDL2_LIBRARIES})
  set(MA_SDL2_TARGET ma_sdl2)
endif()

if(TARGET glm::glm)
  set(MA_GLM_TARGET glm::glm)
else()
  set(MA_GLM_TARGET glm)
endif()

set(MA_ENGINE_DEPS
  ${MA_SDL2_TARGET}
  PkgConfig::EPOXY
  PkgConfig::SQLITE3
  PkgConfig::BULLET
  PkgConfig::HTTPLIB
  fmt::fmt
  nlohmann_json::nlohmann_json
  ${MA_GLM_TARGET}
  OpenSSL::SSL OpenSSL::Crypto
  Threads::Threads)
