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

namespace {

constexpr const char* kAddress = "Settings/ItemsSettings";

// The content catalogue is read once: reading it is most of a fresh
// catalogue's cost and no input changes it. Each input's asset is released
// at its end, so the next load reads the next input.
Engine::AssetCatalogue& Catalogue() {
    static Engine::Runtime runtime(Fuzz::ContentRoot());
    static Engine::AssetCatalogue assets(runtime);
    return assets;
}

}  // namespace

FUZZ_TARGET(data, size) {
    Engine::AssetCatalogue& assets = Catalogue();
    Fuzz::TakeBack();
    Fuzz::WriteContentFile("settings/ItemsSettings.json", Fuzz::Text(data, size));
    Tundralis::ItemIdHelper::ResetCachedIds();
    Engine::AssetHandle handle = assets.LoadAsset<Tundralis::ItemsSettings>(kAddress);
    if (const auto* catalogue = handle.ResultAs<Tundralis::ItemsSettings>()) {
        for (const auto& [id, entry] : catalogue->AllDictionary()) {
            Fuzz::Check(entry != nullptr, "the catalogue indexes an empty entry");
            Fuzz::Check(catalogue->Get(id, true) == entry, "the catalogue does not find an entry by its id");
        }
    }
    handle.Release();
    Fuzz::Check(!assets.IsLoaded(kAddress), "a released input stays loaded into the next one");
    Tundralis::ItemIdHelper::ResetCachedIds();
    return 0;
}
