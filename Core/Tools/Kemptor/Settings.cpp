/*
 * Keeps a formatting style in an INI file. Loading and saving both begin with UseFile, which
 * settles the file name and remembers it, so later calls may pass an empty one. The options go
 * into a section of their own, one key each, and the remaining values into another.
 */
#include "Core/Tools/Kemptor/Settings.h"

#include "common/AsciiText.h"
#include "platform/Files.h"
#include "platform/IniFile.h"

namespace kemptor {
namespace {

// These names and the keys below are the file format. After a change, values in existing files are
// no longer found and fall back to the defaults.
constexpr std::string_view SettingsSection = "kmptr_Settings";
constexpr std::string_view OptionsSection = "kmptr_Options";

constexpr std::string_view CaptionKey = "Caption";
constexpr std::string_view PaddingKey = "PaddingCharCount";
constexpr std::string_view AlignPositionKey = "EqualAlignPosition";
constexpr std::string_view RenderingStyleKey = "CommentRenderingStyle";

// The numbers by which the two assertions are known in error reports.
constexpr int LoadAssertionLine = 1038;
constexpr int SaveAssertionLine = 1070;

} // namespace

std::string_view OptionName(TKemptorOption Option)
{
    // Indexed by the enum value, so the values must run from zero without gaps, in the order of
    // the list. The names are also the INI keys.
    static constexpr std::string_view Names[] = {KEMPTOR_OPTIONS(KEMPTOR_ENUM_NAME)};
    return Names[Option];
}

// Takes over everything but the file name, so that a later save still goes to this style's own
// file.
void TKemptorpadSettings::Assign(const TKemptorpadSettings& Source)
{
    std::filesystem::path OwnFile = FileName;
    *this = Source;
    FileName = std::move(OwnFile);
}

void TKemptorpadSettings::LoadFromFile(const std::filesystem::path& Name)
{
    UseFile(Name, LoadAssertionLine);

    const TIniFile File(FileName);
    Caption = File.ReadString(SettingsSection, CaptionKey, "Untitled");
    // An option missing from the file is switched off, whatever it was before the load.
    for (const TKemptorOption Option : KemptorOptions)
        FormatOptions.Set(Option, File.ReadBool(OptionsSection, OptionName(Option), false));
    PaddingCharCount = File.ReadInteger(SettingsSection, PaddingKey, 4);
    // Counts columns from one: at 40, AlignEquals pads the left side to 39 bytes and the "=" is
    // the 40th.
    EqualAlignPosition = File.ReadInteger(SettingsSection, AlignPositionKey, 40);
    CommentRenderingStyle =
        TCommentRenderingStyle(File.ReadInteger(SettingsSection, RenderingStyleKey, crsPEAR));
}

void TKemptorpadSettings::SaveToFile(const std::filesystem::path& Name)
{
    UseFile(Name, SaveAssertionLine);
    // A bare name is placed beside the program, and FileName keeps the full path for later calls.
    if (!FileName.has_parent_path())
        FileName = ProgramFile().parent_path() / FileName;
    std::error_code ReportedByTheWrite;
    // The error code keeps a failure from throwing here, so the save goes on to the write.
    std::filesystem::create_directories(FileName.parent_path(), ReportedByTheWrite);

    TIniFile File(FileName);
    File.WriteString(SettingsSection, CaptionKey, Caption);
    for (const TKemptorOption Option : KemptorOptions)
        File.WriteBool(OptionsSection, OptionName(Option), FormatOptions.Contains(Option));
    File.WriteInteger(SettingsSection, PaddingKey, PaddingCharCount);
    File.WriteInteger(SettingsSection, AlignPositionKey, EqualAlignPosition);
    File.WriteInteger(SettingsSection, RenderingStyleKey, CommentRenderingStyle);
    File.UpdateFile();
}

// A given name replaces FileName before the file is touched, and stays even if reading or writing
// then fails. AssertionLine only goes into the message.
void TKemptorpadSettings::UseFile(const std::filesystem::path& Name, int AssertionLine)
{
    if (!Name.empty())
        FileName = Name;
    if (FileName.empty())
        throw std::logic_error(Format("Assertion failure: the style has no file name "
                                      "(Core/Tools/Kemptor/Kemptor, line %d)",
                                      {std::to_string(AssertionLine)}));
}

} // namespace kemptor
