# Installation and the Debian package: cmake --install puts the two programs,
# the desktop entry, the icon, the manual pages and the package documents under
# the prefix; `cpack -G DEB` in the build folder makes lamvera_<version>_amd64.deb.
include(GNUInstallDirs)
set(LAMVERA_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/lamvera) # the package name, lower case
set(LAMVERA_PKG_DIR ${CMAKE_SOURCE_DIR}/packaging)

install(TARGETS lamvera lamvera-report RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${LAMVERA_PKG_DIR}/lamvera.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${LAMVERA_PKG_DIR}/lamvera.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${LAMVERA_PKG_DIR}/copyright DESTINATION ${LAMVERA_DOC_DIR})

# Manual pages and the changelog go in compressed, as Debian wants them:
# gzip -9 without a name or time stamp, so the package is reproducible.
find_program(LAMVERA_GZIP gzip)
if(LAMVERA_GZIP)
  set(gzipped)
  foreach(src lamvera.1 lamvera-report.1 changelog)
    set(out ${CMAKE_BINARY_DIR}/packaging/${src}.gz)
    add_custom_command(OUTPUT ${out}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/packaging
      COMMAND ${LAMVERA_GZIP} -9 -n -c ${LAMVERA_PKG_DIR}/${src} > ${out}
      DEPENDS ${LAMVERA_PKG_DIR}/${src} VERBATIM)
    list(APPEND gzipped ${out})
  endforeach()
  add_custom_target(lamvera_package_docs ALL DEPENDS ${gzipped})
  install(FILES ${CMAKE_BINARY_DIR}/packaging/lamvera.1.gz ${CMAKE_BINARY_DIR}/packaging/lamvera-report.1.gz
          DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  install(FILES ${CMAKE_BINARY_DIR}/packaging/changelog.gz DESTINATION ${LAMVERA_DOC_DIR})
else()
  install(FILES ${LAMVERA_PKG_DIR}/lamvera.1 ${LAMVERA_PKG_DIR}/lamvera-report.1
          DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endif()

set(CPACK_PACKAGE_NAME lamvera)
set(CPACK_PACKAGE_VENDOR "Lamvera")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "timber section check to Eurocode 5 (HRN EN 1995-1-1)")
set(CPACK_PACKAGE_CONTACT "Lamvera maintainers <maintainers@users.noreply.c-seed-8eb0e313.example>")
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The extended description; CPack puts the summary above it as the synopsis.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Lamvera checks one rectangular cross-section of solid timber (C14 to C40)
or glued laminated timber (GL24h to GL32h) against the ultimate-limit-state
rules of HRN EN 1995-1-1: tension, compression, bending, shear, torsion,
flexural and lateral-torsional buckling and their combinations.

The window shows the checks, a diagram of each and the calculation report,
and writes the full report as a Word document (.docx). lamvera-report does
the same from the command line for one case or many. All text is Croatian.")
# Library packages from the programs' own links, plus the fonts they name and
# Qt's translations (qtbase_hr.qm: Qt's own dialogs and buttons in Croatian).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2, fonts-wine, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
