// The item catalogue's settings document (settings/ItemsSettings.json) read
// through the asset catalogue as the game reads it: any document gives the
// catalogue or an invalid handle with a logged error, and a catalogue that was
// read finds every entry by its id.
#include "fuzz/support/FuzzContent.h"
#include "fuzz/support/FuzzSupport.h"
#include "items/catalogue/ItemIdHelper.h"
#include "items/catalogue/ItemsSettings.h"
#include "platform/assets/AssetCatalogue.h"
#include "platform/core/Runtime.h"

FUZZ_TARGET(data, size) {
    Fuzz::TakeBack();
    Fuzz::WriteContentFile("settings/ItemsSettings.json", Fuzz::Text(data, size));
    Engine::Runtime runtime(Fuzz::ContentRoot());
    Engine::AssetCatalogue assets(runtime);
    Tundralis::ItemIdHelper::ResetCachedIds();
    Engine::AssetHandle handle = assets.LoadAsset<Tundralis::ItemsSettings>("Settings/ItemsSettings");
    if (const auto* catalogue = handle.ResultAs<Tundralis::ItemsSettings>()) {
        for (const auto& [id, entry] : catalogue->AllDictionary()) {
            Fuzz::Check(entry != nullptr, "the catalogue indexes an empty entry");
            Fuzz::Check(catalogue->Get(id, true) == entry, "the catalogue does not find an entry by its id");
        }
    }
    Tundralis::ItemIdHelper::ResetCachedIds();
    return 0;
}
