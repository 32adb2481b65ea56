/*
 * Applies a command line to a formatter's style and picks out the script's file. Initialize fills
 * a local option manager with handlers that refer to the style itself, so a value changes as soon
 * as its argument is parsed. Arguments that cannot be used lead to a message, and parsing goes on.
 */
#include "cli/KemptorpadInitializer.h"

#include "platform/Files.h"

#include <ostream>

namespace kemptor {
namespace {

// Each of these makes the handler of one switch, which changes the given style.

TCommandLineOptionEvent OptionSwitchHandler(TKemptorpadSettings& Style, TKemptorOption Option)
{
    return [&Style, Option](TCommandLineOptionManager&) { Style.FormatOptions.Include(Option); };
}

TCommandLineOptionEvent CommentRenderingStyleHandler(TKemptorpadSettings& Style)
{
    return [&Style](TCommandLineOptionManager& Sender) {
        // The value is the argument behind the switch. Moving the manager's position here also
        // keeps Parse from treating the value as a switch of its own.
        Sender.NextParam();
        // A label's index is the number of its enumerator, so the labels must stay in the order of
        // the enumeration.
        for (std::uint8_t Value = 0; Value < CommentRenderingStyleLabels.size(); ++Value) {
            if (SameText(Sender.CurrentParam(), CommentRenderingStyleLabels[Value])) {
                Style.CommentRenderingStyle = TCommentRenderingStyle{Value};
                return;
            }
        }
        Sender.Warning(Format("Unknown comment rendering style        : %s", {Sender.CurrentParam()}));
    };
}

TCommandLineOptionEvent IntegerHandler(std::int32_t& Field, std::string_view Complaint)
{
    // Field is held by reference and Complaint as a view, so both must outlive the handler; the
    // callers pass a member of the style and a literal.
    return [&Field, Complaint](TCommandLineOptionManager& Sender) {
        Sender.NextParam();
        std::string_view Text = Sender.CurrentParam();
        TakeWhile(Text, [](char C) { return C == ' '; });
        // "12", "$C", "xC" and "0xC" all give 12. Any other text, an empty one included, leaves
        // the field as it was.
        if (const auto Value = ParseInteger(Text, {"$", "x", "0x"}))
            Field = *Value;
        else
            Sender.Warning(Format(Complaint, {Sender.CurrentParam()}));
    };
}

TCommandLineOptionEvent PaddingCharCountHandler(TKemptorpadSettings& Style)
{
    return IntegerHandler(Style.PaddingCharCount, "Invalid padding char count parameter   : %s");
}

TCommandLineOptionEvent EqualAlignPositionHandler(TKemptorpadSettings& Style)
{
    return IntegerHandler(Style.EqualAlignPosition, "Invalid equal align position parameter : %s");
}

} // namespace

bool TKemptorpadInitializer::Initialize(TKemptorpad* Kemptor)
{
    if (!Kemptor)
        return false;
    TKemptorpadSettings& Style = Kemptor->Settings();

    TCommandLineOptionManager Manager(FArguments);
    Manager.OnMessage = [this](TCommandLineOptionManager&, const std::string& Msg) { WriteMessage(Msg); };
    for (const TKemptorOption Option : KemptorOptions)
        Manager.RegisterOption(EnumNameToSwitch(OptionName(Option)), OptionSwitchHandler(Style, Option));
    Manager.RegisterOption("--comment-rendering-style", CommentRenderingStyleHandler(Style));
    Manager.RegisterOption("--padding-char-count", PaddingCharCountHandler(Style));
    Manager.RegisterOption("--equal-align-position", EqualAlignPositionHandler(Style));
    // Bound by its number, the last argument reaches FileArgumentHandler whatever it says. It does
    // not if the switch before it takes it as a value: after "--padding-char-count 2" FileName
    // stays empty. Without arguments the number is 0, which Parse never visits.
    Manager.RegisterPositional(Manager.ParamCount(),
                               std::bind_front(&TKemptorpadInitializer::FileArgumentHandler, this));

    // Switches can only add options, so the defaults have to be cleared before Parse. The column
    // and the padding keep their values unless an argument sets them.
    Style.FormatOptions = {};
    Manager.Parse();
    return true;
}

void TKemptorpadInitializer::FileArgumentHandler(TCommandLineOptionManager& Sender)
{
    const std::string_view Argument = Sender.CurrentParam();
    // The last argument may be a switch too, which wins over a file of the same name. One that
    // expects a number finds empty text behind it and warns.
    if (const TCommandLineOptionEvent Handler = Sender.FindHandler(Argument))
        Handler(Sender);
    else if (FileExists(Argument))
        FFileName = Argument;
    else
        Sender.Warning(Format("File does not exists                   : %s", {Argument}));
}

// Flushed, so that a user whom the program then waits for on standard input sees why.
void TKemptorpadInitializer::WriteMessage(const std::string& Msg)
{
    FMessages << Msg << std::endl;
}

} // namespace kemptor
