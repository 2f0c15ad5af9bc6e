#pragma once

#include "backend/cloudsave/CloudTasks.h"
#include "platform/async/WaitUntil.h"
#include "platform/core/Object.h"
#include "ui_framework/facade/UIModel.h"

namespace Tundralis::CloudSave {

// The UI facade's hide sees only windows on the stack, not shows still in the
// window queue: a busy window asked for in the same frame as an answer that
// came at once would otherwise stay up for good. These wait for the queue.

// Ends once TWindow is on the stack, or no show of it is pending any more.
// Await it named (`Engine::Task<void> shown = WhenShown<W>(ui); co_await shown;`):
// g++ 12 destroys what an awaited temporary holds twice, here the facade's
// reference, which then frees the facade's life record early.
template <typename TWindow>
Engine::Task<void> WhenShown(Engine::Ref<Brask::UICore::UIModel> uiModel) {
    Engine::WaitUntil shown([uiModel] {
        Brask::UICore::UIModel* ui = uiModel.Get();
        return ui == nullptr || ui->GetWindow<TWindow>() != nullptr || !ui->HasWindow<TWindow>();
    });
    co_await shown;
}

// Hides TWindow now, or as soon as its pending show has put it on the stack.
template <typename TWindow>
void HideWhenShown(const Engine::Ref<Brask::UICore::UIModel>& uiModel, CloudTasks& tasks) {
    Brask::UICore::UIModel* ui = uiModel.Get();
    if (ui == nullptr) return;
    if (ui->GetWindow<TWindow>() != nullptr || !ui->HasWindow<TWindow>()) {
        ui->HideWindow<TWindow>();
        return;
    }
    tasks.Start([](Engine::Ref<Brask::UICore::UIModel> model) -> Engine::Task<void> {
        Engine::Task<void> shown = WhenShown<TWindow>(model);
        co_await shown;
        if (Brask::UICore::UIModel* live = model.Get()) live->HideWindow<TWindow>();
    }(uiModel));
}

}  // namespace Tundralis::CloudSave
