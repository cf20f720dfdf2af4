# tst_fieldeditors opens the example files that the build makes.
if(TARGET tst_fieldeditors AND TARGET vemo-cli)
    target_compile_definitions(tst_fieldeditors PRIVATE VEMO_EXAMPLES_DIR="${VEMO_EXAMPLES_DIR}")
    add_dependencies(tst_fieldeditors vemo-examples)
endif()
