#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace kemptor {

class TCommandLineOptionManager;

using TCommandLineOptionEvent = std::function<void(TCommandLineOptionManager& Sender)>;
using TCommandLineMessageEvent =
    std::function<void(TCommandLineOptionManager& Sender, const std::string& Msg)>;

/// "kmoSpaceAfterIf" gives "-space-after-if"; a name without a capital gives the empty text.
std::string EnumNameToSwitch(std::string_view Name);

/// Binds the arguments of a command line to handlers: register them, then Parse once. No message stops it.
class TCommandLineOptionManager
{
public:
    /// Without the program's own path: the first argument has the number 1.
    explicit TCommandLineOptionManager(std::vector<std::string> Arguments) : FArguments(std::move(Arguments))
    {}

    /// Switches match without regard to case, and the first registration of a text holds.
    void RegisterOption(std::string_view Switch, TCommandLineOptionEvent Handler);
    /// This handler gets the argument with that number, whatever its text. The last registration holds.
    void RegisterPositional(std::int32_t Number, TCommandLineOptionEvent Handler);
    /// Unassigned for a text that is no switch.
    TCommandLineOptionEvent FindHandler(std::string_view Switch) const;

    void Parse();

    std::int32_t ParamCount() const { return static_cast<std::int32_t>(FArguments.size()); }
    /// The number of the argument being handled; -1 before Parse.
    std::int32_t CurrentIndex() const { return FCurrentIndex; }
    void SetCurrentIndex(std::int32_t Number) { FCurrentIndex = Number; }
    /// Empty behind the last argument.
    std::string_view CurrentParam() const;
    /// Takes the next argument, for a handler that needs a value. False when already behind the last.
    bool NextParam();

    void Warning(std::string_view Msg);
    void UnhandledOption(std::string_view Argument);

    TCommandLineMessageEvent OnMessage;

private:
    void DoMessage(const std::string& Msg);

    std::vector<std::string> FArguments;
    std::int32_t FCurrentIndex = -1;
    std::map<std::string, TCommandLineOptionEvent> FOptionHandlers; ///< By the switch in lower case.
    std::map<std::int32_t, TCommandLineOptionEvent> FPositional;
};

} // namespace kemptor
