#pragma once

#include <functional>
#include <string>

#include "hud/windows/ISimpleNpcGoWindowViewModel.h"
#include "platform/core/Event.h"

namespace Tundralis::UI {

// The NPC prompt's texts and picture, and its button: the action given at
// construction is the click's first listener and can be removed like any other.
class SimpleNpcGoWindowViewModel final : public ISimpleNpcGoWindowViewModel {
public:
    // An empty image shows no picture; an empty action adds no listener.
    SimpleNpcGoWindowViewModel(std::string npcName, std::string buttonText, std::string image,
                               std::function<void()> buttonAction);

    Engine::Event<>& ButtonClicked() override { return _buttonClicked; }
    bool IsImageVisible() const override { return !_imageSprite.empty(); }
    const std::string& ImageSprite() const override { return _imageSprite; }
    const std::string& ButtonText() const override { return _buttonText; }
    const std::string& NpcName() const override { return _npcName; }
    void HandlButtonClick() override;
    // Drops every listener.
    void Dispose() override { _buttonClicked.Clear(); }

    void SetNpcName(std::string name) { _npcName = std::move(name); }
    void SetButtonText(std::string text) { _buttonText = std::move(text); }
    void SetImageSprite(std::string sprite) { _imageSprite = std::move(sprite); }
    // The listener id of the construction action; 0 when none was given.
    Engine::SubscriptionId ActionSubscription() const { return _action; }

private:
    Engine::Event<> _buttonClicked;
    std::string _npcName;
    std::string _buttonText;
    std::string _imageSprite;
    Engine::SubscriptionId _action = 0;
};

}  // namespace Tundralis::UI
