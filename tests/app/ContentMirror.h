#pragma once

#include <filesystem>
#include <string>

namespace HostTests {

// A test content folder as a host run uses it: every entry of `from` linked
// under `to`; the settings folder and its own subfolders, and a templates
// folder of the folder's own, are made entry by entry and topped up from
// the shipped folder of the same name, so a settings asset or template the
// shipped content gained since the folder's links were made never breaks the run.
inline void MirrorContent(const std::filesystem::path& from, const std::filesystem::path& shipped,
                          const std::filesystem::path& to, const std::string& relative = "") {
    namespace fs = std::filesystem;
    fs::create_directories(to);
    for (const fs::directory_entry& entry : fs::directory_iterator(from)) {
        const std::string name = entry.path().filename().string();
        const std::string path = relative.empty() ? name : relative + "/" + name;
        if ((path == "settings" || path.rfind("settings/", 0) == 0 || path == "templates") &&
            fs::is_directory(entry.path()) && !fs::is_symlink(entry.path()))
            MirrorContent(entry.path(), shipped / name, to / name, path);
        else
            fs::create_symlink(fs::canonical(entry.path()), to / name);
    }
    if (relative.empty() || !fs::is_directory(shipped)) return;
    for (const fs::directory_entry& entry : fs::directory_iterator(shipped))
        if (!fs::exists(to / entry.path().filename()))
            fs::create_symlink(fs::canonical(entry.path()), to / entry.path().filename());
}

}  // namespace HostTests
