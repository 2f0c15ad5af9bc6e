// The player-preferences file: any content loads (or is set aside) at start,
// a well-formed text entry survives bad neighbours, and what was loaded
// writes to a file that loads and writes the same.
#include <nlohmann/json.hpp>

#include "fuzz/support/FuzzSupport.h"
#include "platform/core/UntrustedJson.h"
#include "platform/io/File.h"
#include "platform/io/FileWriter.h"
#include "platform/io/PlayerPrefs.h"

using Engine::PlayerPrefs;

namespace {

std::string SaveWithMarker() {
    // A change makes the store write; the marker is the same each time.
    PlayerPrefs::SetString("fuzz.marker", "1");
    Fuzz::Check(PlayerPrefs::Save(), "the preferences could not be written");
    Engine::FileWriter::Shared().WaitIdle();
    std::string text;
    Fuzz::Check(Engine::File::TryReadAllText(PlayerPrefs::FilePath(), text), "the written preferences are missing");
    return text;
}

// The text entries of a file that is a JSON object with an entries object:
// those must load whatever their neighbours hold.
std::vector<std::pair<std::string, std::string>> WellFormedTexts(std::string_view text) {
    std::vector<std::pair<std::string, std::string>> texts;
    nlohmann::json document;
    // The store's own reader decides what is readable at all.
    if (Engine::UntrustedJson::Parse(text, document) || !document.is_object()) return texts;
    const auto entries = document.find("entries");
    if (entries == document.end() || !entries->is_object()) return texts;
    for (auto entry = entries->begin(); entry != entries->end(); ++entry) {
        const auto& value = entry.value();
        if (value.is_object() && value.size() == 2 && value.contains("type") && value["type"] == "string" &&
            value.contains("value") && value["value"].is_string())
            texts.emplace_back(entry.key(), value["value"].get<std::string>());
    }
    return texts;
}

}  // namespace

FUZZ_TARGET(data, size) {
    Fuzz::ClearDataFolder();
    Fuzz::WriteFile(PlayerPrefs::FilePath(), Fuzz::Text(data, size));
    PlayerPrefs::Reload();
    for (const auto& [key, value] : WellFormedTexts(Fuzz::Text(data, size)))
        Fuzz::Check(PlayerPrefs::GetString(key, "\x01missing") == value, "a good entry was lost with its neighbours", key);
    // Every kind of read, as the game's start does.
    (void)PlayerPrefs::GetInt("pellumo_game_start_count");
    (void)PlayerPrefs::GetFloat("fuzz.float");
    (void)PlayerPrefs::GetString("pellumo_deviceId");

    const std::string first = SaveWithMarker();
    PlayerPrefs::Reload();
    const std::string second = SaveWithMarker();
    Fuzz::Check(first == second, "preferences read back write different text", first);
    return 0;
}
