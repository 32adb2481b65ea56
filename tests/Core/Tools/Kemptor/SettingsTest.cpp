/*
 * Checks how a style is kept in an ini file and how a list manages a folder of them. A style
 * loaded from a file takes its values, with defaults for what is absent or unreadable, and
 * remembers the path, so that later loads and saves need none. The list picks the file names for
 * added styles, while the files themselves appear with SaveAll. Files go to temporary folders,
 * except for one written beside the program.
 */
#include "Core/Tools/Kemptor/Settings.h"

#include "Core/Tools/Kemptor/SettingsList.h"
#include "platform/Files.h"
#include "tests/support/TemporaryFolder.h"

#include <gmock/gmock.h>

namespace fs = std::filesystem;
using namespace testing;

namespace kemptor {
namespace {

// Leaves out FileName, which says where a style is kept and not what it holds; Assign, for
// example, copies these five fields but not the name.
auto Values(const TKemptorpadSettings& Style)
{
    return std::tuple(Style.Caption, Style.FormatOptions, Style.PaddingCharCount, Style.EqualAlignPosition,
                      Style.CommentRenderingStyle);
}

} // namespace

TEST(Settings, ANewStyleAndAMissingFileHaveDifferentDefaults)
{
    TKemptorpadSettings Style;
    EXPECT_THAT(Values(Style), FieldsAre("Untitled", TKemptorOptions::FromBits(0x146FFC), 4, 50, crsPEAR));

    // Values set before the load must not survive it: a missing file yields a full set of its own
    // defaults, with no options and column 40, where a new style has the default options and
    // column 50.
    Style.Caption = "Mine";
    Style.PaddingCharCount = 2;
    Style.CommentRenderingStyle = crsPHPDoc;
    Style.FileName = "/no/other.ini";
    Style.LoadFromFile("/no/such.ini");
    EXPECT_THAT(Values(Style), FieldsAre("Untitled", TKemptorOptions{}, 4, 40, crsPEAR));
    EXPECT_EQ(Style.FileName, "/no/such.ini");
}

TEST(Settings, ReadsAHandWrittenFile)
{
    const TTemporaryFolder Folder;
    TKemptorpadSettings Style;
    // An option is on for a number other than zero, here 2 and -1, and off for "yes". The
    // unreadable padding falls back to 4. 258, which is 256 + 2, reads as crsBare, the style that
    // is saved as 2.
    Style.LoadFromFile(Folder.Write("a.ini", "[kmptr_Options]\nkmoGlueArrow=2\nkmoOptimizeEOL=yes\n"
                                             "kmoOneTrueBrace=-1\n"
                                             "[kmptr_Settings]\nCaption=Mine\nPaddingCharCount=abc\n"
                                             "EqualAlignPosition=-0\nCommentRenderingStyle=258\n"));
    EXPECT_THAT(Values(Style),
                FieldsAre("Mine", TKemptorOptions{kmoGlueArrow, kmoOneTrueBrace}, 4, 0, crsBare));
}

TEST(Settings, SurviveTheirFile)
{
    const TTemporaryFolder Folder;
    TKemptorpadSettings Style;
    Style.Caption = "Mine";
    Style.FormatOptions = {kmoSpaceBeforeEndBracket, kmoRewriteOnlyDocumentationComment};
    Style.PaddingCharCount = -2;
    Style.EqualAlignPosition = 33;
    Style.CommentRenderingStyle = crsBare;
    // Creates the missing folders and sets FileName, from which the load below takes its path.
    Style.SaveToFile(Folder / "new/folders/a.ini");

    EXPECT_THAT(
        Folder.Read("new/folders/a.ini"),
        AllOf(StartsWith("[kmptr_Settings]\nCaption=Mine\nPaddingCharCount=-2\nEqualAlignPosition=33\n"
                         "CommentRenderingStyle=2\n[kmptr_Options]\nkmoSpaceAfterStartBracket=0\n"
                         "kmoSpaceBeforeEndBracket=1\n"),
              EndsWith("kmoOneTrueBrace=0\nkmoRewriteOnlyDocumentationComment=1\n")));
    TKemptorpadSettings Loaded;
    Loaded.LoadFromFile(Style.FileName);
    EXPECT_EQ(Values(Loaded), Values(Style));

    TKemptorpadSettings Copy;
    Copy.FileName = "own.ini";
    Copy.Assign(Style);
    EXPECT_EQ(Values(Copy), Values(Style));
    EXPECT_EQ(Copy.FileName, "own.ini");
}

TEST(Settings, NeedAFileName)
{
    // Without a path, both calls fall back on FileName, which is empty in a new style.
    TKemptorpadSettings Style;
    EXPECT_THAT([&] { Style.LoadFromFile(); },
                ThrowsMessage<std::logic_error>(HasSubstr("Kemptor, line 1038")));
    EXPECT_THAT([&] { Style.SaveToFile(); },
                ThrowsMessage<std::logic_error>(HasSubstr("Kemptor, line 1070")));

    // A bare name is resolved against the program's folder, which therefore must be writable, and
    // FileName becomes the full path. The removal both proves that the file was there and clears
    // it away.
    Style.SaveToFile("bare.ini");
    EXPECT_TRUE(fs::remove(ProgramFile().parent_path() / "bare.ini"));
    EXPECT_TRUE(Style.FileName.is_absolute());
}

TEST(SettingsList, LoadsEachStyleFileOfAFolder)
{
    const TTemporaryFolder Folder;
    Folder.Write("a.ini", "[kmptr_Settings]\nCaption=A");
    Folder.Write("b.INI", "[kmptr_Settings]\nCaption=B");
    Folder.Write("notes.txt", "");
    Folder.Write("folder.ini/c.ini", "");

    // A folder named like a style file is neither loaded nor searched, and the ending may be in
    // capitals. The second load adds to the list instead of replacing it, so two and two make
    // four; B is then there twice, and the search returns the one at 1.
    TKemptorpadSettingsList List;
    EXPECT_EQ(List.LoadFromDirectory(Folder / "missing"), 0);
    EXPECT_EQ(List.LoadFromDirectory(Folder.Path()), 2);
    EXPECT_EQ(List.Directory().native(), Folder.Path().native() + "/");
    EXPECT_EQ(List.LoadFromDirectory(), 2);
    ASSERT_EQ(List.Count(), 4);
    EXPECT_EQ(List.FindByCaption("B"), &List.GetItem(1));
    EXPECT_EQ(List.FindByCaption("b"), nullptr);
    EXPECT_THROW(List.GetItem(4), std::out_of_range);
    EXPECT_THROW(List.Delete(-1), std::out_of_range);
}

TEST(SettingsList, AddsADefaultStyleNamedAfterItsCaption)
{
    const TTemporaryFolder Folder;
    Folder.Write("Deleted.ini", "");
    TKemptorpadSettingsList List;
    List.SetDirectory(Folder.Path());

    const TKemptorpadSettings& Added = List.AddStyle("My style (2)");
    EXPECT_THAT(Values(Added), FieldsAre("My style (2)", DefaultFormatOptions, 4, 50, crsPEAR));
    EXPECT_EQ(Added.FileName, Folder / "My_style__2_.ini");
    // Brackets of either kind become underscores, so this caption gives the same name as the one
    // before and gets "_2" added.
    EXPECT_EQ(List.AddStyle("My style [2]").FileName, Folder / "My_style__2__2.ini");
    EXPECT_EQ(List.AddStyle("Deleted").FileName, Folder / "Deleted.ini");
}

TEST(SettingsList, SavesAnEditedStyleInPlace)
{
    const TTemporaryFolder Folder;
    Folder.Write("a.ini", "; mine\n[kmptr_Settings]\nCaption=A long one\nOther=1\n");
    TKemptorpadSettingsList List;
    List.LoadFromDirectory(Folder.Path());
    // The shorter caption has to replace the whole old one, while the comment and the foreign key
    // Other stay.
    List.GetItem(0).Caption = "Short";
    List.SaveAll();

    EXPECT_THAT(Folder.Read("a.ini"), StartsWith("; mine\n[kmptr_Settings]\nCaption=Short\nOther=1\n"));
}

TEST(SettingsList, GivesEachStyleAFileOfItsOwnAndDeletesNone)
{
    const TTemporaryFolder Folder;
    Folder.Write("a_b.ini", "[kmptr_Settings]\nCaption=Deleted");
    Folder.Write("a_b_2.ini", "[kmptr_Settings]\nCaption=Deleted too");
    TKemptorpadSettingsList List;
    List.LoadFromDirectory(Folder.Path());
    // Takes the style off the list but leaves a_b_2.ini on disk, and the name stays taken: "a b"
    // below moves on to a_b_3.ini.
    List.Delete(1);

    // The slash is replaced as well, so the caption cannot lead out of the folder. Dots and
    // hyphens stay.
    EXPECT_EQ(List.AddStyle("../My style-\xE9").FileName, Folder / ".._My_style-_.ini");
    EXPECT_EQ(List.AddStyle("a b").FileName, Folder / "a_b_3.ini");
    EXPECT_EQ(List.AddStyle("a/b").FileName, Folder / "a_b_4.ini");
    List.Delete(0);
    List.SaveAll();

    TKemptorpadSettingsList Reloaded;
    // Two files from the start and three from added styles; deleting from the list removed none.
    EXPECT_EQ(Reloaded.LoadFromDirectory(Folder.Path()), 5);
    for (const char* Caption : {"Deleted", "Deleted too", "a b", "a/b"})
        EXPECT_TRUE(Reloaded.FindByCaption(Caption)) << Caption;
}

TEST(SettingsList, StopsAtAStyleThatCannotBeWritten)
{
    const TTemporaryFolder Folder;
    const fs::path ReadOnly = Folder.Write("a.ini", "; mine\n");
    fs::permissions(ReadOnly, fs::perms::owner_read);
    TKemptorpadSettingsList List;
    List.LoadFromDirectory(Folder.Path());
    // Comes behind the read-only style in the list, so the failure on a.ini keeps later.ini from
    // being written.
    List.AddStyle("later");

    EXPECT_THAT([&] { List.SaveAll(); },
                ThrowsMessage<EWriteError>("Unable to write to " + ReadOnly.native()));
    EXPECT_EQ(Folder.Read("a.ini"), "; mine\n");
    EXPECT_FALSE(fs::exists(Folder / "later.ini"));
}

} // namespace kemptor
