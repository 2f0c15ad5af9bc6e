#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace Engine {

// The device's protected credential store: secrets of the player's account
// (the back-end session tokens), kept apart from the player preferences. On
// a phone this is the system keystore. The headless stand-in keeps them in
// <persistent data folder>/credentials.json, readable and writable by the
// owner only, written whole on every change (a temporary file renamed over
// the old one). Nothing here ever logs a value. A file that cannot be read
// is treated as empty (an error names the file, never its content).
class CredentialStore {
public:
    static constexpr std::string_view FileName = "credentials.json";

    // "" when absent.
    static std::string Get(std::string_view key);
    static bool Has(std::string_view key);
    // False (and an error in the log) when the file could not be written;
    // the value is kept in memory for the run either way.
    static bool Set(std::string_view key, std::string_view value);
    static bool Delete(std::string_view key);
    // Reads the file again, as a restarted host would.
    static void Reload();

    static std::filesystem::path FilePath();
};

}  // namespace Engine
