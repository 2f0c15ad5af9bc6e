/*
 * Defines how a segment reference loads its asset: the runtime key goes to the catalogue together
 * with the expected asset class.
 */
#include "expeditions/hub/ExpeditionSegmentDataReference.h"

#include "expeditions/goals/ExpeditionSegmentContentData.h"
#include "expeditions/goals/ExpeditionSegmentInfoData.h"
#include "expeditions/hub/ExpeditionSegmentContentDataReference.h"
#include "expeditions/hub/ExpeditionSegmentInfoDataReference.h"
#include "platform/assets/AssetCatalogue.h"

namespace Tundralis::Gameplay {

template <typename Self, typename Asset>
Engine::Task<Engine::AssetHandle> ExpeditionSegmentDataReference<Self, Asset>::LoadAssetAsync(
    Engine::AssetCatalogue& catalogue) const {
    return catalogue.LoadAssetAsync<Asset>(RuntimeKey());
}

// The template's body stands in this source file, so other sources can link only to the pairs
// instantiated here. A further reference type needs its own line.
template class ExpeditionSegmentDataReference<ExpeditionSegmentContentDataReference, ExpeditionSegmentContentData>;
template class ExpeditionSegmentDataReference<ExpeditionSegmentInfoDataReference, ExpeditionSegmentInfoData>;

}  // namespace Tundralis::Gameplay
