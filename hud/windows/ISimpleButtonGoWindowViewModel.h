/*
 * Pairs what the prompt shows with its click: the window calls the handler, and other code can
 * learn of the tap through the event, returned by mutable reference.
 */
#pragma once

#include <string>

#include "framework/IDisposable.h"
#include "platform/core/Event.h"

namespace Tundralis::UI {

// A one-button prompt over a scene object.
class ISimpleButtonGoWindowViewModel : public Brask::IDisposable {
public:
    ~ISimpleButtonGoWindowViewModel() override = default;
    virtual Engine::Event<>& ButtonClicked() = 0;
    virtual bool IsImageVisible() const = 0;
    virtual const std::string& ImageSprite() const = 0;
    virtual const std::string& ButtonText() const = 0;
    virtual void HandlButtonClick() = 0;
};

}  // namespace Tundralis::UI
