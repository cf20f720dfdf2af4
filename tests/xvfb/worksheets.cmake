# docs/arbeitsblaetter/: every worksheet's expected result is computed again
# by vemo-cli from its example file.
if(TARGET vemo-cli)
    add_test(NAME worksheets
             COMMAND sh ${CMAKE_SOURCE_DIR}/scripts/worksheet-check.sh $<TARGET_FILE:vemo-cli>
                     ${VEMO_EXAMPLES_DIR} ${CMAKE_SOURCE_DIR}/docs/arbeitsblaetter)
    set_tests_properties(worksheets PROPERTIES
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LC_ALL=C.UTF-8" TIMEOUT 300)
endif()
# The check itself refuses sheets with planted faults.
if(TARGET vemo-cli)
    add_test(NAME worksheets_check_catches
             COMMAND sh ${CMAKE_CURRENT_SOURCE_DIR}/scripts/worksheet-planted.sh
                     $<TARGET_FILE:vemo-cli> ${VEMO_EXAMPLES_DIR}
                     ${CMAKE_SOURCE_DIR}/docs/arbeitsblaetter)
    set_tests_properties(worksheets_check_catches PROPERTIES
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LC_ALL=C.UTF-8" TIMEOUT 300)
endif()
