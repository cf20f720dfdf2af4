# tst_cli, tst_clibeam, tst_clioutputs, tst_cliinputs, tst_export and tst_recordflight
# start the built vemo-cli as a process and read the example files the build
# made with it.
foreach(cli_test tst_cli tst_clibeam tst_clioutputs tst_cliinputs tst_export tst_recordflight)
    if(TARGET ${cli_test} AND TARGET vemo-cli)
        target_compile_definitions(${cli_test} PRIVATE
            VEMO_CLI_PATH="$<TARGET_FILE:vemo-cli>"
            VEMO_EXAMPLES_DIR="${VEMO_EXAMPLES_DIR}"
            VEMO_EXAMPLE_SOURCES_DIR="${CMAKE_SOURCE_DIR}/examples")
        add_dependencies(${cli_test} vemo-cli vemo-examples)
    endif()
endforeach()

# tst_openandsave opens the example files in the window.
if(TARGET tst_openandsave AND TARGET vemo-cli)
    target_compile_definitions(tst_openandsave PRIVATE VEMO_EXAMPLES_DIR="${VEMO_EXAMPLES_DIR}")
    add_dependencies(tst_openandsave vemo-examples)
endif()
