# Layout arithmetic of the main window, apart from the widgets so that tests need no window.
add_library(tj_layout STATIC
    ${CMAKE_CURRENT_LIST_DIR}/Layout.cpp ${CMAKE_CURRENT_LIST_DIR}/Layout.h
)
target_include_directories(tj_layout PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(tj_layout PUBLIC Qt6::Core Qt6::Gui tj_files)
tj_warnings(tj_layout)
