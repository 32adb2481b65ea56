/*
 * Tests the frame around the document: its menus, the arrangement of the child windows, its place
 * on the screen, and the settings that it reads at the start and writes at exit. Each test calls
 * Start itself with the INI text that it needs. A restart is Quit followed by Start without a
 * text, which finds the file that the first run has written. Layouts are compared by the geometry
 * of the child windows, to the pixel.
 */
#include "tests/gui/Desktop.h"

#include <QActionGroup>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>

namespace kemptor {
namespace {

using testing::HasSubstr;

/// The items with their shortcuts, a submenu in brackets, "-" for a separator.
QString MenuItems(const QWidget& Menu)
{
    QStringList Items;
    for (const QAction* const Action : Menu.actions()) {
        QString Item = Action->isSeparator() ? "-" : Action->text();
        if (!Action->shortcut().isEmpty())
            Item += " " + Action->shortcut().toString();
        if (Action->menu())
            Item += " [" + MenuItems(*Action->menu()) + "]";
        Items += Item;
    }
    return Items.join(", ");
}

class MainForm : public TDesktopTest
{
protected:
    std::string FileFormat() const
    {
        // Relies on the group of line formats being the first action group found, and on one of
        // its items being checked.
        return Main->findChild<QActionGroup*>()->checkedAction()->text().toStdString();
    }
    QRect Bounds(const char* Child) const { return Window(Child)->geometry(); }

    /// Whether the windows fill the client area, in this order.
    bool AreTiled(std::initializer_list<const char*> Children, Qt::Orientation Direction) const
    {
        // Free is what the windows so far have left. Each one must begin at its top left corner
        // and span it fully across; then its strip is cut off, and at the end nothing may remain.
        QRect Free = Find<QMdiArea>(*Main, "ClientArea").rect();
        const auto Across = [=](QRect Area) {
            return Direction == Qt::Vertical ? Area.width() : Area.height();
        };
        for (const char* const Child : Children) {
            const QRect Tile = Bounds(Child);
            if (Tile.topLeft() != Free.topLeft() || Across(Tile) != Across(Free) || !Free.contains(Tile))
                return false;
            // bottom() and right() are the last pixels inside, hence the + 1. In an area of rows 0
            // to 99, a tile down to 49 leaves 50 to 99. The next one sets the top to 100, past the
            // bottom, and the rectangle is empty.
            Direction == Qt::Vertical ? Free.setTop(Tile.bottom() + 1) : Free.setLeft(Tile.right() + 1);
        }
        return Free.isEmpty();
    }
};

TEST_F(MainForm, FirstStartHasTheDefaultsAndWritesThem)
{
    Start();
    EXPECT_EQ(Caption(), "Kemptorpad");
    EXPECT_TRUE(Main->isMaximized());
    EXPECT_EQ(Window("Tokens..."), nullptr);
    EXPECT_FALSE(Find<QWidget>(*Main, "Splitter").isVisible());
    EXPECT_TRUE(AreTiled({"Before...", "After..."}, Qt::Vertical));
    Quit();
    EXPECT_THAT(
        Folder.Read("Kemptorpad.ini"),
        testing::MatchesRegex("\\[Settings]\nLastFile=\n"
                              "\\[MainForm]\nLeft=-?[0-9]+\nWidth=[0-9]+\nTop=-?[0-9]+\nHeight=[0-9]+\n"
                              "\\[Options]\nFileFormat=0\nSettings=Untitled\n"));
    // The file now holds bounds, yet the window comes up maximised again, with 586 by 477 as its
    // size when restored.
    Start();
    EXPECT_TRUE(Main->isMaximized());
    EXPECT_EQ(Main->normalGeometry().size(), QSize(586, 477));
}

TEST_F(MainForm, TheMenusOfferEveryCommandWithItsShortcut)
{
    Start("[Debug]\nShowTokens=0\n");
    EXPECT_EQ(MenuItems(*Main->menuBar()).toStdString(),
              "&File [&Open Ctrl+O, &Reload F5, &Save Ctrl+S, -, &File format [DOS, Mac, Unix], "
              "O&ptions Ctrl+F7, -, &Quit], "
              "&Window [&Cascade, Tile Horizontaly, Tile &vertically, -, &1 After..., &2 Before...]");
}

TEST_F(MainForm, RestartFindsEverythingAsItWasLeft)
{
    Folder.Write("Configs/two.ini", "[kmptr_Settings]\nCaption=Two\nPaddingCharCount=2\n");
    // The comment line and the Debug section must outlive the rewrite at exit. Any height is left
    // out here, so the default of 477 is used.
    Start("; mine\n[Debug]\nShowTokens=7\n[Options]\nSettings=Two\n[MainForm]\nWidth=400\n");
    EXPECT_EQ(Main->size(), QSize(400, 477));
    Open("<?php {a();}");
    Trigger("mnuFileFormatUnix");
    Main->move(30, 40);
    Main->resize(500, 420);
    Quit();

    Start();
    EXPECT_EQ(Caption(), CaptionFor("script.php"));
    EXPECT_THAT(After().Text(), HasSubstr("\n  a();\n"));
    EXPECT_EQ(FileFormat(), "Unix");
    EXPECT_EQ(Main->pos(), QPoint(30, 40));
    EXPECT_EQ(Main->size(), QSize(500, 420));
    EXPECT_TRUE(Find<QWidget>(*Main, "Splitter").isVisible());
    EXPECT_TRUE(AreTiled({"Before...", "After...", "Tokens..."}, Qt::Vertical));
    EXPECT_THAT(Folder.Read("Kemptorpad.ini"), testing::StartsWith("; mine\n[Debug]\nShowTokens=7\n"));
}

TEST_F(MainForm, TheLowByteOfFileFormatDecides)
{
    // Only the low byte counts: 258 is 256 + 2 and gives 2, which is Unix. 3 and -1, whose low
    // byte is 255, match no item and fall back to DOS.
    for (const auto& [Value, Checked] :
         {std::pair{"1", "Mac"}, {"3", "DOS"}, {"-1", "DOS"}, {"258", "Unix"}}) {
        Start(Format("[Options]\nFileFormat=%s\n", {Value}));
        EXPECT_EQ(FileFormat(), Checked) << Value;
    }
}

TEST_F(MainForm, AMissingLastFileIsRememberedAndAMissingStyleIsNot)
{
    const std::string Missing = Folder / "missing.php";
    Start(Format("[Settings]\nLastFile=%s\n[Options]\nSettings=Gone\n", {Missing}));
    EXPECT_EQ(Caption(), "Kemptorpad");
    // The start shows no message about the missing file, but its name is kept for Save and for the
    // next start.
    EXPECT_EQ(ProposedName(), Missing);
    Quit();
    EXPECT_THAT(Folder.Read("Kemptorpad.ini"),
                testing::AllOf(HasSubstr("LastFile=" + Missing + "\n"), HasSubstr("Settings=Untitled\n")));
}

TEST_F(MainForm, ComesBackOntoTheScreen)
{
    // The first window lies far off the screen. In the second, left plus width would overflow 32
    // bits, and the negative height must still become a usable one.
    for (const char* const Keys :
         {"Left=9000\nTop=-9000\nWidth=400\nHeight=300", "Left=2147483647\nWidth=2147483647\nHeight=-5"}) {
        Start(Format("[MainForm]\n%s\n", {Keys}));
        EXPECT_TRUE(Main->screen()->geometry().contains(QRect(Main->pos(), Main->size()))) << Keys;
        EXPECT_GT(Main->height(), 50) << Keys;
        EXPECT_FALSE(Main->isMaximized()) << Keys;
    }
}

TEST_F(MainForm, FailuresAtExitAreShownAndDoNotStopIt)
{
    Folder.Write("Configs/a.ini", "");
    // The text makes sure that the settings file exists, as its permissions are changed below.
    // That happens after the start, so reading works and only the writing at exit fails, first for
    // the settings and then for the style.
    Start("[Debug]\n");
    for (const char* const Name : {"Kemptorpad.ini", "Configs/a.ini"}) {
        std::filesystem::permissions(Folder / Name, std::filesystem::perms::owner_read);
        ExpectMessage("Unable to write to " + (Folder / Name).string());
    }
    Quit();
}

TEST_F(MainForm, ArrangementsLastUntilTheFrameIsResized)
{
    Start("[MainForm]\nWidth=600\nHeight=500\n");
    // Tiling vertically sets the windows side by side, so they follow one another from left to
    // right. Tiling horizontally stacks them.
    Trigger("ilevertically1");
    EXPECT_TRUE(AreTiled({"Before...", "After..."}, Qt::Horizontal));
    Window("After...")->showMaximized();
    Trigger("aWindowTileHorizontaly");
    EXPECT_TRUE(AreTiled({"Before...", "After..."}, Qt::Vertical));

    auto& ClientArea = Find<QMdiArea>(*Main, "ClientArea");
    // Tried with each window active, because the active one must come to lie in front, with its
    // corner strictly inside the other.
    for (const auto& [Back, Front] : {std::pair{"Before...", "After..."}, {"After...", "Before..."}}) {
        ClientArea.setActiveSubWindow(Window(Front));
        Trigger("Cascade1");
        EXPECT_TRUE(Bounds(Back).contains(Bounds(Front).topLeft(), true)) << Front;
        EXPECT_TRUE(ClientArea.rect().contains(Bounds(Front))) << Front;
    }
    // A new frame size replaces the cascade with the stacked tiling, even when it comes in the
    // middle of a run.
    DuringRun([&] { Main->resize(640, 480); });
    Open("<?php a();");
    EXPECT_TRUE(Eventually([&] { return AreTiled({"Before...", "After..."}, Qt::Vertical); }));
}

TEST_F(MainForm, TheWindowMenuMarksTheActiveChildAndActivatesAnother)
{
    Start();
    auto& Menu = Find<QMenu>(*Main, "Window1");
    const auto Marked = [&] {
        Menu.popup({});
        Menu.hide();
        QString Captions;
        // The captions of all marked items are joined, so a second mark would fail the comparison
        // too.
        for (const QAction* const Item : Menu.actions())
            if (Item->isChecked())
                Captions += Item->text();
        return Captions.toStdString();
    };
    EXPECT_EQ(Marked(), "&2 Before...");
    // Three arrangement commands and a separator come first, so index 4 is the first child, After.
    Menu.actions().at(4)->trigger();
    EXPECT_EQ(Marked(), "&1 After...");
}

TEST_F(MainForm, AClosedChildIsMinimisedAndTheWindowMenuBringsItBack)
{
    Start();
    Window("After...")->close();
    Trigger("aWindowTileHorizontaly");
    EXPECT_TRUE(Window("After...")->isVisible() && Window("After...")->isMinimized());
    // The tiling leaves room for the minimised window: Before ends on the pixel row above it.
    EXPECT_EQ(Bounds("Before...").bottom() + 1, Bounds("After...").top());

    QAction* const Item = Find<QMenu>(*Main, "Window1").actions().at(4);
    EXPECT_EQ(Item->text(), "&1 After...");
    Item->trigger();
    EXPECT_FALSE(Window("After...")->isMinimized());
}

} // namespace
} // namespace kemptor
