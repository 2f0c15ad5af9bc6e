/*
 * Layers replacement clips over another controller without changing it. Each slot matches one clip
 * index of the underlying controller: the constructor sizes the slots, the setters fill them by
 * clip or by name, and ResolveClip prefers a filled slot and otherwise asks the wrapped
 * controller. Parse builds one from JSON through the same SetOverride.
 */
#include "platform/animation/AnimatorOverrideController.h"

#include <nlohmann/json.hpp>

#include "platform/animation/AnimationClip.h"
#include "platform/core/ContentError.h"

namespace Engine {

// The wrapped controller must not be null, as it is used at once. Its name is the initial name,
// which Parse may replace.
AnimatorOverrideController::AnimatorOverrideController(std::shared_ptr<const RuntimeAnimatorController> controller)
    : _wrapped(std::move(controller)) {
    _name = _wrapped->GetName();
    _slots.resize(_wrapped->Controller().Clips().size());
}

// Falling through to the wrapped ResolveClip lets overrides nest. With three slots and only slot 1
// filled, index 1 gives the replacement, while 0, 2 and -1 go to the wrapped controller.
const AnimationClip* AnimatorOverrideController::ResolveClip(int index) const {
    if (index >= 0 && index < static_cast<int>(_slots.size()) && _slots[static_cast<size_t>(index)])
        return _slots[static_cast<size_t>(index)].get();
    return _wrapped->ResolveClip(index);
}

void AnimatorOverrideController::GetOverrides(std::vector<Override>& out) const {
    const auto& clips = _wrapped->Controller().Clips();
    out.resize(clips.size());
    for (size_t i = 0; i < clips.size(); ++i) {
        out[i].first = clips[i];
        out[i].second = _slots[i];
    }
}

// A null second clip empties its slot, and if two entries hit the same slot the later one wins.
// The version rises once per call, whatever the list's length.
void AnimatorOverrideController::ApplyOverrides(const std::vector<Override>& overrides) {
    const auto& clips = _wrapped->Controller().Clips();
    ++_clipsVersion;
    ClipsChanged();
    for (const Override& entry : overrides) {
        if (!entry.first) continue;
        for (size_t i = 0; i < clips.size(); ++i)
            if (clips[i] == entry.first || clips[i]->GetName() == entry.first->GetName()) {
                _slots[i] = entry.second;
                break;
            }
    }
}

// A null clip clears the slot. An unknown name returns before the version changes.
bool AnimatorOverrideController::SetOverride(std::string_view clipName, std::shared_ptr<const AnimationClip> clip) {
    const int index = _wrapped->Controller().ClipIndex(clipName);
    if (index < 0) return false;
    ++_clipsVersion;
    ClipsChanged();
    _slots[static_cast<size_t>(index)] = std::move(clip);
    return true;
}

// Null means either an unknown name or an empty slot.
const AnimationClip* AnimatorOverrideController::GetOverride(std::string_view clipName) const {
    const int index = _wrapped->Controller().ClipIndex(clipName);
    return index < 0 ? nullptr : _slots[static_cast<size_t>(index)].get();
}

std::shared_ptr<AnimatorOverrideController> AnimatorOverrideController::Parse(
    const nlohmann::json& document, const std::string& file,
    const std::function<std::shared_ptr<const RuntimeAnimatorController>(const std::string&)>& loadController,
    const AnimatorController::ClipLoader& loadClip) {
    if (!document.is_object()) throw ContentError(file, "", "", "an override controller is a JSON object");
    const auto controllerPath = document.find("controller");
    if (controllerPath == document.end() || !controllerPath->is_string())
        throw ContentError(file, "", "controller", "missing the controller it overrides");
    // Loaded first, because the override names are checked against its clips.
    auto controller = loadController(controllerPath->get<std::string>());
    if (!controller) throw ContentError(file, "", "controller", "unknown controller '" + controllerPath->get<std::string>() + "'");
    auto result = std::make_shared<AnimatorOverrideController>(std::move(controller));
    if (const auto name = document.find("name"); name != document.end() && name->is_string())
        result->_name = name->get<std::string>();
    const auto overrides = document.find("overrides");
    if (overrides == document.end()) return result;
    if (!overrides->is_object()) throw ContentError(file, "", "overrides", "expected an object of clip name to clip");
    for (const auto& [slot, value] : overrides->items()) {
        const std::string field = "overrides." + slot;
        if (!value.is_string()) throw ContentError(file, "", field, "expected a clip document path");
        // Checked before the clip is loaded, and needed because the result of SetOverride is not
        // tested below.
        if (result->_wrapped->Controller().ClipIndex(slot) < 0)
            throw ContentError(file, "", field, "the controller has no clip '" + slot + "'");
        auto clip = loadClip(value.get<std::string>());
        if (!clip) throw ContentError(file, "", field, "unknown clip '" + value.get<std::string>() + "'");
        result->SetOverride(slot, std::move(clip));
    }
    return result;
}

}  // namespace Engine
