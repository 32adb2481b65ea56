/*
 * Drops the program's own path and returns the filter's exit code.
 */
#include "cli/Filter.h"

int main(int argc, char* argv[])
{
    return kemptor::RunFilter({argv + 1, argv + argc});
}
