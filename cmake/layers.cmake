# The layer order of the tree, written once: each folder and the folders it
# may use directly; a folder may also use everything those may use. The
# build includes this file to give every target its layer, and
# cmake/check_layers.cmake includes it to check the compiler's dependency
# files against it (docs/ARCHITECTURE.md draws it).
#
#   dos <- kit/backend <- kit <- dialogs <- screens <- app
#   dos <- helpfile <- kit               dialogs <- installer
#   dos <- merge <- screens              helpfile <- tools/helpc
set(TAMLET_LAYERS "")
macro(tamlet_layer folder)
  list(APPEND TAMLET_LAYERS ${folder})
  set(TAMLET_LAYER_USES_${folder} ${ARGN})
endmacro()

tamlet_layer(src/dos)
tamlet_layer(src/helpfile src/dos)
tamlet_layer(src/kit/backend src/dos)
tamlet_layer(src/kit src/kit/backend src/helpfile)
tamlet_layer(src/dialogs src/kit)
tamlet_layer(src/merge src/dos)
tamlet_layer(src/screens src/dialogs src/merge)
tamlet_layer(src/app src/screens)
tamlet_layer(src/installer src/dialogs)
tamlet_layer(tools/helpc src/helpfile)

# The layer a path inside the tree (relative to it) belongs to: the longest
# layer folder it is in, or "" for none.
function(tamlet_layer_of path out)
  set(best "")
  foreach(layer IN LISTS TAMLET_LAYERS)
    string(LENGTH "${layer}" n)
    string(LENGTH "${best}" bestn)
    if(path MATCHES "^${layer}/" AND n GREATER bestn)
      set(best ${layer})
    endif()
  endforeach()
  set(${out} "${best}" PARENT_SCOPE)
endfunction()

# Every folder a layer may use, itself included.
function(tamlet_layer_allowed layer out)
  set(allowed ${layer})
  set(todo ${TAMLET_LAYER_USES_${layer}})
  while(todo)
    list(POP_FRONT todo next)
    if(NOT next IN_LIST allowed)
      list(APPEND allowed ${next})
      list(APPEND todo ${TAMLET_LAYER_USES_${next}})
    endif()
  endwhile()
  set(${out} ${allowed} PARENT_SCOPE)
endfunction()
