/*
 * Claims a data folder for one run by holding an exclusive flock on a file inside it. Acquire
 * checks and creates the folder, then opens and locks the file; the open descriptor in _fd is the
 * claim, and Release or the destructor gives it up.
 */
#include "app/DataFolderLock.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "framework/save/LocalSaveCombined.h"

namespace Tundralis::Host {

DataFolderLock::~DataFolderLock() { Release(); }

bool DataFolderLock::Acquire(const std::string& folder, std::string& error) {
    // An flock belongs to the open file, not the process, so without this a second Acquire on the
    // same folder would be refused by the object's own lock.
    Release();
    namespace fs = std::filesystem;
    const std::string name = "data folder '" + folder + "'";
    std::error_code failure;
    if (fs::exists(folder, failure) && !fs::is_directory(folder, failure)) {
        error = name + " is not a folder";
        return false;
    }
    // An existing folder is not an error here; missing parents are created too.
    fs::create_directories(folder, failure);
    if (failure) {
        error = name + " cannot be created: " + failure.message();
        return false;
    }
    if (!fs::is_directory(folder, failure)) {
        error = name + " is not a folder";
        return false;
    }
    // The save's folder in the way as a file would fail the game's boot and
    // leave the whole run unsaved: refused before anything is written.
    const fs::path saves = fs::path(folder) / Brask::LocalSaveCombined::SaveDirectoryName;
    // symlink_status does not follow a link while is_directory does, so a dangling link counts as
    // in the way and a link to a folder is accepted.
    if (fs::exists(fs::symlink_status(saves, failure)) && !fs::is_directory(saves, failure)) {
        error = name + ": '" + std::string(Brask::LocalSaveCombined::SaveDirectoryName) + "' is not a folder";
        return false;
    }
    const std::string file = (fs::path(folder) / kFileName).string();
    // O_CLOEXEC keeps the descriptor out of programs started by this one, which could otherwise
    // hold the lock after it is closed here.
    const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = name + " is not writable: " + std::strerror(errno);
        return false;
    }
    // LOCK_NB makes a held lock fail at once with EWOULDBLOCK instead of waiting for the other run
    // to end.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Saved first, because close may overwrite errno.
        const int reason = errno;
        ::close(fd);
        error = reason == EWOULDBLOCK ? name + " is in use by another tundralis run"
                                      : name + " cannot be locked: " + std::strerror(reason);
        return false;
    }
    // Set only on success, so IsHeld is false after any refusal.
    _fd = fd;
    return true;
}

void DataFolderLock::Release() {
    if (_fd < 0) return;
    // Closing drops the lock; the file stays, it holds nothing.
    ::close(_fd);
    // Makes a second Release, or the destructor after one, return early instead of closing a
    // descriptor number that may by then belong to another file.
    _fd = -1;
}

}  // namespace Tundralis::Host
