#pragma once

#include <string>

namespace Tundralis::Host {

// The run's hold on its data folder: the folder is created if missing and a
// lock file in it is held open (flock) for the whole run, so a second host on
// the same folder is refused instead of writing over this one's save.
class DataFolderLock {
public:
    DataFolderLock() = default;
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    // False with `error` naming the folder when it cannot be used: it is a
    // file, lies under a file, cannot be written, holds a file where the save's
    // folder goes, or another run holds it.
    bool Acquire(const std::string& folder, std::string& error);
    void Release();
    bool IsHeld() const { return _fd >= 0; }

    static constexpr const char* kFileName = "tundralis.lock";

private:
    int _fd = -1;
};

}  // namespace Tundralis::Host
