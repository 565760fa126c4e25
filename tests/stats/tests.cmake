# Tests of stats/ (lexivale_add_test, see ../CMakeLists.txt)
