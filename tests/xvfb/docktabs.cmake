# The dock tabs under a window manager (openbox) on a private X server.
find_program(VEMO_XVFB_EXECUTABLE Xvfb)
find_program(VEMO_OPENBOX_EXECUTABLE openbox)
find_program(VEMO_XPROP_EXECUTABLE xprop)

if(VEMO_XVFB_EXECUTABLE AND VEMO_OPENBOX_EXECUTABLE AND VEMO_XPROP_EXECUTABLE)
    set(VEMO_XVFB_DIR ${CMAKE_CURRENT_LIST_DIR})
    set(VEMO_WM_ENV ${VEMO_TEST_ENV})
    list(FILTER VEMO_WM_ENV EXCLUDE REGEX "^QT_QPA_PLATFORM=")
    list(APPEND VEMO_WM_ENV QT_QPA_PLATFORM=xcb
         LSAN_OPTIONS=suppressions=${VEMO_XVFB_DIR}/lsan.supp:print_suppressions=0)

    add_executable(xvfb_docktabs ${VEMO_XVFB_DIR}/xvfb_docktabs.cpp
                                 ${CMAKE_CURRENT_SOURCE_DIR}/testsupport.h)
    target_include_directories(xvfb_docktabs PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(xvfb_docktabs PRIVATE vemolib Qt6::Test)
    add_test(NAME xvfb_docktabs
             COMMAND sh ${VEMO_XVFB_DIR}/with-xvfb.sh 1280x1024
                     sh ${VEMO_XVFB_DIR}/with-window-manager.sh $<TARGET_FILE:xvfb_docktabs>)
    set_tests_properties(xvfb_docktabs PROPERTIES ENVIRONMENT "${VEMO_WM_ENV}" TIMEOUT 120)

    # Window tests under the window manager: a test program, its screen.
    foreach(case "xvfb_smallscreen=1024x768" "xvfb_windowplace=1280x1024")
        string(REPLACE "=" ";" parts ${case})
        list(GET parts 0 name)
        list(GET parts 1 size)
        add_executable(${name} ${VEMO_XVFB_DIR}/${name}.cpp ${CMAKE_CURRENT_SOURCE_DIR}/testsupport.h)
        target_include_directories(${name} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
        target_link_libraries(${name} PRIVATE vemolib Qt6::Test)
        add_test(NAME ${name}
                 COMMAND sh ${VEMO_XVFB_DIR}/with-xvfb.sh ${size}
                         sh ${VEMO_XVFB_DIR}/with-window-manager.sh $<TARGET_FILE:${name}>)
        set_tests_properties(${name} PROPERTIES ENVIRONMENT "${VEMO_WM_ENV}" TIMEOUT 120)
    endforeach()
endif()
