# The web build's libraries, built with Emscripten by tools/web/build-dependencies.sh into the
# folder GB_WEB_DEPS, under the target names the native build gets from pkg-config. They are
# linked by path: the toolchain would turn -lSDL2_mixer and the like into its own ports.
if(NOT GB_WEB_DEPS OR NOT EXISTS ${GB_WEB_DEPS}/.complete)
  message(FATAL_ERROR "GB_WEB_DEPS must be the folder that tools/web/build-dependencies.sh printed")
endif()

# gb_web_library(TARGET LIBRARY...): the static libraries, in link order, with the headers.
function(gb_web_library target)
  set(files)
  foreach(library ${ARGN})
    list(APPEND files ${GB_WEB_DEPS}/lib/lib${library}.a)
  endforeach()
  add_library(${target} INTERFACE IMPORTED)
  set_target_properties(${target} PROPERTIES
    INTERFACE_INCLUDE_DIRECTORIES "${GB_WEB_DEPS}/include;${GB_WEB_DEPS}/include/SDL2"
    INTERFACE_LINK_LIBRARIES "${files}")
endfunction()

gb_web_library(PkgConfig::SDL2 SDL2_mixer SDL2_ttf SDL2_image freetype SDL2)
gb_web_library(PkgConfig::SQLITE sqlite3)
gb_web_library(PkgConfig::PUGIXML pugixml)
# No threads on a page: the frame loop is the browser's.
add_library(Threads::Threads INTERFACE IMPORTED)

# The readers report faults with exceptions, which the toolchain leaves off unless asked.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)
