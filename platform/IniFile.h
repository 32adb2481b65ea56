#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kemptor {

/// An INI file, read once when the object is made. Sections and keys match without regard to case.
/// Reading never fails: whatever is missing, malformed or unreadable gives the default. Writes change only
/// their own line, and reach the disk with UpdateFile.
class TIniFile
{
public:
    explicit TIniFile(std::filesystem::path FileName);

    /// The value without the blanks, and without one pair of quotes, around it.
    std::string ReadString(std::string_view Section, std::string_view Key, std::string_view Default) const;
    /// Decimal, or hexadecimal behind "0x" or "$".
    std::int32_t ReadInteger(std::string_view Section, std::string_view Key, std::int32_t Default) const;
    /// Any integer but 0 is true.
    bool ReadBool(std::string_view Section, std::string_view Key, bool Default) const;

    /// A line break cannot be part of a value, and is written as a blank.
    void WriteString(std::string_view Section, std::string_view Key, std::string_view Value);
    void WriteInteger(std::string_view Section, std::string_view Key, std::int32_t Value);
    void WriteBool(std::string_view Section, std::string_view Key, bool Value);

    /// Throws EWriteError, "Unable to write to <file>"; the file is then as it was.
    void UpdateFile() const;

private:
    struct TLine
    {
        std::string Text;
        std::string End;
    };

    std::optional<std::size_t> FindSection(std::string_view Section) const;
    std::size_t FindSectionEnd(std::size_t Header) const;
    std::optional<std::size_t> FindKey(std::string_view Section, std::string_view Key) const;
    void InsertLine(std::size_t Index, std::string Text);

    std::filesystem::path FFileName;
    std::string FByteOrderMark;
    std::vector<TLine> FLines;
    bool FUnreadable = false;
};

} // namespace kemptor
