/*
 * Loads animation clips from JSON and samples their curves into a transform hierarchy. Parse
 * checks the document field by field, turning bad input into a ContentError, and fills the clip
 * through AddEvent and AddCurve. SampleInto then asks each curve for its value at a time and
 * blends that into the matching child. Sample relies on key times in ascending order, with one
 * value per time; Parse enforces this, while curves built in code must keep to it themselves.
 */
#include "platform/animation/AnimationClip.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "platform/core/ContentError.h"
#include "platform/core/Transform.h"
#include "platform/core/UntrustedJson.h"

namespace Engine {

glm::vec3 AnimationClipCurve::Sample(float time) const {
    // A curve without keys yields zero for each property, scale included. Outside the keys the
    // nearest end value is held.
    if (times.empty()) return glm::vec3(0.0f);
    if (time <= times.front()) return values.front();
    if (time >= times.back()) return values.back();
    // Finds the first key later than time; the returns above make sure it exists and has one
    // before it. With keys at 0, 2 and 4 and time 3, i is 2, the span is 2 and t is 0.5, halfway
    // between the last two values. Where two inner keys share a time, the later one counts from
    // that time on, which gives a jump.
    const auto upper = std::upper_bound(times.begin(), times.end(), time);
    const size_t i = static_cast<size_t>(upper - times.begin());
    const float span = times[i] - times[i - 1];
    const float t = span > 0.0f ? (time - times[i - 1]) / span : 1.0f;
    return values[i - 1] + (values[i] - values[i - 1]) * t;
}

void AnimationClip::AddEvent(AnimationEvent event) {
    // Inserting after equal times keeps events of the same time in the order they were added.
    auto at = std::upper_bound(_events.begin(), _events.end(), event.time,
                               [](float time, const AnimationEvent& other) { return time < other.time; });
    _events.insert(at, std::move(event));
}

void AnimationClip::SampleInto(Transform& root, float time, float weight) const {
    // A weight of 0 or less leaves the transforms untouched.
    if (weight <= 0.0f) return;
    for (const AnimationClipCurve& curve : _curves) {
        // An empty path means the root itself. A child that is not found is skipped, so one clip
        // can serve hierarchies that lack some parts.
        Transform* target = curve.path.empty() ? &root : root.Find(curve.path);
        if (target == nullptr) continue;
        const glm::vec3 value = curve.Sample(time);
        switch (curve.property) {
            case AnimationClipCurve::Property::LocalPosition:
                // The blend starts from the current value, so calls add up and their order
                // matters: from 0 towards 10 at weight 0.25 gives 2.5, and a second call gives
                // 4.375. Weight 1 replaces the value.
                target->SetLocalPosition(glm::mix(target->GetLocalPosition(), value, weight));
                break;
            case AnimationClipCurve::Property::LocalRotation:
                target->SetLocalEulerAngles(glm::mix(target->GetLocalEulerAngles(), value, weight));
                break;
            case AnimationClipCurve::Property::LocalScale:
                target->SetLocalScale(glm::mix(target->GetLocalScale(), value, weight));
                break;
        }
    }
}

namespace {

[[noreturn]] void Fail(const std::string& file, const std::string& path, const std::string& field,
                       const std::string& message) {
    throw ContentError(file, path, field, message);
}

}  // namespace

std::unique_ptr<AnimationClip> AnimationClip::Parse(const nlohmann::json& document, const std::string& file) {
    auto clip = std::make_unique<AnimationClip>();
    if (!document.is_object()) Fail(file, "", "", "a clip is a JSON object");
    const auto name = document.find("name");
    if (name == document.end() || !name->is_string() || name->get<std::string>().empty())
        Fail(file, "", "name", "a clip needs a name");
    clip->_name = name->get<std::string>();
    // From here on errors carry the clip's name as their path; before this there was no name to
    // give.
    const std::string& path = clip->_name;
    try {
        // A missing length counts as 1 and a missing loop flag as false; a value of the wrong type
        // throws and is reported below.
        clip->_length = document.contains("length") ? UntrustedJson::Float(document.at("length")) : 1.0f;
        clip->_loop = document.value("loop", false);
    } catch (const nlohmann::json::exception&) {
        Fail(file, path, "length", "expected a number for length and a flag for loop");
    }
    // Written as a negated comparison so that NaN is refused along with 0 and negative lengths.
    if (!(clip->_length > 0.0f)) Fail(file, path, "length", "the length must be above 0");
    if (const auto events = document.find("events"); events != document.end()) {
        if (!events->is_array()) Fail(file, path, "events", "expected an array");
        for (size_t i = 0; i < events->size(); ++i) {
            const std::string field = "events[" + std::to_string(i) + "]";
            const nlohmann::json& entry = (*events)[i];
            AnimationEvent event;
            try {
                // The time and function are required, since at throws when they are absent; the
                // parameters fall back to 0 or an empty string.
                event.time = UntrustedJson::Float(entry.at("time"));
                event.functionName = entry.at("function").get<std::string>();
                event.intParameter = entry.value("int", 0);
                event.floatParameter = entry.contains("float") ? UntrustedJson::Float(entry.at("float")) : 0.0f;
                event.stringParameter = entry.value("string", std::string());
            } catch (const nlohmann::json::exception&) {
                Fail(file, path, field, "an event needs a time and a function name");
            }
            if (event.functionName.empty()) Fail(file, path, field + ".function", "empty function name");
            // AddEvent sorts as it inserts, so the document may list events in any order, unlike
            // curve keys.
            clip->AddEvent(std::move(event));
        }
    }
    if (const auto curves = document.find("curves"); curves != document.end()) {
        if (!curves->is_array()) Fail(file, path, "curves", "expected an array");
        for (size_t i = 0; i < curves->size(); ++i) {
            const std::string field = "curves[" + std::to_string(i) + "]";
            AnimationClipCurve curve;
            try {
                const nlohmann::json& entry = (*curves)[i];
                // Left out, the path becomes empty and the curve drives the root; the property
                // falls back to localPosition.
                curve.path = entry.value("path", std::string());
                const std::string property = entry.value("property", std::string("localPosition"));
                if (property == "localPosition") curve.property = AnimationClipCurve::Property::LocalPosition;
                else if (property == "localRotation") curve.property = AnimationClipCurve::Property::LocalRotation;
                else if (property == "localScale") curve.property = AnimationClipCurve::Property::LocalScale;
                else Fail(file, path, field + ".property", "unknown property '" + property + "'");
                // The keys field is required but may be an empty list.
                for (const nlohmann::json& key : entry.at("keys")) {
                    const float time = UntrustedJson::Float(key.at(0));
                    // Equal times pass and falling ones fail: 0, 1, 1 is accepted, 0, 2, 1 is not.
                    // The binary search in Sample depends on this order.
                    if (!curve.times.empty() && time < curve.times.back())
                        Fail(file, path, field + ".keys", "key times must ascend");
                    curve.times.push_back(time);
                    curve.values.emplace_back(UntrustedJson::Float(key.at(1)),
                                              UntrustedJson::Float(key.at(2)),
                                              UntrustedJson::Float(key.at(3)));
                }
            } catch (const nlohmann::json::exception&) {
                Fail(file, path, field, "a curve has keys [time, x, y, z]");
            }
            clip->AddCurve(std::move(curve));
        }
    }
    return clip;
}

}  // namespace Engine
