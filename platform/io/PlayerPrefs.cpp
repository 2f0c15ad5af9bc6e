#include "platform/io/PlayerPrefs.h"

#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/Invariant.h"
#include "platform/core/JsonText.h"
#include "platform/core/Log.h"
#include "platform/core/UntrustedJson.h"
#include "platform/io/Application.h"
#include "platform/io/Directory.h"
#include "platform/io/File.h"
#include "platform/io/FileWriter.h"
#include "platform/io/IOException.h"

namespace Engine {

namespace {

using Value = std::variant<std::string, int, float>;
using Entries = std::map<std::string, Value, std::less<>>;

struct Store {
    Entries entries;
    bool dirty = false;
    std::optional<std::filesystem::path> loadedFrom;  // data folder the entries came from
    FileWriter::TargetId target = 0;                  // the writer's id of that folder's file
    std::filesystem::path folder;                     // the file's folder, made again if it went
    std::size_t lastWritten = 0;                      // the last file's size: the room the next asks for
};

Store& State() {
    static Store store;
    return store;
}

std::string PathName(const std::filesystem::path& path) { return path.filename().string(); }

// The reason an entry cannot be kept, or nullopt with it stored.
std::optional<std::string> ParseEntry(const std::string& key, const nlohmann::json& entry, Entries& entries) {
    if (!entry.is_object()) return std::string("not an object");
    auto type = entry.find("type");
    auto value = entry.find("value");
    if (type == entry.end() || !type->is_string()) return std::string("no type");
    if (value == entry.end()) return std::string("no value");
    const auto& kind = type->get_ref<const std::string&>();
    if (kind == "string") {
        if (!value->is_string()) return std::string("the value is not a text");
        entries[key] = value->get<std::string>();
    } else if (kind == "int") {
        if (!value->is_number_integer()) return std::string("the value is not an integer");
        // An unsigned beyond the int64 range would read back wrapped.
        if (value->is_number_unsigned() && value->get<std::uint64_t>() > std::numeric_limits<int>::max())
            return std::string("the value is out of range");
        auto number = value->get<std::int64_t>();
        if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max())
            return std::string("the value is out of range");
        entries[key] = static_cast<int>(number);
    } else if (kind == "float") {
        float number = 0.0f;
        if (!value->is_string() || !Invariant::TryParse(value->get_ref<const std::string&>(), number))
            return std::string("the value is not a number");
        entries[key] = number;
    } else {
        return "unknown type " + kind;
    }
    return std::nullopt;
}

// Fills `entries` from the document; answers the reason when it is not one.
// A bad entry is dropped and logged by key: one damaged value must not cost
// the others (start count, install time, play time).
std::optional<std::string> ParseDocument(const std::string& text, Entries& entries) {
    nlohmann::json document;
    if (auto failure = UntrustedJson::Parse(text, document)) return "JSON " + *failure;
    if (!document.is_object()) return std::string("the document is not an object");
    auto list = document.find("entries");
    if (list == document.end() || !list->is_object()) return std::string("no entries object");
    for (auto item = list->begin(); item != list->end(); ++item) {
        if (auto reason = ParseEntry(item.key(), item.value(), entries))
            Log::Error("PlayerPrefs: dropped entry " + item.key() + " of " + std::string(PlayerPrefs::FileName) +
                       " (" + *reason + ")");
    }
    return std::nullopt;
}

// The end of the JSON value that starts at `at` (a text, an object, a list or
// a scalar), or npos when the text ends inside it. Only its extent is found:
// its content is read later, alone.
std::size_t ValueEnd(std::string_view text, std::size_t at) {
    if (at >= text.size()) return std::string_view::npos;
    std::size_t depth = 0;
    for (std::size_t i = at; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"') {
            for (++i; i < text.size() && text[i] != '"'; ++i)
                if (text[i] == '\\') ++i;
            if (i >= text.size()) return std::string_view::npos;
            if (depth == 0) return i + 1;
        } else if (c == '{' || c == '[') {
            ++depth;
        } else if (c == '}' || c == ']') {
            if (depth == 0) return i;  // a scalar ended by its container
            if (--depth == 0) return i + 1;
        } else if (depth == 0 && (c == ',' || c == ' ' || c == '\t' || c == '\n' || c == '\r')) {
            return i;
        }
    }
    return depth == 0 && at < text.size() ? text.size() : std::string_view::npos;
}

std::size_t SkipWhite(std::string_view text, std::size_t at) {
    while (at < text.size() && (text[at] == ' ' || text[at] == '\t' || text[at] == '\n' || text[at] == '\r')) ++at;
    return at;
}

// Walks the members of the object at `at`, handing each key with where its
// value starts and ends (npos: the text ends inside it, and the walk with
// it); stops where the text stops making sense (what came before is kept).
template <typename OnMember>
void EachMember(std::string_view text, std::size_t at, const OnMember& onMember) {
    at = SkipWhite(text, at);
    if (at >= text.size() || text[at] != '{') return;
    for (at = SkipWhite(text, at + 1); at < text.size() && text[at] == '"';) {
        const std::size_t keyEnd = ValueEnd(text, at);
        if (keyEnd == std::string_view::npos) return;
        nlohmann::json key;
        if (UntrustedJson::Parse(text.substr(at, keyEnd - at), key) || !key.is_string()) return;
        at = SkipWhite(text, keyEnd);
        if (at >= text.size() || text[at] != ':') return;
        at = SkipWhite(text, at + 1);
        if (at >= text.size()) return;
        const std::size_t valueEnd = ValueEnd(text, at);
        if (valueEnd == at) return;
        onMember(key.get_ref<const std::string&>(), at, valueEnd);
        if (valueEnd == std::string_view::npos) return;
        at = SkipWhite(text, valueEnd);
        if (at >= text.size() || text[at] != ',') return;
        at = SkipWhite(text, at + 1);
    }
}

// The pass after a strict read failed: each entry is read alone, so one value
// the JSON library cannot take (1e400) costs that entry, not the device id,
// the SDK's counters and the settings. Answers how many entries it kept;
// `dropped` gets a line for each entry it could not.
std::size_t ReadEntryByEntry(std::string_view text, Entries& entries, std::vector<std::string>& dropped) {
    std::size_t kept = 0;
    EachMember(text, 0, [&](const std::string& name, std::size_t start, std::size_t) {
        if (name != "entries") return;
        EachMember(text, start, [&](const std::string& key, std::size_t from, std::size_t to) {
            // An entry the text ends inside is no entry: the file was cut there.
            if (to == std::string_view::npos) return;
            const std::string_view value = text.substr(from, to - from);
            nlohmann::json entry;
            std::optional<std::string> reason;
            if (auto failure = UntrustedJson::Parse(value, entry)) reason = "JSON " + *failure;
            else reason = ParseEntry(key, entry, entries);
            if (reason)
                dropped.push_back("PlayerPrefs: dropped entry " + key + " of " + std::string(PlayerPrefs::FileName) +
                                  " (" + *reason + ")");
            else
                ++kept;
        });
    });
    return kept;
}

void Load(Store& store) {
    store.entries.clear();
    store.dirty = false;
    store.loadedFrom = Application::PersistentDataPath();
    auto path = PlayerPrefs::FilePath();
    auto& writer = FileWriter::Shared();
    store.target = writer.Register(path, {.keepBackup = false, .logPrefix = "PlayerPrefs: "});
    store.folder = path.parent_path();
    // A write still on its way is part of what this load reads.
    writer.WaitIdle();
    if (!File::Exists(path)) return;

    std::optional<std::string> failure;
    std::string text;
    bool read = false;
    try {
        text = File::ReadAllText(path);
        read = true;
        failure = ParseDocument(text, store.entries);
    } catch (const IOException& error) {
        failure = error.what();
    }
    if (!failure) return;

    store.entries.clear();
    auto aside = path;
    aside += PlayerPrefs::CorruptSuffix;
    std::vector<std::string> dropped;
    if (read && ReadEntryByEntry(text, store.entries, dropped) > 0) {
        // The damaged file stays beside for a look; the next save writes what was kept.
        try {
            File::Copy(path, aside, true);
            Log::Error("PlayerPrefs: " + PathName(path) + " is damaged (" + *failure +
                       "); read entry by entry, a copy kept as " + PathName(aside));
        } catch (const IOException& error) {
            Log::Error("PlayerPrefs: " + PathName(path) + " is damaged (" + *failure +
                       "); read entry by entry, no copy kept (" + error.what() + ")");
        }
        for (const std::string& line : dropped) Log::Error(line);
        return;
    }
    store.entries.clear();
    try {
        File::Move(path, aside, true);
        Log::Error("PlayerPrefs: " + PathName(path) + " is unreadable (" + *failure + "); kept as " + PathName(aside) +
                   ", starting empty");
    } catch (const IOException& error) {
        Log::Error("PlayerPrefs: " + PathName(path) + " is unreadable (" + *failure +
                   ") and could not be kept aside (" + error.what() + "); starting empty");
    }
}

Store& Loaded() {
    Store& store = State();
    if (!store.loadedFrom || *store.loadedFrom != Application::PersistentDataPath()) Load(store);
    return store;
}

template <typename T>
const T* Find(std::string_view key) {
    auto& entries = Loaded().entries;
    auto it = entries.find(key);
    if (it == entries.end()) return nullptr;
    return std::get_if<T>(&it->second);
}

void Put(std::string_view key, Value value) {
    Store& store = Loaded();
    auto it = store.entries.find(key);
    if (it == store.entries.end())
        store.entries.emplace(std::string(key), std::move(value));
    else
        it->second = std::move(value);
    store.dirty = true;
}

// A JSON text as the JSON library writes it (each broken UTF-8 sequence one U+FFFD).
void AppendText(std::string& out, std::string_view text) {
    JsonText::AppendString(out, text, JsonText::BrokenUtf8::PerSequence);
}

// {"entries":{"<key>":{"type":"string","value":"..."},...}} in key order,
// written into `out` without building a JSON tree (the ping saves it every
// 20 s on the frame).
void Serialize(const Entries& entries, std::string& out) {
    out += "{\"entries\":{";
    bool first = true;
    for (const auto& [key, value] : entries) {
        if (!first) out += ',';
        first = false;
        AppendText(out, key);
        if (const auto* text = std::get_if<std::string>(&value)) {
            out += ":{\"type\":\"string\",\"value\":";
            AppendText(out, *text);
        } else if (const auto* integer = std::get_if<int>(&value)) {
            out += ":{\"type\":\"int\",\"value\":";
            JsonText::AppendInteger(out, *integer);
        } else {
            out += ":{\"type\":\"float\",\"value\":";
            AppendText(out, Invariant::ToString(std::get<float>(value)));
        }
        out += '}';
    }
    out += "}}";
}

}  // namespace

std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    const auto* value = Find<std::string>(key);
    return value ? *value : std::string(defaultValue);
}

int PlayerPrefs::GetInt(std::string_view key, int defaultValue) {
    const auto* value = Find<int>(key);
    return value ? *value : defaultValue;
}

float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
    const auto* value = Find<float>(key);
    return value ? *value : defaultValue;
}

void PlayerPrefs::SetString(std::string_view key, std::string_view value) { Put(key, std::string(value)); }
void PlayerPrefs::SetInt(std::string_view key, int value) { Put(key, value); }
void PlayerPrefs::SetFloat(std::string_view key, float value) { Put(key, value); }

bool PlayerPrefs::HasKey(std::string_view key) {
    auto& entries = Loaded().entries;
    return entries.find(key) != entries.end();
}

void PlayerPrefs::DeleteKey(std::string_view key) {
    Store& store = Loaded();
    auto it = store.entries.find(key);
    if (it == store.entries.end()) return;
    store.entries.erase(it);
    store.dirty = true;
}

void PlayerPrefs::DeleteAll() {
    Store& store = Loaded();
    store.entries.clear();
    store.dirty = true;
}

bool PlayerPrefs::Save() {
    Store& store = Loaded();
    auto& writer = FileWriter::Shared();
    // A failed earlier write is retried even when nothing changed since.
    if (!store.dirty && !writer.HasFailed(store.target)) return true;
    try {
        if (!store.folder.empty() && !Directory::Exists(store.folder)) Directory::CreateDirectory(store.folder);
        // Room to spare: a file a few bytes longer than the last (a grown
        // counter) then fits the buffer the writer hands back.
        const std::size_t room = store.lastWritten + store.lastWritten / 8;
        std::string bytes = writer.TakeBuffer(room);
        bytes.reserve(room);
        Serialize(store.entries, bytes);
        store.lastWritten = bytes.size();
        writer.Write(store.target, std::move(bytes));
    } catch (const IOException& error) {
        Log::Error(std::string("PlayerPrefs: failed to save: ") + error.what());
        return false;
    }
    store.dirty = false;
    return true;
}

void PlayerPrefs::Reload() { Load(State()); }

bool PlayerPrefs::IsDirty() {
    Store& store = Loaded();
    return store.dirty || FileWriter::Shared().HasFailed(store.target);
}

std::filesystem::path PlayerPrefs::FilePath() { return Application::PersistentDataPath() / FileName; }

}  // namespace Engine
