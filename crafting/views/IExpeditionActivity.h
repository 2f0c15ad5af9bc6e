#pragma once

namespace Tundralis::Gameplay::Expeditions {

// Whether the player is on an expedition now; the expeditions controller implements it.
class IExpeditionActivity {
public:
    virtual ~IExpeditionActivity() = default;
    virtual bool IsExpeditionActive() const = 0;
};

}  // namespace Tundralis::Gameplay::Expeditions
