# tst_windowenglish opens an example file the build made and runs the real
# program for its --help.
if(TARGET tst_windowenglish AND TARGET vemo)
    target_compile_definitions(tst_windowenglish PRIVATE
        VEMO_PATH="$<TARGET_FILE:vemo>"
        VEMO_EXAMPLES_DIR="${VEMO_EXAMPLES_DIR}")
    add_dependencies(tst_windowenglish vemo vemo-examples)
endif()
