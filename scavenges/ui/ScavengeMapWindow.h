#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "hud/ScavengeType.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Object.h"
#include "scavenges/ui/IScavengeMapWindowViewModel.h"
#include "scavenges/ui/ScavengeMapLocationView.h"
#include "ui_framework/entity/Window.h"
#include "ui_framework/widgets/ButtonClickListening.h"
#include "ui_framework/widgets/UIButton.h"
#include "ui_framework/widgets/UIButtonEvent.h"

namespace Tundralis {

class IModelsHolder;

// The scavenge map: its location views in order, each with the drawn path
// to it (shown while the place is open), and the back button. Places beyond
// the authored views are not shown.
class ScavengeMapWindow : public Brask::UICore::Window {
public:
    ENGINE_CLASS(ScavengeMapWindow, Window)
    void ReadFields(Engine::FieldReader& fields) override;

    // Shows the map on top over the state's models; nothing without the UI.
    static void Open(IModelsHolder& models, bool wasButtonHintActive, ScavengeType overrideHintScavengeScene);
    // The HUD's button: whether it was hinting is read when the window is
    // made, and `created` runs once the view model is set.
    static void Open(IModelsHolder& models, std::function<bool()> wasButtonHintActive,
                     ScavengeType overrideHintScavengeScene, std::function<void()> created);
    // The UI facade's scavenge map screen opens it.
    static void RegisterScreen();

    // The window owns the view model from now on and disposes it when released.
    void Init(std::shared_ptr<IScavengeMapWindowViewModel> viewModel);
    IScavengeMapWindowViewModel* ViewModel() const { return _viewModel.get(); }
    const std::vector<Engine::Ref<ScavengeMapLocationView>>& LocationViews() const { return _locationViews; }
    void OnBackClicked();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<Engine::Ref<ScavengeMapLocationView>> _locationViews;
    std::vector<Engine::Ref<Engine::GameObject>> _pathLines;
    Engine::Ref<Brask::UICore::UIButton> _backButton;
    std::shared_ptr<IScavengeMapWindowViewModel> _viewModel;
    Brask::UICore::ButtonClickListening _back;
};

}  // namespace Tundralis
