# Tests of stats/ (lexivale_add_test, see ../CMakeLists.txt)
lexivale_add_test(test_stathelper unit LIBS lexivale_stats SOURCES stats/TestStatHelper.cpp)
lexivale_add_test(test_statwindows gui LIBS lexivale_stats SOURCES stats/TestStatWindows.cpp)
