# SPDX-FileCopyrightText: 2026 The Talerjagd developers
# SPDX-License-Identifier: GPL-2.0-or-later
# The Debian packages: the program (built for one architecture) and its data folder (the same on
# every architecture, so it is built once), each with the copyright and changelog Debian asks for.

set(TJ_DEB_REVISION 1)
set(TJ_DEB_VERSION ${PROJECT_VERSION}-${TJ_DEB_REVISION})

# The changelog's newest entry names the version of the package it comes in; a version bump that
# forgets it would ship a changelog that contradicts the package.
file(STRINGS ${PROJECT_SOURCE_DIR}/dist/debian/changelog tj_changelog_kopf LIMIT_COUNT 1)
if(NOT tj_changelog_kopf MATCHES "^talerjagd \\(${TJ_DEB_VERSION}\\) ")
    message(FATAL_ERROR "dist/debian/changelog does not start with version ${TJ_DEB_VERSION}")
endif()

# gzip -n leaves name and time out, so the same source gives the same package.
set(tj_changelog ${PROJECT_BINARY_DIR}/debian/changelog.Debian)
add_custom_command(OUTPUT ${tj_changelog}.gz
    COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/dist/debian/changelog ${tj_changelog}
    COMMAND gzip -9nf ${tj_changelog}
    DEPENDS ${PROJECT_SOURCE_DIR}/dist/debian/changelog
    VERBATIM)
add_custom_target(tj_debian_changelog ALL DEPENDS ${tj_changelog}.gz)

foreach(komponente IN ITEMS program data)
    set(paket talerjagd)
    if(komponente STREQUAL data)
        set(paket talerjagd-data)
    endif()
    install(FILES ${PROJECT_SOURCE_DIR}/dist/debian/copyright ${tj_changelog}.gz
            DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${paket} COMPONENT ${komponente})
    install(FILES ${PROJECT_SOURCE_DIR}/dist/debian/lintian-overrides RENAME ${paket}
            DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides COMPONENT ${komponente})
endforeach()

set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL program data)
set(CPACK_DEBIAN_PACKAGE_RELEASE ${TJ_DEB_REVISION})
set(CPACK_DEBIAN_PACKAGE_SOURCE talerjagd)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_PROGRAM_PACKAGE_NAME talerjagd)
# Each package's description starts with its own summary line; a project-wide summary would be put in
# front of both, so none is set.
set(CPACK_COMPONENT_PROGRAM_DESCRIPTION
    "Quiz game about euro coins\nName the country of every euro coin by its flag or its two-letter code:\ncount games, time games, memory games, jokers, highscores and a checklist\nof the coins you own.")
# dpkg-shlibdeps finds the libraries the program links against. Loaded at run time, so the library
# scan cannot see them: the window system plugins, the sound libraries and a font.
set(CPACK_DEBIAN_PROGRAM_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PROGRAM_PACKAGE_DEPENDS
    "talerjagd-data (= ${TJ_DEB_VERSION}), qt6-qpa-plugins, libsdl2-mixer-2.0-0, fonts-dejavu-core")
# Qt's own catalogues put the standard file dialogs into the game's language; the Wayland plugin makes
# the game a native client of a Wayland session instead of a guest of its X server.
set(CPACK_DEBIAN_PROGRAM_PACKAGE_RECOMMENDS "qt6-translations-l10n, qt6-wayland")

set(CPACK_DEBIAN_DATA_PACKAGE_NAME talerjagd-data)
set(CPACK_DEBIAN_DATA_PACKAGE_ARCHITECTURE all)
set(CPACK_COMPONENT_DATA_DESCRIPTION
    "Data for the euro coin quiz game\nThe pictures of the coins and flags, the sounds, the language files and the\nmanual of Talerjagd.")
