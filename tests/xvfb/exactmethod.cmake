# tst_exactmethod loads the example files the build made and starts vemo-cli.
if(TARGET tst_exactmethod AND TARGET vemo-cli)
    target_compile_definitions(tst_exactmethod PRIVATE
        VEMO_CLI_PATH="$<TARGET_FILE:vemo-cli>"
        VEMO_EXAMPLES_DIR="${VEMO_EXAMPLES_DIR}")
    add_dependencies(tst_exactmethod vemo-cli vemo-examples)
endif()

# docs/physics.md: its validation table is computed again and compared.
if(TARGET vemo-cli)
    add_test(NAME physics_table
             COMMAND sh ${CMAKE_SOURCE_DIR}/scripts/physics-table.sh $<TARGET_FILE:vemo-cli>
                     --check ${CMAKE_SOURCE_DIR}/docs/physics.md)
    set_tests_properties(physics_table PROPERTIES
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LC_ALL=C.UTF-8" TIMEOUT 300)
endif()
