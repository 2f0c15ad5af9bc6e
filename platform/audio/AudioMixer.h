#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/assets/ScriptableObject.h"
#include "platform/audio/AudioMixerGroup.h"
#include "platform/core/ClassBase.h"

namespace Engine {

// A mixer asset: its groups (in asset order) and its exposed parameters.
//   {"groups": [{"name": "Music", "path": "Master/Music"}, ...],
//    "parameters": {"SfxBusVol": 0, "GameMusicFilter": 22000, ...}}
// A group without a path sits at the top under its name. Headless: a
// parameter is a stored float that nothing reads but the game.
class AudioMixer : public ScriptableObject {
public:
    ENGINE_CLASS(AudioMixer, ScriptableObject)
    AudioMixer() = default;
    ~AudioMixer() override;

    void ReadFields(FieldReader& fields) override;

    // For code-built mixers (tests): appends a group owned by this mixer.
    AudioMixerGroup* AddGroup(std::string name, std::string path = {});
    // Adds or overwrites an exposed parameter.
    void ExposeParameter(std::string name, float value);

    // Groups whose path holds the given path as a run of whole elements
    // ("Music" and "Master/Music" both match "Master/Music/Stems"), in asset
    // order; "" gives every group.
    std::vector<AudioMixerGroup*> FindMatchingGroups(std::string_view subPath) const;
    const std::vector<std::unique_ptr<AudioMixerGroup>>& Groups() const { return _groups; }

    // False (and nothing changed or read) for a name the mixer does not expose.
    bool SetFloat(std::string_view name, float value);
    bool GetFloat(std::string_view name, float& value) const;
    bool HasParameter(std::string_view name) const;

private:
    // Looked up by view, so per-frame fades build no key text.
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
    };
    std::vector<std::unique_ptr<AudioMixerGroup>> _groups;
    std::unordered_map<std::string, float, NameHash, std::equal_to<>> _parameters;
};

}  // namespace Engine
