# tst_cli starts the built vemo-cli as a process and reads the example files
# the build made with it.
if(TARGET tst_cli AND TARGET vemo-cli)
    target_compile_definitions(tst_cli PRIVATE
        VEMO_CLI_PATH="$<TARGET_FILE:vemo-cli>"
        VEMO_EXAMPLES_DIR="${VEMO_EXAMPLES_DIR}"
        VEMO_EXAMPLE_SOURCES_DIR="${CMAKE_SOURCE_DIR}/examples")
    add_dependencies(tst_cli vemo-cli vemo-examples)
endif()
