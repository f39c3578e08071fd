# TAMLET.HLP is compiled from help/tamlet by the help compiler built here,
# as part of `all`; it is remade when the source or the compiler changes.
if(TARGET tamlet-helpc)
  set(TAMLET_HELP_SOURCE ${CMAKE_SOURCE_DIR}/help/tamlet)
  set(TAMLET_HELP_FILE ${CMAKE_BINARY_DIR}/TAMLET.HLP)
  add_custom_command(
    OUTPUT ${TAMLET_HELP_FILE}
    COMMAND tamlet-helpc ${TAMLET_HELP_SOURCE} -o ${TAMLET_HELP_FILE}
    DEPENDS tamlet-helpc ${TAMLET_HELP_SOURCE}
    COMMENT "Compiling help/tamlet into TAMLET.HLP"
    VERBATIM)
  add_custom_target(tamlet_help ALL DEPENDS ${TAMLET_HELP_FILE})
endif()
