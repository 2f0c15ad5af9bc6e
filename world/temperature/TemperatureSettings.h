#pragma once

#include <memory>
#include <vector>

#include "platform/assets/ScriptableObject.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Color.h"
#include "spine/scenes/Scene.h"
#include "world/temperature/TemperatureInfo.h"

namespace Tundralis::Gameplay {

// The body-temperature tuning: the ambient goal of each scene and the
// thresholds of the cold's damage, look and slowdown.
class TemperatureSettings : public Engine::ScriptableObject {
public:
    ENGINE_CLASS(TemperatureSettings, ScriptableObject)
    struct SceneTemperature {
        Tundralis::Scene Scene = Tundralis::Scene::None;
        std::shared_ptr<TemperatureInfo> Temperature = std::make_shared<TemperatureInfo>();
    };

    struct HealthLossConfiguration {
        float Start = 0.0f;
        float Interval = 1.0f;
        float LossPerTick = 0.0f;
        float LossIncreasePerDegree = 0.0f;

        int GetHealthLossAtTemperature(float temperature) const;
    };

    struct ColdVisualConfiguration {
        float TemperatureStart = 0.0f;
        float TemperatureMax = 0.0f;

        // 0 at the start temperature, 1 at the max one; 0 when both are equal.
        float Get(float temperature) const;
    };

    struct MoveSpeedLossConfiguration {
        float MoveSpeedLossTemperature = 0.0f;
        float MoveSpeedLossMaxTemperature = 0.0f;
        float MoveSpeedLossMultiplier = 1.0f;

        bool ShouldApply(float temperature) const { return temperature <= MoveSpeedLossTemperature; }
        float GetMoveSpeed(float temperature) const;
    };

    // A colour gradient: keys of a colour at a position in [0, 1], sorted by position. Before the first
    // key it is the first colour, after the last the last one, between two keys their blend.
    struct ColorGradient {
        struct Key {
            Engine::Color Color = Engine::Color::White();
            float Position = 0.0f;
        };
        std::vector<Key> Keys{{Engine::Color::White(), 0.0f}, {Engine::Color::White(), 1.0f}};

        Engine::Color Evaluate(float position) const;
    };

    class DisplayConfiguration {
    public:
        float ValueCold() const { return _valueCold; }
        float ValueHot() const { return _valueHot; }
        const ColorGradient& ColorGradientPrimary() const { return _colorGradientPrimary; }
        const ColorGradient& ColorGradientSecondary() const { return _colorGradientSecondary; }

        void ReadFields(const Engine::FieldReader& fields);

    private:
        float _valueCold = -30.0f;
        float _valueHot = 30.0f;
        ColorGradient _colorGradientPrimary;
        ColorGradient _colorGradientSecondary;
    };

    TemperatureSettings();

    float DefaultTemperatureUpdateTime = 5.0f;
    HealthLossConfiguration HealthLossConfig;
    ColdVisualConfiguration ColdVisualConfig;
    MoveSpeedLossConfiguration MoveSpeedLossConfig;
    DisplayConfiguration DisplayConfig;

    // The first entry of the scene, else the default goal; never null.
    const std::shared_ptr<TemperatureInfo>& GetTemperatureForScene(Scene scene) const;

    // For code-built settings (tests, tools).
    void SetSceneTemperatures(std::vector<SceneTemperature> temperatures) { _temperatures = std::move(temperatures); }
    void SetDefaultTemperature(std::shared_ptr<TemperatureInfo> info);

    void ReadFields(Engine::FieldReader& fields) override;

private:
    std::vector<SceneTemperature> _temperatures;
    std::shared_ptr<TemperatureInfo> _defaultTemperature;
};

}  // namespace Tundralis::Gameplay
