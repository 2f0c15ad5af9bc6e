/*
 * Declares the world window that joins two looks over one generator, a popup and a compact badge,
 * both fed from one view model. IdleLootGoWindows shows the window first and calls Init from the
 * callback, so the window exists for a while without a view model. The click handlers are public,
 * and the visibility hooks override those of the world window base.
 */
#pragma once

#include <memory>

#include "crafting/idleloot/IdleLootItemsRow.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Object.h"
#include "ui_framework/world/WorldWindow.h"

namespace Engine {
class GameObject;
class Image;
class Template;
class Text;
}  // namespace Engine

namespace Brask::UICore {
class UIButton;
}

namespace Tundralis {

class IIdleLootGoWindowViewModel;
class IdleLootGoWindowCompactView;

// The world window over a generator: the badge from afar, the popup while the player stands at it.
class IdleLootGoWindow : public Brask::UICore::WorldWindow {
public:
    ENGINE_CLASS(IdleLootGoWindow, WorldWindow)
    void ReadFields(Engine::FieldReader& fields) override;

    void Init(std::shared_ptr<IIdleLootGoWindowViewModel> viewModel);
    // Null before Init; a window whose generator died before the callback ran is not given one.
    IIdleLootGoWindowViewModel* ViewModel() const { return _viewModel.get(); }
    const IdleLootItemsRow& Cells() const { return _cells; }

    // The view model's claim takes the item icons as flight origins, unlike start and skip, which
    // need no arguments.
    void HandleClaimButtonClick();
    void HandleStartButtonClick();
    void HandleSkipTimeButtonClick();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnBecomeVisible() override;
    void OnBecomeInvisible() override;

private:
    Engine::Ref<Engine::Text> _title;
    Engine::Ref<Engine::Image> _progressBarFiller;
    Engine::Ref<Engine::Text> _timeLeftLabel;
    Engine::Ref<Engine::GameObject> _timeToClaimLabel;
    Engine::Ref<Engine::Text> _timeToClaimValue;
    Engine::Ref<Brask::UICore::UIButton> _claimButton;
    Engine::Ref<Brask::UICore::UIButton> _startButton;
    Engine::Ref<Brask::UICore::UIButton> _skipTimeButton;
    Engine::Ref<Engine::GameObject> _inProgressState;
    Engine::Ref<Engine::GameObject> _completedState;
    Engine::Ref<Engine::GameObject> _popup;
    // Has its own view model, which the window's view model owns as a member.
    Engine::Ref<IdleLootGoWindowCompactView> _compactView;
    // A plain pointer that the window does not own, null until set.
    const Engine::Template* _itemPrototype = nullptr;
    Engine::Ref<Engine::RectTransform> _itemsHolder;
    IdleLootItemsRow _cells;
    std::shared_ptr<IIdleLootGoWindowViewModel> _viewModel;
};

}  // namespace Tundralis
