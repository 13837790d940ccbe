# SPDX-FileCopyrightText: 2026 The Talerjagd developers
# SPDX-License-Identifier: GPL-2.0-or-later
# Installation as a desktop game: the program in bin/, the default data folder as read-only shared
# data, the menu entry, AppStream metadata and icons; and a Debian package built by CPack.
include(GNUInstallDirs)

set(TJ_APP_ID de.talerjagd.Talerjagd)

install(TARGETS talerjagd RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
include(Manpage)
# The files the game writes at run time may lie in the build tree's folder after `build.sh play`;
# they are the player's, not part of the installation. The version file is the data set's own.
install(DIRECTORY ${TJ_DATA_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/talerjagd COMPONENT data
        PATTERN "Einstellungen.set*" EXCLUDE
        PATTERN "Info.vd.*" EXCLUDE
        PATTERN "euro.hgs*" EXCLUDE
        PATTERN "Memo.log*" EXCLUDE
        PATTERN "Sammlung.inf*" EXCLUDE
        PATTERN "Statistik.csv*" EXCLUDE
        PATTERN "Download" EXCLUDE)
install(FILES ${PROJECT_SOURCE_DIR}/dist/linux/${TJ_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/dist/linux/${TJ_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${TJ_ICON_DIR}/${TJ_APP_ID}.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${TJ_ICON_DIR}/${TJ_APP_ID}.png DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps)

# Only a build that leaves updates to the package manager makes packages: a package that replaced
# itself would fight the system's package manager (`./build.sh package`, the `package` preset).
if(NOT TJ_UPDATES STREQUAL "package-manager")
    return()
endif()
set(CPACK_PACKAGE_NAME talerjagd)
set(CPACK_PACKAGE_VENDOR "Talerjagd")
set(CPACK_PACKAGE_CONTACT "Talerjagd <info@talerjagd.de>")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${TJ_WEBADRESSE}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_GENERATOR DEB)
include(DebianPackage)
include(CPack)
