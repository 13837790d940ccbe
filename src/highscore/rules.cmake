# The highscore file rules: plain functions over plain tables, shared by the window and the tests.
add_library(tj_highscore STATIC
    ${CMAKE_CURRENT_LIST_DIR}/HighscoreFile.cpp ${CMAKE_CURRENT_LIST_DIR}/HighscoreFile.h
    ${CMAKE_CURRENT_LIST_DIR}/HighscoreReading.cpp ${CMAKE_CURRENT_LIST_DIR}/HighscoreIntern.h
)
target_include_directories(tj_highscore PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(tj_highscore PUBLIC tj_files Qt6::Core)
tj_warnings(tj_highscore)
