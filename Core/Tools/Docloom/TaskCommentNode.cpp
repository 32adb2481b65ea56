/*
 * Reads the switches at the front of a task into TTaskSwitches and leaves the rest as the text of
 * the node. When the node is rendered, FormatTaskSwitches writes them back as its arguments, in a
 * fixed order and with its own quoting, so the result can differ from what was read.
 */
#include "Core/Tools/Docloom/TaskCommentNode.h"

#include "common/AsciiText.h"
#include "platform/RegExpr.h"

namespace kemptor {
namespace {

// StoreSwitch needs a case for each of these letters; without one, the value would be cut off the
// text and lost.
constexpr std::string_view SwitchLetters = "ocpsd$";

// Each of these three cuts a value off the front of Text.

std::string_view ReadSwitchWord(std::string_view& Text)
{
    return TakeWhile(Text, std::not_fn(IsWhiteSpace));
}

std::string_view ReadSwitchQuoted(std::string_view& Text)
{
    std::size_t Closing = 1;
    while (Closing < Text.size() && Text[Closing] != '"')
        Closing += Text[Closing] == '\\' ? 2 : 1;
    const std::string_view Value = Text.substr(1, Closing - 1);
    // A backslash also skips the character behind it, so one at the very end takes Closing past
    // the text; the minimum keeps the cut within it.
    Text.remove_prefix(std::min(Closing + 1, Text.size()));
    return Value;
}

std::string_view ReadSwitchValue(std::string_view& Text)
{
    // In "-o fix" the switch has no value: a blank is neither a word character nor a quote, so
    // nothing is cut and "fix" stays in the text.
    if (IsWordChar(CharAt(Text, 0)))
        return ReadSwitchWord(Text);
    return Text.starts_with('"') ? ReadSwitchQuoted(Text) : std::string_view();
}

bool IsPercentage(std::string_view Value)
{
    static const TRegExpr Percentage("^[0-9]+%$");
    return !Value.empty() && Percentage.Exec(Value);
}

} // namespace

std::uint8_t StrToTaskPriority(std::string_view Text)
{
    return Text.size() == 1 && Text[0] >= '1' && Text[0] <= '5' ? Text[0] - '0' : 0;
}

std::string FormatTaskSwitches(const TTaskSwitches& Switches)
{
    std::string Result;
    const auto Append = [&Result](std::string_view Switch, std::string_view Value, bool Quoted = true) {
        const std::string_view Quote = Quoted ? "\"" : "";
        if (!Value.empty())
            Result += Concat({Result.empty() ? "" : " ", Switch, Quote, Value, Quote});
    };
    Append("-o", Switches.FSwitchO);
    Append("-c", Switches.FSwitchC);
    Append("-p", Switches.FPriority != 0 ? std::to_string(Switches.FPriority) : "", false);
    Append("-d", Switches.FSwitchD);
    // A percentage goes without quotes: "50%" gives -s50%, while "open" gives -s"open".
    Append("-s", Switches.FSwitchS, !IsPercentage(Switches.FSwitchS));
    Append("-$", Switches.FSwitchDollar);
    return Result;
}

TTaskCommentNode::TTaskCommentNode(std::string_view Text) : TTaggedCommentNode({})
{
    for (TakeWhile(Text, IsBlank); Text.starts_with('-'); TakeWhile(Text, IsBlank)) {
        Text.remove_prefix(1);
        const char Letter = CharAt(Text, 0);
        if (SwitchLetters.find(Letter) != std::string_view::npos) {
            Text.remove_prefix(1);
            StoreSwitch(Letter, ReadSwitchValue(Text));
        }
    }
    FText = Text;
}

// A repeated switch replaces the earlier value, so "-p2 -p4" ends with priority 4.
void TTaskCommentNode::StoreSwitch(char Letter, std::string_view Value)
{
    // clang-format off
    switch (Letter) {
    case 'o': FSwitches.FSwitchO = Value; break;
    case 'c': FSwitches.FSwitchC = Value; break;
    case 'p': FSwitches.FPriority = StrToTaskPriority(Value); break;
    case 's': FSwitches.FSwitchS = Value; break;
    case 'd': FSwitches.FSwitchD = Value; break;
    case '$': FSwitches.FSwitchDollar = Value; break;
    }
    // clang-format on
}

} // namespace kemptor
