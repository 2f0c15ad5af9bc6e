/*
 * Declares a list row that knows its task group but not the window it sits in. The owner calls
 * Init with a group and a count, subscribes to the click event and asks the clicked row for its
 * group.
 */
#pragma once

#include "hud/windows/BigObjectiveTaskGroup.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui_framework/widgets/ButtonClickListening.h"
#include "ui_framework/widgets/UIButton.h"
#include "ui_framework/widgets/UIButtonEvent.h"

namespace Tundralis::UI {

// One row of a big objective's task list: the group's icon and title, and
// "done/total" until every task of the group is done, then the done mark.
class BigObjectiveMicroTask : public Engine::Component {
public:
    ENGINE_CLASS(BigObjectiveMicroTask, Component)
    static constexpr const char* ProgressFormat = "{0}/{1}";
    void ReadFields(Engine::FieldReader& fields) override;

    // Carries the row itself, so one handler can serve all rows and read the group through
    // GetTask.
    Engine::Event<BigObjectiveMicroTask*> OnClick;

    void Init(const BigObjectiveTaskGroup& group, int completeCount);
    // The caller decides whether the row is done; the count is used only while it is not.
    void SetCompleted(bool completed, int count);
    const BigObjectiveTaskGroup* GetTask() const { return _group; }
    void Click() { OnClick.Raise(this); }

    // The same references that ReadFields loads, handed over from code instead.
    struct Parts {
        Engine::Text* description = nullptr;
        Engine::Image* icon = nullptr;
        Engine::GameObject* completeIcon = nullptr;
        Engine::Text* progress = nullptr;
        Brask::UICore::UIButton* button = nullptr;
    };
    void SetParts(const Parts& parts);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Engine::Ref<Engine::Text> _labelDescription;
    Engine::Ref<Engine::Image> _icon;
    Engine::Ref<Engine::GameObject> _completeIcon;
    Engine::Ref<Engine::Text> _progress;
    Engine::Ref<Brask::UICore::UIButton> _button;
    // Kept by address and not copied, so the group must outlive the row's use of it; null until
    // Init.
    const BigObjectiveTaskGroup* _group = nullptr;
    Brask::UICore::ButtonClickListening _click;
};

}  // namespace Tundralis::UI
