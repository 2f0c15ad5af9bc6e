/*
 * Fills a mixer from its asset fields and answers lookups of groups by path and of parameters by
 * name. Groups are held by unique_ptr, so the raw pointers handed out stay valid while the list
 * grows and as long as the mixer lives. Only ExposeParameter adds a name; SetFloat and GetFloat
 * work on names already there.
 */
#include "platform/audio/AudioMixer.h"

#include <nlohmann/json.hpp>

#include "platform/core/FieldReader.h"
#include "platform/core/UntrustedJson.h"

namespace Engine {

namespace {

// Whether `path` holds `sub` as whole elements: "a/b/c" holds "b", "a/b" and
// "b/c" but not "a/b/" nor "b/cc".
bool HoldsElements(std::string_view path, std::string_view sub) {
    // Without this early return an empty query would miss a path such as "Music", where no
    // position has an element border on both sides.
    if (sub.empty()) return true;
    // Goes on after a failed match, since an early one may begin inside an element: for "b" in
    // "ab/b" the match at 1 fails and the one at 3 counts.
    for (std::size_t at = path.find(sub); at != std::string_view::npos; at = path.find(sub, at + 1)) {
        const bool startsElement = at == 0 || path[at - 1] == '/';
        const std::size_t end = at + sub.size();
        // The size test comes first because a view must not be indexed at its own size.
        const bool endsElement = end == path.size() || path[end] == '/';
        if (startsElement && endsElement) return true;
    }
    return false;
}

}  // namespace

AudioMixer::~AudioMixer() = default;

void AudioMixer::ReadFields(FieldReader& fields) {
    ScriptableObject::ReadFields(fields);
    const std::size_t count = fields.ArraySize("groups");
    for (std::size_t i = 0; i < count; ++i) {
        FieldReader group = fields.Element("groups", i);
        std::string name = group.String("name");
        if (name.empty()) group.Fail("name", "a mixer group needs a name");
        AddGroup(std::move(name), group.String("path"));
    }
    if (const nlohmann::json* parameters = fields.Raw("parameters")) {
        if (!parameters->is_object()) fields.Fail("parameters", "expected an object of numbers");
        // An authored value overwrites a parameter of the same name exposed earlier; names the
        // asset leaves out keep theirs.
        for (const auto& [name, value] : parameters->items()) {
            if (!value.is_number()) fields.Fail("parameters." + name, "expected a number");
            ExposeParameter(name, UntrustedJson::Float(value));
        }
    }
}

AudioMixerGroup* AudioMixer::AddGroup(std::string name, std::string path) {
    auto group = std::make_unique<AudioMixerGroup>(std::move(name));
    // A plain back pointer: it holds only as long as this mixer lives.
    group->_mixer = this;
    group->_path = std::move(path);
    _groups.push_back(std::move(group));
    return _groups.back().get();
}

void AudioMixer::ExposeParameter(std::string name, float value) { _parameters[std::move(name)] = value; }

std::vector<AudioMixerGroup*> AudioMixer::FindMatchingGroups(std::string_view subPath) const {
    std::vector<AudioMixerGroup*> found;
    for (const auto& group : _groups)
        if (HoldsElements(group->GetPath(), subPath)) found.push_back(group.get());
    return found;
}

bool AudioMixer::SetFloat(std::string_view name, float value) {
    const auto it = _parameters.find(name);
    if (it == _parameters.end()) return false;
    it->second = value;
    return true;
}

bool AudioMixer::GetFloat(std::string_view name, float& value) const {
    const auto it = _parameters.find(name);
    if (it == _parameters.end()) return false;
    value = it->second;
    return true;
}

bool AudioMixer::HasParameter(std::string_view name) const { return _parameters.count(name) != 0; }

}  // namespace Engine
