#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Engine {
class AnimationClip;
class FieldReader;
}  // namespace Engine

namespace Tundralis::Gameplay::Enemies {

// One animation state's clip variants: `baseAnimKey` names the controller's
// clip they replace; they are used only with `UseOverrides`.
struct StateAnimations {
    using Clip = std::shared_ptr<const Engine::AnimationClip>;

    std::string baseAnimKey;
    std::vector<Clip> AnimationClips;
    bool UseOverrides = false;

    const std::string& BaseAnimKey() const { return baseAnimKey; }
    // {"baseAnimKey", "AnimationClips": [clip document paths], "UseOverrides"};
    // a clip that does not load fails the field.
    void ReadFields(const Engine::FieldReader& fields);
};

}  // namespace Tundralis::Gameplay::Enemies
