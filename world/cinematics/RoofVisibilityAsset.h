#pragma once

#include <memory>
#include <string>

#include "platform/core/ClassBase.h"
#include "platform/timeline/PlayableAsset.h"

namespace Tundralis::Gameplay {

// A timeline clip that shows or hides a roof through a renderers zone
// modifier, named as one of the playing director's references.
class RoofVisibilityAsset : public Engine::PlayableAsset {
public:
    ENGINE_CLASS(RoofVisibilityAsset, PlayableAsset)

    std::unique_ptr<Engine::PlayableBehaviour> CreatePlayable(Engine::PlayableDirector& director) override;
    void Setup(std::string targetZoneModifier, bool showRoof);

    // `targetZoneModifier` (the director reference's name), `showRoof`.
    void ReadFields(Engine::FieldReader& fields) override;

private:
    std::string targetZoneModifier;
    bool showRoof = false;
};

}  // namespace Tundralis::Gameplay
