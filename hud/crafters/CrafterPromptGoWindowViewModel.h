#pragma once

#include <string>
#include <vector>

#include "crafting/CrafterType.h"
#include "crafting/WorkshopId.h"
#include "framework/reactive/ReactiveProperty.h"
#include "hud/crafters/CrafterWindowContext.h"
#include "hud/crafters/ICrafterPromptGoWindowViewModel.h"
#include "items/views/AliveToken.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"

namespace Tundralis {
class ICrafterNPC;
}

namespace Tundralis::UI {

// The prompt over a crafter NPC: portrait, name and the verb of its type fixed
// at creation; the bubble follows the finished crafts of its own workshops;
// the interact tap opens the screen window of the crafter's type.
class CrafterPromptGoWindowViewModel final : public ICrafterPromptGoWindowViewModel {
public:
    // Without the craft model the bubble stays hidden; without the crafter windows the tap opens nothing.
    CrafterPromptGoWindowViewModel(const CrafterWindowContext& context, ICrafterNPC& crafter);
    ~CrafterPromptGoWindowViewModel() override { Dispose(); }

    Brask::Reactive::IReactiveProperty<bool>* IsExclamationBubbleVisible() override { return &_isExclamationBubbleVisible; }
    const std::string& CrafterImage() const override { return _crafterImage; }
    const std::string& TitleText() const override { return _titleText; }
    const std::string& NameText() const override { return _nameText; }
    void HandleInteractButtonClick() override;
    void Dispose() override;

    // The verb of a crafter type; empty for a type without one.
    static const char* TitleOf(CrafterType type);

private:
    bool IsCraftersWorkshop(WorkshopId workshop) const;
    void UpdateBubble();

    CrafterWindowContext _c;
    Engine::Ref<ICrafterNPC> _crafter;
    CrafterType _type;
    std::vector<WorkshopId> _workshops;
    std::string _crafterImage;
    std::string _titleText;
    std::string _nameText;
    Brask::Reactive::ReactiveProperty<bool> _isExclamationBubbleVisible;
    bool _disposed = false;
    AliveToken _alive;
    Engine::Subscription _craftFinished;
    Engine::Subscription _craftedItemsClaimed;
};

}  // namespace Tundralis::UI
