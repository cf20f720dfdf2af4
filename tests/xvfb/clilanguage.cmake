# tst_clilanguage starts the built vemo-cli in both languages on the example
# files the build made with it.
if(TARGET tst_clilanguage AND TARGET vemo-cli)
    target_compile_definitions(tst_clilanguage PRIVATE
        VEMO_CLI_PATH="$<TARGET_FILE:vemo-cli>"
        VEMO_EXAMPLES_DIR="${VEMO_EXAMPLES_DIR}"
        VEMO_EXAMPLE_SOURCES_DIR="${CMAKE_SOURCE_DIR}/examples")
    add_dependencies(tst_clilanguage vemo-cli vemo-examples)
endif()
