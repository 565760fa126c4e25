# Tests of guide/ (lexivale_add_test, see ../CMakeLists.txt)
