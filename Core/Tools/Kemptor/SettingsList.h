#pragma once

#include "Core/Tools/Kemptor/Settings.h"

#include <memory>
#include <vector>

namespace kemptor {

/// The caption with "_" for every byte other than an ASCII letter or digit, "-", "_" and ".".
std::string CaptionToFileName(std::string_view Caption);

/// The styles of one folder. A style keeps its address until it is deleted.
class TKemptorpadSettingsList
{
public:
    /// Empty until it is set, and then ending in a path delimiter.
    const std::filesystem::path& Directory() const { return FDirectory; }
    void SetDirectory(const std::filesystem::path& Folder) { FDirectory = Folder / ""; }

    std::int32_t Count() const { return static_cast<std::int32_t>(FStyles.size()); }
    /// Throws std::out_of_range, as does Delete.
    TKemptorpadSettings& GetItem(std::int32_t Index) const { return *FStyles.at(Index); }
    /// The first style with exactly this caption, or null.
    TKemptorpadSettings* FindByCaption(std::string_view Caption) const;

    /// Appends a style for each "*.ini" file of the folder (of Directory, if none is given) and returns
    /// how many those were.
    std::int32_t LoadFromDirectory(const std::filesystem::path& Folder = {});
    /// Appends a new style, whose file is named after the caption and is that of no other style.
    /// Nothing is written yet.
    TKemptorpadSettings& AddStyle(std::string_view Caption);
    /// Frees the style and leaves its file.
    void Delete(std::int32_t Index);
    /// Stops at the first style that cannot be written, with its EWriteError.
    void SaveAll();

private:
    std::filesystem::path FreeFileName(std::string_view Caption) const;

    std::filesystem::path FDirectory;
    std::vector<std::unique_ptr<TKemptorpadSettings>> FStyles;
};

} // namespace kemptor
