/*
 * Reads a content reference from a string field and loads the asset it names as
 * ExpeditionSegmentContentData.
 */
#include "expeditions/hub/ExpeditionSegmentContentDataReference.h"

#include "expeditions/goals/ExpeditionSegmentContentData.h"
#include "platform/assets/AssetCatalogue.h"

namespace Tundralis::Gameplay {

ExpeditionSegmentContentDataReference ExpeditionSegmentContentDataReference::Read(const Engine::FieldReader& fields,
                                                                          std::string_view field) {
    // Only the runtime key is carried over from the base read into the named reference type.
    return ExpeditionSegmentContentDataReference(Engine::AssetReference::Read(fields, field).RuntimeKey());
}

Engine::Task<Engine::AssetHandle> ExpeditionSegmentContentDataReference::LoadAssetAsync(Engine::AssetCatalogue& catalogue) const {
    return catalogue.LoadAssetAsync<ExpeditionSegmentContentData>(RuntimeKey());
}

}  // namespace Tundralis::Gameplay
