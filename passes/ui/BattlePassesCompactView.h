#pragma once

#include <memory>

#include "hud/gameplay/IBattlePassesCompactView.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace Engine {
class GameObject;
}

namespace Brask::UICore {
class UIButton;
}

namespace Tundralis::UI {

class BattlePassView;

// The HUD's one button for both passes: a tap unfolds the two pass buttons it
// holds; its mark shows while either pass has a stage to claim.
class BattlePassesCompactView : public Engine::Component, public IBattlePassesCompactView {
public:
    ENGINE_CLASS(BattlePassesCompactView, Component)
    static constexpr const char* kTypeName = "Tundralis.UI.BattlePassesCompactView";

    void ReadFields(Engine::FieldReader& fields) override;

    void Init(std::shared_ptr<IBattlePassesCompactViewModel> compact, std::shared_ptr<IBattlePassViewModel> battlePass,
              std::shared_ptr<IBattlePassViewModel> scavengePass,
              Brask::Reactive::IReactivePropertyObserver& observer) override;
    void HandleButtonClick();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Ref<Brask::UICore::UIButton> _button;
    Engine::Ref<Engine::GameObject> _claimMark;
    Engine::Ref<Engine::GameObject> _passesRoot;
    Engine::Ref<BattlePassView> _battlePassView;
    Engine::Ref<BattlePassView> _scavengePassView;
    std::shared_ptr<IBattlePassesCompactViewModel> _viewModel;
};

}  // namespace Tundralis::UI
