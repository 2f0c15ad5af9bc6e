#pragma once

#include <memory>

#include "backend/cloud_ui/CloudSaveDataConflictPayload.h"
#include "backend/cloudsave/CloudTasks.h"
#include "backend/cloudsave/steps/ICloudSaveStep.h"
#include "platform/core/Object.h"
#include "ui_framework/facade/UIModel.h"

namespace Tundralis::CloudSave {

// Shows the data-conflict window over the payload it was given.
class CloudSaveDataConflictStep final : public ICloudSaveStep {
public:
    explicit CloudSaveDataConflictStep(Brask::UICore::UIModel* uiModel) : _uiModel(uiModel) {}

    void SetConflictPayload(std::shared_ptr<const CloudSaveDataConflictPayload> payload) {
        _payload = std::move(payload);
    }
    const CloudSaveDataConflictPayload* Payload() const { return _payload.get(); }

    // Shown at once, or, while a loading window is up, once the HUD that
    // follows it is: the HUD's show releases every window shown before it.
    void In() override;
    void Out() override {}

    // The longest wait for the HUD before the window is shown anyway.
    static constexpr float HudWaitSeconds = 60.0f;

private:
    void Show();
    Engine::Task<void> ShowAfterLoading();

    Engine::Ref<Brask::UICore::UIModel> _uiModel;
    CloudTasks _tasks;
    std::shared_ptr<const CloudSaveDataConflictPayload> _payload;
};

}  // namespace Tundralis::CloudSave
