/*
 * Declares the task panel component, whose widget references come from scene fields or from
 * SetParts and whose content comes from Init. The widgets are expected to be in place before Init,
 * which fills in the icon and description only once.
 */
#pragma once

#include <memory>

#include "framework/reactive/IReactivePropertyObserver.h"
#include "platform/async/Routine.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Tundralis::UI {

class ITaskViewModel;
class TaskViewAnimations;

// The sniper window's task panel: description, icon, progress and the
// completed state with its animation and sound.
class SniperTaskView : public Engine::Component {
public:
    ENGINE_CLASS(SniperTaskView, Component)
    void ReadFields(Engine::FieldReader& fields) override;

    // Nothing without a view model.
    void Init(std::shared_ptr<ITaskViewModel> viewModel, Brask::Reactive::IReactivePropertyObserver& observer);
    // Null until Init has been given a view model.
    ITaskViewModel* ViewModel() const { return _viewModel.get(); }

    // Replaces all seven references at once; a null argument clears that part.
    void SetParts(Engine::RectTransform* progressBarRoot, Engine::RectTransform* completedState,
                  Engine::Image* progressImage, Engine::Image* mainIcon, Engine::Text* progressLabel,
                  Engine::Text* taskDescriptionLabel, TaskViewAnimations* animations);

private:
    void OnShowCompletedStateChanged(bool show);
    // Runs as a routine on this component, so it is started only while the object is active.
    Engine::Routine PlayCompletedNextFrame();
    void PlayCompleted();

    // Widgets belong to the scene and are looked up through Ref at each use.
    Engine::Ref<Engine::RectTransform> _progressBarRoot;
    Engine::Ref<Engine::RectTransform> _completedState;
    Engine::Ref<Engine::Image> _progressImage;
    Engine::Ref<Engine::Image> _mainIcon;
    Engine::Ref<Engine::Text> _progressLabel;
    Engine::Ref<Engine::Text> _taskDescriptionLabel;
    Engine::Ref<TaskViewAnimations> _animations;
    // Shared ownership keeps the reactive values alive while the panel is bound to them.
    std::shared_ptr<ITaskViewModel> _viewModel;
};

}  // namespace Tundralis::UI
