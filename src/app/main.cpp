/*
 * Hands the command line to runVemo; its result becomes the exit code.
 */
#include "app/vemo.h"

int main(int argc, char *argv[])
{
    return runVemo(argc, argv);
}
