# SPDX-FileCopyrightText: 2026 The Talerjagd developers
# SPDX-License-Identifier: GPL-2.0-or-later
# Shared build helpers: warnings, sanitizers and the test registration used by every tests/ folder.

function(tj_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wno-unused-parameter)
endfunction()

# tj_add_test(NAME <name> SOURCES <files...> LIBS <targets...> [XVFB])
# One Qt Test executable per behaviour group, run headless by CTest.
function(tj_add_test)
    cmake_parse_arguments(T "XVFB" "NAME" "SOURCES;LIBS" ${ARGN})
    set(exe test_${T_NAME})
    add_executable(${exe} ${T_SOURCES})
    target_link_libraries(${exe} PRIVATE Qt6::Test ${T_LIBS} tj_testsupport)
    tj_warnings(${exe})
    if(T_XVFB AND TJ_XVFB_RUN)
        add_test(NAME ${T_NAME} COMMAND ${TJ_XVFB_RUN} -a $<TARGET_FILE:${exe}>)
        set(platform xcb)
    else()
        add_test(NAME ${T_NAME} COMMAND ${exe})
        set(platform offscreen)
    endif()
    set_tests_properties(${T_NAME} PROPERTIES
        ENVIRONMENT "QT_QPA_PLATFORM=${platform};SDL_AUDIODRIVER=dummy;TJ_SOURCE_DIR=${PROJECT_SOURCE_DIR};TJ_DATA_DIR=${TJ_DATA_DIR}"
        TIMEOUT 300)
endfunction()
