#pragma once

#include <memory>
#include <string>

#include "framework/EnumTraits.h"
#include "framework/IDisposable.h"
#include "framework/reactive/IReactiveListProperty.h"
#include "framework/reactive/IReactiveProperty.h"
#include "platform/core/Event.h"
#include "tasks/kinds/IOffScreenTargetIndicatorViewModel.h"

namespace Engine {
class Transform;
}

namespace Tundralis::UI {

// The HUD's layer of markers pointing at off-screen targets: global ones,
// all shown, and distance-based ones, of which the 3 nearest to the player
// are shown, chosen again every second.
class IOffScreenTargetIndicatorsViewModel : public Brask::IDisposable {
public:
    using Indicator = std::shared_ptr<IOffScreenTargetIndicatorViewModel>;
    // OffScreenTargetIndicatorType
    enum class IndicatorType { None = 0, Defaultindicator = 1, DogIndicator = 2 };

    ~IOffScreenTargetIndicatorsViewModel() override = default;
    // Raised when a global indicator is added or removed.
    virtual Engine::Event<>& IndicatorsUpdatedEvent() = 0;
    virtual Brask::Reactive::IReactiveProperty<bool>* IsVisible() = 0;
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
    virtual Brask::Reactive::IReactiveListProperty<Indicator>* GlobalOffscreenTargetIndicatorViewModels() = 0;
    // The distance-based indicators shown now; the waiting ones are not in it.
    virtual Brask::Reactive::IReactiveListProperty<Indicator>* DistanceBasedOffscreenTargetIndicatorViewModels() = 0;
    // A global one first, else a shown distance-based one; never a waiting one.
    virtual IOffScreenTargetIndicatorViewModel* GetIndicator(const Engine::Transform* target) const = 0;
};

}  // namespace Tundralis::UI

template <>
struct Brask::EnumTraits<Tundralis::UI::IOffScreenTargetIndicatorsViewModel::IndicatorType> {
    using E = Tundralis::UI::IOffScreenTargetIndicatorsViewModel::IndicatorType;
    static constexpr std::string_view Name = "OffScreenTargetIndicatorType";
    static constexpr Brask::EnumMember<E> Members[] = {
        {E::None, "None"},
        {E::Defaultindicator, "Defaultindicator"},
        {E::DogIndicator, "DogIndicator"},
    };
};
