#pragma once

#include "app/ReportTopic.h"
#include "platform/core/Object.h"

namespace Tundralis::Host {

// "ui shown" and "ui hidden": the class of each UI entity whose show or hide
// has completed.
class UiEntitiesTopic : public ReportTopic {
public:
    explicit UiEntitiesTopic(bool shown) : _shown(shown) {}

    void Attach(Game& game) override;
    void Frame() override;

private:
    Engine::Ref<Game> _game;
    bool _shown;
    bool _subscribed = false;
};

class UiShownTopic : public UiEntitiesTopic {
public:
    UiShownTopic() : UiEntitiesTopic(true) {}
};

class UiHiddenTopic : public UiEntitiesTopic {
public:
    UiHiddenTopic() : UiEntitiesTopic(false) {}
};

}  // namespace Tundralis::Host
