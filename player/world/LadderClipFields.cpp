/*
 * Loads the animation clip that an authored field names, through the current runtime's animation
 * world.
 */
#include "player/world/LadderClipFields.h"

#include <string>

#include "platform/animation/AnimationWorld.h"
#include "platform/core/ContentError.h"
#include "platform/core/FieldReader.h"
#include "platform/core/Runtime.h"

namespace Tundralis::Gameplay {

std::shared_ptr<const Engine::AnimationClip> ReadClipField(const Engine::FieldReader& fields, std::string_view field) {
    const std::string path = fields.String(field);
    if (path.empty()) return nullptr;
    // A ContentError becomes a failure of this field, so the report names where the bad path was
    // written; other exceptions pass through.
    try {
        return Engine::AnimationWorld::For(Engine::Runtime::Current()).LoadClip(path);
    } catch (const Engine::ContentError& error) {
        fields.Fail(field, error.what());
    }
}

}  // namespace Tundralis::Gameplay
