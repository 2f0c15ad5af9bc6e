#pragma once

#include <vector>

#include "player/character/CharacterAnimation.h"
#include "player/character/CharacterAnimationClipSettings.h"

namespace Tundralis::Gameplay::Tasks {
class TaskSettings;
}

namespace Tundralis::Gameplay {

// Movement clips for a range of the story (either end may be open). The map
// by id is rebuilt from the list after every read; a repeated id fails it.
struct StoryDependantAnimationsSettings {
    const Tasks::TaskSettings* _startTask = nullptr;
    const Tasks::TaskSettings* _endTask = nullptr;
    std::vector<CharacterAnimationClipSettings> _clips;
    CharacterAnimation::ClipsById _clipsDict;

    const Tasks::TaskSettings* StartTask() const { return _startTask; }
    const Tasks::TaskSettings* EndTask() const { return _endTask; }
    const CharacterAnimation::ClipsById& Clips() const { return _clipsDict; }
};

// Idle-interrupt clips for a range of the story.
struct StoryDependantAnimationVariationsSettings {
    const Tasks::TaskSettings* _startTask = nullptr;
    const Tasks::TaskSettings* _endTask = nullptr;
    std::vector<CharacterAnimation::Clip> _clipVariations;

    const Tasks::TaskSettings* StartTask() const { return _startTask; }
    const Tasks::TaskSettings* EndTask() const { return _endTask; }
    const std::vector<CharacterAnimation::Clip>& ClipVariations() const { return _clipVariations; }
};

}  // namespace Tundralis::Gameplay
