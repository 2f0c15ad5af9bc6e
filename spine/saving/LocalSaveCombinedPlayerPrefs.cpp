/*
 * Forwards to the static player preferences and holds no state, so every instance works on the
 * same values.
 */
#include "spine/saving/LocalSaveCombinedPlayerPrefs.h"

#include <stdexcept>

#include "platform/io/PlayerPrefs.h"

namespace Tundralis {

// Only the key tells values apart: the same key set under two groups keeps the later value.
void LocalSaveCombinedPlayerPrefs::SetString(Brask::DataGroupKey, const std::string& key, const std::string& value) {
    Engine::PlayerPrefs::SetString(key, value);
}

std::string LocalSaveCombinedPlayerPrefs::GetString(Brask::DataGroupKey, const std::string& key,
                                                    const std::string& defaultValue) const {
    return Engine::PlayerPrefs::GetString(key, defaultValue);
}

void LocalSaveCombinedPlayerPrefs::WriteOnDisk() {
    if (!Engine::PlayerPrefs::Save()) throw std::runtime_error("The player preferences could not be written");
}

void LocalSaveCombinedPlayerPrefs::WriteOnDisk(Brask::DataGroupKey) { WriteOnDisk(); }

// Entries that other code put in the player preferences go too; LocalSaver::Transfer calls this
// before copying.
void LocalSaveCombinedPlayerPrefs::DeleteAll() { Engine::PlayerPrefs::DeleteAll(); }

}  // namespace Tundralis
