/*
 * Checks that a failed write leaves the old content in place, and that a failed read names the
 * file and the cause.
 */
#include "platform/Files.h"

#include "tests/support/TemporaryFolder.h"

#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace kemptor {

TEST(WriteWholeFile, KeepsPermissionsAndLinks)
{
    const TTemporaryFolder Folder;
    const auto Permissions = fs::perms::owner_all | fs::perms::group_read;
    fs::permissions(Folder.Write("script", "old"), Permissions);
    fs::create_symlink("script", Folder / "link");

    WriteWholeFile(Folder / "link", "new");

    EXPECT_EQ(Folder.Read("script"), "new");
    EXPECT_EQ(fs::status(Folder / "script").permissions(), Permissions);
    EXPECT_TRUE(fs::is_symlink(Folder / "link"));
}

TEST(WriteWholeFile, LeavesTheFileAsItWasWhenTheWriteBreaksOff)
{
    const TTemporaryFolder Folder;
    const fs::path File = Folder.Write("script", "old");

    rlimit Before{};
    getrlimit(RLIMIT_FSIZE, &Before);
    const rlimit FourBytes{4, Before.rlim_max};
    // By default this signal ends the process when a write goes over the size limit; with the
    // signal ignored, the write returns an error instead.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &FourBytes);
    EXPECT_THROW(WriteWholeFile(File, "more than fits"), EWriteError);
    // Restored before anything else is written, as the limit holds for the whole process. Raising
    // it again works because the hard limit was left as it was.
    setrlimit(RLIMIT_FSIZE, &Before);

    EXPECT_EQ(Folder.Read("script"), "old");
    // A single entry means that no temporary file has stayed beside the script.
    EXPECT_EQ(std::distance(fs::directory_iterator(Folder.Path()), {}), 1);
}

TEST(ReadWholeFile, NamesTheFileAndTheCauseOfAFailure)
{
    const TTemporaryFolder Folder;
    // 3 GiB exceeds 2^31 - 1, the largest signed 32-bit position.
    fs::resize_file(Folder.Write("huge", ""), std::uintmax_t{3} << 30);

    for (const auto& [Name, Message] : {std::pair{"missing", "missing: No such file or directory"},
                                        std::pair{"huge", "huge: too large for 32-bit positions"}}) {
        const fs::path File = Folder / Name;
        EXPECT_THAT([&] { ReadWholeFile(File); }, ThrowsMessage<EReadError>(HasSubstr(Message)));
    }
}

} // namespace kemptor
