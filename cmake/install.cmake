# `make install` / `cmake --install`: the programs in bin; the help file, the
# samples and the documents in share/tamlet; the manual pages. `make package`
# turns the same tree into a .deb.
include(GNUInstallDirs)
set(TAMLET_SHARE_DIR ${CMAKE_INSTALL_DATADIR}/tamlet)

# The installed tamlet finds the shared help file relative to itself, so the
# tree works under any prefix (and DESTDIR).
file(RELATIVE_PATH tamlet_shared_from_bin /${CMAKE_INSTALL_BINDIR} /${TAMLET_SHARE_DIR})
target_compile_definitions(tamlet_app PRIVATE TAMLET_SHARED_DIR="${tamlet_shared_from_bin}")

install(TARGETS tamlet kora-install tamlet-helpc RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${CMAKE_BINARY_DIR}/TAMLET.HLP
              examples/SAMPLE.TML examples/SAMPLE.BBS examples/SAMPLE.TXT
              README.md help/SYNTAX.md
              dist/TAMLET.DOC dist/TAMLET.REV dist/WHATSNEW.DOC dist/VENDOR.DOC dist/FILE_ID.DIZ
        DESTINATION ${TAMLET_SHARE_DIR})
install(FILES man/tamlet.1 man/kora-install.1 man/tamlet-helpc.1
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES man/tamlet.5 DESTINATION ${CMAKE_INSTALL_MANDIR}/man5)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tamlet)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "template filling program with full-screen menus, its installer and help compiler")
set(CPACK_PACKAGE_CONTACT "Tamlet developers <tamlet@localhost>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION text)
# The ncurses runtime and the C library: the programs carry the C++ runtime.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libncursesw6, libtinfo6, libc6")
# utf8proc is linked in from libutf8proc-dev's static library where it has one.
if(NOT TAMLET_UTF8PROC_LIBRARY MATCHES "\\.a$")
  string(APPEND CPACK_DEBIAN_PACKAGE_DEPENDS ", libutf8proc2")
endif()
include(CPack)
