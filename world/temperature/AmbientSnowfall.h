#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace Engine {
class ParticleSystem;
}

namespace Tundralis::Gameplay {

// The scene's falling snow: a strength mapped to an emission rate, a zone
// multiplier over it and an effect type choosing which particle systems run.
class AmbientSnowfall : public Engine::Component {
public:
    ENGINE_CLASS(AmbientSnowfall, Component)

    enum class SnowfallStrength { None = 0, Light = 1, Medium = 2, Heavy = 3, Extreme = 4 };
    enum class SnowfallVfxType { Default = 0, ColdZone = 1 };

    static constexpr int UnmappedEmission = 10;
    static inline const char* const UpdateErrorMessage = "Error while updating snowfall emitter, possibly on release {0}";

    struct SnowfallVfxTypeMapping {
        SnowfallVfxType Type = SnowfallVfxType::Default;
        Engine::Ref<Engine::ParticleSystem> MainSystem;
        std::vector<Engine::Ref<Engine::ParticleSystem>> ConnectedSystems;
        bool DynamicEmission = false;
    };
    struct SnowfallStrengthMapping {
        SnowfallStrength Strength = SnowfallStrength::None;
        int Emission = 0;
    };

    static std::string_view StrengthName(SnowfallStrength strength);
    static std::optional<SnowfallStrength> StrengthFromName(std::string_view name);
    static std::string_view VfxTypeName(SnowfallVfxType type);
    static std::optional<SnowfallVfxType> VfxTypeFromName(std::string_view name);

    void UpdateSnowfallStrength(SnowfallStrength strength, float multiplier);
    void UpdateSnowfallVfxType(SnowfallVfxType type);
    void UpdateSnowfall();
    int GetSnowfallStrengthValue(SnowfallStrength strength) const;
    // The first mapping of that type, else the first of the list; null for an empty list.
    const SnowfallVfxTypeMapping* GetSnowfallVfx(SnowfallVfxType type) const;

    int LastBaseEmission() const { return _lastBaseEmission; }
    int LastAppliedEmission() const { return _lastAppliedEmission; }
    SnowfallVfxType CurrentVfxType() const { return _currentVfxType; }

    // Tests and tools build the mappings in code.
    std::vector<SnowfallVfxTypeMapping>& VfxTypeMapping() { return _vfxTypeMapping; }
    std::vector<SnowfallStrengthMapping>& StrengthMapping() { return _strengthMapping; }

    // `_vfxTypeMapping` (SnowfallVfxType, MainSystem, ConnectedSystems,
    // DynamicEmission), `_strengthMapping` (Strength, Emission).
    void ReadFields(Engine::FieldReader& fields) override;

protected:
    void Awake() override;

private:
    static void SetEmission(Engine::ParticleSystem& system, int emission);
    static void EnableMainSystem(const SnowfallVfxTypeMapping& mapping, bool enable);
    static void EnableConnectedSystems(const SnowfallVfxTypeMapping& mapping, bool enable);
    bool ShouldBeDisabledByNoEmission(const SnowfallVfxTypeMapping& mapping) const;

    std::vector<SnowfallVfxTypeMapping> _vfxTypeMapping;
    std::vector<SnowfallStrengthMapping> _strengthMapping;
    SnowfallStrength _lastStrength = SnowfallStrength::None;
    SnowfallVfxType _currentVfxType = SnowfallVfxType::Default;
    int _lastBaseEmission = 0;
    int _lastAppliedEmission = 0;
};

}  // namespace Tundralis::Gameplay
