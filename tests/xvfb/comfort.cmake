# The view tests open the example files that the build makes.
if(TARGET tst_viewcomfort AND TARGET vemo-cli)
    target_compile_definitions(tst_viewcomfort PRIVATE VEMO_EXAMPLES_DIR="${VEMO_EXAMPLES_DIR}")
    add_dependencies(tst_viewcomfort vemo-examples)
endif()
