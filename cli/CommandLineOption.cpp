/*
 * Walks through the arguments by number and passes them to the registered handlers. The position
 * is shared with those handlers: one that needs a value moves it on, and the walk resumes behind
 * that value. A text that no handler claims is reported through OnMessage, and the walk goes on.
 */
#include "cli/CommandLineOption.h"

#include "common/AsciiText.h"
#include "common/EnumUtils.h"

namespace kemptor {

std::string EnumNameToSwitch(std::string_view Name)
{
    const std::string Words = EnumNameToWords(Name, '-');
    return Words.empty() ? Words : Concat({"-", Words});
}

void TCommandLineOptionManager::RegisterOption(std::string_view Switch, TCommandLineOptionEvent Handler)
{
    // try_emplace leaves an existing entry alone, unlike the assignment in RegisterPositional.
    FOptionHandlers.try_emplace(LowerCase(Switch), std::move(Handler));
}

void TCommandLineOptionManager::RegisterPositional(std::int32_t Number, TCommandLineOptionEvent Handler)
{
    FPositional[Number] = std::move(Handler);
}

TCommandLineOptionEvent TCommandLineOptionManager::FindHandler(std::string_view Switch) const
{
    const auto Found = FOptionHandlers.find(LowerCase(Switch));
    return Found == FOptionHandlers.end() ? nullptr : Found->second;
}

void TCommandLineOptionManager::Parse()
{
    for (FCurrentIndex = 1; FCurrentIndex <= ParamCount(); ++FCurrentIndex) {
        // The number goes before the text, so a positional handler that also wants to accept
        // switches has to call FindHandler itself.
        if (const auto Positional = FPositional.find(FCurrentIndex); Positional != FPositional.end())
            Positional->second(*this);
        else if (const TCommandLineOptionEvent Handler = FindHandler(CurrentParam()))
            Handler(*this);
        else
            UnhandledOption(CurrentParam());
    }
}

std::string_view TCommandLineOptionManager::CurrentParam() const
{
    if (FCurrentIndex < 1 || FCurrentIndex > ParamCount())
        return {};
    return FArguments[FCurrentIndex - 1];
}

bool TCommandLineOptionManager::NextParam()
{
    // From the last argument this still steps on, to ParamCount() + 1, and returns true;
    // CurrentParam is then empty. True is therefore no proof of a value.
    if (FCurrentIndex > ParamCount())
        return false;
    ++FCurrentIndex;
    return true;
}

void TCommandLineOptionManager::Warning(std::string_view Msg)
{
    DoMessage(Concat({"[WARNING] ", Msg}));
}

void TCommandLineOptionManager::UnhandledOption(std::string_view Argument)
{
    DoMessage(
        Format("An option (\"%s\") has been found, but no handler has been defined for it.", {Argument}));
}

void TCommandLineOptionManager::DoMessage(const std::string& Msg)
{
    // Calling an unassigned std::function would throw, so without a receiver the message is
    // dropped.
    if (OnMessage)
        OnMessage(*this, Msg);
}

} // namespace kemptor
