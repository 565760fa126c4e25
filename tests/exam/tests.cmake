# Tests of exam/ (lexivale_add_test, see ../CMakeLists.txt)
