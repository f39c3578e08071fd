# `make install` / `cmake --install`: the programs in bin; the help file and
# the sample job in share/tamlet; the documents, the copyright file and the
# changelog in share/doc/tamlet; the manual pages, compressed. `make package`
# turns the same tree into a .deb.
include(GNUInstallDirs)
set(TAMLET_SHARE_DIR ${CMAKE_INSTALL_DATADIR}/tamlet)

# The installed tamlet finds the shared help file relative to itself, so the
# tree works under any prefix (and DESTDIR).
file(RELATIVE_PATH tamlet_shared_from_bin /${CMAKE_INSTALL_BINDIR} /${TAMLET_SHARE_DIR})
target_compile_definitions(tamlet_app PRIVATE TAMLET_SHARED_DIR="${tamlet_shared_from_bin}")

# Manual pages and the changelog are installed compressed, without a name or
# time stamp in the gzip header, so two builds give the same bytes.
set(tamlet_compressed)
file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/man)
function(tamlet_compress source output)
  add_custom_command(
    OUTPUT ${output}
    COMMAND sh -c "gzip -9n <\"$0\" >\"$1\"" ${source} ${output}
    DEPENDS ${source}
    VERBATIM)
  set(tamlet_compressed ${tamlet_compressed} ${output} PARENT_SCOPE)
endfunction()
foreach(page tamlet.1 kora-install.1 tamlet-helpc.1 tamlet.5)
  tamlet_compress(${PROJECT_SOURCE_DIR}/man/${page} ${PROJECT_BINARY_DIR}/man/${page}.gz)
endforeach()
tamlet_compress(${PROJECT_SOURCE_DIR}/package/changelog ${PROJECT_BINARY_DIR}/changelog.gz)
add_custom_target(tamlet_compressed_docs ALL DEPENDS ${tamlet_compressed})

install(TARGETS tamlet kora-install tamlet-helpc RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${CMAKE_BINARY_DIR}/TAMLET.HLP
              examples/SAMPLE.TML examples/SAMPLE.BBS examples/SAMPLE.TXT
        DESTINATION ${TAMLET_SHARE_DIR})
install(FILES README.md help/SYNTAX.md package/copyright ${PROJECT_BINARY_DIR}/changelog.gz
              dist/TAMLET.DOC dist/TAMLET.REV dist/WHATSNEW.DOC dist/VENDOR.DOC dist/FILE_ID.DIZ
        DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(FILES ${PROJECT_BINARY_DIR}/man/tamlet.1.gz ${PROJECT_BINARY_DIR}/man/kora-install.1.gz
              ${PROJECT_BINARY_DIR}/man/tamlet-helpc.1.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${PROJECT_BINARY_DIR}/man/tamlet.5.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man5)

# The package's maintainer: a distribution that builds it gives its own.
set(TAMLET_MAINTAINER "Tamlet developers <tamlet@example.org>"
    CACHE STRING "Maintainer field of the package")
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tamlet)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${TAMLET_MAINTAINER})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
# strip leaves the compiler's .comment and the .note sections, which
# Debian's packaging tools drop: so does the package's build.
if(TAMLET_PACKAGE)
  foreach(program tamlet kora-install tamlet-helpc)
    add_custom_command(TARGET ${program} POST_BUILD
      COMMAND ${CMAKE_OBJCOPY} --remove-section=.comment --remove-section=.note $<TARGET_FILE:${program}>
      VERBATIM)
  endforeach()
endif()
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION text)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries the programs link, as dpkg-shlibdeps finds them.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The first line is the synopsis, the rest the extended description.
file(READ ${PROJECT_SOURCE_DIR}/package/description tamlet_description)
string(STRIP "${tamlet_description}" tamlet_description)
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "${tamlet_description}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "")
include(CPack)
