/*
 * Checks that TIniFile finds values regardless of case, falls back on a default, and changes a
 * file without touching the other lines.
 */
#include "platform/IniFile.h"

#include "platform/Files.h"
#include "tests/support/Cases.h"
#include "tests/support/TemporaryFolder.h"

namespace kemptor {

TEST(IniFile, ReadsTexts)
{
    const TTemporaryFolder Folder;
    ExpectResults(
        [&](std::string_view Content) {
            return TIniFile(Folder.Write("a", Content)).ReadString("S", "Key", "none");
        },
        {
            {"any case, and blanks around", " [ s ]\r\n KEY = a b \r\n", "a b"},
            {"a pair of quotes goes", "[S]\nKey=' a '", " a "},
            {"of either kind", "[S]\nKey=\"a\"", "a"},
            {"unpaired quotes stay", "[S]\nKey=\"a'", "\"a'"},
            {"empty is not missing", "[S]\nKey=", ""},
            {"a key of another section", "[S]\n[T]\nKey=a", "none"},
            {"longer names are others", "[S2]\nKey=a\n[S]\nKey2=b", "none"},
            {"a comment", "[S]\n;Key=a", "none"},
            {"a byte order mark", "\xEF\xBB\xBF[S]\nKey=a=b", "a=b"},
        });
}

TEST(IniFile, ReadsIntegers)
{
    const TTemporaryFolder Folder;
    // The fallback 7 comes back for a value that is not a number as a whole, such as "12abc", for
    // an empty one, and for 2147483648, one more than a signed 32-bit integer holds.
    const std::pair<std::string, std::int32_t> Cases[] = {
        {"-3", -3}, {"+3", 3},    {"0X10", 16}, {"$fF", 255},
        {"x10", 7}, {"12abc", 7}, {"", 7},      {"2147483648", 7},
    };
    for (const auto& [Value, Expected] : Cases)
        EXPECT_EQ(TIniFile(Folder.Write("a", "[S]\nKey=" + Value)).ReadInteger("S", "Key", 7), Expected)
            << Value;
}

TEST(IniFile, WritesChangeOnlyTheirOwnLines)
{
    const TTemporaryFolder Folder;
    // "Added" goes behind the last key of [s], ahead of the blank line. Last=1 has no line break
    // at first and must get one before [U] can follow.
    TIniFile File(Folder.Write("a", "\xEF\xBB\xBF; mine\r\n[s]\r\nkey =old\r\nOther=1\r\n\r\n[T]\r\nLast=1"));
    File.WriteString("S", "Key", "new");
    File.WriteInteger("S", "Added", -2);
    // The line break becomes a blank, or "[lines]" would start a section when the file is read
    // next.
    File.WriteString("U", "Name", "two\n[lines]");
    File.UpdateFile();

    EXPECT_EQ(Folder.Read("a"),
              "\xEF\xBB\xBF; mine\r\n[s]\r\nkey =new\r\nOther=1\r\nAdded=-2\r\n\r\n[T]\r\nLast=1\r\n"
              "[U]\r\nName=two [lines]\r\n");
}

TEST(IniFile, NeverReplacesAFileThatItCouldNotRead)
{
    const TTemporaryFolder Folder;
    constexpr std::uintmax_t Size = std::uintmax_t{3} << 30;
    std::filesystem::resize_file(Folder.Write("a", "[S]\n"), Size);

    // The 3 GiB cannot be read, so the object does not know the old content, and writing would
    // lose it.
    EXPECT_THROW(TIniFile(Folder / "a").UpdateFile(), EWriteError);
    EXPECT_EQ(std::filesystem::file_size(Folder / "a"), Size);
}

} // namespace kemptor
