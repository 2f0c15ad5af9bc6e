#pragma once

#include "hud/windows/BigObjectiveHeader.h"
#include "hud/windows/IBigObjectiveWindowViewModel.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "ui_framework/facade/UIModel.h"
#include "world/objectives/BigObjective.h"

namespace Tundralis {
class IGameplaySessionTasks;
}

namespace Tundralis::UI {

// The window of a big objective's active range: it closes itself once the
// story leaves every range of the objective.
class BigObjectiveWindowViewModel final : public IBigObjectiveWindowViewModel {
public:
    BigObjectiveWindowViewModel(IGameplaySessionTasks& sessionModel, Brask::UICore::UIModel* uiModel,
                                Gameplay::BigObjective& bigObjective, int activeConfigIndex);
    ~BigObjectiveWindowViewModel() override { Dispose(); }

    const std::string& TaskDescription() const override { return _header.description; }
    const std::string& TaskIcon() const override { return _header.icon; }
    const std::string& TaskTitle() const override { return _header.title; }
    glm::vec3 Offset() const override { return _header.offset; }
    float TaskIconScale() const override { return _header.iconScale; }
    // Stops following the story.
    void Dispose() override { _currentTaskChanged.Reset(); }

    // The objective's authored owner, else the one on its object.
    static Brask::UICore::UIOwner* OwnerOf(Gameplay::BigObjective& objective);

private:
    void OnCurrentTaskChanged();

    Engine::Ref<Brask::UICore::UIModel> _uiModel;
    Engine::Ref<Gameplay::BigObjective> _bigObjective;
    BigObjectiveHeader _header;
    Engine::Subscription _currentTaskChanged;
};

}  // namespace Tundralis::UI
