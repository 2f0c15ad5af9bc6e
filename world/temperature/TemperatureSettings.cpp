/*
 * Loads the body-temperature tuning from fields and turns a temperature into damage, a cold-look
 * strength or a move-speed factor, and a position into a colour. The evaluating methods only read
 * the values that loading or code has set. Scene goals are shared objects: a reload puts new ones
 * in place, and holders of the old pointers keep the old goals.
 */
#include "world/temperature/TemperatureSettings.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/core/FieldReader.h"
#include "platform/core/Math.h"

namespace Tundralis::Gameplay {

namespace {


// {"keys": [{"color": "#RRGGBBAA", "position": 0..1}, ...]}; any number of keys, at least one.
TemperatureSettings::ColorGradient ReadGradient(const Engine::FieldReader& fields) {
    TemperatureSettings::ColorGradient gradient;
    const size_t count = fields.ArraySize("keys");
    // Without keys the default gradient stays, white at 0 and at 1.
    if (count == 0) return gradient;
    gradient.Keys.clear();
    for (size_t i = 0; i < count; ++i) {
        const Engine::FieldReader key = fields.Element("keys", i);
        const float position = key.Float("position", 0.0f);
        if (position < 0.0f || position > 1.0f) key.Fail("position", "expected a position from 0 to 1");
        gradient.Keys.push_back({key.ColorValue("color", Engine::Color::White()), position});
    }
    // Evaluate walks the keys in rising order. The stable sort keeps keys at one position in their
    // listed order, which gives a hard colour step: the first of them ends the blend below, the
    // last begins the blend above.
    std::stable_sort(gradient.Keys.begin(), gradient.Keys.end(),
                     [](const auto& a, const auto& b) { return a.Position < b.Position; });
    return gradient;
}

}  // namespace

int TemperatureSettings::HealthLossConfiguration::GetHealthLossAtTemperature(float temperature) const {
    // At Start or warmer this still gives LossPerTick, not 0. With LossPerTick 2,
    // LossIncreasePerDegree 0.5 and Start 0, a temperature of -5 gives 2 + 2.5 = 4.5, floored to
    // 4.
    return static_cast<int>(std::floor(LossPerTick + LossIncreasePerDegree * std::max(Start - temperature, 0.0f)));
}

Engine::Color TemperatureSettings::ColorGradient::Evaluate(float position) const {
    if (Keys.empty()) return Engine::Color::White();
    if (position <= Keys.front().Position) return Keys.front().Color;
    for (size_t i = 1; i < Keys.size(); ++i) {
        const Key& to = Keys[i];
        if (position > to.Position) continue;
        const Key& from = Keys[i - 1];
        // All earlier keys were passed, so position lies above the previous key. With keys at 0.2
        // and 0.6, position 0.3 blends by 0.1 / 0.4 = 0.25.
        const float span = to.Position - from.Position;
        return span <= 0.0f ? to.Color : Engine::Color::Lerp(from.Color, to.Color, (position - from.Position) / span);
    }
    return Keys.back().Color;
}

float TemperatureSettings::ColdVisualConfiguration::Get(float temperature) const {
    if (TemperatureStart == TemperatureMax) return 0.0f;
    // The signs cancel, so the max may lie below the start: from 0 to -20, -5 gives 0.25, -30 is
    // clamped to 1 and 10 to 0.
    return Engine::Math::Clamp01((temperature - TemperatureStart) / (TemperatureMax - TemperatureStart));
}

float TemperatureSettings::MoveSpeedLossConfiguration::GetMoveSpeed(float temperature) const {
    if (temperature > MoveSpeedLossTemperature) return 1.0f;
    // With no range to ramp over, the full multiplier applies at once, which also keeps a zero out
    // of the division below.
    if (std::fabs(MoveSpeedLossTemperature - MoveSpeedLossMaxTemperature) < std::numeric_limits<float>::epsilon())
        return MoveSpeedLossMultiplier;
    if (MoveSpeedLossMaxTemperature > MoveSpeedLossTemperature) return MoveSpeedLossMultiplier;
    // t grows with the cold. From 0 to -20 with multiplier 0.5, -10 gives t 0.5 and speed 0.75; at
    // exactly 0 the speed is still 1.
    const float t = Engine::Math::Clamp01((temperature - MoveSpeedLossTemperature) /
                            (MoveSpeedLossMaxTemperature - MoveSpeedLossTemperature));
    return 1.0f + (MoveSpeedLossMultiplier - 1.0f) * t;
}

void TemperatureSettings::DisplayConfiguration::ReadFields(const Engine::FieldReader& fields) {
    _valueCold = fields.Float("_valueCold", _valueCold);
    _valueHot = fields.Float("_valueHot", _valueHot);
    // Unlike the numbers above, which fall back to their current values, a gradient without keys
    // turns white.
    _colorGradientPrimary = ReadGradient(fields.Child("_colorGradientPrimary"));
    _colorGradientSecondary = ReadGradient(fields.Child("_colorGradientSecondary"));
}

TemperatureSettings::TemperatureSettings() : _defaultTemperature(std::make_shared<TemperatureInfo>()) {}

const std::shared_ptr<TemperatureInfo>& TemperatureSettings::GetTemperatureForScene(Scene scene) const {
    // An entry with a null goal is skipped, so a later one for the same scene can still answer.
    // The returned reference points into this object; copy the pointer to keep it past a reload.
    for (const SceneTemperature& entry : _temperatures)
        if (entry.Scene == scene && entry.Temperature != nullptr) return entry.Temperature;
    return _defaultTemperature;
}

void TemperatureSettings::SetDefaultTemperature(std::shared_ptr<TemperatureInfo> info) {
    // A null goal is replaced by a fresh one, since GetTemperatureForScene promises a non-null
    // result.
    _defaultTemperature = info != nullptr ? std::move(info) : std::make_shared<TemperatureInfo>();
}

void TemperatureSettings::ReadFields(Engine::FieldReader& fields) {
    _temperatures.clear();
    const size_t count = fields.ArraySize("_temperatures");
    for (size_t i = 0; i < count; ++i) {
        const Engine::FieldReader entry = fields.Element("_temperatures", i);
        SceneTemperature scene;
        scene.Scene = ReadSceneField(entry, "Scene");
        scene.Temperature->ReadFields(entry.Child("Temperature"));
        _temperatures.push_back(std::move(scene));
    }
    _defaultTemperature = std::make_shared<TemperatureInfo>();
    _defaultTemperature->ReadFields(fields.Child("_defaultTemperature"));
    DefaultTemperatureUpdateTime = fields.Float("DefaultTemperatureUpdateTime", DefaultTemperatureUpdateTime);

    const Engine::FieldReader health = fields.Child("HealthLossConfig");
    HealthLossConfig.Start = health.Float("Start", HealthLossConfig.Start);
    HealthLossConfig.Interval = health.Float("Interval", HealthLossConfig.Interval);
    HealthLossConfig.LossPerTick = health.Float("LossPerTick", HealthLossConfig.LossPerTick);
    HealthLossConfig.LossIncreasePerDegree = health.Float("LossIncreasePerDegree", HealthLossConfig.LossIncreasePerDegree);

    const Engine::FieldReader visual = fields.Child("ColdVisualConfig");
    ColdVisualConfig.TemperatureStart = visual.Float("TemperatureStart", ColdVisualConfig.TemperatureStart);
    ColdVisualConfig.TemperatureMax = visual.Float("TemperatureMax", ColdVisualConfig.TemperatureMax);

    const Engine::FieldReader speed = fields.Child("MoveSpeedLossConfig");
    MoveSpeedLossConfig.MoveSpeedLossTemperature =
        speed.Float("MoveSpeedLossTemperature", MoveSpeedLossConfig.MoveSpeedLossTemperature);
    MoveSpeedLossConfig.MoveSpeedLossMaxTemperature =
        speed.Float("MoveSpeedLossMaxTemperature", MoveSpeedLossConfig.MoveSpeedLossMaxTemperature);
    MoveSpeedLossConfig.MoveSpeedLossMultiplier =
        speed.Float("MoveSpeedLossMultiplier", MoveSpeedLossConfig.MoveSpeedLossMultiplier);

    DisplayConfig.ReadFields(fields.Child("DisplayConfig"));
}

}  // namespace Tundralis::Gameplay
