# Tests of bank/ (lexivale_add_test, see ../CMakeLists.txt)
