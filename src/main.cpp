/*
 * Hands the process arguments to programEntry and returns its exit code.
 */
#include "app/program.h"

int main(int argc, char** argv) { return programEntry(argc, argv); }
