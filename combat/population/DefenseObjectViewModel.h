#pragma once

#include <string>

#include "combat/population/DefenseObjectId.h"
#include "framework/IDisposable.h"
#include "framework/reactive/ReactiveProperty.h"
#include "hud/gameplay/IDefenseObjectViewModel.h"
#include "platform/core/Event.h"

namespace Tundralis {
class DefenseObjectsSettings;
}

namespace Tundralis::Gameplay {
class ObjectDefenseModel;
}

namespace Tundralis::UI {

// The defended building shown in a window: the latest defence started, and
// its health as a bar and as "NN/100" (rounded half to even).
class DefenseObjectViewModel final : public IDefenseObjectViewModel, public Brask::IDisposable {
public:
    // Without settings no icon is shown.
    DefenseObjectViewModel(Gameplay::ObjectDefenseModel& objectDefenseModel, const DefenseObjectsSettings* settings);
    ~DefenseObjectViewModel() override;

    Brask::Reactive::IReactiveProperty<std::string>& Icon() override { return _icon; }
    Brask::Reactive::IReactiveProperty<float>& HealthBarFillRatio() override { return _healthBarFillRatio; }
    Brask::Reactive::IReactiveProperty<std::string>& HealthLabelText() override { return _healthLabelText; }

    void Dispose() override;

private:
    void InitializeObject(Gameplay::DefenseObjectId id);
    void UpdateHealth(float ratio);

    Gameplay::ObjectDefenseModel& _objectDefenseModel;
    const DefenseObjectsSettings* _settings;
    Brask::Reactive::ReactiveProperty<std::string> _icon;
    Brask::Reactive::ReactiveProperty<float> _healthBarFillRatio{0.0f};
    Brask::Reactive::ReactiveProperty<std::string> _healthLabelText;
    Gameplay::DefenseObjectId _id = Gameplay::DefenseObjectId::HuntressTower;
    Engine::Subscription _healthChanged;
    Engine::Subscription _defenseStarted;
};

}  // namespace Tundralis::UI
