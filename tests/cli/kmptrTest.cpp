// Runs the real program.

#include "common/AsciiText.h"
#include "tests/support/TemporaryFolder.h"

#include <gmock/gmock.h>

using namespace std::literals;
using namespace testing;

namespace kemptor {
namespace {

// Gives each test a folder of its own, in which a command line runs through the shell and its
// output is read back.
class kmptr : public Test
{
protected:
    /// The exit code and the output of a shell command that runs in FFolder, with Input on standard input.
    std::pair<int, std::string> Run(std::string_view Command, std::string_view Input = "")
    {
        FFolder.Write("input", Input);
        // The parentheses make both redirections apply to the whole command, pipelines included.
        // Standard error is not captured unless the command redirects it. The program's folder
        // comes first in PATH, so its kmptr is found before any other.
        const std::string Line = Format("cd '%s' && PATH='%s':$PATH && (%s) <input >output",
                                        {FFolder.Path().native(), KEMPTOR_PROGRAM_FOLDER, Command});
        // system returns a wait status, from which WEXITSTATUS takes the exit code of the shell,
        // which is that of the last command run.
        const int Status = std::system(Line.c_str());
        return {WEXITSTATUS(Status), FFolder.Read("output")};
    }

    const TTemporaryFolder FFolder;
};

} // namespace

TEST_F(kmptr, FormatsTheFileOrStandardInput)
{
    FFolder.Write("src/A.php", "<?if($a){b();}");
    // What stands on standard input is ignored when a file is named.
    EXPECT_THAT(Run("kmptr src/A.php", "unread"), Pair(0, "<?if($a){\n    b();\n}\n"));
    EXPECT_THAT(Run("cat src/A.php | kmptr -space-after-if --padding-char-count 1"),
                Pair(0, "<?if ($a){\n b();\n}\n"));
    EXPECT_THAT(Run("kmptr"), Pair(0, ""));
}

TEST_F(kmptr, PassesEveryByteThrough)
{
    // The s suffix keeps the zero characters, at which a string made from a plain literal would
    // end. The carriage returns outside the tags and inside the quotes must stay too.
    const auto Script = "a\r\n\x1A\0\xFF<?php '\0\r\n' ?>b"s;
    EXPECT_THAT(Run("kmptr", Script), Pair(0, Script));
    EXPECT_THAT(Run("kmptr input", Script), Pair(0, Script));
}

TEST_F(kmptr, FallsBackToStandardInputBehindItsWarning)
{
    EXPECT_THAT(Run("kmptr missing.php", "a"),
                Pair(0, "[WARNING] File does not exists                   : missing.php\na"));
    EXPECT_THAT(Run("kmptr .", "a"), Pair(0, "[WARNING] File does not exists                   : .\na"));
}

TEST_F(kmptr, ReportsAFailureInPlaceOfTheScript)
{
    // On Linux this file opens, but reading from its start fails, as nothing is mapped at address
    // zero.
    EXPECT_THAT(Run("kmptr /proc/self/mem"),
                Pair(1, "[ERROR] kemptor::EReadError: Unable to read /proc/self/mem: Input/output error\n"));
    EXPECT_THAT(Run("kmptr <."), Pair(1, EndsWith("Unable to read standard input: Is a directory\n")));
    // The a before the brace must not appear: the failed run writes its messages but nothing of
    // the script.
    EXPECT_THAT(Run("kmptr -x --padding-char-count 2147483647 input", "<?php a {b"),
                Pair(1, "An option (\"-x\") has been found, but no handler has been defined for it.\n"
                        "[ERROR] kemptor::EFormatError: Unable to format input: the padding or the column is "
                        "too large\n"));
}

TEST_F(kmptr, FailsWhenItsOutputCannotBeWritten)
{
    // The order of the redirections matters: standard error first goes to the captured output,
    // then standard output alone to the full device.
    EXPECT_THAT(Run("kmptr 2>&1 >/dev/full", "a"),
                Pair(1, EndsWith("Unable to write to standard output: No space left on device\n")));
    // true ends without reading, and 1 MiB is more than a pipe holds by default, so the write must
    // fail. The exit code goes through a file, because a pipeline yields the code of its last
    // command.
    EXPECT_THAT(Run("(kmptr 2>/dev/null; echo $? >code) | true; cat code", std::string(1 << 20, 'a')),
                Pair(0, "1\n"));
}

// The sanitizers cannot start in so little address space.
#ifndef KEMPTOR_SANITIZE
TEST_F(kmptr, ReportsAScriptThatIsTooLargeForMemory)
{
    // The limit is in KiB, about 98 MiB, and ends with the shell of this command. The file of 1
    // GiB cannot be read into that.
    EXPECT_THAT(Run("truncate -s 1G big; ulimit -v 100000; kmptr big"),
                Pair(1, EndsWith("Unable to read big: too large for the available memory\n")));
    // 50 MiB can be read within the limit but not formatted as well, so the message names the
    // other step.
    EXPECT_THAT(Run("truncate -s 50M big; ulimit -v 100000; kmptr big"),
                Pair(1, EndsWith("Unable to format big: too large for the available memory\n")));
    // Only the end of the result is compared, as it may be large, and code carries the exit code
    // of kmptr past tail.
    EXPECT_THAT(Run("ulimit -v 100000; kmptr --padding-char-count 1000000 input >result; code=$?; tail -c 99 "
                    "result; exit $code",
                    "<?php {" + std::string(500, '\n')),
                Pair(1, EndsWith("Unable to format input: too large for the available memory\n")));
}
#endif

} // namespace kemptor
