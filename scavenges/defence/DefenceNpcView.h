#pragma once

#include <vector>

#include "platform/core/ClassBase.h"
#include "platform/core/Object.h"
#include "scavenges/defence/DefenceNpcComponent.h"

namespace Engine {
class GameObject;
class Template;
class Transform;
}  // namespace Engine

namespace Tundralis::Gameplay {

class IGunView;
class NpcPropView;

// The defence NPC's body, its gun model and the props of its idle interruptions.
class DefenceNpcView : public DefenceNpcComponent {
public:
    ENGINE_CLASS(DefenceNpcView, DefenceNpcComponent)
    static constexpr const char* NoPropMessage = "No randomized npc prop view";

    // One prop and its share of the random choice.
    struct InteruptionData {
        Engine::Ref<NpcPropView> _propView;
        float _choosePossibility = 0.0f;
        NpcPropView* PropView() const { return _propView.Get(); }
        float ChoosePossibility() const { return _choosePossibility; }
    };

    // `_view`, `_gunHolder`, `_shouldHideGunOnInterruption`,
    // `_interruptionData` ([{"_propView": path, "_choosePossibility"}]).
    void ReadFields(Engine::FieldReader& fields) override;
    void Init(DefenceNpc& self) override;

    // Replaces the gun model; none without a template.
    void UpdateGunView(const Engine::Template* gunTemplate);
    // Hides the gun when asked to and shows a prop drawn by its share: the
    // prop, or null (logged) when the draw fell past every share.
    NpcPropView* StartInterruption();
    void EndInterruption();

    Engine::GameObject* View() const { return _view.Get(); }
    IGunView* GunView() const;
    NpcPropView* CurrentProp() const { return _propView.Get(); }

    // For views built in code.
    void Setup(Engine::GameObject* view, Engine::Transform* gunHolder, bool hideGun, std::vector<InteruptionData> props);

private:
    Engine::Ref<Engine::GameObject> _view;
    Engine::Ref<Engine::Transform> _gunHolder;
    bool _shouldHideGunOnInterruption = false;
    std::vector<InteruptionData> _interruptionData;
    Engine::Ref<Engine::GameObject> _gunView;
    Engine::Ref<NpcPropView> _propView;
};

}  // namespace Tundralis::Gameplay
