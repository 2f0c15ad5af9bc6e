/*
 * Keeps named secrets in memory and mirrors them to a JSON file in which each value is sealed with
 * a key from a separate file. Reads and writes first pass through a lazy load, which settles the
 * key, then reads the file and opens its entries. A change updates the map and then writes the
 * whole file again, making the key first if there is none yet. One process-wide state holds the
 * values, the key and a refusal text; while that text is set, no entries are loaded and no file is
 * written. Changing the data folder or the key file makes the next access load again.
 */
#include "platform/services/CredentialStore.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <system_error>

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/core/UntrustedJson.h"
#include "platform/io/Application.h"
#include "platform/services/Crypto.h"

namespace Engine {

namespace {

// Two tokens take a few kilobytes; anything much larger is no store of ours.
constexpr std::uintmax_t MaxStoreBytes = 1u << 20;
// The key older builds kept in the same file, in clear, for the save's
// token copies: worthless now and never carried over.
constexpr std::string_view OlderSealKeyEntry = "cloudsave.sealKey";
// Its presence at the top level tells the sealed layout from the plain one when the file is
// loaded.
constexpr std::string_view EntriesMember = "entries";

// The key and refusal together give three cases: a key is ready, a refusal blocks the store, or
// neither is set and the first write or seal makes a key.
struct CredentialFile {
    std::filesystem::path loadedFrom;
    // The data folder it was read for: a read checks it without making a path.
    std::string loadedFolder;
    // Cleared to force a fresh load on the next access.
    bool loaded = false;
    // The transparent comparator lets a string_view be looked up without building a string.
    std::map<std::string, std::string, std::less<>> values;
    // Outlives a reload, since LoadCredentials leaves it alone; empty means the default place.
    std::filesystem::path keyOverride;
    std::optional<Crypto::Key> key;
    // Why the key cannot be used; while set the store reads and writes nothing.
    std::string refusal;
};

CredentialFile& CredentialState() {
    static CredentialFile store;
    return store;
}

std::string PathText(const std::filesystem::path& path) { return path.string(); }

// Missing is kept apart from Refused because only a missing key may be made anew.
enum class KeyRead { Read, Missing, Refused };

// Checks the file's kind, mode and size before reading it, and fills `problem` only when the
// result is Refused. `key` holds a whole key only when the result is Read.
KeyRead ReadKey(const std::filesystem::path& file, Crypto::Key& key, std::string& problem) {
    const std::string name = "The credentials key " + PathText(file);
    struct stat info {};
    if (::stat(file.c_str(), &info) != 0) {
        // Only a file that does not exist counts as missing. Another error, such as a folder that
        // may not be searched, is refused, so no new key is made where one may already be.
        if (errno == ENOENT) return KeyRead::Missing;
        problem = name + " cannot be read: " + std::strerror(errno);
        return KeyRead::Refused;
    }
    if (!S_ISREG(info.st_mode)) {
        problem = name + " is not a file";
        return KeyRead::Refused;
    }
    // The mask covers the group and other bits: 0640 & 077 leaves 040 and is refused, 0600 leaves
    // 0 and passes.
    if ((info.st_mode & 077) != 0) {
        char mode[8];
        std::snprintf(mode, sizeof mode, "%04o", static_cast<unsigned>(info.st_mode & 07777));
        problem = name + " is open to other users (mode " + mode + "); it must be the owner's alone: chmod 600 " +
                  PathText(file);
        return KeyRead::Refused;
    }
    if (info.st_size != static_cast<off_t>(Crypto::KeySize)) {
        problem = name + " holds " + std::to_string(info.st_size) + " bytes; a key is " +
                  std::to_string(Crypto::KeySize);
        return KeyRead::Refused;
    }
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        problem = name + " cannot be read: " + std::strerror(errno);
        return KeyRead::Refused;
    }
    std::size_t got = 0;
    // A read may give fewer bytes than asked for, so it goes on from `got`. An interrupted call is
    // repeated; end of file or an error leaves the loop and is caught by the count below.
    while (got < key.size()) {
        const ssize_t n = ::read(fd, key.data() + got, key.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        got += static_cast<std::size_t>(n);
    }
    ::close(fd);
    if (got != key.size()) {
        problem = name + " cannot be read whole";
        return KeyRead::Refused;
    }
    return KeyRead::Read;
}

// The whole text in a file that is the owner's alone before its first byte,
// flushed to the disk. False with the system's error number in `error`.
bool WriteOwnerOnly(const std::filesystem::path& file, std::string_view bytes, int& error) {
    // O_NOFOLLOW makes the open fail when the last part of the path is a symbolic link, so the
    // bytes cannot land in another file through it.
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) {
        error = errno;
        return false;
    }
    // The mode given to open counts only for a file it creates; one left over from an earlier run
    // keeps its old mode, so the mode is set here before any byte is written.
    error = ::fchmod(fd, 0600) == 0 ? 0 : errno;
    std::size_t put = 0;
    while (error == 0 && put < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + put, bytes.size() - put);
        if (n < 0 && errno == EINTR) continue;
        // A write that returns 0 sets no errno; EIO stands in for it, so the loop ends with an
        // error.
        if (n <= 0) error = n < 0 ? errno : EIO;
        else put += static_cast<std::size_t>(n);
    }
    // The callers give the file its final name next, so its contents must reach the disk before
    // that.
    if (error == 0 && ::fsync(fd) != 0) error = errno;
    // The file is closed in every case, but a close error is reported only when nothing failed
    // earlier, so the first cause is kept.
    if (::close(fd) != 0 && error == 0) error = errno;
    return error == 0;
}

// Every missing folder on the way is made the owner's alone.
bool MakeKeyFolder(const std::filesystem::path& folder, std::string& problem) {
    // Grows one part at a time: for /a/b it tries /, /a and /a/b. Folders that already exist
    // answer EEXIST and keep their mode.
    std::filesystem::path at;
    for (const auto& part : folder) {
        at /= part;
        if (::mkdir(at.c_str(), 0700) == 0) {
            ::chmod(at.c_str(), 0700);
        } else if (errno != EEXIST) {
            problem = "The folder " + PathText(at) + " of the credentials key cannot be made: " + std::strerror(errno);
            return false;
        }
    }
    // EEXIST is also the answer when a plain file has the name, so the whole path is checked once
    // more.
    struct stat info {};
    if (::stat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) {
        problem = "The folder " + PathText(folder) + " of the credentials key is not a folder";
        return false;
    }
    return true;
}

// A new key, written whole before it gets its name: two processes starting
// at once end with one key, the first one linked.
bool CreateKey(const std::filesystem::path& file, Crypto::Key& key, std::string& problem) {
    // A bare file name has no parent, which means the current folder.
    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
    if (!MakeKeyFolder(folder, problem)) return false;
    if (!Crypto::RandomBytes(key)) {
        problem = "No random bytes for a credentials key";
        return false;
    }
    // The process id keeps two starting processes from writing the same temporary file, and
    // staying in the key's own folder keeps the link on one file system.
    std::filesystem::path temporary = file;
    temporary += ".new-" + std::to_string(::getpid());
    int error = 0;
    if (!WriteOwnerOnly(temporary, std::string_view(reinterpret_cast<const char*>(key.data()), key.size()), error)) {
        ::unlink(temporary.c_str());
        problem = "The credentials key " + PathText(file) + " cannot be made: " + std::strerror(error);
        return false;
    }
    // Unlike rename, link fails when the name is already taken, so a key made by another process
    // is never replaced.
    const bool linked = ::link(temporary.c_str(), file.c_str()) == 0;
    // Saved before unlink, which can change errno.
    const int linkError = errno;
    ::unlink(temporary.c_str());
    if (linked) return true;
    // Another process was first: its key is read over the random bytes made here, so both go on
    // with the same key.
    if (linkError == EEXIST) return ReadKey(file, key, problem) == KeyRead::Read;
    problem = "The credentials key " + PathText(file) + " cannot be made: " + std::strerror(linkError);
    return false;
}

// Compares whole path parts after resolving links and dots, so /data2/key is not inside /data,
// while /data/sub/../key is. A folder counts as inside itself.
bool Inside(const std::filesystem::path& file, const std::filesystem::path& folder) {
    std::error_code error;
    const std::filesystem::path f = std::filesystem::weakly_canonical(std::filesystem::absolute(file, error), error);
    const std::filesystem::path d = std::filesystem::weakly_canonical(std::filesystem::absolute(folder, error), error);
    if (error) return false;
    auto fi = f.begin();
    for (auto di = d.begin(); di != d.end(); ++di, ++fi) {
        if (di->empty()) continue;  // a trailing separator
        if (fi == f.end() || *fi != *di) return false;
    }
    return true;
}

// An empty result means that sealing failed; a sealed text always carries the prefix, even for an
// empty value.
std::string SealText(const Crypto::Key& key, std::string_view entry, std::string_view value) {
    const std::optional<Crypto::SealedBytes> sealed = Crypto::Seal(key, value, entry);
    if (!sealed) return {};
    return std::string(CredentialStore::SealedPrefix) + Crypto::ToHex(sealed->nonce) + ":" +
           Crypto::ToHex(sealed->cipher) + ":" + Crypto::ToHex(sealed->tag);
}

// Takes apart what SealText builds and gives nothing on any mismatch. An empty value is sealed as
// nonce, two colons in a row and tag, and still opens, because empty hexadecimal is valid.
std::optional<std::string> OpenText(const Crypto::Key& key, std::string_view entry, std::string_view text) {
    if (!text.starts_with(CredentialStore::SealedPrefix)) return std::nullopt;
    text.remove_prefix(CredentialStore::SealedPrefix.size());
    const std::size_t first = text.find(':');
    const std::size_t second = first == std::string_view::npos ? first : text.find(':', first + 1);
    // Exactly two colons are accepted; one fewer or one more is no sealed text.
    if (second == std::string_view::npos || text.find(':', second + 1) != std::string_view::npos) return std::nullopt;
    const auto nonce = Crypto::FromHex(text.substr(0, first));
    const auto cipher = Crypto::FromHex(text.substr(first + 1, second - first - 1));
    const auto tag = Crypto::FromHex(text.substr(second + 1));
    // The sizes must be checked before the copies below, which write into fixed arrays.
    if (!nonce || !cipher || !tag || nonce->size() != Crypto::NonceSize || tag->size() != Crypto::TagSize)
        return std::nullopt;
    Crypto::SealedBytes sealed;
    std::copy(nonce->begin(), nonce->end(), sealed.nonce.begin());
    std::copy(tag->begin(), tag->end(), sealed.tag.begin());
    sealed.cipher = std::move(*cipher);
    return Crypto::Open(key, sealed, entry);
}

// Temporary file (the owner's alone before any byte), flushed to the disk,
// renamed over the old one.
bool WriteWhole(const std::filesystem::path& path, std::string_view text) {
    // A folder that cannot be made shows up as a failed write just below, so its own error is not
    // needed.
    std::error_code ignored;
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ignored);
    // Beside the target, so the rename stays on one file system and a reader finds either the old
    // file or the new one, never half of one.
    std::filesystem::path temporary = path;
    temporary += ".tmp";
    int error = 0;
    if (!WriteOwnerOnly(temporary, text, error) || ::rename(temporary.c_str(), path.c_str()) != 0) {
        ::unlink(temporary.c_str());
        return false;
    }
    return true;
}

// Gives a usable key or records why there is none. A failed creation becomes the refusal, so later
// writes fail at once instead of trying again until the next load.
bool EnsureKey(CredentialFile& store) {
    if (!store.refusal.empty()) return false;
    if (store.key) return true;
    Crypto::Key key{};
    std::string problem;
    if (!CreateKey(CredentialStore::KeyFilePath(), key, problem)) {
        store.refusal = problem;
        Log::Error(problem);
        return false;
    }
    store.key = key;
    return true;
}

// Seals the whole map anew, so the file's text changes on every write even when the values do not.
bool WriteCredentials(CredentialFile& store) {
    const std::filesystem::path& path = store.loadedFrom;
    if (!EnsureKey(store)) {
        Log::Error("The credential store " + PathText(path) + " cannot be written without its key");
        return false;
    }
    nlohmann::json entries = nlohmann::json::object();
    for (const auto& [name, value] : store.values) {
        // The entry's name is bound into the seal: a sealed text moved under another name does not
        // open.
        std::string sealed = SealText(*store.key, name, value);
        if (sealed.empty()) {
            Log::Error("The credential store " + PathText(path) + " cannot seal its values");
            // Nothing has been written yet, so the file on disk stays as it was.
            return false;
        }
        entries[name] = std::move(sealed);
    }
    nlohmann::json document = nlohmann::json::object();
    document[EntriesMember] = std::move(entries);
    if (!WriteWhole(path, document.dump())) {
        Log::Error("The credential store " + PathText(path) + " cannot be written");
        return false;
    }
    return true;
}

// Appends to the full name rather than replacing the extension: credentials.json becomes
// credentials.json.corrupt.
std::filesystem::path Beside(const std::filesystem::path& path, std::string_view suffix) {
    std::filesystem::path other = path;
    other += std::string(suffix);
    return other;
}

// Absent is the normal first run and starts empty without complaint; Unreadable sends the file to
// SetAsideUnreadable.
enum class FileRead { Absent, Read, Unreadable };

FileRead ReadStoreFile(const std::filesystem::path& path, std::string& text) {
    std::error_code error;
    const auto status = std::filesystem::status(path, error);
    if (error || status.type() == std::filesystem::file_type::not_found) return FileRead::Absent;
    if (status.type() != std::filesystem::file_type::regular) return FileRead::Unreadable;
    // The size is checked before any byte is read, so a huge file is never taken into memory.
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error || size > MaxStoreBytes) return FileRead::Unreadable;
    std::ifstream in(path, std::ios::binary);
    if (!in) return FileRead::Unreadable;
    std::stringstream whole;
    whole << in.rdbuf();
    text = whole.str();
    return FileRead::Read;
}

// Moves the file out of the way so that the next write does not replace it. An earlier ".corrupt"
// file is overwritten; if the move fails, the message does not claim a kept copy.
void SetAsideUnreadable(const std::filesystem::path& path) {
    const std::filesystem::path corrupt = Beside(path, ".corrupt");
    std::error_code error;
    std::filesystem::rename(path, corrupt, error);
    Log::Error("The credential store " + PathText(path) + " cannot be read; it starts empty" +
               (error ? std::string() : ", the file kept as " + PathText(corrupt)));
}

// Starts from a cleared state and settles the key before it looks at the file, because what may be
// done with the entries depends on the key. Every path out leaves a usable state, perhaps an empty
// one with a refusal.
void LoadCredentials(CredentialFile& store) {
    store.values.clear();
    // Set before any early return, so a load that ends badly is not repeated on every access.
    store.loaded = true;
    store.key.reset();
    store.refusal.clear();
    store.loadedFrom = CredentialStore::FilePath();
    store.loadedFolder = Application::PersistentDataPath().native();
    const std::filesystem::path& path = store.loadedFrom;

    const std::filesystem::path keyFile = CredentialStore::KeyFilePath();
    if (keyFile.empty()) {
        store.refusal = "There is no place for the credentials key: set HOME or XDG_STATE_HOME, or give --credentials-key";
    } else if (Inside(keyFile, Application::PersistentDataPath())) {
        store.refusal = "The credentials key " + PathText(keyFile) + " is inside the data folder " +
                        PathText(Application::PersistentDataPath()) + "; it must be kept apart from the data";
    } else {
        Crypto::Key key{};
        std::string problem;
        // A missing key sets neither the key nor a refusal here; whether that is acceptable
        // depends on what the store file holds.
        const KeyRead read = ReadKey(keyFile, key, problem);
        if (read == KeyRead::Read) store.key = key;
        else if (read == KeyRead::Refused) store.refusal = problem;
    }

    std::string text;
    const FileRead read = ReadStoreFile(path, text);
    nlohmann::json document;
    if (read == FileRead::Unreadable ||
        (read == FileRead::Read && (UntrustedJson::Parse(text, document, 4) || !document.is_object()))) {
        SetAsideUnreadable(path);
        if (!store.refusal.empty()) Log::Error(store.refusal);
        return;
    }
    if (read == FileRead::Absent) {
        if (!store.refusal.empty()) Log::Error(store.refusal);
        return;
    }

    const auto entries = document.find(EntriesMember);
    if (entries != document.end()) {
        if (!entries->is_object()) {
            SetAsideUnreadable(path);
            return;
        }
        // With no entries there is nothing a new key could lose, so a missing key is not refused
        // here.
        if (entries->empty()) return;
        // Making this a refusal keeps EnsureKey from creating a new key, and the next write from
        // replacing entries that only the old key opens.
        if (!store.key && store.refusal.empty())
            store.refusal = "The credentials key " + PathText(keyFile) + " is missing while " + PathText(path) +
                            " holds sealed values: bring the key back (or name it with --credentials-key), or remove " +
                            PathText(path) + " to sign in afresh";
        if (!store.refusal.empty()) {
            Log::Error(store.refusal);
            return;
        }
        bool dropped = false;
        for (const auto& [name, value] : entries->items()) {
            std::optional<std::string> plain;
            // An entry that is not a string leaves `plain` empty and is dropped like one that does
            // not open.
            if (value.is_string()) plain = OpenText(*store.key, name, value.get_ref<const std::string&>());
            if (plain) {
                store.values.emplace(name, std::move(*plain));
            } else {
                Log::Warning("The credential store entry '" + UntrustedJson::Prefix(name) + "' does not open; it is dropped");
                dropped = true;
            }
        }
        // The file is copied, not moved, because it is rewritten right after with the entries that
        // did open.
        if (dropped) {
            std::error_code error;
            std::filesystem::copy_file(path, Beside(path, ".corrupt"), std::filesystem::copy_options::overwrite_existing,
                                       error);
            WriteCredentials(store);
        }
        return;
    }

    // Plain values, as older builds kept them: sealed once, the plain file replaced.
    if (!store.refusal.empty()) {
        Log::Error(store.refusal);
        return;
    }
    // The write below makes the key if there is none. If it fails, the plain file stays and the
    // values are still usable in memory.
    for (const auto& [name, value] : document.items())
        if (value.is_string() && name != OlderSealKeyEntry) store.values.emplace(name, value.get<std::string>());
    if (WriteCredentials(store)) Log::Info("The credential store " + PathText(path) + " held plain values; they are sealed now");
}

CredentialFile& LoadedCredentials() {
    CredentialFile& store = CredentialState();
    // Comparing the folder each time makes a switch of data folder load that folder's store
    // instead of serving the previous one's values.
    if (!store.loaded || store.loadedFolder != Application::PersistentDataPath().native()) LoadCredentials(store);
    return store;
}

}  // namespace

std::filesystem::path CredentialStore::FilePath() { return Application::PersistentDataPath() / FileName; }

// Tries the state folder variable, then HOME, then the user database. An empty path means that
// none gave a folder, which LoadCredentials turns into a refusal.
std::filesystem::path CredentialStore::DefaultKeyFilePath() {
    // Relative values are to be ignored, as the base directory convention says.
    if (const char* state = std::getenv("XDG_STATE_HOME"); state != nullptr && state[0] == '/')
        return std::filesystem::path(state) / "tundralis" / KeyFileName;
    std::filesystem::path home;
    if (const char* value = std::getenv("HOME"); value != nullptr && value[0] != '\0') home = value;
    else if (const passwd* entry = ::getpwuid(::getuid()); entry != nullptr && entry->pw_dir != nullptr)
        home = entry->pw_dir;
    if (home.empty()) return {};
    return home / ".local" / "state" / "tundralis" / KeyFileName;
}

std::filesystem::path CredentialStore::KeyFilePath() {
    const CredentialFile& store = CredentialState();
    return store.keyOverride.empty() ? DefaultKeyFilePath() : store.keyOverride;
}

// Reads nothing itself: the next access loads both the key and the store again, and drops values
// held only in memory.
void CredentialStore::SetKeyFile(std::filesystem::path path) {
    CredentialFile& store = CredentialState();
    store.keyOverride = std::move(path);
    store.loaded = false;
}

// A stored empty value and an absent one look the same here; Has tells them apart.
std::string CredentialStore::Get(std::string_view key) {
    const CredentialFile& store = LoadedCredentials();
    const auto it = store.values.find(key);
    return it == store.values.end() ? std::string() : it->second;
}

bool CredentialStore::Has(std::string_view key) {
    const CredentialFile& store = LoadedCredentials();
    return store.values.find(key) != store.values.end();
}

bool CredentialStore::Set(std::string_view key, std::string_view value) {
    CredentialFile& store = LoadedCredentials();
    store.values.insert_or_assign(std::string(key), std::string(value));
    return WriteCredentials(store);
}

bool CredentialStore::Delete(std::string_view key) {
    CredentialFile& store = LoadedCredentials();
    const auto it = store.values.find(key);
    // Deleting what is not there succeeds without writing the file or needing a key.
    if (it == store.values.end()) return true;
    store.values.erase(it);
    return WriteCredentials(store);
}

void CredentialStore::Reload() { LoadCredentials(CredentialState()); }

// Loads even when the store is already loaded. A key that does not exist yet is no failure as long
// as the file holds no sealed entries.
bool CredentialStore::Open(std::string& error) {
    LoadCredentials(CredentialState());
    error = CredentialState().refusal;
    return error.empty();
}

// May create the key file, even when the store itself is still empty.
std::optional<std::string> CredentialStore::Seal(std::string_view entry, std::string_view value) {
    CredentialFile& store = LoadedCredentials();
    if (!EnsureKey(store)) return std::nullopt;
    std::string sealed = SealText(*store.key, entry, value);
    if (sealed.empty()) return std::nullopt;
    return sealed;
}

std::optional<std::string> CredentialStore::Unseal(std::string_view entry, std::string_view sealed) {
    const CredentialFile& store = LoadedCredentials();
    // No key is made here, unlike in Seal: a new one could not open anything sealed before.
    if (!store.key) return std::nullopt;
    return OpenText(*store.key, entry, sealed);
}

}  // namespace Engine
