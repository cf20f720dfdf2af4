# tst_accelerators computes the example files the build made and reads them
# with vemo-cli.
if(TARGET tst_accelerators AND TARGET vemo-cli)
    target_compile_definitions(tst_accelerators PRIVATE
        VEMO_CLI_PATH="$<TARGET_FILE:vemo-cli>"
        VEMO_EXAMPLES_DIR="${VEMO_EXAMPLES_DIR}")
    add_dependencies(tst_accelerators vemo-cli vemo-examples)
endif()
