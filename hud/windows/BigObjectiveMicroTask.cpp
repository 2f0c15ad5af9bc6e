/*
 * Fills one row from a task group and passes its button clicks on as the row's own event. Init
 * stores the group first and then calls SetCompleted, which reads the total from it. Widgets that
 * are not set are skipped one by one.
 */
#include "hud/windows/BigObjectiveMicroTask.h"

#include "framework/TextFormat.h"
#include "platform/core/FieldReader.h"

namespace Tundralis::UI {

void BigObjectiveMicroTask::ReadFields(Engine::FieldReader& fields) {
    Component::ReadFields(fields);
    fields.Reference("_labelDescription", _labelDescription);
    fields.Reference("_icon", _icon);
    fields.Reference("_completeIcon", _completeIcon);
    fields.Reference("_progress", _progress);
    fields.Reference("_button", _button);
}

// The button has to be set before Awake runs, since the click listener is bound to it only there.
void BigObjectiveMicroTask::SetParts(const Parts& parts) {
    _labelDescription = parts.description;
    _icon = parts.icon;
    _completeIcon = parts.completeIcon;
    _progress = parts.progress;
    _button = parts.button;
}

// Bound once, when the row is made.
void BigObjectiveMicroTask::Awake() { _click.Listen(_button.Get(), {this, &BigObjectiveMicroTask::Click}); }

void BigObjectiveMicroTask::OnDestroy() { _click.Stop(); }

void BigObjectiveMicroTask::Init(const BigObjectiveTaskGroup& group, int completeCount) {
    _group = &group;
    if (Engine::Image* icon = _icon.Get()) icon->SetSprite(group.Icon);
    if (Engine::Text* description = _labelDescription.Get()) description->SetText(group.Title);
    // With 3 tasks, a count of 2 shows "2/3", while a count of 3 turns the row to its done look.
    SetCompleted(completeCount >= static_cast<int>(group.Tasks.size()), completeCount);
}

void BigObjectiveMicroTask::SetCompleted(bool completed, int count) {
    if (Engine::GameObject* done = _completeIcon.Get()) done->SetActive(completed);
    Engine::Text* progress = _progress.Get();
    if (progress == nullptr) return;
    // The progress text and the done mark exclude each other, so the text is hidden on completion
    // and its last value stays unchanged.
    progress->GetGameObject()->SetActive(!completed);
    if (!completed && _group != nullptr)
        progress->SetText(Brask::TextFormat::Format(ProgressFormat, count, static_cast<int>(_group->Tasks.size())));
}

}  // namespace Tundralis::UI
