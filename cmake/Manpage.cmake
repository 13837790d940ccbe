# SPDX-FileCopyrightText: 2026 The Talerjagd developers
# SPDX-License-Identifier: GPL-2.0-or-later
# The manual page: hand-written roff in docs/ with the project's version filled in, compressed the way
# Debian packages carry it (gzip -9n, so the package stays reproducible), installed to the games section.
configure_file(${PROJECT_SOURCE_DIR}/docs/talerjagd.6 ${PROJECT_BINARY_DIR}/man/talerjagd.6 @ONLY)
set(TJ_MANPAGE ${PROJECT_BINARY_DIR}/man/talerjagd.6.gz)
add_custom_command(OUTPUT ${TJ_MANPAGE}
                   COMMAND sh -c "gzip -9n -c '${PROJECT_BINARY_DIR}/man/talerjagd.6' > '${TJ_MANPAGE}'"
                   DEPENDS ${PROJECT_BINARY_DIR}/man/talerjagd.6
                   VERBATIM)
add_custom_target(tj_manpage ALL DEPENDS ${TJ_MANPAGE})
install(FILES ${TJ_MANPAGE} DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
