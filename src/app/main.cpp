/*
 * Hands the command line to RunLanebreaker and returns its result as the exit code.
 */
#include "app/CommandLine.h"

int main(int argc, char** argv) {
    return RunLanebreaker(argc, argv);
}
