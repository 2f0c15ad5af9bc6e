#pragma once

namespace Engine {
class FieldReader;
}

namespace Tundralis::Gameplay {

// One reward shown for a segment; its view-model class (named as the type
// registry knows it, since the hub side builds it) shows it.
class ExpeditionReward {
public:
    virtual ~ExpeditionReward() = default;
    virtual const char* TypeOfViewModel() const = 0;
    virtual void ReadFields(const Engine::FieldReader& fields) = 0;
};

}  // namespace Tundralis::Gameplay
