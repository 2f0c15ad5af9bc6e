#pragma once

#include <string>

#include "platform/assets/ScriptableObject.h"
#include "platform/core/ClassBase.h"

namespace Engine {

// An output group of a mixer. The headless engine mixes nothing: a group is
// a plain reference that sources point at and that routing compares.
class AudioMixerGroup : public ScriptableObject {
public:
    ENGINE_CLASS(AudioMixerGroup, ScriptableObject)
    AudioMixerGroup() = default;
    explicit AudioMixerGroup(std::string name) { SetName(std::move(name)); }
};

}  // namespace Engine
