#pragma once

#include <vector>

#include "combat/population/IDefenseObject.h"
#include "framework/IDisposable.h"
#include "hud/gameplay/IObjectDefenseEvents.h"
#include "platform/core/Event.h"
#include "spine/models/ModelBase.h"

namespace Tundralis::Gameplay {

// The buildings defended now, by id, and their reports republished; a
// building is defended once at a time.
class ObjectDefenseModel final : public ModelBase, public Brask::IDisposable, public IObjectDefenseEvents {
public:
    ObjectDefenseModel();
    ~ObjectDefenseModel() override;

    Engine::Event<DefenseObjectId, float>& ObjectHealthChanged() { return _objectHealthChanged; }
    Engine::Event<DefenseObjectId>& ObjectDestroyed() override { return _objectDestroyed; }
    Engine::Event<DefenseObjectId>& DefenseStarted() override { return _defenseStarted; }
    Engine::Event<DefenseObjectId>& DefenseFinished() override { return _defenseFinished; }

    // False, raising nothing, when a building of that id is defended already.
    bool StartDefense(IDefenseObject& object);
    // Raises DefenseFinished even when the building was not defended.
    void FinishDefense(IDefenseObject& object);
    bool AddObject(IDefenseObject& object);
    void RemoveObject(DefenseObjectId id);
    IDefenseObject* GetCurrentDefenseObject(DefenseObjectId id) const;
    bool IsObjectDefenseActive() const { return !_currentDefenseObjects.empty(); }
    // In the order they were added.
    std::vector<IDefenseObject*> CurrentDefenseObjects() const;

    void Dispose() override;

private:
    struct Entry {
        DefenseObjectId id;
        IDefenseObject* object;
        Engine::Subscription destroyed;
        Engine::Subscription healthChanged;
    };

    void OnDestroyed(DefenseObjectId id);

    std::vector<Entry> _currentDefenseObjects;
    Engine::Event<DefenseObjectId, float> _objectHealthChanged;
    Engine::Event<DefenseObjectId> _objectDestroyed, _defenseStarted, _defenseFinished;
};

}  // namespace Tundralis::Gameplay
