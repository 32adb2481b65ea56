/*
 * Holds an INI file in memory as a list of lines, each text apart from its own line end, so that
 * untouched lines go back to disk as they were read. The constructor fills the list, and every
 * lookup scans it from the top, so there is no index that a write could leave stale. The write
 * methods change or insert lines in memory; UpdateFile joins them behind the byte order mark and
 * replaces the file.
 */
#include "platform/IniFile.h"

#include "common/AsciiText.h"
#include "platform/Files.h"

namespace kemptor {
namespace {

constexpr std::string_view Utf8ByteOrderMark = "\xEF\xBB\xBF";

std::optional<std::string_view> SectionName(std::string_view Line)
{
    Line = Trim(Line);
    const std::size_t Close = Line.find(']');
    if (!Line.starts_with('[') || Close == std::string_view::npos)
        return std::nullopt;
    // Line starts with "[", so Close is at least 1 and Close - 1 cannot wrap. "[ a ] x" gives "a":
    // what follows the bracket is ignored.
    return Trim(Line.substr(1, Close - 1));
}

bool HoldsKey(std::string_view Line, std::string_view Key)
{
    const std::size_t Equal = Line.find('=');
    // The first "=" splits the line, so "a = b=c" holds the key "a". A line ";a=1" holds ";a" and
    // does not match "a".
    return Equal != std::string_view::npos && SameText(Trim(Line.substr(0, Equal)), Key);
}

std::string_view Unquote(std::string_view Value)
{
    // The size check keeps a lone quote from counting as both the opening and the closing one.
    const bool Quoted =
        Value.size() >= 2 && (Value[0] == '"' || Value[0] == '\'') && Value.back() == Value[0];
    return Quoted ? Value.substr(1, Value.size() - 2) : Value;
}

} // namespace

TIniFile::TIniFile(std::filesystem::path FileName) : FFileName(std::move(FileName))
{
    std::string Content;
    try {
        Content = ReadWholeFile(FFileName);
    } catch (const EReadError&) {
        // A missing file counts as empty and may be created later. One that exists but could not
        // be read is marked, so that UpdateFile refuses to overwrite it.
        FUnreadable = FileExists(FFileName);
    }

    std::string_view Rest = Content;
    if (Rest.starts_with(Utf8ByteOrderMark)) {
        FByteOrderMark = Utf8ByteOrderMark;
        Rest.remove_prefix(Utf8ByteOrderMark.size());
    }
    while (!Rest.empty()) {
        const std::string_view Text = TakeWhile(Rest, std::not_fn(IsLineBreak));
        FLines.push_back({std::string(Text), std::string(TakeLineBreak(Rest))});
    }
}

std::string TIniFile::ReadString(std::string_view Section, std::string_view Key,
                                 std::string_view Default) const
{
    const auto Index = FindKey(Section, Key);
    if (!Index)
        return std::string(Default);
    // FindKey returns only lines with a "=", so find cannot fail here. Blanks go before the quotes
    // do, which keeps those inside: a = " x " gives " x ".
    const std::string_view Line = FLines[*Index].Text;
    return std::string(Unquote(Trim(Line.substr(Line.find('=') + 1))));
}

std::int32_t TIniFile::ReadInteger(std::string_view Section, std::string_view Key, std::int32_t Default) const
{
    return ParseInteger(ReadString(Section, Key, ""), {"0x", "$"}).value_or(Default);
}

bool TIniFile::ReadBool(std::string_view Section, std::string_view Key, bool Default) const
{
    // Default travels as 0 or 1. A word such as "yes" is no integer and gives Default, not true.
    return ReadInteger(Section, Key, Default) != 0;
}

void TIniFile::WriteString(std::string_view Section, std::string_view Key, std::string_view Value)
{
    std::string OneLine(Value);
    std::ranges::replace_if(OneLine, IsLineBreak, ' ');

    if (const auto Index = FindKey(Section, Key)) {
        std::string& Line = FLines[*Index].Text;
        // Everything up to the "=" stays: "Key = 1" set to 2 becomes "Key =2".
        Line.replace(Line.find('=') + 1, std::string::npos, OneLine);
        return;
    }
    if (!FindSection(Section))
        InsertLine(FLines.size(), Format("[%s]", {Section}));
    // The section is looked up again because its header may have been added just now.
    InsertLine(FindSectionEnd(*FindSection(Section)), Format("%s=%s", {Key, OneLine}));
}

void TIniFile::WriteInteger(std::string_view Section, std::string_view Key, std::int32_t Value)
{
    WriteString(Section, Key, std::to_string(Value));
}

void TIniFile::WriteBool(std::string_view Section, std::string_view Key, bool Value)
{
    WriteInteger(Section, Key, Value);
}

void TIniFile::UpdateFile() const
{
    // Writing would replace lines that were never seen.
    if (FUnreadable)
        throw EWriteError(FFileName.native());

    std::string Content = FByteOrderMark;
    for (const TLine& Line : FLines)
        Content.append(Line.Text).append(Line.End);
    try {
        WriteWholeFile(FFileName, Content);
    } catch (const EWriteError&) {
        throw EWriteError(FFileName.native());
    }
}

std::optional<std::size_t> TIniFile::FindSection(std::string_view Section) const
{
    for (std::size_t Index = 0; Index < FLines.size(); ++Index)
        if (const auto Name = SectionName(FLines[Index].Text); Name && SameText(*Name, Section))
            return Index;
    return std::nullopt;
}

// The empty lines that set the next section apart do not belong to this one.
std::size_t TIniFile::FindSectionEnd(std::size_t Header) const
{
    std::size_t End = Header + 1;
    // With the header at 3, a key at 4, an empty line at 5 and the next header at 6, End is 5, so
    // a new key lands before the empty line.
    for (std::size_t Index = End; Index < FLines.size() && !SectionName(FLines[Index].Text); ++Index)
        if (!Trim(FLines[Index].Text).empty())
            End = Index + 1;
    return End;
}

std::optional<std::size_t> TIniFile::FindKey(std::string_view Section, std::string_view Key) const
{
    // Only the first section of a name is searched, and the first of equal keys wins.
    if (const auto Header = FindSection(Section))
        for (std::size_t Index = *Header + 1, End = FindSectionEnd(*Header); Index < End; ++Index)
            if (HoldsKey(FLines[Index].Text, Key))
                return Index;
    return std::nullopt;
}

void TIniFile::InsertLine(std::size_t Index, std::string Text)
{
    // New lines end as the first line does, so a CRLF file stays one. This is a copy, as the
    // insertion below may move the lines.
    const std::string LineEnd = FLines.empty() || FLines.front().End.empty() ? "\n" : FLines.front().End;
    // A last line without a line end needs one now, or the new text would run on from it.
    if (Index > 0 && FLines[Index - 1].End.empty())
        FLines[Index - 1].End = LineEnd;
    FLines.insert(FLines.begin() + static_cast<std::ptrdiff_t>(Index), {std::move(Text), LineEnd});
}

} // namespace kemptor
