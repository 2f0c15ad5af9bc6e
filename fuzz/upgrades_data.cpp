// The upgrades' saved texts (the progressables' levels and running upgrades,
// the base-level upgrades' lists and acquire order) and the remote resource
// packs table, read from any text: what reads writes back to a text that
// reads as the same table, and the packs table never maps an object to
// nothing.
#include <string>

#include "fuzz/support/FuzzSupport.h"
#include "upgrades/BaseLevelUpgradesModelData.h"
#include "upgrades/ProgressablesModelData.h"
#include "upgrades/ResourcePacksByUpgradableObjectSettings.h"

FUZZ_TARGET(data, size) {
    const std::string text(Fuzz::Text(data, size));

    Tundralis::ProgressablesModelData progress;
    progress.ReadProgress(text);
    progress.ReadUpgrades(text);
    Tundralis::ProgressablesModelData progressAgain;
    progressAgain.ReadProgress(progress.ProgressJson());
    progressAgain.ReadUpgrades(progress.UpgradesJson());
    Fuzz::Check(progressAgain.ProgressJson() == progress.ProgressJson(), "the levels do not read back", text);
    Fuzz::Check(progressAgain.UpgradesJson() == progress.UpgradesJson(), "the upgrades do not read back", text);

    Tundralis::BaseLevelUpgradesModelData base;
    base.ReadOwned(text);
    base.ReadSeen(text);
    base.ReadAcquireOrder(text);
    Tundralis::BaseLevelUpgradesModelData baseAgain;
    baseAgain.ReadOwned(base.OwnedJson());
    baseAgain.ReadSeen(base.SeenJson());
    baseAgain.ReadAcquireOrder(base.AcquireOrderJson());
    Fuzz::Check(baseAgain.OwnedJson() == base.OwnedJson(), "the owned upgrades do not read back", text);
    Fuzz::Check(baseAgain.SeenJson() == base.SeenJson(), "the seen workshops do not read back", text);
    Fuzz::Check(baseAgain.AcquireOrderJson() == base.AcquireOrderJson(), "the acquire order does not read back", text);
    Fuzz::Check(base._nextAcquireIndex >= static_cast<int>(base._baseLevelUpgradeAcquireRegistry.size()),
                "the next acquire index fell below the entries", text);

    const Tundralis::ResourcePacksByUpgradableObjectSettings packs(text, text);
    Fuzz::Check(packs.GetPackName(Tundralis::UpgradableObjectId::None).empty(), "None was given a pack", text);
    return 0;
}
