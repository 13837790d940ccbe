# Installation as a desktop game: the program in bin/, the default data folder as read-only shared
# data, the menu entry, AppStream metadata and icons; and a Debian package built by CPack.
include(GNUInstallDirs)

set(TJ_APP_ID de.talerjagd.Talerjagd)

install(TARGETS talerjagd RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The files the game writes at run time may lie in the build tree's folder after `build.sh play`;
# they are the player's, not part of the installation. The version file is the data set's own.
install(DIRECTORY ${TJ_DATA_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/talerjagd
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

set(CPACK_PACKAGE_NAME talerjagd)
set(CPACK_PACKAGE_VENDOR "Talerjagd")
set(CPACK_PACKAGE_CONTACT "Talerjagd <info@talerjagd.de>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Quiz game about euro coins")
set(CPACK_PACKAGE_DESCRIPTION
    "Name the country of every euro coin by its flag or its two-letter code: count games, time games,\n memory games, jokers, highscores and a checklist of the coins you own.")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# dpkg-shlibdeps finds the libraries the program links against.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Loaded at run time, so the library scan cannot see them: the window system plugins, the sound
# libraries and a font.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, libsdl2-mixer-2.0-0, fonts-dejavu-core")
# Qt's own catalogues put the standard file dialogs into the game's language.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${TJ_WEBADRESSE}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_GENERATOR DEB)
include(CPack)
