// The spawn system's saved value of one entity class ("guid:False|guid:True|"),
// read from any text: what reads writes back to a text that reads the same,
// and every kept entry is a canonical GUID.
#include <string>

#include "combat/spawn/ResolverSaveData.h"
#include "framework/Guid.h"
#include "fuzz/support/FuzzSupport.h"

FUZZ_TARGET(data, size) {
    const std::string text(Fuzz::Text(data, size));
    int bad = 0;
    const auto read = Tundralis::EntitiesSpawnSystem::ResolverSaveData::FromSaveText(text, bad);
    const std::string written = read.ToSaveText();
    int badAgain = 0;
    const auto again = Tundralis::EntitiesSpawnSystem::ResolverSaveData::FromSaveText(written, badAgain);
    Fuzz::Check(badAgain == 0 && again.ToSaveText() == written, "the written value does not read back", text);
    for (const auto& entry : read.Released) {
        Brask::Guid guid;
        Fuzz::Check(Brask::Guid::TryParse(entry.first, guid) && guid.ToString() == entry.first,
                    "an entry is no canonical GUID", text);
    }
    return 0;
}
