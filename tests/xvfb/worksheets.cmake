# docs/arbeitsblaetter/: every worksheet's expected result is computed again
# by vemo-cli from its example file.
if(TARGET vemo-cli)
    add_test(NAME worksheets
             COMMAND sh ${CMAKE_SOURCE_DIR}/scripts/worksheet-check.sh $<TARGET_FILE:vemo-cli>
                     ${VEMO_EXAMPLES_DIR} ${CMAKE_SOURCE_DIR}/docs/arbeitsblaetter)
    set_tests_properties(worksheets PROPERTIES
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LC_ALL=C.UTF-8" TIMEOUT 300)
endif()
