# Tests of guide/ (lexivale_add_test, see ../CMakeLists.txt)
lexivale_add_test(test_guidewindows gui LIBS lexivale_guide SOURCES guide/TestGuideWindows.cpp)
lexivale_add_test(test_skins gui LIBS lexivale_exam lexivale_platform SOURCES guide/TestSkins.cpp)
lexivale_add_test(test_panes gui LIBS lexivale_app SOURCES guide/TestPanes.cpp)
