# tst_exactmethod loads the example files the build made and starts vemo-cli.
if(TARGET tst_exactmethod AND TARGET vemo-cli)
    target_compile_definitions(tst_exactmethod PRIVATE
        VEMO_CLI_PATH="$<TARGET_FILE:vemo-cli>"
        VEMO_EXAMPLES_DIR="${VEMO_EXAMPLES_DIR}")
    add_dependencies(tst_exactmethod vemo-cli vemo-examples)
endif()
