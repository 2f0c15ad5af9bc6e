#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/animation/AnimatorController.h"

namespace Engine {

class AnimationClip;

// A controller with some clips swapped: one slot per clip of the wrapped
// controller, addressed by the clip's name. An empty slot plays the
// controller's own clip. Changes made through ApplyOverrides land together.
class AnimatorOverrideController : public RuntimeAnimatorController {
public:
    using Override = std::pair<std::shared_ptr<const AnimationClip>, std::shared_ptr<const AnimationClip>>;

    explicit AnimatorOverrideController(std::shared_ptr<const RuntimeAnimatorController> controller);

    // {"controller": <controller document path>, "overrides": {"<clip name>": <clip document path>}};
    // an unknown slot or clip throws ContentError.
    static std::shared_ptr<AnimatorOverrideController> Parse(
        const nlohmann::json& document, const std::string& file,
        const std::function<std::shared_ptr<const RuntimeAnimatorController>(const std::string&)>& loadController,
        const AnimatorController::ClipLoader& loadClip);

    const std::string& GetName() const override { return _name; }
    const AnimatorController& Controller() const override { return _wrapped->Controller(); }
    const AnimationClip* ResolveClip(int index) const override;
    // Its own overrides' changes and the wrapped controller's (each only grows).
    std::uint64_t ClipsVersion() const override { return _clipsVersion + _wrapped->ClipsVersion(); }
    const RuntimeAnimatorController& GetRuntimeAnimatorController() const { return *_wrapped; }

    int OverridesCount() const { return static_cast<int>(_slots.size()); }
    // (controller clip, override or null) for every slot, in clip order; `out` is reused.
    void GetOverrides(std::vector<Override>& out) const;
    // Sets every listed slot at once; pairs whose first clip is no slot are skipped.
    void ApplyOverrides(const std::vector<Override>& overrides);
    // One slot by the controller clip's name; false when no clip has that name.
    bool SetOverride(std::string_view clipName, std::shared_ptr<const AnimationClip> clip);
    const AnimationClip* GetOverride(std::string_view clipName) const;

private:
    std::string _name;
    std::shared_ptr<const RuntimeAnimatorController> _wrapped;
    std::vector<std::shared_ptr<const AnimationClip>> _slots;  // by controller clip index
    std::uint64_t _clipsVersion = 0;
};

}  // namespace Engine
