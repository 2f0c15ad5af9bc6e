/*
 * Reads an info reference from a string field and loads the asset it names as
 * ExpeditionSegmentInfoData.
 */
#include "expeditions/hub/ExpeditionSegmentInfoDataReference.h"

#include "expeditions/goals/ExpeditionSegmentInfoData.h"
#include "platform/assets/AssetCatalogue.h"

namespace Tundralis::Gameplay {

ExpeditionSegmentInfoDataReference ExpeditionSegmentInfoDataReference::Read(const Engine::FieldReader& fields,
                                                                          std::string_view field) {
    // Only the runtime key is carried over from the base read into the named reference type.
    return ExpeditionSegmentInfoDataReference(Engine::AssetReference::Read(fields, field).RuntimeKey());
}

Engine::Task<Engine::AssetHandle> ExpeditionSegmentInfoDataReference::LoadAssetAsync(Engine::AssetCatalogue& catalogue) const {
    return catalogue.LoadAssetAsync<ExpeditionSegmentInfoData>(RuntimeKey());
}

}  // namespace Tundralis::Gameplay
