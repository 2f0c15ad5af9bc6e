#pragma once

#include <memory>

#include "backend/cloud_ui/CloudSaveDataConflictPayload.h"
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

    void In() override;
    void Out() override {}

private:
    Engine::Ref<Brask::UICore::UIModel> _uiModel;
    std::shared_ptr<const CloudSaveDataConflictPayload> _payload;
};

}  // namespace Tundralis::CloudSave
