/*
 * Declares the thermometer component, the widget references it draws with and the handles for what
 * it listens to. Widgets come from ReadFields or SetParts, and Init supplies the view model. The
 * click listener follows enable and disable, while the pulse subscription lasts from Init until
 * the next Init or OnDestroy.
 */
#pragma once

#include <memory>
#include <vector>

#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui_framework/widgets/ButtonClickListening.h"

namespace Brask::Reactive {
class IReactivePropertyObserver;
}
namespace Brask::UICore {
class UIButton;
}

namespace Tundralis::UI {

class ITemperatureViewModel;

// The HUD thermometer: number and unit letter, tinted images, a fill bar, a
// marker at 0 degrees, a pulse when the temperature settles and the unit
// switch.
class TemperatureView : public Engine::Component {
public:
    ENGINE_CLASS(TemperatureView, Component)
    void ReadFields(Engine::FieldReader& fields) override;

    // A pulse jumps to 7.5% above normal size and eases back to 1 over PulseDuration.
    static constexpr float PulseScale = 1.075f;
    static constexpr float PulseDuration = 0.6f;

    // The same widgets ReadFields loads, handed over from code. A label, filler, marker or visual
    // left null is skipped when the view updates.
    struct Parts {
        Engine::Text* labelTemperatureValue = nullptr;
        Engine::Text* labelTemperatureUnit = nullptr;
        std::vector<Engine::Image*> primaryColoredImages;
        std::vector<Engine::Image*> secondaryColoredImages;
        Engine::RectTransform* filler = nullptr;
        float maxFillHeight = 0.0f;
        Engine::RectTransform* zeroDegreePosition = nullptr;
        Brask::UICore::UIButton* changeUnitsButton = nullptr;
        Engine::Transform* visual = nullptr;
    };
    void SetParts(const Parts& parts);

    // The observer is used during the call and not stored here.
    void Init(std::shared_ptr<ITemperatureViewModel> viewModel, Brask::Reactive::IReactivePropertyObserver& observer);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void ApplyFill(float ratio);
    void PlaceZeroMarker();
    void Pulse();
    void OnChangeUnitsButtonClick();

    Engine::Ref<Engine::Text> _labelTemperatureValue;
    Engine::Ref<Engine::Text> _labelTemperatureUnit;
    std::vector<Engine::Ref<Engine::Image>> _primaryColoredImages;
    std::vector<Engine::Ref<Engine::Image>> _secondaryColoredImages;
    Engine::Ref<Engine::RectTransform> _filler;
    // Bar height at ratio 1; at the default 0 the bar stays flat.
    float _maxFillHeight = 0.0f;
    Engine::Ref<Engine::RectTransform> _0DegreePosition;
    Engine::Ref<Brask::UICore::UIButton> _changeUnitsButton;
    Engine::Ref<Engine::Transform> _visual;
    // Null until Init has been given a view model.
    std::shared_ptr<ITemperatureViewModel> _viewModel;
    Engine::Subscription _pulse;
    Brask::UICore::ButtonClickListening _changeUnitsClick;
};

}  // namespace Tundralis::UI
