/*
 * Keeps styles in memory and ties them to ".ini" files in one folder. Loading and adding both
 * append to the same list and leave the new style with a FileName, which SaveAll relies on because
 * it passes no name. The folder has to be set before a style is added, since the new file's path
 * is built from it.
 */
#include "Core/Tools/Kemptor/SettingsList.h"

#include "common/AsciiText.h"
#include "platform/Files.h"
#include "platform/RegExpr.h"

namespace kemptor {
namespace {

constexpr std::string_view StyleExtension = ".ini";

} // namespace

std::string CaptionToFileName(std::string_view Caption)
{
    // Compiled once, on the first call. The "-" comes first in the set, so it stands for itself
    // and not for a range.
    static const TRegExpr Unsafe("[^-a-zA-Z0-9_.]");
    return Unsafe.Replace(Caption, "_");
}

TKemptorpadSettings* TKemptorpadSettingsList::FindByCaption(std::string_view Caption) const
{
    const auto Found = std::ranges::find(FStyles, Caption, &TKemptorpadSettings::Caption);
    return Found == FStyles.end() ? nullptr : Found->get();
}

std::int32_t TKemptorpadSettingsList::LoadFromDirectory(const std::filesystem::path& Folder)
{
    if (!Folder.empty())
        SetDirectory(Folder);
    const auto Files = FindFiles(FDirectory, StyleExtension);
    // Nothing is replaced: loading the same folder twice lists its styles twice.
    for (const std::filesystem::path& File : Files)
        FStyles.emplace_back(std::make_unique<TKemptorpadSettings>())->LoadFromFile(File);
    return static_cast<std::int32_t>(Files.size());
}

TKemptorpadSettings& TKemptorpadSettingsList::AddStyle(std::string_view Caption)
{
    auto Style = std::make_unique<TKemptorpadSettings>();
    Style->Caption = Caption;
    Style->FileName = FreeFileName(Caption);
    return *FStyles.emplace_back(std::move(Style));
}

void TKemptorpadSettingsList::Delete(std::int32_t Index)
{
    // at() throws for a bad index, negative ones included, before the unchecked erase is reached.
    FStyles.at(Index).reset();
    FStyles.erase(FStyles.begin() + Index);
}

void TKemptorpadSettingsList::SaveAll()
{
    for (const auto& Style : FStyles)
        Style->SaveToFile();
}

// A numbered name also avoids the file of a deleted style, which has nothing to do with this caption.
std::filesystem::path TKemptorpadSettingsList::FreeFileName(std::string_view Caption) const
{
    const auto IsListed = [this](const std::filesystem::path& File) {
        return std::ranges::find(FStyles, File, &TKemptorpadSettings::FileName) != FStyles.end();
    };
    // Different captions can share a stem: "A b" and "A_b" both give "A_b". The second style then
    // gets "A_b_2.ini", or the next number that is neither listed nor on disk. The plain name is
    // checked against the list alone.
    const std::string Stem = CaptionToFileName(Caption);
    std::filesystem::path File = FDirectory / Concat({Stem, StyleExtension});
    if (!IsListed(File))
        return File;
    for (int Number = 2; IsListed(File) || FileExists(File); ++Number)
        File = FDirectory / Concat({Stem, "_", std::to_string(Number), StyleExtension});
    return File;
}

} // namespace kemptor
