#pragma once

#include <string>

#include "framework/EnumTraits.h"

namespace Engine {
class Transform;
}

namespace Tundralis::UI {

// The HUD's layer of markers pointing at off-screen targets: global ones,
// all shown, and distance-based ones, of which the 3 nearest to the player
// are shown, chosen again every second.
class IOffScreenTargetIndicators {
public:
    // OffScreenTargetIndicatorType
    enum class IndicatorType { None = 0, Defaultindicator = 1, DogIndicator = 2 };

    virtual ~IOffScreenTargetIndicators() = default;
    // Nothing when the target already has a global indicator.
    virtual void AddIndicator(Engine::Transform* target, const std::string& icon, IndicatorType type,
                              float scale) = 0;
    virtual void RemoveIndicator(Engine::Transform* target) = 0;
    // Only the icon of an existing global indicator; else as AddIndicator.
    virtual void UpdateIndicatorContent(Engine::Transform* target, const std::string& icon, IndicatorType type,
                                        float scale) = 0;
    // Waits for the next second to be chosen among the nearest.
    virtual void AddDistanceBasedIndicator(Engine::Transform* target, const std::string& icon, IndicatorType type,
                                           float scale) = 0;
    virtual void RemoveDistanceBasedIndicator(Engine::Transform* target) = 0;
    virtual void Enable() = 0;
    virtual void Disable() = 0;
};

}  // namespace Tundralis::UI

template <>
struct Brask::EnumTraits<Tundralis::UI::IOffScreenTargetIndicators::IndicatorType> {
    using E = Tundralis::UI::IOffScreenTargetIndicators::IndicatorType;
    static constexpr std::string_view Name = "OffScreenTargetIndicatorType";
    static constexpr Brask::EnumMember<E> Members[] = {
        {E::None, "None"},
        {E::Defaultindicator, "Defaultindicator"},
        {E::DogIndicator, "DogIndicator"},
    };
};
