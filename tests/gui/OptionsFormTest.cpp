/*
 * Works the options dialog with key presses and clicks, and checks what its controls show, how the
 * open script is indented and what the style files hold. A test writes styles and starts the
 * program, then sets up its work with ExpectEditing or Expect before it triggers the action, so
 * that the work is waiting when the dialog opens. Indentation tells which padding the formatter
 * has used, while ReadStyle goes to the disk and finds the dialog's edits there after Quit.
 */
#include "tests/gui/Desktop.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QInputDialog>
#include <QListWidget>
#include <QSpinBox>

namespace kemptor {
namespace {

using testing::HasSubstr;

class OptionsForm : public TDesktopTest
{
protected:
    // The keys land behind the caption in [kmptr_Settings], so Keys can go on with another section
    // after a line break, as StartWith does for "B".
    void WriteStyle(std::string_view Name, std::string_view Keys) const
    {
        Folder.Write(Format("Configs/%s.ini", {Name}),
                     Format("[kmptr_Settings]\nCaption=%s\n%s\n", {Name, Keys}));
    }

    TKemptorpadSettings ReadStyle(std::string_view Name) const
    {
        TKemptorpadSettings Style;
        Style.LoadFromFile(Folder / Format("Configs/%s.ini", {Name}));
        return Style;
    }

    /// With the styles "A" and "B", which indent by 2 and 3, and a script that shows it.
    void StartWith(std::string_view Style)
    {
        WriteStyle("A", "PaddingCharCount=2");
        WriteStyle("B", "PaddingCharCount=3\nCommentRenderingStyle=1\n[kmptr_Options]\nkmoGlueArrow=1");
        Start(Format("[Options]\nSettings=%s\n", {Style}));
        Open("<?php {a();}");
    }

    // Counts the characters between the last line break before the statement and the statement:
    // with the break at 10 and "a();" at 14 it gives 14 - 10 - 1 = 3. Without a break, rfind gives
    // npos, the arithmetic wraps round, and the result is the offset in the first line.
    std::size_t Indentation() const
    {
        const std::size_t Statement = After().Text().find("a();");
        return Statement - After().Text().rfind('\n', Statement) - 1;
    }

    /// Opens the dialog, works in it, and leaves it by the button.
    void Edit(const std::function<void()>& Work, const char* Button)
    {
        ExpectEditing(Work, Button);
        Trigger("actFileOptions");
    }

    void ExpectEditing(const std::function<void()>& Work, const char* Button)
    {
        // Work is copied into the handler, because it can be a temporary that is gone by the time
        // the dialog opens.
        Expect([=, this](QDialog& /*Dialog*/) {
            Work();
            Click(Button);
        });
    }

    /// Null cancels the prompt.
    void ExpectPrompt(const char* Name)
    {
        Expect([=](QDialog& Dialog) {
            auto& Prompt = dynamic_cast<QInputDialog&>(Dialog);
            EXPECT_EQ(Prompt.labelText(), "Please enter the name of your Kemptor ruleset");
            EXPECT_EQ(Prompt.textValue(), "Untitled");
            // A cancelled prompt gets a text as well, so that a name taken over in spite of the
            // rejection would turn up among the styles.
            Prompt.setTextValue(Name ? Name : "typed in vain");
            Dialog.done(Name ? QDialog::Accepted : QDialog::Rejected);
        });
    }

    void Click(const char* Button) const
    {
        QTest::mouseClick(&Find<QAbstractButton>(*Main, Button), Qt::LeftButton);
    }
    QComboBox& Styles() const { return Find<QComboBox>(*Main, "cbStyle"); }
    QComboBox& Rendering() const { return Find<QComboBox>(*Main, "cbCommentRenderingStyle"); }
    QSpinBox& Padding() const { return Find<QSpinBox>(*Main, "udPaddingCharCount"); }
    QSpinBox& Column() const { return Find<QSpinBox>(*Main, "udEqualAlignPosition"); }
    QListWidget& Options() const { return Find<QListWidget>(*Main, "clbOptions"); }

    TKemptorOptions CheckedOptions() const
    {
        TKemptorOptions Checked;
        // An option's number is also its row in the list, here and in Toggle, so the items must
        // keep the order of TKemptorOption.
        for (const TKemptorOption Option : KemptorOptions)
            Checked.Set(Option, Options().item(Option)->checkState() == Qt::Checked);
        return Checked;
    }

    void Toggle(TKemptorOption Option) const
    {
        Options().setCurrentRow(Option);
        QTest::keyClick(&Options(), Qt::Key_Space);
    }
};

TEST_F(OptionsForm, OkFormatsAgainWithTheChosenStyleWhichIsRemembered)
{
    StartWith("A");
    Before().SetSelStart(5);
    Edit(
        [&] {
            EXPECT_EQ(Drop(*Main, {Folder / "script.php"}), Qt::IgnoreAction);
            EXPECT_EQ(Styles().currentText(), "A");
            QTest::keyClick(&Styles(), Qt::Key_Down);
            EXPECT_EQ(Padding().value(), 3);
            EXPECT_EQ(Rendering().currentText(), "PHPDoc");
            const auto Items = Options().findItems("glue arrow", Qt::MatchExactly);
            EXPECT_EQ(Items.at(0)->checkState(), Qt::Checked);
        },
        "btnOK");
    EXPECT_EQ(Indentation(), 3);
    EXPECT_EQ(Before().SelStart(), 5);
    Quit();
    EXPECT_EQ(ReadStyle("A").PaddingCharCount, 2);
    // The second run is given no settings and no script, so the 3 can come only from what the
    // first run left behind.
    Start();
    EXPECT_EQ(Indentation(), 3);
}

TEST_F(OptionsForm, IsWorkedByTheKeyboard)
{
    StartWith("A");
    Expect([&](QDialog& Dialog) {
        for (const char* const Label : {"Options", "PaddingCharCount", "EqualAlignPosition",
                                        "Comment Rendering Style", "Style", "&OK", "&Cancel"}) {
            QWidget* const Control = Dialog.focusWidget();
            const auto* const Group = qobject_cast<QGroupBox*>(Control->parent());
            // A control inside a group box is known by the title of the box, a button by its own
            // text; the list of labels is thus the expected tab order.
            EXPECT_EQ((Group ? Group->title() : Control->property("text").toString()).toStdString(), Label);
            QTest::keyClick(Control, Qt::Key_Tab);
        }
        Dialog.reject();
    });
    Trigger("actFileOptions");

    // Up raises the padding by one in both rounds. Escape keeps the edit, 2 to 3, but formats
    // nothing, so the script stays at 2; the next round starts at 3, and Return formats with 4.
    for (const auto& [Key, Width] : {std::pair{Qt::Key_Escape, 2}, {Qt::Key_Return, 4}}) {
        Expect([this, Key = Key](QDialog& /*Dialog*/) {
            QTest::keyClick(&Padding(), Qt::Key_Up);
            QTest::keyClick(&Padding(), Key);
        });
        Trigger("actFileOptions");
        EXPECT_EQ(Indentation(), Width);
    }
}

TEST_F(OptionsForm, NothingOfOneStyleStaysWhenAnotherIsShownAndEditsCanSwitchOff)
{
    StartWith("B");
    Edit(
        [&] {
            EXPECT_EQ(Styles().currentText(), "B");
            QTest::keyClick(&Styles(), Qt::Key_Up);
            // The file of "A" names neither a rendering nor options, so the PHPDoc and the checked
            // arrow of "B" have to give way to PEAR and an empty set.
            EXPECT_EQ(Rendering().currentText(), "PEAR");
            EXPECT_EQ(CheckedOptions(), TKemptorOptions{});

            QTest::keyClick(&Styles(), Qt::Key_Down);
            QTest::keyClick(&Rendering(), Qt::Key_Up);
            Toggle(kmoGlueArrow);
        },
        "btnOK");
    Quit();
    EXPECT_EQ(ReadStyle("B").CommentRenderingStyle, crsPEAR);
    EXPECT_EQ(ReadStyle("B").FormatOptions, TKemptorOptions{});
}

TEST_F(OptionsForm, CancelKeepsEachEditWithoutFormattingAndExitSavesIt)
{
    const std::function<void()> Edits[] = {
        [&] { QTest::keyClick(&Padding(), Qt::Key_Up); },
        [&] {
            Column().selectAll();
            // The x is refused as no digit, and the 5 because 725 lies above the maximum of 100,
            // which leaves 72.
            QTest::keyClicks(&Column(), "x725");
        },
        [&] { QTest::keyClick(&Rendering(), Qt::Key_Down); },
        [&] { Toggle(kmoOneTrueBrace); },
    };
    StartWith("A");
    for (const auto& Work : Edits)
        Edit(Work, "btnCancel");
    EXPECT_EQ(Indentation(), 2);
    // Until the first OK the formatter has a copy of the style.
    Trigger("actFileReload");
    EXPECT_EQ(Indentation(), 2);
    EXPECT_EQ(ReadStyle("A").PaddingCharCount, 2);

    Quit();
    const TKemptorpadSettings Saved = ReadStyle("A");
    EXPECT_EQ(Saved.PaddingCharCount, 3);
    EXPECT_EQ(Saved.EqualAlignPosition, 72);
    EXPECT_EQ(Saved.CommentRenderingStyle, crsPHPDoc);
    EXPECT_EQ(Saved.FormatOptions, TKemptorOptions{kmoOneTrueBrace});
}

TEST_F(OptionsForm, WithNoStyleSelectedNothingChanges)
{
    StartWith("Unknown");
    // A second level of braces on the disk shows that OK loads the script again: 2 * 4 is two
    // levels at 4, where the 9 set below would give 18.
    Folder.Write("script.php", "<?php {{a();}}");
    Edit(
        [&] {
            EXPECT_EQ(Styles().currentIndex(), -1);
            EXPECT_EQ(Padding().value(), 0);
            EXPECT_EQ(CheckedOptions(), TKemptorOptions{});
            Padding().setValue(9);
            Click("spbDeleteStyle");
            EXPECT_EQ(Styles().count(), 2);
        },
        "btnOK");
    EXPECT_EQ(Indentation(), 2 * 4);
    Quit();
    EXPECT_EQ(ReadStyle("A").PaddingCharCount, 2);
}

TEST_F(OptionsForm, ANumberIsBroughtIntoRangeAndARenderingWithoutItemIsKept)
{
    // Rendering 2 has no entry in the box, so the index is -1, and OK must not store that in place
    // of crsBare.
    WriteStyle("untitled", "EqualAlignPosition=120\nCommentRenderingStyle=2");
    // Of two styles that match, the first is selected.
    Folder.Write("Configs/z.ini", "[kmptr_Settings]\nCaption=Untitled\n");
    Start();
    Edit([&] { EXPECT_EQ(Rendering().currentIndex(), -1); }, "btnOK");
    Quit();
    EXPECT_EQ(ReadStyle("untitled").EqualAlignPosition, 100);
    EXPECT_EQ(ReadStyle("untitled").CommentRenderingStyle, crsBare);
}

TEST_F(OptionsForm, AddingTakesOnlyANewName)
{
    StartWith("A");
    Edit(
        [&] {
            for (const char* const Taken : {"A", "b"}) {
                ExpectPrompt(Taken);
                ExpectMessage("A style exists with this name !");
                Click("spbAddStyle");
            }
            EXPECT_EQ(Styles().count(), 2);

            ExpectPrompt("Mine é");
            Click("spbAddStyle");
            EXPECT_EQ(Styles().currentText(), "Mine é");
            QTest::keyClick(&Styles(), Qt::Key_Home);
            EXPECT_EQ(Padding().value(), 2);
        },
        "btnCancel");
    Quit();
    // The file name gets an underscore for the blank and one for each of the two bytes of é, while
    // the caption keeps the name as typed.
    EXPECT_EQ(ReadStyle("Mine___").Caption, "Mine é");
    EXPECT_EQ(ReadStyle("Mine___").FormatOptions, DefaultFormatOptions);
}

TEST_F(OptionsForm, TheListIsNeverLeftEmpty)
{
    Start();
    ExpectEditing(
        [&] {
            EXPECT_EQ(Styles().currentText(), "Untitled");
            EXPECT_EQ(Column().value(), 50);
            ExpectMessage("There is no defined style, you must create one now.", QMessageBox::NoIcon);
            ExpectPrompt("Next");
            Click("spbDeleteStyle");
            EXPECT_EQ(Styles().count(), 1);
        },
        "btnOK");
    ExpectPrompt(nullptr);
    Trigger("actFileOptions");
    Quit();
    EXPECT_THAT(Folder.Read("Kemptorpad.ini"), HasSubstr("Settings=Next\n"));
}

TEST_F(OptionsForm, DeletingTakesTheSelectedStyleAndTheOneInUseStillFollowsItsEdits)
{
    StartWith("A");
    // This OK makes the formatter share the style with the dialog. Without it the formatter would
    // keep its copy, and the reload below would still give 2.
    Edit([] {}, "btnOK");
    Edit(
        [&] {
            QTest::keyClick(&Styles(), Qt::Key_Down);
            Click("spbDeleteStyle");
            QTest::keyClick(&Styles(), Qt::Key_Down);
            EXPECT_EQ(Styles().currentText(), "A");
            EXPECT_EQ(Padding().value(), 2);
            Padding().setValue(7);
        },
        "btnCancel");
    EXPECT_EQ(Indentation(), 2);
    Trigger("actFileReload");
    EXPECT_EQ(Indentation(), 7);
}

TEST_F(OptionsForm, TheFormatterOutlivesTheDeletionOfItsStyle)
{
    StartWith("A");
    Edit([&] { Padding().setValue(7); }, "btnOK");
    Edit(
        [&] {
            Click("spbDeleteStyle");
            EXPECT_EQ(Styles().count(), 1);
            EXPECT_EQ(Styles().currentIndex(), -1);
            // No style is selected, so the 9 must reach neither the deleted style, which the
            // formatter still uses with 7, nor "B", which shows 3 right after.
            Padding().setValue(9);
            QTest::keyClick(&Styles(), Qt::Key_Down);
            EXPECT_EQ(Padding().value(), 3);
            // A new style is likely to get the memory of the deleted one.
            ExpectPrompt("C");
            Click("spbAddStyle");
        },
        "btnCancel");
    Trigger("actFileReload");
    EXPECT_EQ(Indentation(), 7);
    Quit();
    EXPECT_THAT(Folder.Read("Kemptorpad.ini"), HasSubstr("Settings=A\n"));
    // Deleting leaves the file in place, with the 2 it had at the start, as the 7 was not saved.
    EXPECT_EQ(ReadStyle("A").PaddingCharCount, 2);
}

} // namespace
} // namespace kemptor
