# How the tree's targets are made: every target names its sources, so a file
# renamed or forgotten fails the configuration instead of silently dropping
# out of the build, and every target gets the project's warnings.

option(TAMLET_WERROR "Treat compiler warnings as errors (CI)" OFF)
include(${CMAKE_CURRENT_LIST_DIR}/layers.cmake)

# The project's warnings, per target.
function(tamlet_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
  # GCC 12's optimiser reports std::string concatenation as overlapping memcpy
  # (GCC bug 105329): a false alarm that hides real ones, so it is switched off there.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_GREATER_EQUAL 12
     AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(${target} PRIVATE -Wno-restrict)
  endif()
  if(TAMLET_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

# Full paths of the files named (relative to `dir`); each must exist. They are
# remembered for tamlet_check_sources_listed.
function(tamlet_sources var dir)
  set(paths)
  foreach(name IN LISTS ARGN)
    set(path ${PROJECT_SOURCE_DIR}/${dir}/${name})
    if(NOT EXISTS ${path})
      message(FATAL_ERROR "${dir}/${name} is named in the build but does not exist")
    endif()
    list(APPEND paths ${path})
  endforeach()
  set_property(GLOBAL APPEND PROPERTY TAMLET_LISTED_SOURCES ${paths})
  set(${var} ${paths} PARENT_SCOPE)
endfunction()

# tamlet_library(NAME SOURCES a.cpp ... LINKS lib ...): the static library
# tamlet_NAME (a slash becomes "_") of src/NAME, or of DIR when given.
function(tamlet_library name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "DIR" "SOURCES;LINKS")
  string(REPLACE "/" "_" target tamlet_${name})
  if(NOT arg_DIR)
    set(arg_DIR src/${name})
  endif()
  tamlet_sources(paths ${arg_DIR} ${arg_SOURCES})
  add_library(${target} STATIC ${paths})
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${target} PUBLIC ${arg_LINKS})
  tamlet_warnings(${target})
  tamlet_check_layer(${target} ${arg_DIR})
endfunction()

# After the target is built, its objects' dependency files are checked
# against the layer order (cmake/check_layers.cmake); a broken order fails
# the build. Targets outside src/ and tools/ (tests, benchmarks) have no layer.
function(tamlet_check_layer target dir)
  if(NOT dir MATCHES "^(src|tools)/")
    return()
  endif()
  tamlet_layer_of(${dir}/ layer)
  if(layer STREQUAL "")
    message(FATAL_ERROR "${dir} has no place in the layer order: add it to cmake/layers.cmake")
  endif()
  set(stamp ${PROJECT_BINARY_DIR}/layers/${target}.ok)
  add_custom_command(OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${PROJECT_SOURCE_DIR} -DBINARY_DIR=${PROJECT_BINARY_DIR}
            -DOBJECT_DIR=${CMAKE_CURRENT_BINARY_DIR}/CMakeFiles/${target}.dir -DLAYER=${layer} -DSTAMP=${stamp}
            -P ${PROJECT_SOURCE_DIR}/cmake/check_layers.cmake
    DEPENDS ${target} ${PROJECT_SOURCE_DIR}/cmake/check_layers.cmake ${PROJECT_SOURCE_DIR}/cmake/layers.cmake
    COMMENT "Checking the layer order of ${target}"
    VERBATIM)
  set_property(GLOBAL APPEND PROPERTY TAMLET_LAYER_STAMPS ${stamp})
endfunction()

# The target that runs every layer check in the default build.
function(tamlet_layer_order_target)
  get_property(stamps GLOBAL PROPERTY TAMLET_LAYER_STAMPS)
  add_custom_target(layer_order ALL DEPENDS ${stamps})
endfunction()

# A program from its main file and the library it is made of. The programs
# carry the C++ runtime: its dynamic loading and relocation took about a
# millisecond of every start (a trivial batch job 4.0 -> 2.7 ms with curses
# linked in too). Sanitizer builds and the package keep the shared one.
function(tamlet_program name main lib)
  get_filename_component(dir ${main} DIRECTORY)
  get_filename_component(file ${main} NAME)
  tamlet_sources(path ${dir} ${file})
  add_executable(${name} ${path})
  target_link_libraries(${name} PRIVATE ${lib})
  tamlet_warnings(${name})
  tamlet_check_layer(${name} ${dir})
  if(NOT TAMLET_SANITIZE AND NOT TAMLET_FUZZ AND NOT TAMLET_PACKAGE)
    target_link_options(${name} PRIVATE -static-libstdc++ -static-libgcc)
  endif()
endfunction()

# Fails when a C++ source of the tree is in no target. The tests are checked
# only when they are configured.
function(tamlet_check_sources_listed)
  get_property(listed GLOBAL PROPERTY TAMLET_LISTED_SOURCES)
  set(globs src/*.cpp tools/*.cpp bench/*.cpp)
  if(BUILD_TESTING)
    list(APPEND globs tests/*.cpp)
  endif()
  list(TRANSFORM globs PREPEND ${PROJECT_SOURCE_DIR}/)
  file(GLOB_RECURSE present CONFIGURE_DEPENDS ${globs})
  set(unlisted)
  foreach(path IN LISTS present)
    if(NOT path IN_LIST listed)
      file(RELATIVE_PATH relative ${PROJECT_SOURCE_DIR} ${path})
      list(APPEND unlisted ${relative})
    endif()
  endforeach()
  if(unlisted)
    list(JOIN unlisted "\n  " text)
    message(FATAL_ERROR "sources that no target names (add them to a SOURCES list):\n  ${text}")
  endif()
endfunction()
