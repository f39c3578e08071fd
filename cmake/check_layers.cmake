# Checks one target's objects against the layer order (cmake/layers.cmake)
# from the compiler's own dependency files (<object>.d, which list every
# header an object read, however it was named: "x/y.h", <x/y.h>, "../x/y.h").
# A header of the tree outside the folders the target's layer may use fails
# the build; so does a header in a folder of src/ or tools/ that has no
# layer. Writes STAMP when the order holds.
#   cmake -DSOURCE_DIR=... -DBINARY_DIR=... -DOBJECT_DIR=... -DLAYER=src/merge
#         -DSTAMP=... -P check_layers.cmake
cmake_minimum_required(VERSION 3.20)
include(${CMAKE_CURRENT_LIST_DIR}/layers.cmake)

foreach(var SOURCE_DIR BINARY_DIR OBJECT_DIR LAYER STAMP)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "check_layers.cmake: ${var} is not set")
  endif()
endforeach()
tamlet_layer_allowed(${LAYER} allowed)

file(GLOB_RECURSE depfiles ${OBJECT_DIR}/*.o.d)
if(NOT depfiles)
  message(FATAL_ERROR "layer check: no dependency files in ${OBJECT_DIR} "
                      "(the check reads the .d files the compiler writes with the Makefile generator)")
endif()

set(broken "")
foreach(depfile IN LISTS depfiles)
  file(READ ${depfile} text)
  string(REPLACE "\\\n" " " text "${text}")
  string(REGEX REPLACE "[ \t\r\n]+" ";" words "${text}")
  # The first word is the object ("x.o:"), the second its source.
  list(POP_FRONT words object)
  list(GET words 0 source)
  foreach(path IN LISTS words)
    if(path STREQUAL "" OR path MATCHES ":$")
      continue()
    endif()
    if(NOT IS_ABSOLUTE "${path}")
      set(path "${BINARY_DIR}/${path}")
    endif()
    cmake_path(NORMAL_PATH path)
    cmake_path(IS_PREFIX BINARY_DIR "${path}" NORMALIZE generated)
    cmake_path(IS_PREFIX SOURCE_DIR "${path}" NORMALIZE inside)
    if(generated OR NOT inside)
      continue()  # system headers, generated files
    endif()
    file(RELATIVE_PATH relative ${SOURCE_DIR} ${path})
    tamlet_layer_of(${relative} layer)
    if(layer IN_LIST allowed)
      continue()
    endif()
    file(RELATIVE_PATH from ${SOURCE_DIR} ${source})
    if(layer STREQUAL "")
      set(why "which is in no layer of cmake/layers.cmake")
    else()
      set(why "of ${layer}")
    endif()
    string(APPEND broken "\n  ${from} includes ${relative}, ${why}")
  endforeach()
endforeach()

if(broken)
  list(JOIN allowed " " may)
  message(FATAL_ERROR "layer order broken:${broken}\n"
                      "${LAYER} may use only: ${may} (cmake/layers.cmake)")
endif()
get_filename_component(stamp_dir ${STAMP} DIRECTORY)
file(MAKE_DIRECTORY ${stamp_dir})
file(TOUCH ${STAMP})
