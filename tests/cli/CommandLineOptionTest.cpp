/*
 * Checks how command line arguments are shared out among registered handlers, and how an
 * enumerator's name becomes a switch. Parse walks the arguments in order; a handler may call
 * NextParam to take the one that follows as its value, which then gets no handler of its own.
 */
#include "cli/CommandLineOption.h"

#include <gmock/gmock.h>

namespace kemptor {

TEST(CommandLineOptionManager, GivesEachArgumentToOneHandler)
{
    // Position 1 is the first argument, so position 2 is "-a", where the handler registered last
    // for the position wins over the option. "-A" goes to the option registered first, as case
    // does not count. The final "-value" has nothing behind it: NextParam still succeeds once and
    // leaves an empty parameter.
    TCommandLineOptionManager Manager({"-A", "-a", "-x", "-value", "-a", "-value"});
    std::vector<std::string> Log;
    const auto Logger = [&Log](std::string Name) {
        return [&Log, Name](TCommandLineOptionManager& Sender) {
            Log.push_back(Name + std::string(Sender.CurrentParam()));
        };
    };
    Manager.OnMessage = [&Log](TCommandLineOptionManager&, const std::string& Msg) { Log.push_back(Msg); };
    Manager.RegisterOption("-a", Logger("first "));
    Manager.RegisterOption("-A", Logger("second "));
    Manager.RegisterOption("-value", [](TCommandLineOptionManager& Sender) {
        EXPECT_TRUE(Sender.NextParam());
        Sender.Warning(Sender.CurrentParam());
    });
    Manager.RegisterPositional(0, Logger("program "));
    Manager.RegisterPositional(2, Logger("replaced "));
    Manager.RegisterPositional(2, Logger("positional "));

    EXPECT_EQ(Manager.CurrentIndex(), -1);
    Manager.Parse();

    EXPECT_THAT(Log, testing::ElementsAre(
                         "first -A", "positional -a",
                         "An option (\"-x\") has been found, but no handler has been defined for it.",
                         "[WARNING] -a", "[WARNING] "));
    EXPECT_FALSE(Manager.NextParam());
}

TEST(CommandLineOptionManager, DropsMessagesThatNobodyTakes)
{
    EXPECT_NO_THROW(TCommandLineOptionManager({"-x"}).Parse());
}

TEST(EnumNameToSwitch, PutsAHyphenBeforeWordsOnly)
{
    // The lowercase prefix is dropped, and the capitals of EOL count as one word.
    EXPECT_EQ(EnumNameToSwitch("kmoOptimizeEOL"), "-optimize-eol");
    EXPECT_EQ(EnumNameToSwitch("kmo"), "");
}

} // namespace kemptor
