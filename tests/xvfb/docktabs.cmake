# Window tests under a window manager (openbox) on a private X server: the
# dock tabs, a 1024x768 projector, the window's place between starts, and
# keys sent by the X server itself (xdotool).
find_program(VEMO_XVFB_EXECUTABLE Xvfb)
find_program(VEMO_OPENBOX_EXECUTABLE openbox)
find_program(VEMO_XPROP_EXECUTABLE xprop)
find_program(VEMO_XDOTOOL_EXECUTABLE xdotool)

if(VEMO_XVFB_EXECUTABLE AND VEMO_OPENBOX_EXECUTABLE AND VEMO_XPROP_EXECUTABLE)
    set(VEMO_XVFB_DIR ${CMAKE_CURRENT_LIST_DIR})
    set(VEMO_WM_ENV ${VEMO_TEST_ENV})
    list(FILTER VEMO_WM_ENV EXCLUDE REGEX "^QT_QPA_PLATFORM=")
    list(APPEND VEMO_WM_ENV QT_QPA_PLATFORM=xcb
         LSAN_OPTIONS=suppressions=${VEMO_XVFB_DIR}/lsan.supp:print_suppressions=0)

    # A test program and its screen.
    set(VEMO_WM_CASES "xvfb_docktabs=1280x1024" "xvfb_smallscreen=1024x768"
        "xvfb_windowplace=1280x1024")
    if(VEMO_XDOTOOL_EXECUTABLE)
        list(APPEND VEMO_WM_CASES "xvfb_keyboard=1280x1024")
        list(APPEND VEMO_WM_ENV VEMO_XDOTOOL=${VEMO_XDOTOOL_EXECUTABLE})
    endif()
    foreach(case ${VEMO_WM_CASES})
        string(REPLACE "=" ";" parts ${case})
        list(GET parts 0 name)
        list(GET parts 1 size)
        add_executable(${name} ${VEMO_XVFB_DIR}/${name}.cpp ${VEMO_TEST_SUPPORT_DIR}/testsupport.h)
        target_include_directories(${name} PRIVATE ${VEMO_TEST_SUPPORT_DIR})
        target_link_libraries(${name} PRIVATE vemolib Qt6::Test)
        add_test(NAME ${name}
                 COMMAND sh ${VEMO_XVFB_DIR}/with-xvfb.sh ${size}
                         sh ${VEMO_XVFB_DIR}/with-window-manager.sh $<TARGET_FILE:${name}>)
        set_tests_properties(${name} PROPERTIES ENVIRONMENT "${VEMO_WM_ENV}" TIMEOUT 120)
    endforeach()
endif()
