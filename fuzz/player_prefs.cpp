// The player-preferences file: any content loads (or is set aside) at start,
// and what was loaded writes to a file that loads and writes the same.
#include "fuzz/support/FuzzSupport.h"
#include "platform/io/File.h"
#include "platform/io/PlayerPrefs.h"

using Engine::PlayerPrefs;

namespace {

std::string SaveWithMarker() {
    // A change makes the store write; the marker is the same each time.
    PlayerPrefs::SetString("fuzz.marker", "1");
    Fuzz::Check(PlayerPrefs::Save(), "the preferences could not be written");
    std::string text;
    Fuzz::Check(Engine::File::TryReadAllText(PlayerPrefs::FilePath(), text), "the written preferences are missing");
    return text;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Fuzz::Quiet();
    Fuzz::DataFolder();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzz::ClearDataFolder();
    Fuzz::WriteFile(PlayerPrefs::FilePath(), Fuzz::Text(data, size));
    PlayerPrefs::Reload();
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
