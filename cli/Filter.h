#pragma once

#include <string>
#include <vector>

namespace kemptor {

/// Formats the file that the last argument names, or else standard input, to standard output. Returns the
/// exit code: 0, or 1 after reporting a failure in place of the script.
int RunFilter(std::vector<std::string> Arguments);

} // namespace kemptor
