# The browser build's page (scripts/web): the game as money-arcade.js/.wasm
# with its packed files (.data), the page around it, the web app manifest,
# icons drawn by the game's art code and a service worker, all staged into
# ${CMAKE_BINARY_DIR}/site, which is what a web server serves.
set(MA_WEB_SITE "${CMAKE_BINARY_DIR}/site")
set(MA_WEB_PAGE "${CMAKE_CURRENT_SOURCE_DIR}/web")

# The data files the game reads, packed at the paths it reads them from:
# the assets below the source folder (/game in a browser) and the fonts.
set(MA_WEB_FONTS /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf)
# (SHELL: keeps CMake from folding the repeated option into one.)
set(packed "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/assets@/game/assets")
foreach(font IN LISTS MA_WEB_FONTS)
  list(APPEND packed "SHELL:--preload-file ${font}@${font}")
endforeach()
file(GLOB_RECURSE asset_files CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/assets/*")

target_link_options(money-arcade PRIVATE
  -sENVIRONMENT=web
  -sUSE_WEBGL2=1 -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2
  -sFETCH=1 -lidbfs.js
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=67108864
  -sMINIFY_HTML=0
  # SDL's audio for the browser calls two of emscripten's library functions
  # (named in a file: a "$" would not survive the shell).
  "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${MA_WEB_PAGE}/library-functions.json"
  "--pre-js=${MA_WEB_PAGE}/pre.js"
  ${packed})
set_property(TARGET money-arcade APPEND PROPERTY LINK_DEPENDS "${MA_WEB_PAGE}/pre.js" ${asset_files})
set_target_properties(money-arcade PROPERTIES SUFFIX ".js")

# The icons: drawn by a small program of the engine's art run under node.
add_executable(money-arcade-web-icons webicons/WebIconsMain.cpp)
target_link_libraries(money-arcade-web-icons PRIVATE engine)
target_link_options(money-arcade-web-icons PRIVATE -sENVIRONMENT=node -sNODERAWFS=1 -sALLOW_MEMORY_GROWTH=1)
set_target_properties(money-arcade-web-icons PROPERTIES SUFFIX ".js" RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}")
ma_warnings(money-arcade-web-icons)
find_program(MA_NODE node REQUIRED)
add_custom_command(OUTPUT "${MA_WEB_SITE}/icon-192.png" "${MA_WEB_SITE}/icon-512.png"
  COMMAND "${CMAKE_COMMAND}" -E make_directory "${MA_WEB_SITE}"
  # emscripten's output for node needs node's own fetch off (node 18+).
  COMMAND "${MA_NODE}" --no-experimental-fetch "$<TARGET_FILE:money-arcade-web-icons>" "${MA_WEB_SITE}"
  DEPENDS money-arcade-web-icons
  COMMENT "Drawing the web app icons")

# The page, the manifest and the service worker, whose cache is named after
# the build's files so that a new build replaces the old one.
file(GLOB page_files CONFIGURE_DEPENDS "${MA_WEB_PAGE}/*")
add_custom_target(web-site ALL
  COMMAND "${CMAKE_COMMAND}" -DSITE=${MA_WEB_SITE} -DPAGE=${MA_WEB_PAGE} -DBUILD=${CMAKE_BINARY_DIR}
          -P "${MA_WEB_PAGE}/StageSite.cmake"
  DEPENDS money-arcade "${MA_WEB_SITE}/icon-192.png" "${MA_WEB_SITE}/icon-512.png" ${page_files}
  COMMENT "Staging the page into ${MA_WEB_SITE}")
