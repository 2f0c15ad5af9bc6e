/*
 * Adds a list of animation clips to the prop view's own fields and hands out one clip per request.
 */
#include "world/scene/NpcPropView.h"

#include "platform/animation/AnimationClip.h"
#include "platform/animation/AnimationWorld.h"
#include "platform/core/FieldReader.h"
#include "platform/core/Random.h"
#include "platform/core/Runtime.h"

namespace Tundralis::Gameplay {

void NpcPropView::ReadFields(Engine::FieldReader& fields) {
    PropView::ReadFields(fields);
    // Cleared first, so reading again replaces the clips instead of adding to them.
    _animationClipsForProp.clear();
    Engine::Runtime* runtime = Engine::Runtime::TryCurrent();
    // Clips come from the animation world of the current runtime. Without a runtime no path is
    // loaded, and empty paths are skipped, so the list can be shorter than the authored one.
    for (const std::string& path : fields.Strings("_animationClipsForProp"))
        if (runtime != nullptr && !path.empty())
            _animationClipsForProp.push_back(Engine::AnimationWorld::For(*runtime).LoadClip(path));
}

std::shared_ptr<const Engine::AnimationClip> NpcPropView::AnimationForProp() const {
    if (_animationClipsForProp.empty()) return nullptr;
    // A single clip is returned without a draw, which leaves the shared random sequence where it
    // was.
    if (_animationClipsForProp.size() == 1) return _animationClipsForProp.front();
    // The engine's shared generator, so runs seeded alike pick alike.
    return _animationClipsForProp[static_cast<size_t>(
        Engine::Random::Range(0, static_cast<int>(_animationClipsForProp.size())))];
}

}  // namespace Tundralis::Gameplay
