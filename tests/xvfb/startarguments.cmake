# The command line of the real program: --help and --version answer without
# a display, a wrong option is refused, and a file given to it (as the
# desktop entry's %f does) opens on a private Xvfb.
add_test(NAME vemo_help COMMAND vemo --help)
add_test(NAME vemo_version COMMAND vemo --version)
set_tests_properties(vemo_help PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=xcb;DISPLAY=;LANGUAGE=de"
    PASS_REGULAR_EXPRESSION "^Aufruf: vemo \\[DATEI\\.vmo\\]\n.*--version" TIMEOUT 30)
set_tests_properties(vemo_version PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=xcb;DISPLAY="
    PASS_REGULAR_EXPRESSION "^vemo ${PROJECT_VERSION}\n$" TIMEOUT 30)
add_test(NAME vemo_unknown_option
         COMMAND sh -c "\"$0\" --bunt 2>&1; test $? -eq 2" $<TARGET_FILE:vemo>)
set_tests_properties(vemo_unknown_option PROPERTIES ENVIRONMENT "${VEMO_TEST_ENV}"
    PASS_REGULAR_EXPRESSION "vemo: unbekannte Option „--bunt“" TIMEOUT 30)

# The language of the texts chosen from the command line and the system.
add_test(NAME vemo_language_choice
         COMMAND sh ${CMAKE_CURRENT_SOURCE_DIR}/scripts/language-choice.sh $<TARGET_FILE:vemo>)
set_tests_properties(vemo_language_choice PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=xcb;DISPLAY=;XDG_CONFIG_HOME=${CMAKE_CURRENT_BINARY_DIR}/config-language"
    TIMEOUT 120)

find_program(VEMO_XVFB_FOR_FILE Xvfb)
find_program(VEMO_XPROP_FOR_FILE xprop)
if(VEMO_XVFB_FOR_FILE AND VEMO_XPROP_FOR_FILE AND TARGET vemo-examples)
    add_test(NAME xvfb_program_opens_file
             COMMAND sh ${CMAKE_SOURCE_DIR}/packaging/tests/window-appears.sh
                     $<TARGET_FILE:vemo> ${VEMO_EXAMPLES_DIR}/zyklotron.vmo)
    set_tests_properties(xvfb_program_opens_file PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 60)
endif()

# Ansicht > Sprache with a restart: the program starts again in English.
add_test(NAME xvfb_language_restart
         COMMAND sh ${CMAKE_CURRENT_SOURCE_DIR}/xvfb/with-xvfb.sh 1280x1024
                 sh ${CMAKE_CURRENT_SOURCE_DIR}/xvfb/with-window-manager.sh
                 sh ${CMAKE_CURRENT_SOURCE_DIR}/xvfb/language-restart.sh $<TARGET_FILE:vemo>)
set_tests_properties(xvfb_language_restart PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 120)
