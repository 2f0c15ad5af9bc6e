#include "platform/io/PlayerPrefs.h"

#include <limits>
#include <map>
#include <optional>
#include <variant>

#include <nlohmann/json.hpp>

#include "platform/core/Invariant.h"
#include "platform/core/Log.h"
#include "platform/core/UntrustedJson.h"
#include "platform/io/Application.h"
#include "platform/io/Directory.h"
#include "platform/io/File.h"
#include "platform/io/IOException.h"

namespace Engine {

namespace {

using Value = std::variant<std::string, int, float>;
using Entries = std::map<std::string, Value, std::less<>>;

struct Store {
    Entries entries;
    bool dirty = false;
    std::optional<std::filesystem::path> loadedFrom;  // data folder the entries came from
};

Store& State() {
    static Store store;
    return store;
}

std::string PathName(const std::filesystem::path& path) { return path.filename().string(); }

// Fills `entries` from the document; answers the reason when it is not one.
std::optional<std::string> ParseDocument(const std::string& text, Entries& entries) {
    nlohmann::json document;
    if (auto failure = UntrustedJson::Parse(text, document)) return "JSON " + *failure;
    if (!document.is_object()) return std::string("the document is not an object");
    auto list = document.find("entries");
    if (list == document.end() || !list->is_object()) return std::string("no entries object");
    for (auto item = list->begin(); item != list->end(); ++item) {
        const auto& entry = item.value();
        auto type = entry.find("type");
        auto value = entry.find("value");
        if (!entry.is_object() || type == entry.end() || !type->is_string() || value == entry.end())
            return "entry " + item.key() + " is malformed";
        const auto& kind = type->get_ref<const std::string&>();
        if (kind == "string" && value->is_string()) {
            entries[item.key()] = value->get<std::string>();
        } else if (kind == "int" && value->is_number_integer()) {
            // An unsigned beyond the int64 range would read back wrapped.
            if (value->is_number_unsigned() && value->get<std::uint64_t>() > std::numeric_limits<int>::max())
                return "entry " + item.key() + " is out of range";
            auto number = value->get<std::int64_t>();
            if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max())
                return "entry " + item.key() + " is out of range";
            entries[item.key()] = static_cast<int>(number);
        } else if (kind == "float" && value->is_string()) {
            float number = 0.0f;
            if (!Invariant::TryParse(value->get_ref<const std::string&>(), number))
                return "entry " + item.key() + " is not a number";
            entries[item.key()] = number;
        } else {
            return "entry " + item.key() + " is malformed";
        }
    }
    return std::nullopt;
}

void Load(Store& store) {
    store.entries.clear();
    store.dirty = false;
    store.loadedFrom = Application::PersistentDataPath();
    auto path = PlayerPrefs::FilePath();
    if (!File::Exists(path)) return;

    std::optional<std::string> failure;
    try {
        failure = ParseDocument(File::ReadAllText(path), store.entries);
    } catch (const IOException& error) {
        failure = error.what();
    }
    if (!failure) return;

    store.entries.clear();
    auto aside = path;
    aside += PlayerPrefs::CorruptSuffix;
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

std::string Serialize(const Entries& entries) {
    nlohmann::json list = nlohmann::json::object();
    for (const auto& [key, value] : entries) {
        if (const auto* text = std::get_if<std::string>(&value))
            list[key] = {{"type", "string"}, {"value", *text}};
        else if (const auto* number = std::get_if<int>(&value))
            list[key] = {{"type", "int"}, {"value", *number}};
        else
            list[key] = {{"type", "float"}, {"value", Invariant::ToString(std::get<float>(value))}};
    }
    nlohmann::json document = {{"entries", std::move(list)}};
    return document.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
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
    if (!store.dirty) return true;
    auto path = FilePath();
    auto temporary = path;
    temporary += TmpSuffix;
    try {
        if (!path.parent_path().empty()) Directory::CreateDirectory(path.parent_path());
        File::WriteAllTextDurable(temporary, Serialize(store.entries));
        File::Move(temporary, path, true);
    } catch (const IOException& error) {
        Log::Error(std::string("PlayerPrefs: failed to save: ") + error.what());
        return false;
    }
    store.dirty = false;
    return true;
}

void PlayerPrefs::Reload() { Load(State()); }

bool PlayerPrefs::IsDirty() { return Loaded().dirty; }

std::filesystem::path PlayerPrefs::FilePath() { return Application::PersistentDataPath() / FileName; }

}  // namespace Engine
