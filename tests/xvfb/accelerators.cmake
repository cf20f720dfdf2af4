# tst_accelerators computes the example files the build made.
if(TARGET tst_accelerators AND TARGET vemo-cli)
    target_compile_definitions(tst_accelerators PRIVATE VEMO_EXAMPLES_DIR="${VEMO_EXAMPLES_DIR}")
    add_dependencies(tst_accelerators vemo-examples)
endif()
