/*
 * Declares the window that joins a task list's view model to its rows. The window shares ownership
 * of the view model, whose groups the rows point into, while widgets and rows are held through
 * engine references. Init has to supply the model before rows can be made or the story followed.
 */
#pragma once

#include <memory>
#include <vector>

#include "hud/windows/BigObjectiveMicroTask.h"
#include "hud/windows/BigObjectiveTaskListWindowViewModel.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui_framework/world/WorldWindow.h"

namespace Engine {
class Template;
}

namespace Tundralis::UI {

// A big objective's header and one row per required group with its
// progress; the rows are rebuilt from scratch on every load, and follow the
// story only while the window is on screen.
class BigObjectiveTaskListWindow : public Brask::UICore::WorldWindow {
public:
    ENGINE_CLASS(BigObjectiveTaskListWindow, WorldWindow)
    void ReadFields(Engine::FieldReader& fields) override;

    void Init(std::shared_ptr<BigObjectiveTaskListWindowViewModel> viewModel);
    const BigObjectiveTaskListWindowViewModel* ViewModel() const { return _model.get(); }
    // Can be called repeatedly, as it clears the holder before making rows.
    void LoadTasks();
    void OnTaskClick(BigObjectiveMicroTask* row);
    // Groups whose row could not be made have no entry, so a position here need not match the
    // group's position in the model.
    const std::vector<Engine::Ref<BigObjectiveMicroTask>>& Rows() const { return _rows; }

    struct Parts {
        const Engine::Template* templateTask = nullptr;
        Engine::Text* description = nullptr;
        Engine::Text* title = nullptr;
        Engine::Image* icon = nullptr;
        Engine::RectTransform* parentTasks = nullptr;
    };
    void SetParts(const Parts& parts);

protected:
    void OnBecomeVisible() override;
    void OnBecomeInvisible() override;

private:
    // Every row is made from this one; while it is null, no rows appear.
    const Engine::Template* _templateTask = nullptr;
    Engine::Ref<Engine::Text> _taskDescriptionLabel;
    Engine::Ref<Engine::Text> _taskTitleLabel;
    Engine::Ref<Engine::Image> _taskIcon;
    Engine::Ref<Engine::RectTransform> _parentTasks;
    std::shared_ptr<BigObjectiveTaskListWindowViewModel> _model;
    std::vector<Engine::Ref<BigObjectiveMicroTask>> _rows;
    // Set only between becoming visible and becoming invisible; its handler calls LoadTasks on
    // this window.
    Engine::Subscription _currentTaskChanged;
};

}  // namespace Tundralis::UI
