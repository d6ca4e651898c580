# gb_library(NAME DEPENDENCIES... SOURCES files...): a static library of the given sources, or an
# interface library while a folder has none yet, so every target exists from the first commit.
# The static libraries are position-independent: the phone links them into one shared library.
function(gb_library name)
  cmake_parse_arguments(GB "" "" "DEPENDENCIES;SOURCES" ${ARGN})
  if(GB_SOURCES)
    add_library(${name} STATIC ${GB_SOURCES})
    set_target_properties(${name} PROPERTIES POSITION_INDEPENDENT_CODE ON)
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${GB_DEPENDENCIES})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${GB_DEPENDENCIES})
  endif()
endfunction()
