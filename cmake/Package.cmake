# The manual pages, the copyright, the changelog and the desktop entry that a
# Debian installation carries, and the Debian package that CPack builds from
# the install rules (tools/package). The version is the project's, the one
# that --version prints; the maintainer is packaging/maintainer's, for the
# package and the changelog alike; dates are those of SOURCE_DATE_EPOCH,
# else of the last commit, so that two builds of one commit are the same.
include(GNUInstallDirs)

file(STRINGS ${PROJECT_SOURCE_DIR}/packaging/maintainer BATCHPLAN_MAINTAINER LIMIT_COUNT 1)
set(BATCHPLAN_HOMEPAGE "https://c-seed-38cc5a67.example/batchplan")

if(DEFINED ENV{SOURCE_DATE_EPOCH})
  set(batchplan_epoch $ENV{SOURCE_DATE_EPOCH})
else()
  execute_process(COMMAND git -C ${PROJECT_SOURCE_DIR} log -1 --format=%ct
    OUTPUT_VARIABLE batchplan_epoch OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  if(NOT batchplan_epoch)
    set(batchplan_epoch 0)
  endif()
endif()
execute_process(COMMAND date -u -d @${batchplan_epoch} +%Y-%m-%d
  OUTPUT_VARIABLE batchplan_date OUTPUT_STRIP_TRAILING_WHITESPACE)

set(packaging_out ${CMAKE_CURRENT_BINARY_DIR}/packaging)
file(MAKE_DIRECTORY ${packaging_out}/man1 ${packaging_out}/ru/man1)

# Gzips `file` of the build tree into `file`.gz, reproducibly (no name or
# time stamp), for installing.
function(batchplan_gzipped file out)
  add_custom_command(OUTPUT ${file}.gz
    COMMAND gzip -9nfk ${file}
    DEPENDS ${file}
    COMMENT "Compressing ${file}")
  set(${out} ${file}.gz PARENT_SCOPE)
endfunction()

# The manual pages: their command table from the command line's own.
add_executable(batchplan_manual_page ${PROJECT_SOURCE_DIR}/man/manual_page.cpp)
target_link_libraries(batchplan_manual_page PRIVATE batchplan_cli batchplan_text)
batchplan_warnings(batchplan_manual_page)
set(manuals)
foreach(language en ru)
  if(language STREQUAL en)
    set(template ${PROJECT_SOURCE_DIR}/man/man1/batchplan.1.in)
    set(page ${packaging_out}/man1/batchplan.1)
  else()
    set(template ${PROJECT_SOURCE_DIR}/man/ru/batchplan.1.in)
    set(page ${packaging_out}/ru/man1/batchplan.1)
  endif()
  add_custom_command(OUTPUT ${page}
    COMMAND batchplan_manual_page ${language} ${template} ${page} ${PROJECT_VERSION}
            ${batchplan_date}
    DEPENDS batchplan_manual_page ${template}
    COMMENT "Making the manual page ${page}")
  batchplan_gzipped(${page} manual)
  list(APPEND manuals ${manual})
endforeach()
list(GET manuals 0 manual_en)
list(GET manuals 1 manual_ru)

# Made at configure time from the history: tools/package configures afresh.
execute_process(
  COMMAND ${PROJECT_SOURCE_DIR}/packaging/make-changelog ${PROJECT_SOURCE_DIR} ${PROJECT_VERSION}
          ${BATCHPLAN_MAINTAINER} ${batchplan_epoch}
  OUTPUT_FILE ${packaging_out}/changelog)
batchplan_gzipped(${packaging_out}/changelog changelog)
add_custom_target(batchplan_docs ALL DEPENDS ${manuals} ${changelog})

install(FILES ${manual_en} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${manual_ru} DESTINATION ${CMAKE_INSTALL_MANDIR}/ru/man1)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/copyright ${changelog}
  DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(FILES ${PROJECT_SOURCE_DIR}/packaging/batchplan.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME batchplan)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${BATCHPLAN_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${BATCHPLAN_HOMEPAGE})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "repair schedule and batch calendar of a batch plant")
set(CPACK_PACKAGE_DESCRIPTION "A terminal program for the planner of a multi-product batch plant.
It keeps the plant (apparatus, products, daily working-time fund) in a
data file and computes the schedule of planned preventive repairs and the
calendar plan of batch loading and release as text reports, through menus,
dialogs and windows in Russian, or from the command line for scripts.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# edit.com falls back on sensible-editor when VISUAL and EDITOR are unset.
set(CPACK_DEBIAN_PACKAGE_DEPENDS sensible-utils)
set(CPACK_STRIP_FILES ON)
set(CPACK_SET_DESTDIR OFF)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
include(CPack)
