# SPDX-FileCopyrightText: 2026 The Talerjagd developers
# SPDX-License-Identifier: GPL-2.0-or-later
# The project's one web address: the code's default, the package's homepage and the metadata's links.
set(TJ_WEBADRESSE "https://www.talerjagd.de/" CACHE STRING "The project's web site")
