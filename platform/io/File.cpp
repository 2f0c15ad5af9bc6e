/*
 * Reads, writes, links, renames and deletes whole files through POSIX calls and std::filesystem,
 * turning failures into IOException with the system's reason. The write methods end in PutPieces,
 * which copes with short and interrupted writes; the durable ones flush the file before closing
 * it. Move then publishes a finished file by rename and flushes the folders involved. A caller
 * replacing a file durably therefore writes another name first and moves it over the target after
 * that. No state is kept between calls.
 */
#include "platform/io/File.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

#include "platform/io/IOException.h"

namespace Engine {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::string SystemReason(int error) { return std::strerror(error); }

// Closes on scope exit unless released; close errors on the write path are
// checked explicitly before that.
class FileDescriptor {
public:
    // Takes ownership of the descriptor. A negative one from a failed open may be held too and is
    // never closed.
    explicit FileDescriptor(int fd) : _fd(fd) {}
    ~FileDescriptor() {
        if (_fd >= 0) ::close(_fd);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int Get() const { return _fd; }
    // Hands the descriptor to the caller, who must close it. Closing without this would let the
    // destructor close the same number again, by then perhaps another thread's file.
    int Release() {
        int fd = _fd;
        _fd = -1;
        return fd;
    }

private:
    int _fd;
};

// Writes the pieces at the file's current offset; answers the bytes written.
std::size_t PutPieces(int fd, const std::filesystem::path& path, std::span<const std::string_view> pieces) {
    // Gathered writes of up to kBatch pieces; a short write goes on where it stopped.
    constexpr std::size_t kBatch = 256;
    iovec batch[kBatch];
    std::size_t next = 0;       // the first piece not in a batch yet
    std::size_t skip = 0;       // bytes of pieces[next] already written
    std::size_t total = 0;
    while (next < pieces.size()) {
        int count = 0;
        std::size_t at = next, offset = skip;
        for (; at < pieces.size() && count < static_cast<int>(kBatch); ++at, offset = 0) {
            // Skips empty pieces, so they take no slot in the batch.
            if (pieces[at].size() == offset) continue;
            batch[count].iov_base = const_cast<char*>(pieces[at].data() + offset);
            batch[count].iov_len = pieces[at].size() - offset;
            ++count;
        }
        // Only empty pieces are left. Calling writev with no buffers would write 0 bytes and be
        // taken for a failure below.
        if (count == 0) break;
        ssize_t written = ::writev(fd, batch, count);
        if (written < 0) {
            // Interrupted before any byte went out: next and skip are unchanged, so the same batch
            // is built again.
            if (errno == EINTR) continue;
            throw IOException("Cannot write", path, SystemReason(errno));
        }
        if (written == 0) throw IOException("Cannot write", path, "nothing was written");
        total += static_cast<std::size_t>(written);
        // Moves past what was written.
        auto left = static_cast<std::size_t>(written);
        // The >= also passes empty pieces. With pieces of 5, 0 and 4 bytes and 7 written, the
        // first two are passed and 2 bytes are left, so the next batch starts at byte 2 of the
        // third.
        while (next < pieces.size() && left >= pieces[next].size() - skip) {
            left -= pieces[next].size() - skip;
            skip = 0;
            ++next;
        }
        // Adds instead of assigning, because one long piece may need several short writes.
        skip += left;
    }
    return total;
}

// O_TRUNC drops the old text at open, before the first new byte is written.
void WritePieces(const std::filesystem::path& path, std::span<const std::string_view> pieces, bool durable) {
    FileDescriptor file(::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
    if (file.Get() < 0) throw IOException("Cannot write", path, SystemReason(errno));
    PutPieces(file.Get(), path, pieces);
    if (durable && ::fsync(file.Get()) != 0) throw IOException("Cannot flush", path, SystemReason(errno));
    // Some file systems report a failed write only at close, so its result counts as part of the
    // write.
    if (::close(file.Release()) != 0) throw IOException("Cannot write", path, SystemReason(errno));
}

void WriteText(const std::filesystem::path& path, std::string_view text, bool durable) {
    WritePieces(path, std::span<const std::string_view>(&text, 1), durable);
}

// A rename changes folder entries, which flushing the file itself does not cover. An empty path,
// the parent of a bare file name, means the working folder.
void SyncFolder(const std::filesystem::path& folder) {
    FileDescriptor dir(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.Get() < 0) throw IOException("Cannot flush folder", folder, SystemReason(errno));
    if (::fsync(dir.Get()) != 0) throw IOException("Cannot flush folder", folder, SystemReason(errno));
}

}  // namespace

bool File::Exists(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

std::string File::ReadAllText(const std::filesystem::path& path) {
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (file.Get() < 0) throw IOException("Cannot read", path, SystemReason(errno));
    struct stat info {};
    if (::fstat(file.Get(), &info) != 0) throw IOException("Cannot read", path, SystemReason(errno));
    // Opening a folder for reading succeeds, so it has to be told apart here to give a clear
    // reason.
    if (S_ISDIR(info.st_mode)) throw IOException("Cannot read", path, "it is a folder");
    std::string text;
    // The size is only a hint for the allocation. The loop reads until the end, so a file that
    // grows meanwhile or reports size 0 is still read whole.
    text.reserve(info.st_size > 0 ? static_cast<size_t>(info.st_size) : 0);
    char buffer[65536];
    for (;;) {
        ssize_t count = ::read(file.Get(), buffer, sizeof(buffer));
        if (count < 0) {
            if (errno == EINTR) continue;
            throw IOException("Cannot read", path, SystemReason(errno));
        }
        if (count == 0) break;
        text.append(buffer, static_cast<size_t>(count));
    }
    if (text.starts_with(kByteOrderMark)) text.erase(0, kByteOrderMark.size());
    return text;
}

// On an IOException `text` keeps its old value, since the assignment happens only after a complete
// read. Other exceptions, such as running out of memory, pass through.
bool File::TryReadAllText(const std::filesystem::path& path, std::string& text) {
    try {
        text = ReadAllText(path);
        return true;
    } catch (const IOException&) {
        return false;
    }
}

void File::WriteAllText(const std::filesystem::path& path, std::string_view text) { WriteText(path, text, false); }

void File::WriteAllTextDurable(const std::filesystem::path& path, std::string_view text) {
    WriteText(path, text, true);
}

void File::WriteAllPiecesDurable(const std::filesystem::path& path, std::span<const std::string_view> pieces) {
    WritePieces(path, pieces, true);
}

bool File::OverwriteAllPiecesDurable(const std::filesystem::path& path, std::span<const std::string_view> pieces) {
    // No O_CREAT and no O_TRUNC: a missing file must stay missing, and the old bytes must survive
    // until the checks below pass. O_NOFOLLOW makes a link fail with ELOOP, which answers false
    // like a missing file or a folder.
    FileDescriptor file(::open(path.c_str(), O_WRONLY | O_NOFOLLOW | O_CLOEXEC));
    if (file.Get() < 0) {
        if (errno == ENOENT || errno == ELOOP || errno == EISDIR) return false;
        throw IOException("Cannot write", path, SystemReason(errno));
    }
    // Bytes written over a file another name shares would change that one too.
    struct stat info {};
    if (::fstat(file.Get(), &info) != 0) throw IOException("Cannot write", path, SystemReason(errno));
    if (!S_ISREG(info.st_mode) || info.st_nlink != 1) return false;
    // Writing starts at offset 0 over the old bytes. With 100 old bytes and 60 new ones, the file
    // is then cut to 60; with 120 new ones it has grown by itself. Until the end it may hold a mix
    // of both texts.
    const std::size_t size = PutPieces(file.Get(), path, pieces);
    // A longer old text must not outlast the new one.
    if (static_cast<std::size_t>(info.st_size) > size && ::ftruncate(file.Get(), static_cast<off_t>(size)) != 0)
        throw IOException("Cannot write", path, SystemReason(errno));
    // Comes after the cut, so the new length is flushed along with the bytes.
    if (::fsync(file.Get()) != 0) throw IOException("Cannot flush", path, SystemReason(errno));
    if (::close(file.Release()) != 0) throw IOException("Cannot write", path, SystemReason(errno));
    return true;
}

void File::Copy(const std::filesystem::path& from, const std::filesystem::path& to, bool overwrite) {
    if (!Exists(from)) throw IOException("Cannot copy", from, "no such file");
    std::error_code error;
    auto options = overwrite ? std::filesystem::copy_options::overwrite_existing : std::filesystem::copy_options::none;
    std::filesystem::copy_file(from, to, options, error);
    if (error) throw IOException("Cannot copy to '" + to.string() + "'", from, error.message());
}

void File::Preserve(const std::filesystem::path& from, const std::filesystem::path& to) {
    if (!Exists(from)) throw IOException("Cannot copy", from, "no such file");
    const auto refused = [&](const std::string& reason) {
        return IOException("Cannot copy to '" + to.string() + "'", from, reason);
    };
    std::error_code error;
    // Looks at the name itself, not through a link: a link to a folder is not refused but unlinked
    // and replaced.
    if (std::filesystem::is_directory(std::filesystem::symlink_status(to, error))) throw refused("it is a folder");
    // A name cannot be linked over: the old one goes first.
    if (::unlink(to.c_str()) != 0 && errno != ENOENT) throw refused(SystemReason(errno));
    if (::link(from.c_str(), to.c_str()) == 0) return;
    // Saved at once, because later calls may overwrite errno.
    const int reason = errno;
    // A disk without second names, or a file with too many of them.
    if (reason == EPERM || reason == EOPNOTSUPP || reason == EMLINK || reason == EXDEV || reason == ENOSYS) {
        Copy(from, to, true);
        return;
    }
    throw refused(SystemReason(reason));
}

void File::Delete(const std::filesystem::path& path) {
    std::error_code error;
    // Does not follow links, so a link is removed itself and its target stays, and a dangling link
    // still counts as present.
    auto status = std::filesystem::symlink_status(path, error);
    if (error || status.type() == std::filesystem::file_type::not_found) return;
    if (status.type() == std::filesystem::file_type::directory)
        throw IOException("Cannot delete", path, "it is a folder");
    // ENOENT here means that someone else removed the file after the check, which is the wanted
    // result anyway.
    if (::unlink(path.c_str()) != 0 && errno != ENOENT) throw IOException("Cannot delete", path, SystemReason(errno));
}

void File::Move(const std::filesystem::path& from, const std::filesystem::path& to, bool overwrite) {
    if (!Exists(from)) throw IOException("Cannot move", from, "no such file");
    std::error_code error;
    if (std::filesystem::exists(to, error)) {
        if (!overwrite) throw IOException("Cannot move to '" + to.string() + "'", from, "the target exists");
        if (std::filesystem::is_directory(to, error))
            throw IOException("Cannot move to '" + to.string() + "'", from, "the target is a folder");
    }
    if (::rename(from.c_str(), to.c_str()) != 0)
        throw IOException("Cannot move to '" + to.string() + "'", from, SystemReason(errno));
    // The target's folder is flushed first, so the new name is on the disk before the loss of the
    // old one is forced there. A throw from here on comes after the rename: the file already has
    // its new name.
    SyncFolder(to.parent_path());
    if (from.parent_path() != to.parent_path()) SyncFolder(from.parent_path());
}

}  // namespace Engine
