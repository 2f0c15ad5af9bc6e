#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace Engine {

// The player-preferences store: text, integer and float entries kept in one
// JSON file, <persistent data folder>/playerprefs.json. Changes live in
// memory until Save(), which hands the bytes to the engine's file writer
// (a temporary file flushed to the disk, renamed over the old one, so a crash
// mid-write keeps the previous file); the frame never waits for the disk. A file that cannot be read is kept aside as playerprefs.json.corrupt
// and the store starts empty, with an error in the log.
//
// Loaded on first use and again whenever the persistent data folder has
// changed since; Reload() reads the file again as a restarted host would.
// Survives a whole-game reload (it is the file, not the game, that holds it).
class PlayerPrefs {
public:
    static constexpr std::string_view FileName = "playerprefs.json";
    static constexpr std::string_view TmpSuffix = ".tmp";
    static constexpr std::string_view CorruptSuffix = ".corrupt";

    // An entry of another kind than asked for answers the default.
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    static int GetInt(std::string_view key, int defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    // Setting replaces an entry of any kind under the key.
    static void SetString(std::string_view key, std::string_view value);
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);

    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    // Hands the file to the writer when anything changed since the last load
    // or save, or the last write failed. A failure to hand it over is logged
    // and answers false; a failed disk write is logged by the writer. Either
    // way the changes stay to be saved (IsDirty).
    static bool Save();
    // Drops unsaved changes and reads the file again.
    static void Reload();

    static bool IsDirty();
    static std::filesystem::path FilePath();
};

}  // namespace Engine
