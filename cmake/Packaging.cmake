# SPDX-FileCopyrightText: 2026 The kymata authors
# SPDX-License-Identifier: GPL-3.0-or-later

# What `cmake --install` puts in place, and the Debian package that CPack
# builds from it (`cpack -G DEB` in the build folder).

include(GNUInstallDirs)

# The AppStream component's ID, and where software centres fetch the
# screenshots of docs/screenshots from. Both name a placeholder domain until
# the project publishes its pictures at an address of its own.
set(KYMATA_APPSTREAM_ID "example.kymata.kymata")
set(KYMATA_SCREENSHOT_BASE_URL "https://kymata.example/screenshots"
    CACHE STRING "Web address of the folder that holds docs/screenshots/*.png")

configure_file(${PROJECT_SOURCE_DIR}/packaging/kymata.metainfo.xml.in
               ${PROJECT_BINARY_DIR}/packaging/${KYMATA_APPSTREAM_ID}.metainfo.xml @ONLY)

# The manual page and the package's changelog, compressed as Debian keeps
# them (gzip -9n: no name or time stamp in the file).
configure_file(${PROJECT_SOURCE_DIR}/man/kymata.1.in ${PROJECT_BINARY_DIR}/man/kymata.1 @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/man/el/kymata.1.in ${PROJECT_BINARY_DIR}/man/el/kymata.1 @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/packaging/changelog.in ${PROJECT_BINARY_DIR}/packaging/changelog @ONLY)
find_program(KYMATA_GZIP gzip REQUIRED)
foreach(plain IN ITEMS man/kymata.1 man/el/kymata.1 packaging/changelog)
  add_custom_command(OUTPUT ${PROJECT_BINARY_DIR}/${plain}.gz
    COMMAND ${KYMATA_GZIP} -9nfk ${PROJECT_BINARY_DIR}/${plain}
    DEPENDS ${PROJECT_BINARY_DIR}/${plain}
    VERBATIM)
endforeach()
add_custom_target(kymata_documents ALL
  DEPENDS ${PROJECT_BINARY_DIR}/man/kymata.1.gz ${PROJECT_BINARY_DIR}/man/el/kymata.1.gz
          ${PROJECT_BINARY_DIR}/packaging/changelog.gz)

install(TARGETS kymata RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${PROJECT_BINARY_DIR}/man/kymata.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${PROJECT_BINARY_DIR}/man/el/kymata.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/el/man1)
# The catalogues of the translations, which the program reads from here
# before its own compiled-in copies.
get_property(kymata_qm_files GLOBAL PROPERTY KYMATA_QM_FILES)
install(FILES ${kymata_qm_files} DESTINATION ${CMAKE_INSTALL_DATADIR}/kymata/translations)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/kymata.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
# Lesson files (.kymata) as a type of their own, opened with kymata; the
# package's triggers bring the desktop's type database up to date.
install(FILES ${PROJECT_SOURCE_DIR}/packaging/kymata-lesson.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages
        RENAME kymata.xml)
# Example lessons for a class, ready to open.
install(DIRECTORY ${PROJECT_SOURCE_DIR}/examples/ DESTINATION ${CMAKE_INSTALL_DATADIR}/kymata/examples
        FILES_MATCHING PATTERN "*.kymata")
install(FILES ${PROJECT_SOURCE_DIR}/packaging/kymata.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${PROJECT_BINARY_DIR}/packaging/${KYMATA_APPSTREAM_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
# The licence of what the package installs, where Debian keeps each
# package's copyright file.
install(FILES ${PROJECT_SOURCE_DIR}/packaging/copyright ${PROJECT_BINARY_DIR}/packaging/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/kymata)

set(CPACK_PACKAGE_NAME kymata)
set(CPACK_PACKAGE_VENDOR "kymata developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "pulses on a string of beads, for a first physics course")
# Debian's description: one line after the summary for each line here.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
  "A teaching program for a first physics course, in Greek and in English:"
  "a pulse travelling on a string of beads reflected at a fixed or a free"
  "end, a pulse crossing into a second medium with another wave speed, and"
  "Laplace's equation around a square drawn as colour bands.")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "kymata developers <developers@kymata.example>")
set(CPACK_DEBIAN_PACKAGE_SECTION science)
# The libraries the program links to come from dpkg-shlibdeps; the screens'
# serif and sans faces come from the Liberation fonts.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2")

include(CPack)
