/*
 * Keeps a list of the blinks below its object and passes each highlight on to them.
 */
#include "world/effects/HighlightGroup.h"

#include "platform/core/GameObject.h"
#include "world/effects/ShaderBlink.h"

namespace Tundralis::Gameplay {

void HighlightGroup::Collect() {
    // Cleared first, so collecting again does not list a blink twice.
    _shaderBlink.clear();
    std::vector<ShaderBlink*> found;
    GetGameObject()->GetComponentsInChildren(found, true);
    for (ShaderBlink* blink : found) _shaderBlink.emplace_back(blink);
}

void HighlightGroup::Highlight(int blinkCount) {
    for (const auto& blink : _shaderBlink)
        if (ShaderBlink* live = blink.Get()) live->Blink(blinkCount);
}

}  // namespace Tundralis::Gameplay
