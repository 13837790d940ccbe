# The collection rules: the owned-coin files, the window's layout arithmetic, the count table and the
# export, as plain functions shared by the window and the tests.
add_library(tj_collection STATIC
    ${CMAKE_CURRENT_LIST_DIR}/CollectionFile.cpp ${CMAKE_CURRENT_LIST_DIR}/CollectionFile.h
    ${CMAKE_CURRENT_LIST_DIR}/CollectionLayout.cpp ${CMAKE_CURRENT_LIST_DIR}/CollectionLayout.h
)
target_include_directories(tj_collection PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(tj_collection PUBLIC tj_catalog tj_files Qt6::Core)
tj_warnings(tj_collection)
