# The handbook window on F1 and "Was ist das?" on Shift+F1, on a real X server.
find_program(VEMO_XVFB_EXECUTABLE Xvfb)
if(VEMO_XVFB_EXECUTABLE)
    set(VEMO_HELP_ENV ${VEMO_TEST_ENV})
    list(FILTER VEMO_HELP_ENV EXCLUDE REGEX "^QT_QPA_PLATFORM=")
    list(APPEND VEMO_HELP_ENV QT_QPA_PLATFORM=xcb
         LSAN_OPTIONS=suppressions=${CMAKE_CURRENT_LIST_DIR}/lsan.supp:print_suppressions=0)
    add_executable(xvfb_help ${CMAKE_CURRENT_LIST_DIR}/xvfb_help.cpp
                             ${VEMO_TEST_SUPPORT_DIR}/testsupport.h)
    target_include_directories(xvfb_help PRIVATE ${VEMO_TEST_SUPPORT_DIR})
    target_link_libraries(xvfb_help PRIVATE vemolib Qt6::Test)
    add_test(NAME xvfb_help COMMAND sh ${CMAKE_CURRENT_LIST_DIR}/with-xvfb.sh 1280x1024
                                    $<TARGET_FILE:xvfb_help>)
    set_tests_properties(xvfb_help PROPERTIES ENVIRONMENT "${VEMO_HELP_ENV}" TIMEOUT 120)
endif()
