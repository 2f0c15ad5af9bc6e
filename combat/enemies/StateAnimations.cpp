/*
 * Reads one state's clip variants from authored fields, loading each listed path through the
 * current runtime's animation world.
 */
#include "combat/enemies/StateAnimations.h"

#include <string>

#include "platform/animation/AnimationClip.h"
#include "platform/animation/AnimationWorld.h"
#include "platform/core/ContentError.h"
#include "platform/core/FieldReader.h"
#include "platform/core/Runtime.h"

namespace Tundralis::Gameplay::Enemies {

void StateAnimations::ReadFields(const Engine::FieldReader& fields) {
    baseAnimKey = fields.String("baseAnimKey");
    UseOverrides = fields.Bool("UseOverrides");
    // Reading again replaces the earlier clips instead of adding to them.
    AnimationClips.clear();
    for (const std::string& path : fields.Strings("AnimationClips")) {
        // Caught per clip, so the loader's message is reported against the field that listed the
        // path.
        try {
            AnimationClips.push_back(Engine::AnimationWorld::For(Engine::Runtime::Current()).LoadClip(path));
        } catch (const Engine::ContentError& error) {
            fields.Fail("AnimationClips", error.what());
        }
    }
}

}  // namespace Tundralis::Gameplay::Enemies
