#include "hud/windows/BigObjectiveRows.h"

#include <memory>

#include "composition/session/IGameplaySessionTasks.h"
#include "hud/windows/BigObjectiveWindow.h"
#include "hud/windows/BigObjectiveWindowViewModel.h"
#include "hud/windows/SharedWorldWindows.h"
#include "hud/worldwindows/WorldWindowRow.h"
#include "spine/models/IModelsHolder.h"
#include "ui_framework/facade/UIModel.h"
#include "world/objectives/BigObjective.h"

namespace Tundralis::UI {

namespace {

IGameplaySessionTasks* SessionOf(IModelsHolder& models) {
    for (IModel* model : models.EnumerateModels())
        if (auto* session = dynamic_cast<IGameplaySessionTasks*>(model)) return session;
    return nullptr;
}

}  // namespace

void RegisterBigObjectiveRows() {
    WorldWindowRowFiller filler;
    filler.matches = [](Gameplay::IInteractable& i) { return dynamic_cast<Gameplay::BigObjective*>(&i) != nullptr; };
    filler.start = [](Gameplay::IInteractable& i, IModelsHolder& models) {
        auto& objective = dynamic_cast<Gameplay::BigObjective&>(i);
        Brask::UICore::UIModel* ui = SharedWorldWindows::UIModelOf(models);
        Brask::UICore::UIOwner* owner = BigObjectiveWindowViewModel::OwnerOf(objective);
        IGameplaySessionTasks* session = SessionOf(models);
        if (ui == nullptr || owner == nullptr || session == nullptr || objective.GivenTasks().empty() ||
            ui->WorldObjectHasWindow<BigObjectiveWindow>(owner))
            return WorldWindowStart::Nothing;
        const int active = objective.GetActiveTask();
        if (active < 0) return WorldWindowStart::Wait;
        Engine::Ref<Gameplay::BigObjective> weak(&objective);
        Engine::Ref<Brask::UICore::UIModel> uiRef(ui);
        ui->ShowWorldWindow<BigObjectiveWindow>(owner, [session, uiRef, weak, active](BigObjectiveWindow* window) {
            Gameplay::BigObjective* live = weak.Get();
            if (live == nullptr) return;
            window->Init(std::make_shared<BigObjectiveWindowViewModel>(*session, uiRef.Get(), *live, active));
        });
        return WorldWindowStart::Shown;
    };
    filler.end = [](Gameplay::IInteractable& i, IModelsHolder& models) {
        auto& objective = dynamic_cast<Gameplay::BigObjective&>(i);
        Brask::UICore::UIModel* ui = SharedWorldWindows::UIModelOf(models);
        Brask::UICore::UIOwner* owner = BigObjectiveWindowViewModel::OwnerOf(objective);
        if (ui != nullptr && owner != nullptr) ui->HideWorldWindow<BigObjectiveWindow>(owner);
    };
    RegisterWorldWindowRow(6, std::move(filler));
}

}  // namespace Tundralis::UI
