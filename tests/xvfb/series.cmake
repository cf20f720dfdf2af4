# tst_core_series reads the example files the build made; tst_cliseries also
# starts the built vemo-cli.
if(TARGET tst_core_series AND TARGET vemo-cli)
    target_compile_definitions(tst_core_series PRIVATE VEMO_EXAMPLES_DIR="${VEMO_EXAMPLES_DIR}")
    add_dependencies(tst_core_series vemo-examples)
endif()
if(TARGET tst_cliseries AND TARGET vemo-cli)
    target_compile_definitions(tst_cliseries PRIVATE
        VEMO_CLI_PATH="$<TARGET_FILE:vemo-cli>"
        VEMO_EXAMPLES_DIR="${VEMO_EXAMPLES_DIR}")
    add_dependencies(tst_cliseries vemo-cli vemo-examples)
endif()
# tst_seriesdock opens the example files in the window.
if(TARGET tst_seriesdock AND TARGET vemo-cli)
    target_compile_definitions(tst_seriesdock PRIVATE VEMO_EXAMPLES_DIR="${VEMO_EXAMPLES_DIR}")
    add_dependencies(tst_seriesdock vemo-examples)
endif()
