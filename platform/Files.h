#pragma once

#include <cstdint>
#include <filesystem>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace kemptor {

/// Positions in a text are 32-bit numbers, and the position behind its end is one of them.
inline constexpr std::size_t MaxTextSize = std::numeric_limits<std::int32_t>::max() - 1;

/// "Unable to read <source>: <cause>"
class EReadError : public std::runtime_error
{
public:
    EReadError(std::string_view Source, std::string_view Cause);
};

/// "Unable to write to <target>", and ": <cause>" where one is given.
class EWriteError : public std::runtime_error
{
public:
    explicit EWriteError(std::string_view Target, std::string_view Cause = {});
};

/// Throws EReadError when a text of this size is longer than MaxTextSize.
void CheckTextSize(std::string_view Source, std::uintmax_t Size);

/// Every byte of the file. Throws EReadError, also when they fit neither memory nor MaxTextSize.
std::string ReadWholeFile(const std::filesystem::path& FileName);

/// Every byte that is left on standard input. Fails as ReadWholeFile does.
std::string ReadStandardInput();

/// Creates the file or replaces its content in one step, keeping its permissions and a symbolic link to
/// it. Throws EWriteError, also for a read-only file; the file is then as it was.
void WriteWholeFile(const std::filesystem::path& FileName, std::string_view Content);

/// Makes a closed pipe, and a file that may not grow, failures to write like any other.
void IgnoreWriteSignals();

/// False for a folder.
bool FileExists(const std::filesystem::path& FileName);

/// The files of a folder whose names end in Extension (in any case), by name; none for a missing folder.
std::vector<std::filesystem::path> FindFiles(const std::filesystem::path& Folder, std::string_view Extension);

/// The file of the running program.
std::filesystem::path ProgramFile();

} // namespace kemptor
