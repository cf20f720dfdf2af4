# tst_clievaluation runs the built vemo-cli on the example files.
if(TARGET tst_clievaluation AND TARGET vemo-cli)
    target_compile_definitions(tst_clievaluation PRIVATE
        VEMO_CLI_PATH="$<TARGET_FILE:vemo-cli>"
        VEMO_EXAMPLES_DIR="${VEMO_EXAMPLES_DIR}")
    add_dependencies(tst_clievaluation vemo-cli vemo-examples)
endif()
