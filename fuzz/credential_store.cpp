// The credential store's reader and the unseal: any credentials.json loads
// (sealed entries open or are dropped, with the file kept as it was; plain
// values of older builds are all carried over) and leaves a file of sealed
// values only; any text given to the unseal opens or is refused, and what
// opens seals and opens again. The input is the file, then after a NUL byte
// a text to unseal.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "fuzz/support/FuzzSupport.h"
#include "platform/core/UntrustedJson.h"
#include "platform/services/CredentialStore.h"

using Engine::CredentialStore;

namespace {

std::filesystem::path& KeyFile() {
    static std::filesystem::path file;
    return file;
}

void RemoveKey() {
    std::error_code ignored;
    std::filesystem::remove(KeyFile(), ignored);
}

// A fixed key beside the data folder (never inside it), so that the seeds'
// sealed entries open: 32 bytes of 0x2a.
void UseFixedKey() {
    if (!KeyFile().empty()) return;
    KeyFile() = Fuzz::DataFolder().string() + ".key";
    Fuzz::WriteFile(KeyFile(), std::string(32, '\x2a'));
    std::filesystem::permissions(KeyFile(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    std::atexit(RemoveKey);
    CredentialStore::SetKeyFile(KeyFile());
}

std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

FUZZ_TARGET(data, size) {
    UseFixedKey();
    Fuzz::ClearDataFolder();
    const auto parts = Fuzz::SplitAtNul(Fuzz::Text(data, size), 2);
    const std::string_view file = parts[0];
    Fuzz::WriteFile(CredentialStore::FilePath(), file);
    CredentialStore::Reload();

    nlohmann::json document;
    const bool readable = !Engine::UntrustedJson::Parse(file, document, 4) && document.is_object();
    if (readable && !document.contains("entries")) {
        for (const auto& [name, value] : document.items())
            if (value.is_string() && name != "cloudsave.sealKey")
                Fuzz::Check(CredentialStore::Get(name) == value.get<std::string>(), "a plain value was lost", name);
    } else if (readable && document["entries"].is_object()) {
        bool dropped = false;
        for (const auto& [name, value] : document["entries"].items()) dropped = dropped || !CredentialStore::Has(name);
        if (dropped)
            Fuzz::Check(ReadAll(CredentialStore::FilePath().string() + ".corrupt") == file,
                        "a dropped entry's file was not kept as it was");
    }

    // Whatever is on the disk now holds sealed values only.
    std::error_code error;
    if (std::filesystem::exists(CredentialStore::FilePath(), error) && readable) {
        nlohmann::json written;
        Fuzz::Check(!Engine::UntrustedJson::Parse(ReadAll(CredentialStore::FilePath()), written, 4) &&
                        written.is_object() && written.contains("entries") && written["entries"].is_object(),
                    "the store wrote no store file");
        for (const auto& [name, value] : written["entries"].items()) {
            Fuzz::Check(value.is_string() && value.get<std::string>().starts_with(CredentialStore::SealedPrefix),
                        "the store wrote an unsealed value", name);
            const std::optional<std::string> opened = CredentialStore::Unseal(name, value.get<std::string>());
            Fuzz::Check(opened.has_value() && *opened == CredentialStore::Get(name), "a written value does not open",
                        name);
        }
    }

    if (parts.size() > 1) {
        const std::optional<std::string> opened = CredentialStore::Unseal("backend.authToken", parts[1]);
        if (opened) {
            const std::optional<std::string> again = CredentialStore::Seal("backend.authToken", *opened);
            Fuzz::Check(again.has_value() && CredentialStore::Unseal("backend.authToken", *again) == opened,
                        "an opened value does not seal and open again");
            Fuzz::Check(!CredentialStore::Unseal("backend.refreshToken", parts[1]).has_value(),
                        "a sealed text opened under another name");
        }
    }
    return 0;
}
