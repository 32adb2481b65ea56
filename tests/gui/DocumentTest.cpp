/*
 * Tests what the program does with a document: opening, reloading, saving, dropping, scrolling and
 * copying, and what is left when a read, a write or a run fails. The fixture starts the program
 * with the token window switched on, so a test can compare the source, the result and the token
 * list. Files live in the fixture's temporary folder, and dialog answers are queued before the
 * action that needs them. Effects that arrive only with later events are awaited with Eventually.
 */
#include "tests/gui/Desktop.h"

#include <QClipboard>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QListView>
#include <QProgressBar>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTextDocumentFragment>

namespace kemptor {
namespace {

using namespace std::literals;
using testing::HasSubstr;
namespace fs = std::filesystem;

std::string Repeated(std::string_view Text, int Count)
{
    std::string Result;
    while (Count-- > 0)
        Result += Text;
    return Result;
}

std::string Shown(const TMemo& Memo)
{
    // The length is passed along because the text may hold null bytes, at which a plain C string
    // would end.
    return {static_cast<const char*>(Memo.SendScintillaPtrResult(TMemo::SCI_GETCHARACTERPOINTER)),
            static_cast<std::size_t>(Memo.length())};
}

class Document : public TDesktopTest
{
protected:
    // By default there is no token window, so the setting has to be in the file before the start.
    void SetUp() override { Start("[Debug]\nShowTokens=1\n"); }

    TMemo& Tokens() const { return Find<TMemo>(*Main, "Memo1"); }
    bool ProgressIsShown() const { return Find<QWidget>(*Main, "pProgressBar").isVisible(); }
};

TEST_F(Document, OpenShowsTheScriptItsResultAndItsTokens)
{
    // Until the first run the memo shows its own component name.
    EXPECT_EQ(Shown(Tokens()), "Memo1");
    Open("<?php [1=>$b];\r\n");
    EXPECT_EQ(Caption(), CaptionFor("script.php"));
    EXPECT_EQ(Shown(Before()), "<?php [1=>$b];\r\n");
    EXPECT_EQ(Shown(After()), "<?php [1 => $b];\n");
    // A row is the index, right-aligned to three places, a space, the token's name, right-aligned
    // to twenty, and its text in brackets. A token such as "=>" has no name and leaves that column
    // blank, and a line end is printed raw.
    EXPECT_EQ(Shown(Tokens()), "  0           ptPHPStart [<?php]\n"
                               "  1              ptBlank [ ]\n"
                               "  2           ptCroStart [[]\n"
                               "  3             ptNumber [1]\n"
                               "  4                      [=>]\n"
                               "  5           ptVariable [$b]\n"
                               "  6             ptCroEnd []]\n"
                               "  7           ptDotComma [;]\n"
                               "  8                ptEOL [\r\n]\n");

    // The start tag, the blank and 999 semicolons are tokens 0 to 1000. The last index has four
    // digits and moves its row one column to the right.
    Open("<?php " + Repeated(";", 999));
    EXPECT_THAT(Shown(Tokens()), testing::EndsWith("\n999           ptDotComma [;]\n"
                                                   "1000           ptDotComma [;]\n"));
    Open("");
    EXPECT_EQ(Shown(Before()) + Shown(After()) + Shown(Tokens()), "");
}

TEST_F(Document, OpenListsPhpFilesOrAllAndCanBeCancelled)
{
    for (const char* const Name : {"site/a.php", "site/b.php3", "site/c.txt", "site/README"})
        Folder.Write(Name, "text");
    Expect([&](QDialog& Dialog) {
        dynamic_cast<QFileDialog&>(Dialog).setDirectory((Folder / "site").c_str());
        const auto& List = Find<QListView>(Dialog, "listView");
        // The first filter lets through a.php and b.php3, and one step down in the box shows all
        // four files. Qt reads the folder in the background, so the counts are awaited.
        EXPECT_TRUE(Eventually([&] { return List.model()->rowCount(List.rootIndex()) == 2; }));
        QTest::keyClick(&Find<QComboBox>(Dialog, "fileTypeCombo"), Qt::Key_Down);
        EXPECT_TRUE(Eventually([&] { return List.model()->rowCount(List.rootIndex()) == 4; }));
        // A name is filled in before the dialog is rejected, to show that even a complete choice
        // is dropped.
        Find<QLineEdit>(Dialog, "fileNameEdit").setText("a.php");
        Dialog.reject();
    });
    Trigger("actFileOpen");
    EXPECT_EQ(Caption(), "Kemptorpad");
}

TEST_F(Document, HasTabStopsRoomForItsLineNumbersAndScrollsToTheEndOfALongLine)
{
    // Measured before the file is opened, because the margin has to widen for five-digit line
    // numbers.
    const int EmptyGutter = Before().marginWidth(0);
    Open("é\t" + Repeated("long ", 200) + Repeated("\n", 10'000));
    // The é takes two bytes but one column. Byte 3 is thus the place behind the tab, which reaches
    // from column 1 to the stop at 4.
    EXPECT_EQ(Before().SendScintilla(TMemo::SCI_GETCOLUMN, "é\t"s.size()), 4);
    EXPECT_TRUE(Before().marginLineNumbers(0));
    EXPECT_GT(Before().marginWidth(0), EmptyGutter);
    EXPECT_TRUE(Eventually([&] { return Before().horizontalScrollBar()->maximum() > Before().width(); }));
}

// Wrapping every line would take several times the limit, which is in processor time.
TEST_F(Document, AMillionTokensDoNotStallTheProgram)
{
    const std::clock_t Start = std::clock();
    // Each call is seven tokens, so with the start tag and the blank the list has 7 * 150,000 + 2
    // = 1,050,002 rows.
    Open("<?php " + Repeated("f($a,1);", 150'000));
    QTest::keyClick(&Tokens(), Qt::Key_End, Qt::ControlModifier);
    EXPECT_GT(Tokens().firstVisibleLine(), 1'000'000);
    EXPECT_LT((std::clock() - Start) / CLOCKS_PER_SEC, 5);
}

TEST_F(Document, SaveWritesTheChosenLineEnds)
{
    // The break inside the quoted string is converted like the others, and the result gains a
    // final line end that the source lacks.
    Open("<?php\r\n$a='b\r\nc';");
    EXPECT_EQ(Save("mnuFileFormatDOS"), "<?php\r\n$a = 'b\r\nc';\r\n");
    EXPECT_EQ(Save("mnuFileFormatMac"), "<?php\r$a = 'b\rc';\r");
    EXPECT_EQ(Save("mnuFileFormatUnix"), "<?php\n$a = 'b\nc';\n");
    EXPECT_EQ(Caption(), CaptionFor("script.php"));
}

TEST_F(Document, EveryByteSurvivesOpenAndSave)
{
    // The loop leaves out the quote, which would end the string. The backslash is followed by "]"
    // and so escapes nothing, and no "\r\n" arises, which saving would convert.
    std::string Bytes = "\n\r";
    for (int Byte = 0; Byte < 256; ++Byte)
        if (Byte != '\'')
            Bytes += static_cast<char>(Byte);
    Open("<?php\n$a='" + Bytes + "';$b=1;");
    EXPECT_EQ(Save("mnuFileFormatUnix"), "<?php\n$a = '" + Bytes + "';\n$b = 1;\n");

    // A lone byte E9 is not valid UTF-8 and is shown as the Latin-1 character é. The null and the
    // proper é beside it stay as they are.
    Open("\0\xE9 é"sv);
    EXPECT_EQ(Shown(Before()), "\0é é"sv);
}

TEST_F(Document, SaveReplacesTheSourceAfterAskingAndKeepsItsPermissions)
{
    for (const fs::path Name : {"plain.php", "not-utf8-\xE9.php"}) {
        const fs::path File = Folder.Write(Name, "<?php $a=1;");
        // This includes the execute bit, which a newly created file does not get by itself, so
        // losing the old mode would show.
        fs::permissions(File, fs::perms::owner_all);
        // Dropped, because the list of a drop is percent-encoded. Typed into the dialog, the
        // second name would lose its byte E9.
        Drop(*Main, {File});
        Expect([](QDialog& Dialog) {
            Dialog.accept();
            // After its own question the dialog stays open for another name.
            if (Dialog.isVisible())
                Dialog.reject();
        });
        // Accepting the save dialog opens this question, so its answer must already be queued
        // behind the first one.
        ExpectQuestion(QMessageBox::No);
        Trigger("actFileSave");
        EXPECT_EQ(Folder.Read(Name), "<?php $a=1;");

        Expect([](QDialog& Dialog) { Dialog.accept(); });
        ExpectQuestion(QMessageBox::Yes);
        Trigger("actFileSave");
        // The line end is the DOS one because no other format was chosen.
        EXPECT_EQ(Folder.Read(Name), "<?php $a = 1;\r\n");
        EXPECT_EQ(fs::status(File).permissions(), fs::perms::owner_all);
    }
}

TEST_F(Document, AFailedSaveIsShownAndLeavesTheFile)
{
    Open("<?php $a=1;");
    // The write fails only for an ordinary user, since root may write to a read-only file.
    fs::permissions(Folder / "script.php", fs::perms::owner_read);
    ExpectFileDialog(Folder / "script.php");
    ExpectQuestion(QMessageBox::Yes);
    ExpectMessage(HasSubstr("Unable to write to " + (Folder / "script.php").string()));
    Trigger("actFileSave");
    EXPECT_EQ(Folder.Read("script.php"), "<?php $a=1;");
}

TEST_F(Document, AFailedRunIsShownAndSaveDoesNotOfferItsFileForTheOldResult)
{
    // PaddingCharCount is the width of one indent. "flat" has nothing to indent and passes, while
    // the block in bad.php needs two thousand million blanks and makes the run fail.
    Folder.Write("Configs/wide.ini", "[kmptr_Settings]\nCaption=Wide\nPaddingCharCount=2000000000\n");
    Start("[Options]\nSettings=Wide\n");
    Open("flat", "good.php");
    ExpectMessage(HasSubstr("Unable to format"));
    Drop(*Main, {Folder.Write("bad.php", "<?php {a();}")});

    EXPECT_EQ(Caption(), CaptionFor("bad.php"));
    EXPECT_EQ(After().Text(), "flat");
    EXPECT_FALSE(ProgressIsShown());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    // The caption already names bad.php, but the result on show is that of good.php. Proposing
    // bad.php would invite the user to overwrite it with another file's text.
    EXPECT_EQ(ProposedName(), Folder / "good.php");
    Open("again");
    EXPECT_EQ(After().Text(), "again");
}

TEST_F(Document, ReloadReadsTheFileAgainAndKeepsThePlace)
{
    Open("<?php\n" + Repeated("$é=1;\n", 200));
    Before().setSelection(3, 2, 4, 0);
    After().setSelection(200, 1, 200, 4);
    Before().SetTopLine(120);

    Folder.Write("script.php", "<?php\n" + Repeated("$ü=2;\n", 150));
    Trigger("actFileReload");
    EXPECT_EQ(After().Text(), "<?php\n" + Repeated("$ü = 2;\n", 150));
    EXPECT_EQ(Before().TopLine(), 120);
    EXPECT_EQ(After().TopLine(), 120);
    EXPECT_EQ(Before().SelStart(), 20);
    EXPECT_EQ(After().SelStart(), After().text().size());
    EXPECT_FALSE(Before().hasSelectedText() || After().hasSelectedText());

    fs::remove(Folder / "script.php");
    // No answer is queued, so a file that is gone must be passed over without a message, with
    // text, place and name kept.
    Trigger("actFileReload");
    EXPECT_EQ(Before().TopLine(), 120);
    EXPECT_EQ(ProposedName(), Folder / "script.php");
    EXPECT_FALSE(fs::exists(Folder / "script.php"));
}

TEST_F(Document, TheWindowsScrollTogether)
{
    // Each source line holds two statements and becomes two lines, so the result is about twice as
    // long as the source.
    Open("<?php\n" + Repeated("a();b();\n", 200));
    Before().SetTopLine(120);
    EXPECT_EQ(After().TopLine(), 120);
    After().verticalScrollBar()->setValue(49);
    EXPECT_TRUE(Eventually([&] { return Before().TopLine() == 50; }));
    QTest::keyClick(&Before(), Qt::Key_End, Qt::ControlModifier);
    // How far the source can scroll depends on the height of its window, so the number is measured
    // here.
    const std::int32_t LastTopLine = Before().TopLine();
    EXPECT_GT(LastTopLine, 150);
    EXPECT_TRUE(Eventually([&] { return After().TopLine() == LastTopLine; }));

    // The shorter text stops both once, and then lets the longer one go on to its end.
    Before().SetTopLine(1);
    After().SetTopLine(300);
    EXPECT_EQ(Before().TopLine(), LastTopLine);
    EXPECT_EQ(After().TopLine(), LastTopLine);
    After().SetTopLine(300);
    EXPECT_EQ(After().TopLine(), 300);

    // Where they differ, the place in the result is the one that a reload keeps.
    Trigger("actFileReload");
    EXPECT_EQ(After().TopLine(), 300);
    EXPECT_EQ(After().SelStart(), 0);
}

TEST_F(Document, FilesDroppedAnywhereAreOpenedAndNeverMoved)
{
    const fs::path First = Folder.Write("first.php", "first");
    int Number = 0;
    for (QWidget* const Target : std::initializer_list<QWidget*>{Main.get(), Window("After..."),
                                                                 Before().viewport(), Tokens().viewport()}) {
        // The name is full of characters with a meaning in URLs. Its "%25" must arrive as it is
        // and not be decoded to "%".
        const std::string Name = std::to_string(++Number) + " 100%25 #é.php";
        // A move was proposed, but a copy must be reported, since the source of a move deletes its
        // files. Of the two files the last one stays on show.
        EXPECT_EQ(Drop(*Target, {First, Folder.Write(Name, Name)}), Qt::CopyAction) << Name;
        EXPECT_EQ(Shown(After()), Name);
        EXPECT_EQ(Caption(), CaptionFor(Name));
    }

    QMimeData Link;
    // The path exists on this machine, but the URL does not name a local file, so the drop must be
    // refused.
    Link.setUrls({QUrl("https://example.org" + QString(First.c_str()))});
    EXPECT_EQ(Drop(*Main, Link), Qt::IgnoreAction);
}

TEST_F(Document, AFileThatCannotBeReadEndsItsDrop)
{
    Open("old");
    for (QWidget* const Target : std::initializer_list<QWidget*>{Main.get(), After().viewport()}) {
        ExpectMessage(HasSubstr("Unable to read " + (Folder / "missing.php").string()));
        // The first file fails, so next.php is not opened, and both windows keep "old" although
        // the caption has changed.
        Drop(*Target, {Folder / "missing.php", Folder.Write("next.php", "next")});
        EXPECT_EQ(Caption(), CaptionFor("missing.php"));
        EXPECT_EQ(Shown(Before()) + Shown(After()), "oldold");
    }

    // It is the last file all the same.
    Folder.Write("missing.php", "found");
    Trigger("actFileReload");
    EXPECT_EQ(Shown(After()), "found");
}

TEST_F(Document, TheTextCanBeCopiedInColourButNotChanged)
{
    const std::string Script = "<?php match ($a<1) {};";
    Open(Script);
    QTest::keyClick(&Before(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&Before(), Qt::Key_C, Qt::ControlModifier);
    const QMimeData& Copied = *QApplication::clipboard()->mimeData();
    EXPECT_EQ(Copied.text().toStdString(), Script);
    EXPECT_EQ(QTextDocumentFragment::fromHtml(Copied.html()).toPlainText().toStdString(), Script);
    EXPECT_THAT(Copied.html().toStdString(), HasSubstr("bold\">match<"));

    // Dropping, typing and pasting are tried in turn, and the source must come through all three
    // unchanged.
    EXPECT_EQ(Drop(*Before().viewport(), Copied), Qt::IgnoreAction);
    QTest::keyClicks(&Before(), "typed");
    QTest::keyClick(&Before(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Shown(Before()), Script);

    // "<?php " has six characters, so 6 to 11 is the word "match", and the copied HTML must hold
    // nothing else.
    Before().setSelection(0, 6, 0, 11);
    Before().copy();
    const QString Part = QApplication::clipboard()->mimeData()->html();
    EXPECT_EQ(QTextDocumentFragment::fromHtml(Part).toPlainText().toStdString(), "match");
}

TEST_F(Document, ARunShowsItsProgressAndHoldsBackWhatWouldStartAnother)
{
    Open("old", "old.php");
    const auto& Bar = Find<QProgressBar>(*Main, "ProgressBar");
    const auto AreEnabled = [&] {
        return std::vector{Find<QAction>(*Main, "actFileOpen").isEnabled(),
                           Find<QAction>(*Main, "actFileReload").isEnabled(),
                           Find<QAction>(*Main, "actFileOptions").isEnabled()};
    };
    int Percent = -1;
    const QSignalSpy Steps(&Bar, &QProgressBar::valueChanged);
    // Registered after the first file has been opened, so that it fires in the run of the second.
    DuringRun([&] {
        Percent = Bar.value();
        EXPECT_TRUE(ProgressIsShown());
        EXPECT_TRUE(QApplication::overrideCursor() && *QApplication::overrideCursor() == Qt::WaitCursor);
        EXPECT_THAT(AreEnabled(), testing::Each(false));
        EXPECT_EQ(Drop(*Main, {Folder / "old.php"}), Qt::IgnoreAction);
        EXPECT_EQ(Drop(*Before().viewport(), {Folder / "old.php"}), Qt::IgnoreAction);
        // The new result does not exist yet, so Save still proposes the file of the old one.
        EXPECT_EQ(ProposedName(), Folder / "old.php");
    });
    Open("<?php $a=1;");

    // Percent began at -1, so 0 shows that the action ran, and before the bar had moved on.
    EXPECT_EQ(Percent, 0);
    EXPECT_GT(Steps.count(), 2);
    EXPECT_EQ(Bar.value(), 100);
    EXPECT_EQ(Bar.maximum(), 100);
    EXPECT_EQ(After().Text(), "<?php $a = 1;\n");
    EXPECT_THAT(AreEnabled(), testing::Each(true));
    EXPECT_FALSE(ProgressIsShown());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(Document, ClosingDuringARunEndsTheProgramAfterThatRun)
{
    const TFileList Files = {Folder.Write("a.php", "<?php $a=1;"), Folder.Write("b.php", "b")};
    DuringRun([&] { Trigger("actFileQuit"); });
    // Put off until exec handles events, because its return is what is tested. Quit arrives during
    // the run for a.php, which still delivers its result, and b.php is not opened, so a.php stays
    // the last file.
    RunLater(Main.get(), [&] { Drop(*Main, Files); });
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_EQ(After().Text(), "<?php $a = 1;\n");
    EXPECT_THAT(Folder.Read("Kemptorpad.ini"), HasSubstr("LastFile=" + Files[0].string() + "\n"));
}

} // namespace
} // namespace kemptor
