# The manual page, the copyright and the changelog that a Debian installation
# carries, and the Debian package that CPack builds from the install rules
# (tools/package). The version is the project's, the one that --version prints.
include(GNUInstallDirs)

# Gzips `source` (configured with the project's values) into the build tree
# at `name`, reproducibly (no name or time stamp), for installing.
function(batchplan_gzipped source name out)
  set(configured ${CMAKE_CURRENT_BINARY_DIR}/packaging/${name})
  configure_file(${source} ${configured} @ONLY)
  add_custom_command(OUTPUT ${configured}.gz
    COMMAND gzip -9nfk ${configured}
    DEPENDS ${configured}
    COMMENT "Compressing ${name}")
  set(${out} ${configured}.gz PARENT_SCOPE)
endfunction()

set(VERSION ${PROJECT_VERSION})
batchplan_gzipped(${PROJECT_SOURCE_DIR}/man/ru/batchplan.1 ru/batchplan.1 manual_ru)
batchplan_gzipped(${PROJECT_SOURCE_DIR}/packaging/changelog.in changelog changelog)
add_custom_target(batchplan_docs ALL DEPENDS ${manual_ru} ${changelog})

install(FILES ${manual_ru} DESTINATION ${CMAKE_INSTALL_MANDIR}/ru/man1)
install(FILES ${manual_ru} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/copyright ${changelog}
  DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME batchplan)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "batchplan developers <maintainers@users.noreply.c-seed-38cc5a67.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "repair schedule and batch calendar of a batch plant")
set(CPACK_PACKAGE_DESCRIPTION "A terminal program for the planner of a multi-product batch plant.
It keeps the plant (apparatus, products, daily working-time fund) in a
data file and computes the schedule of planned preventive repairs and the
calendar plan of batch loading and release as text reports, through menus,
dialogs and windows in Russian, or from the command line for scripts.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# edit.com falls back on sensible-editor when VISUAL and EDITOR are unset.
set(CPACK_DEBIAN_PACKAGE_DEPENDS sensible-utils)
set(CPACK_STRIP_FILES ON)
set(CPACK_SET_DESTDIR OFF)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
include(CPack)
