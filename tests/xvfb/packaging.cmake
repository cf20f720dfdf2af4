# Installation checks: cmake --install into a staging directory (and the
# installed program's window on a private Xvfb), and the Debian package.
# The installed window is looked for by its German title (LANGUAGE=de, as in
# every test). Both skip (exit 77) when the checking tools are missing; they
# come with scripts/install-deps --package. They run alone: cpack drives the build
# tree's own targets, which other tests read.
set(VEMO_INSTALLED_BINARIES "vemo$<$<TARGET_EXISTS:vemo-cli>: vemo-cli>")

add_test(NAME packaging_install
         COMMAND sh ${CMAKE_SOURCE_DIR}/packaging/tests/check-install.sh
                 ${CMAKE_SOURCE_DIR} ${CMAKE_BINARY_DIR})
add_test(NAME packaging_deb
         COMMAND sh ${CMAKE_SOURCE_DIR}/packaging/tests/check-deb.sh
                 ${CMAKE_BINARY_DIR} ${CMAKE_CURRENT_BINARY_DIR}/packaging_deb)
set_tests_properties(packaging_install PROPERTIES
    ENVIRONMENT "CMAKE=${CMAKE_COMMAND};VEMO_BINARIES=${VEMO_INSTALLED_BINARIES};LANGUAGE=de"
    SKIP_RETURN_CODE 77 TIMEOUT 300 RUN_SERIAL TRUE)
set_tests_properties(packaging_deb PROPERTIES
    ENVIRONMENT "CPACK=${CMAKE_CPACK_COMMAND};VEMO_BINARIES=${VEMO_INSTALLED_BINARIES};VEMO_MAINTAINER=${VEMO_MAINTAINER}"
    SKIP_RETURN_CODE 77 TIMEOUT 300 RUN_SERIAL TRUE)

# The bash completion of vemo-cli against its --help.
find_program(VEMO_BASH bash)
if(TARGET vemo-cli AND VEMO_BASH)
    add_test(NAME packaging_completion
             COMMAND ${VEMO_BASH} ${CMAKE_SOURCE_DIR}/packaging/tests/check-completion.sh
                     $<TARGET_FILE:vemo-cli> ${CMAKE_SOURCE_DIR}/packaging/vemo-cli.bash-completion)
endif()
