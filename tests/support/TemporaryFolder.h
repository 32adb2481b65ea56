#pragma once

#include <filesystem>
#include <string_view>

namespace kemptor {

/// A new, empty folder, which is removed with all that it holds.
class TTemporaryFolder
{
public:
    TTemporaryFolder();
    TTemporaryFolder(const TTemporaryFolder&) = delete;
    TTemporaryFolder& operator=(const TTemporaryFolder&) = delete;
    ~TTemporaryFolder();

    const std::filesystem::path& Path() const { return FPath; }
    std::filesystem::path operator/(const std::filesystem::path& Name) const { return FPath / Name; }

    /// Creates the file and the folders above it, and returns its full name.
    std::filesystem::path Write(const std::filesystem::path& Name, std::string_view Content) const;
    std::string Read(const std::filesystem::path& Name) const;

private:
    std::filesystem::path FPath;
};

} // namespace kemptor
