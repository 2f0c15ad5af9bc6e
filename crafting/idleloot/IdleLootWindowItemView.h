/*
 * Declares the view of one entry in the window. ReadFields supplies the scene references and Init
 * the view model, while the item cells and their icon map live in the base class. The info lines
 * are handled here, apart from the cells, with their own template, holder and object list.
 */
#pragma once

#include <memory>
#include <vector>

#include "crafting/idleloot/IIdleLootWindowItemViewModel.h"
#include "crafting/idleloot/IdleLootWindowItemViewBase.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace Engine {
class GameObject;
class Image;
class Template;
class Text;
}  // namespace Engine

namespace Brask::Reactive {
class IReactivePropertyObserver;
}

namespace Brask::UICore {
class UIButton;
}

namespace Tundralis {


// One group's entry of the idle-loot window.
class IdleLootWindowItemView : public IdleLootWindowItemViewBase {
public:
    ENGINE_CLASS(IdleLootWindowItemView, IdleLootWindowItemViewBase)
    void ReadFields(Engine::FieldReader& fields) override;

    // Binds an entry's model (an IIdleLootWindowItemViewModel; any other binds nothing).
    void Init(std::shared_ptr<IIdleLootWindowItemViewModelBase> viewModel,
              Brask::Reactive::IReactivePropertyObserver& observer) override;
    // The info lines drawn: (count, title, rate) texts per line.
    const std::vector<Engine::Ref<Engine::GameObject>>& InfoLines() const { return _infoLines; }

    // The view model's claim handler takes a map of item icons. The base gathers that map from the
    // drawn cells, so the cells have to be drawn before amounts can fly from them.
    void HandleClaimButtonClick();
    void HandleStartButtonClick();
    void HandleSkipTimeButtonClick();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void DrawInfoLines();

    Engine::Ref<Engine::Text> _title;
    Engine::Ref<Engine::Image> _titleImage;
    Engine::Ref<Brask::UICore::UIButton> _claimButton;
    // The view model sets this one's flag to the opposite of the claim button's, so the two are
    // meant to swap places.
    Engine::Ref<Engine::GameObject> _claimButtonInactive;
    Engine::Ref<Brask::UICore::UIButton> _startButton;
    Engine::Ref<Brask::UICore::UIButton> _skipTimeButton;
    Engine::Ref<Engine::Text> _progressValue;
    Engine::Ref<Engine::Text> _timeUntilClaimValue;
    Engine::Ref<Engine::Image> _progressBar;
    // The view model has no in-progress flag, only IsCompletedStateVisible.
    Engine::Ref<Engine::GameObject> _inProgressState;
    Engine::Ref<Engine::GameObject> _completedState;
    Engine::Ref<Engine::GameObject> _notificationIcon;
    const Engine::Template* _generatorGroupInfoPrototype = nullptr;
    Engine::Ref<Engine::RectTransform> _generatorInfoLinesHolder;
    std::vector<Engine::Ref<Engine::GameObject>> _infoLines;
    // Narrower type than Init's parameter; null until a fitting model is bound.
    std::shared_ptr<IIdleLootWindowItemViewModel> _viewModel;
};

}  // namespace Tundralis
