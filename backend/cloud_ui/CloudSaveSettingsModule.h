#pragma once

#include <memory>

#include "backend/cloud_ui/CloudSaveSettingsModuleViewModel.h"
#include "backend/cloudsave/CloudTasks.h"
#include "hud/windows/ICloudSaveSettingsSection.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/ui/Text.h"
#include "ui_framework/widgets/ButtonClickListening.h"
#include "ui_framework/widgets/UIButton.h"
#include "ui_framework/widgets/UIButtonEvent.h"

namespace Tundralis::CloudSave {

// The account panel: the account id with copy, sync and sign-out buttons.
class CloudSaveAccountSettingsModule : public Engine::Component {
public:
    ENGINE_CLASS(CloudSaveAccountSettingsModule, Component)
    static constexpr const char* kTypeName = "Tundralis.CloudSave.CloudSaveAccountSettingsModule";

    void ReadFields(Engine::FieldReader& fields) override;
    void SetViewModel(std::shared_ptr<CloudSaveSettingsModuleViewModel> viewModel) { _viewModel = std::move(viewModel); }
    void SetAccountID(const std::string& text);
    void SetParts(Engine::Text* linkedAccountId, Brask::UICore::UIButton* signOut, Brask::UICore::UIButton* sync,
                  Brask::UICore::UIButton* copyId);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnSignOutClicked();
    void OnSyncClicked();
    void OnCopyIdClicked();

    Engine::Ref<Engine::Text> _linkedAccountID;
    Engine::Ref<Brask::UICore::UIButton> _signOutButton;
    Engine::Ref<Brask::UICore::UIButton> _syncButton;
    Engine::Ref<Brask::UICore::UIButton> _copyIDButton;
    std::shared_ptr<CloudSaveSettingsModuleViewModel> _viewModel;
    Brask::UICore::ButtonClickListening _signOutClick;
    Brask::UICore::ButtonClickListening _syncClick;
    Brask::UICore::ButtonClickListening _copyIdClick;
};

// The sign-in panel: one sign-in button.
class CloudSaveSignInSettingsModule : public Engine::Component {
public:
    ENGINE_CLASS(CloudSaveSignInSettingsModule, Component)
    static constexpr const char* kTypeName = "Tundralis.CloudSave.CloudSaveSignInSettingsModule";

    void ReadFields(Engine::FieldReader& fields) override;
    void SetViewModel(std::shared_ptr<CloudSaveSettingsModuleViewModel> viewModel) { _viewModel = std::move(viewModel); }
    void SetUp();
    void SetSignInButton(Brask::UICore::UIButton* button) { _signInButton = button; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnSignInClicked();

    Engine::Ref<Brask::UICore::UIButton> _signInButton;
    std::shared_ptr<CloudSaveSettingsModuleViewModel> _viewModel;
    Brask::UICore::ButtonClickListening _signInClick;
};

// The cloud-save section of the settings window: hidden unless cloud save is
// offered; otherwise it makes sure a session exists and this device is still
// linked, then shows the sign-in or the account panel.
class CloudSaveSettingsModule : public Engine::Component, public ICloudSaveSettingsSection {
public:
    ENGINE_CLASS(CloudSaveSettingsModule, Component)
    static constexpr const char* kTypeName = "Tundralis.CloudSave.CloudSaveSettingsModule";
    using State = CloudSaveSettingsModuleState;

    void ReadFields(Engine::FieldReader& fields) override;
    void SetParts(CloudSaveAccountSettingsModule* account, CloudSaveSignInSettingsModule* signIn);

    void Init(std::shared_ptr<CloudSaveSettingsModuleViewModel> viewModel);
    // Builds the view model over the state's run model and UI facade; without a run model the section hides.
    void InitFromModels(IModelsHolder& models) override;
    const CloudSaveSettingsModuleViewModel* ViewModel() const { return _viewModel.get(); }

    void SetDisplayedState(State state);
    void ProceedForceDisplayUpdateRequest(State state) { SetDisplayedState(state); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void EnableStep();
    Engine::Task<void> UpdateCloudModule();

    Engine::Ref<CloudSaveAccountSettingsModule> _cloudAccountModule;
    Engine::Ref<CloudSaveSignInSettingsModule> _cloudSignInModule;
    std::shared_ptr<CloudSaveSettingsModuleViewModel> _viewModel;
    Engine::Subscription _forceDisplayUpdate;
    // The update routine runs while the module is inactive too (it activates it).
    bool _updating = false;
    CloudTasks _tasks;
};

}  // namespace Tundralis::CloudSave
