# Warnings every target of ours compiles with.
function(ma_warnings target)
  # Options structs are filled with designated initializers and rely on
  # their defaults for the fields left out.
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wno-missing-field-initializers)
  if(MA_WARNINGS_AS_ERRORS)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

# ma_add_room(name DIR folder DEPS targets...)
# A room without sources yet is skipped, so its later arrival needs no edit here.
function(ma_add_room name)
  cmake_parse_arguments(ROOM "" "DIR" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/${ROOM_DIR}/*.cpp")
  if(NOT sources)
    return()
  endif()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC "${CMAKE_SOURCE_DIR}")
  set_property(GLOBAL PROPERTY MA_ROOM_DEPS_${name} "${ROOM_DEPS}")
  ma_warnings(${name})
  set_property(GLOBAL APPEND PROPERTY MA_ROOMS ${name})
endfunction()

# Links every room to the rooms (and libraries) it named, once all exist.
# The game, its configuration and its services call each other, so those
# three may depend on one another; CMake repeats such static libraries on
# the link line as needed.
function(ma_link_rooms)
  get_property(rooms GLOBAL PROPERTY MA_ROOMS)
  foreach(room IN LISTS rooms)
    get_property(deps GLOBAL PROPERTY MA_ROOM_DEPS_${room})
    set(resolved "")
    foreach(dep IN LISTS deps)
      if(TARGET ${dep} OR NOT dep MATCHES "^(engine|sdk|config|services|game)$")
        list(APPEND resolved ${dep})
      endif()
    endforeach()
    target_link_libraries(${room} PUBLIC ${resolved})
  endforeach()
endfunction()
