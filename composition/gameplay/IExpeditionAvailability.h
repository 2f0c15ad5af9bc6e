#pragma once

namespace Tundralis::Gameplay::Expeditions {

// What the episode states need of the expeditions controller at gameplay start.
class IExpeditionAvailability {
public:
    virtual ~IExpeditionAvailability() = default;
    // Refreshes the available expeditions and offers the return to an unfinished one.
    virtual void InitializeExpeditionAvailability() = 0;
};

}  // namespace Tundralis::Gameplay::Expeditions
