/*
 * Turns a roof clip's saved fields into the behaviour that runs it. The asset holds just a
 * reference name, which the director playing it resolves when the playable is created, so the
 * scene object is looked up per director and not stored here.
 */
#include "world/cinematics/RoofVisibilityAsset.h"

#include "platform/core/FieldReader.h"
#include "platform/core/GameObject.h"
#include "platform/timeline/PlayableDirector.h"
#include "world/cinematics/RoofVisibilityBehaviour.h"
#include "world/zones/ModifyingZoneModifierRenderers.h"

namespace Tundralis::Gameplay {

namespace {

ModifyingZoneModifierRenderers* AsModifier(Engine::Object* reference) {
    if (auto* modifier = dynamic_cast<ModifyingZoneModifierRenderers*>(reference)) return modifier;
    // The reference may be the modifier itself or the object that carries it; anything else, null
    // included, ends as null.
    if (auto* object = dynamic_cast<Engine::GameObject*>(reference))
        return object->GetComponent<ModifyingZoneModifierRenderers>();
    return nullptr;
}

}  // namespace

void RoofVisibilityAsset::ReadFields(Engine::FieldReader& fields) {
    targetZoneModifier = fields.String("targetZoneModifier");
    showRoof = fields.Bool("showRoof");
}

void RoofVisibilityAsset::Setup(std::string target, bool show) {
    targetZoneModifier = std::move(target);
    showRoof = show;
}

std::unique_ptr<Engine::PlayableBehaviour> RoofVisibilityAsset::CreatePlayable(Engine::PlayableDirector& director) {
    return std::make_unique<RoofVisibilityBehaviour>(AsModifier(director.GetReferenceValue(targetZoneModifier)),
                                                     showRoof);
}

}  // namespace Tundralis::Gameplay
