/*
 * Shows one task in the sniper window by binding a task view model to the panel's widgets. Init
 * subscribes to the changing values through the given observer and copies the icon and description
 * once. A change of the completed state either resets the panel for a new task or plays the
 * completion, a frame later when the panel is active. Any widget may be missing; its part is then
 * skipped.
 */
#include "combat/sniper/windows/SniperTaskView.h"

#include <string>
#include <utility>

#include "audio/core/Audio.h"
#include "audio/modules/IAudioResources.h"
#include "audio/modules/Sounds.h"
#include "audio/playback/SoundContext.h"
#include "hud/gameplay/TaskViewAnimations.h"
#include "platform/core/FieldReader.h"
#include "platform/core/GameObject.h"
#include "tasks/view_models/ITaskViewModel.h"

namespace Tundralis::UI {

namespace {

// Switches the whole game object of the part, so everything below it in the hierarchy is shown or
// hidden with it.
void SetPartActive(Engine::Component* part, bool active) {
    if (part != nullptr) part->GetGameObject()->SetActive(active);
}

}  // namespace

void SniperTaskView::ReadFields(Engine::FieldReader& fields) {
    fields.Reference("_progressBarRoot", _progressBarRoot);
    fields.Reference("_completedState", _completedState);
    fields.Reference("_progressImage", _progressImage);
    fields.Reference("_mainIcon", _mainIcon);
    fields.Reference("_progressLabel", _progressLabel);
    fields.Reference("_taskDescriptionLabel", _taskDescriptionLabel);
    fields.Reference("_animations", _animations);
}

void SniperTaskView::SetParts(Engine::RectTransform* progressBarRoot, Engine::RectTransform* completedState,
                              Engine::Image* progressImage, Engine::Image* mainIcon, Engine::Text* progressLabel,
                              Engine::Text* taskDescriptionLabel, TaskViewAnimations* animations) {
    _progressBarRoot = progressBarRoot;
    _completedState = completedState;
    _progressImage = progressImage;
    _mainIcon = mainIcon;
    _progressLabel = progressLabel;
    _taskDescriptionLabel = taskDescriptionLabel;
    _animations = animations;
}

// Without a view model the panel keeps whatever it showed before, since nothing is bound or
// cleared.
void SniperTaskView::Init(std::shared_ptr<ITaskViewModel> viewModel,
                          Brask::Reactive::IReactivePropertyObserver& observer) {
    if (viewModel == nullptr) return;
    observer.RegisterReactiveSource(_viewModel, std::move(viewModel), this);
    // The parameter has just been moved from, so the pointer has to be read back from the field.
    ITaskViewModel* vm = _viewModel.get();
    // The callbacks capture `this` and are registered with it as their owner, so they must not
    // outlive the component.
    observer.Subscribe(&vm->ShowCompletedState(), this, [this](const bool& show) { OnShowCompletedStateChanged(show); });
    observer.Subscribe(&vm->IsProgressBarVisible(), this,
                       [this](const bool& visible) { SetPartActive(_progressBarRoot.Get(), visible); });
    observer.Subscribe(&vm->Progress(), this, [this](const float& progress) {
        if (Engine::Image* image = _progressImage.Get()) image->SetFillAmount(progress);
    });
    observer.Subscribe(&vm->ProgressText(), this, [this](const std::string& text) {
        if (Engine::Text* label = _progressLabel.Get()) label->SetText(text);
    });
    // Icon and description are plain values, not reactive ones: a later change of either shows
    // only after another Init. An empty icon name hides the image instead of leaving the previous
    // sprite up.
    if (Engine::Image* icon = _mainIcon.Get()) {
        icon->GetGameObject()->SetActive(!vm->MainIcon().empty());
        if (!vm->MainIcon().empty()) icon->SetSprite(vm->MainIcon());
    }
    if (Engine::Text* label = _taskDescriptionLabel.Get()) label->SetText(vm->TaskDescription());
}

// False means a task still to be done: the completed mark goes away and the new-task animation
// plays, each time false is reported.
void SniperTaskView::OnShowCompletedStateChanged(bool show) {
    if (!show) {
        SetPartActive(_completedState.Get(), false);
        if (TaskViewAnimations* animations = _animations.Get()) animations->PlayNewTaskAnimation();
        return;
    }
    // A shown panel may still be laying out this frame.
    if (GetGameObject()->IsActiveInHierarchy()) Engine::StartRoutine(*this, PlayCompletedNextFrame());
    else PlayCompleted();
}

// The yield gives the panel one frame before the animation starts. The state is not looked at
// again afterwards, so the completion plays even if the value has changed meanwhile.
Engine::Routine SniperTaskView::PlayCompletedNextFrame() {
    co_yield nullptr;
    PlayCompleted();
}

// The mark is activated before the animation is started. The sound is optional: without audio
// resources or a sound set the panel still shows the completion.
void SniperTaskView::PlayCompleted() {
    SetPartActive(_completedState.Get(), true);
    if (TaskViewAnimations* animations = _animations.Get()) animations->PlayTaskCompletedAnimation();
    KorvaneAudio::IAudioResources* resources = KorvaneAudio::Audio::Resources();
    if (KorvaneAudio::Sounds* sounds = resources != nullptr ? resources->GetSounds() : nullptr)
        KorvaneAudio::Sounds::Play2D(sounds->TaskComplete, KorvaneAudio::SoundContext::Of(this));
}

}  // namespace Tundralis::UI
