#pragma once

#include <string>

#include "platform/assets/ScriptableObject.h"
#include "platform/core/ClassBase.h"

namespace Engine {

class AudioMixer;

// An output group of a mixer. The headless engine mixes nothing: a group is
// a reference that sources point at and that routing compares. A group read
// as its own asset belongs to no loaded mixer; the groups of a mixer asset
// know their mixer and their path ("Master/Music").
class AudioMixerGroup : public ScriptableObject {
public:
    ENGINE_CLASS(AudioMixerGroup, ScriptableObject)
    AudioMixerGroup() = default;
    explicit AudioMixerGroup(std::string name) { SetName(std::move(name)); }

    AudioMixer* GetAudioMixer() const { return _mixer; }
    const std::string& GetPath() const { return _path.empty() ? GetName() : _path; }

private:
    friend class AudioMixer;
    AudioMixer* _mixer = nullptr;  // the owning mixer, when it has one
    std::string _path;
};

}  // namespace Engine
