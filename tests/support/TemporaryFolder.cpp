/*
 * Makes a folder under the system's temporary path, for tests to write to and read from, and
 * removes it with the object.
 */
#include "tests/support/TemporaryFolder.h"

#include "platform/Files.h"

#include <cstdlib>
#include <fstream>

namespace kemptor {

TTemporaryFolder::TTemporaryFolder()
{
    std::string Name = std::filesystem::temp_directory_path() / "kemptor-XXXXXX";
    // mkdtemp puts the unique name in place of the X's, right in the buffer of Name.
    if (!mkdtemp(Name.data()))
        throw EWriteError(Name);
    FPath = Name;
}

TTemporaryFolder::~TTemporaryFolder()
{
    // The error code keeps remove_all from throwing file system errors out of the destructor.
    std::error_code Ignored;
    std::filesystem::remove_all(FPath, Ignored);
}

std::filesystem::path TTemporaryFolder::Write(const std::filesystem::path& Name,
                                              std::string_view Content) const
{
    std::filesystem::create_directories((FPath / Name).parent_path());
    std::ofstream(FPath / Name, std::ios::binary) << Content;
    return FPath / Name;
}

std::string TTemporaryFolder::Read(const std::filesystem::path& Name) const
{
    return ReadWholeFile(FPath / Name);
}

} // namespace kemptor
