# Tests of exam/ (lexivale_add_test, see ../CMakeLists.txt)
lexivale_add_test(test_examlogic unit LIBS lexivale_exam SOURCES exam/TestExamLogic.cpp exam/ExamFixture.h)
lexivale_add_test(test_examwindow gui LIBS lexivale_exam SOURCES exam/TestExamWindow.cpp exam/ExamFixture.h)
lexivale_add_test(test_historypane gui LIBS lexivale_app SOURCES exam/TestHistoryPane.cpp exam/ExamFixture.h)
