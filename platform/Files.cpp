/*
 * Reads and writes whole files through POSIX calls. Inside, Checked turns a failed call into
 * std::system_error; the reading and writing functions catch that at their outer edge and throw
 * EReadError or EWriteError with the name of the source or target in it. Regular files are not
 * overwritten but replaced by renaming a finished temporary file, so a failure on the way leaves
 * the old content.
 */
#include "platform/Files.h"

#include "common/AsciiText.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <system_error>

namespace fs = std::filesystem;

namespace kemptor {
namespace {

/// Passes on the result of a system call, or throws the error that it reports.
template <typename TResult>
TResult Checked(TResult Result)
{
    if (Result < 0)
        throw std::system_error(errno, std::generic_category());
    return Result;
}

// Owns one descriptor. If open fails, the constructor throws and there is nothing to close; a copy
// would close the same number twice.
class TOpenFile
{
public:
    TOpenFile(const fs::path& FileName, int Flags, mode_t Mode = 0)
        : FHandle(Checked(open(FileName.c_str(), Flags | O_CLOEXEC, Mode)))
    {}
    TOpenFile(const TOpenFile&) = delete;
    TOpenFile& operator=(const TOpenFile&) = delete;
    ~TOpenFile() { close(FHandle); }

    int Handle() const { return FHandle; }

private:
    int FHandle;
};

std::string ReadToEnd(int Handle, std::string_view Source)
{
    std::string Content;
    struct stat Status = {};
    Checked(fstat(Handle, &Status));
    // Refuses a large regular file before memory is reserved. A pipe reports no such size, so the
    // loop tests the sum again.
    CheckTextSize(Source, Status.st_size);
    Content.reserve(Status.st_size);

    std::array<char, 65536> Chunk;
    while (const std::size_t Count = Checked(TEMP_FAILURE_RETRY(read(Handle, Chunk.data(), Chunk.size())))) {
        CheckTextSize(Source, Content.size() + Count);
        Content.append(Chunk.data(), Count);
    }
    return Content;
}

/// Runs Read, and gives its failure the name of the source.
std::string ReadFrom(std::string_view Source, auto Read)
{
    try {
        return Read(Source);
    } catch (const std::system_error& Error) {
        throw EReadError(Source, Error.code().message());
    } catch (const std::bad_alloc&) {
        throw EReadError(Source, "too large for the available memory");
    }
}

void WriteAll(const TOpenFile& File, std::string_view Content)
{
    // write may take less than it was given: if it takes 4 of 10 bytes, the next round offers the
    // other 6.
    while (!Content.empty())
        Content.remove_prefix(
            Checked(TEMP_FAILURE_RETRY(write(File.Handle(), Content.data(), Content.size()))));
}

/// What a chain of symbolic links ends in, whether that exists or not.
fs::path FollowLinks(fs::path FileName)
{
    // A relative link counts from its own folder: /a/b leading to c gives /a/c, while an absolute
    // target replaces the whole path. A ring of links would not end here; fs::exists in
    // WriteWholeFile throws on one beforehand.
    while (fs::is_symlink(FileName))
        FileName = FileName.parent_path() / fs::read_symlink(FileName);
    return FileName;
}

fs::path UnusedNameBeside(const fs::path& FileName)
{
    for (int Attempt = 0;; ++Attempt) {
        const std::string Name =
            Format(".kemptor-%d-%d", {std::to_string(getpid()), std::to_string(Attempt)});
        // symlink_status does not follow links, so a dangling link also counts as a used name.
        if (!fs::exists(fs::symlink_status(FileName.parent_path() / Name)))
            return FileName.parent_path() / Name;
    }
}

/// Writes a new file beside the target and renames it. Old is the status of the target, if it exists.
void ReplaceFile(const fs::path& Target, std::string_view Content, const struct stat* Old)
{
    const fs::path Temporary = UnusedNameBeside(Target);
    // Outside the try block, because if O_EXCL finds the name taken, that file is not ours to
    // unlink. The mode 0600 keeps others out until the old permissions are set below.
    const TOpenFile File(Temporary, O_WRONLY | O_CREAT | O_EXCL, Old ? 0600 : 0666);
    try {
        WriteAll(File, Content);
        if (Old) {
            // Only root may give a file away; anybody else can still keep its group.
            [[maybe_unused]] const bool Kept = fchown(File.Handle(), Old->st_uid, Old->st_gid) == 0 ||
                                               fchown(File.Handle(), geteuid(), Old->st_gid) == 0;
            // After fchown, which can clear the set-user-ID and set-group-ID bits.
            Checked(fchmod(File.Handle(), Old->st_mode & ALLPERMS));
        }
        // The content must reach the disk before the name does, or a crash could leave an empty
        // file under it.
        Checked(fsync(File.Handle()));
        fs::rename(Temporary, Target);
    } catch (...) {
        unlink(Temporary.c_str());
        throw;
    }
}

/// Renaming asks only for a writable folder, so the file's own protection is tested here.
void CheckWritable(const fs::path& FileName, const struct stat& Status)
{
    Checked(access(FileName.c_str(), W_OK));
    // Root passes access() even for a file of mode 0444, which is refused here.
    if ((Status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0)
        throw std::system_error(std::make_error_code(std::errc::permission_denied));
}

} // namespace

EReadError::EReadError(std::string_view Source, std::string_view Cause)
    : std::runtime_error(Format("Unable to read %s: %s", {Source, Cause}))
{}

EWriteError::EWriteError(std::string_view Target, std::string_view Cause)
    : std::runtime_error(Format("Unable to write to %s%s%s", {Target, Cause.empty() ? "" : ": ", Cause}))
{}

void CheckTextSize(std::string_view Source, std::uintmax_t Size)
{
    if (Size > MaxTextSize)
        throw EReadError(Source, "too large for 32-bit positions");
}

std::string ReadWholeFile(const fs::path& FileName)
{
    return ReadFrom(FileName.native(), [&](std::string_view Source) {
        return ReadToEnd(TOpenFile(FileName, O_RDONLY).Handle(), Source);
    });
}

std::string ReadStandardInput()
{
    return ReadFrom("standard input",
                    [](std::string_view Source) { return ReadToEnd(STDIN_FILENO, Source); });
}

void WriteWholeFile(const fs::path& FileName, std::string_view Content)
{
    try {
        struct stat Old = {};
        // fs::exists follows links, so a dangling one comes here: its target is created and the
        // link stays.
        if (!fs::exists(FileName)) {
            ReplaceFile(FollowLinks(FileName), Content, nullptr);
        } else if (fs::is_regular_file(FileName)) {
            Checked(stat(FileName.c_str(), &Old));
            CheckWritable(FileName, Old);
            ReplaceFile(FollowLinks(FileName), Content, &Old);
        } else {
            // A device or a pipe has no content to lose, and must not be replaced by a file.
            WriteAll(TOpenFile(FileName, O_WRONLY), Content);
        }
    } catch (const std::system_error& Error) {
        throw EWriteError(FileName.native(), Error.code().message());
    }
}

void IgnoreWriteSignals()
{
    // By default these signals end the process; ignored, they let write fail with EPIPE or EFBIG,
    // which Checked can report.
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);
}

bool FileExists(const fs::path& FileName)
{
    std::error_code Ignored;
    const fs::file_status Status = fs::status(FileName, Ignored);
    return fs::exists(Status) && !fs::is_directory(Status);
}

std::vector<fs::path> FindFiles(const fs::path& Folder, std::string_view Extension)
{
    std::vector<fs::path> Found;
    std::error_code Ignored;
    // A folder that cannot be opened gives an empty list. An empty Folder searches the current
    // one, but the results get no "./" in front.
    for (const fs::path& Entry : fs::directory_iterator(Folder.empty() ? "." : Folder, Ignored))
        if (LowerCase(Entry.native()).ends_with(LowerCase(Extension)) && FileExists(Entry))
            Found.push_back(Folder / Entry.filename());
    std::ranges::sort(Found);
    return Found;
}

fs::path ProgramFile()
{
    return fs::read_symlink("/proc/self/exe");
}

} // namespace kemptor
