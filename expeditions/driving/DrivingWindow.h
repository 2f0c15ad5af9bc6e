#pragma once

#include <memory>

#include "expeditions/driving/IDrivingWindowViewModel.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Object.h"
#include "ui_framework/widgets/ButtonClickListening.h"
#include "ui_framework/widgets/UIButton.h"
#include "ui_framework/widgets/UIButtonEvent.h"
#include "ui_framework/world/WorldWindow.h"

namespace Tundralis::Gameplay {

// A world window over the vehicle with one button: while active, a click
// goes to its view model.
class DrivingWindow : public Brask::UICore::WorldWindow {
public:
    ENGINE_CLASS(DrivingWindow, WorldWindow)
    void ReadFields(Engine::FieldReader& fields) override;

    void Init(std::shared_ptr<IDrivingWindowViewModel> viewModel) { _viewModel = std::move(viewModel); }
    IDrivingWindowViewModel* ViewModel() const { return _viewModel.get(); }
    Brask::UICore::UIButton* Button() const { return _buttonStart.Get(); }
    void OnButtonClicked();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Ref<Brask::UICore::UIButton> _buttonStart;
    std::shared_ptr<IDrivingWindowViewModel> _viewModel;
    Brask::UICore::ButtonClickListening _click;
};

// The button at a stop that drives on.
class ContinueDriveWindow : public DrivingWindow {
public:
    ENGINE_CLASS(ContinueDriveWindow, DrivingWindow)
};

// The button on the last chunk that drives home.
class LeaveExpeditionByVehicleWindow : public DrivingWindow {
public:
    ENGINE_CLASS(LeaveExpeditionByVehicleWindow, DrivingWindow)
};

// The same shape again; nothing opens it today.
class StartDrivingWindow : public DrivingWindow {
public:
    ENGINE_CLASS(StartDrivingWindow, DrivingWindow)
};

}  // namespace Tundralis::Gameplay
