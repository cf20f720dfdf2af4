# Start-up under a real X server (xcb platform, no window manager): the
# first size and place at a screen wider than 1024 pixels and at one of
# exactly 1024, for the start-up function and for the real program.
find_program(VEMO_XVFB_EXECUTABLE Xvfb)
find_program(VEMO_XWININFO_EXECUTABLE xwininfo)
find_program(VEMO_XDOTOOL_EXECUTABLE xdotool)

if(VEMO_XVFB_EXECUTABLE)
    set(VEMO_XVFB_DIR ${CMAKE_CURRENT_LIST_DIR})
    set(VEMO_XVFB_ENV ${VEMO_TEST_ENV})
    list(FILTER VEMO_XVFB_ENV EXCLUDE REGEX "^QT_QPA_PLATFORM=")
    list(APPEND VEMO_XVFB_ENV QT_QPA_PLATFORM=xcb
         LSAN_OPTIONS=suppressions=${VEMO_XVFB_DIR}/lsan.supp:print_suppressions=0)

    add_executable(xvfb_startup ${VEMO_XVFB_DIR}/xvfb_startup.cpp
                                ${VEMO_TEST_SUPPORT_DIR}/testsupport.h)
    target_include_directories(xvfb_startup PRIVATE ${VEMO_TEST_SUPPORT_DIR})
    target_link_libraries(xvfb_startup PRIVATE vemolib Qt6::Test)

    # screen size, then what the real program's window must look like
    set(VEMO_XVFB_CASES "1280x1024=1152x921+64+51" "1024x768=maximized")
    foreach(case ${VEMO_XVFB_CASES})
        string(REPLACE "=" ";" parts ${case})
        list(GET parts 0 size)
        list(GET parts 1 expect)

        add_test(NAME xvfb_startup_${size}
                 COMMAND sh ${VEMO_XVFB_DIR}/with-xvfb.sh ${size} $<TARGET_FILE:xvfb_startup>)
        set_tests_properties(xvfb_startup_${size} PROPERTIES
            ENVIRONMENT "${VEMO_XVFB_ENV};VEMO_XVFB_SCREEN=${size}" TIMEOUT 120)

        if(VEMO_XWININFO_EXECUTABLE AND VEMO_XDOTOOL_EXECUTABLE)
            add_test(NAME xvfb_program_${size}
                     COMMAND sh ${VEMO_XVFB_DIR}/with-xvfb.sh ${size}
                             sh ${VEMO_XVFB_DIR}/program-shows-window.sh $<TARGET_FILE:vemo>
                             ${expect})
            set_tests_properties(xvfb_program_${size} PROPERTIES
                ENVIRONMENT "${VEMO_XVFB_ENV}" TIMEOUT 120)
        endif()
    endforeach()
endif()
