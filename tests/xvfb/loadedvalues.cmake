# tst_loadedvalues compares the window's flight with the one vemo-cli computes.
if(TARGET tst_loadedvalues AND TARGET vemo-cli)
    target_compile_definitions(tst_loadedvalues PRIVATE VEMO_CLI_PATH="$<TARGET_FILE:vemo-cli>")
    add_dependencies(tst_loadedvalues vemo-cli)
endif()
