#include "platform/services/CredentialStore.h"

#include <fstream>
#include <map>
#include <sstream>
#include <system_error>

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/core/UntrustedJson.h"
#include "platform/io/Application.h"

namespace Engine {

namespace {

struct Store {
    std::filesystem::path loadedFrom;
    // The data folder it was read for: a read checks it without making a path.
    std::string loadedFolder;
    bool loaded = false;
    std::map<std::string, std::string, std::less<>> values;
};

Store& CredentialState() {
    static Store store;
    return store;
}

void Load(Store& store) {
    store.values.clear();
    store.loaded = true;
    store.loadedFrom = CredentialStore::FilePath();
    store.loadedFolder = Application::PersistentDataPath().native();
    std::ifstream in(store.loadedFrom, std::ios::binary);
    if (!in) return;
    std::stringstream text;
    text << in.rdbuf();
    nlohmann::json document;
    if (UntrustedJson::Parse(text.str(), document, 4) || !document.is_object()) {
        Log::Error("The credential store " + store.loadedFrom.string() + " cannot be read; it starts empty");
        return;
    }
    for (const auto& [key, value] : document.items())
        if (value.is_string()) store.values.emplace(key, value.get<std::string>());
}

Store& Loaded() {
    Store& store = CredentialState();
    if (!store.loaded || store.loadedFolder != Application::PersistentDataPath().native()) Load(store);
    return store;
}

bool Write(const Store& store) {
    nlohmann::json document = nlohmann::json::object();
    for (const auto& [key, value] : store.values) document[key] = value;
    const std::filesystem::path path = store.loadedFrom;
    std::filesystem::path temporary = path;
    temporary += ".tmp";
    std::error_code error;
    std::filesystem::create_directories(path.parent_path(), error);
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out) {
            Log::Error("The credential store " + path.string() + " cannot be written");
            return false;
        }
        // Owner only, before any secret reaches the file.
        std::filesystem::permissions(temporary, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write,
                                     std::filesystem::perm_options::replace, error);
        out << document.dump();
        out.flush();
        if (!out) {
            Log::Error("The credential store " + path.string() + " cannot be written");
            return false;
        }
    }
    std::filesystem::rename(temporary, path, error);
    if (error) {
        Log::Error("The credential store " + path.string() + " cannot be written");
        return false;
    }
    return true;
}

}  // namespace

std::filesystem::path CredentialStore::FilePath() { return Application::PersistentDataPath() / FileName; }

std::string CredentialStore::Get(std::string_view key) {
    const Store& store = Loaded();
    const auto it = store.values.find(key);
    return it == store.values.end() ? std::string() : it->second;
}

bool CredentialStore::Has(std::string_view key) {
    const Store& store = Loaded();
    return store.values.find(key) != store.values.end();
}

bool CredentialStore::Set(std::string_view key, std::string_view value) {
    Store& store = Loaded();
    store.values.insert_or_assign(std::string(key), std::string(value));
    return Write(store);
}

bool CredentialStore::Delete(std::string_view key) {
    Store& store = Loaded();
    const auto it = store.values.find(key);
    if (it == store.values.end()) return true;
    store.values.erase(it);
    return Write(store);
}

void CredentialStore::Reload() { Load(CredentialState()); }

}  // namespace Engine
