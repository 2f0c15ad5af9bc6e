/*
 * Holds an NPC's gun model and the props it takes out during idle interruptions. UpdateGunView
 * puts a new gun under the holder, and GunView looks up its interface from the current model on
 * each call. StartInterruption may hide the gun and shows a randomly drawn prop; EndInterruption
 * must follow it to put the prop away and bring the gun back.
 */
#include "scavenges/defence/DefenceNpcView.h"

#include "framework/BraskLogger.h"
#include "platform/core/FieldReader.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Runtime.h"
#include "platform/core/Transform.h"
#include "player/character/IGunView.h"
#include "world/scene/NpcPropView.h"

namespace Tundralis::Gameplay {

void DefenceNpcView::ReadFields(Engine::FieldReader& fields) {
    fields.Reference("_view", _view);
    fields.Reference("_gunHolder", _gunHolder);
    _shouldHideGunOnInterruption = fields.Bool("_shouldHideGunOnInterruption");
    const size_t count = fields.ArraySize("_interruptionData");
    // Replaces earlier entries, so reading the fields again does not append duplicates.
    _interruptionData.assign(count, InteruptionData{});
    for (size_t i = 0; i < count; ++i) {
        const Engine::FieldReader entry = fields.Element("_interruptionData", i);
        entry.Reference("_propView", _interruptionData[i]._propView);
        _interruptionData[i]._choosePossibility = entry.Float("_choosePossibility");
    }
}

void DefenceNpcView::Setup(Engine::GameObject* view, Engine::Transform* gunHolder, bool hideGun,
                           std::vector<InteruptionData> props) {
    _view = view;
    _gunHolder = gunHolder;
    _shouldHideGunOnInterruption = hideGun;
    _interruptionData = std::move(props);
}

void DefenceNpcView::Init(DefenceNpc& self) {
    DefenceNpcComponent::Init(self);
    // Props start out hidden; StartInterruption later shows the one it draws.
    for (const InteruptionData& data : _interruptionData)
        if (NpcPropView* prop = data.PropView()) prop->Hide(true, false);
}

IGunView* DefenceNpcView::GunView() const {
    Engine::GameObject* gun = _gunView.Get();
    return gun != nullptr ? gun->GetComponentInChildren<IGunView>(true) : nullptr;
}

void DefenceNpcView::UpdateGunView(const Engine::Template* gunTemplate) {
    if (Engine::GameObject* old = _gunView.Get()) Engine::Destroy(old);
    // Cleared before the template check, so a null template leaves the NPC without a gun rather
    // than with a reference to the destroyed one.
    _gunView.Reset();
    if (gunTemplate == nullptr) return;
    _gunView = Engine::Instantiate(*gunTemplate, _gunHolder.Get());
    if (IGunView* gun = GunView()) gun->Show(false, true);
}

NpcPropView* DefenceNpcView::StartInterruption() {
    if (_shouldHideGunOnInterruption)
        if (IGunView* gun = GunView()) gun->Hide(false, true);
    const float draw = Engine::Random::Range(0.0f, 1.0f);
    float sum = 0.0f;
    // Walks the running sum of the shares until it reaches the draw. With shares 0.3 and 0.5, a
    // draw of 0.6 passes 0.3 and stops at 0.8, the second prop; a draw of 0.9 picks none. Shares
    // should add up to 1 for a prop to be certain.
    for (const InteruptionData& data : _interruptionData) {
        sum += data.ChoosePossibility();
        if (draw <= sum) {
            _propView = data._propView;
            break;
        }
    }
    NpcPropView* prop = _propView.Get();
    if (prop == nullptr) {
        Brask::BraskLogger::LogError(NoPropMessage);
        return nullptr;
    }
    prop->Show(false, true);
    return prop;
}

void DefenceNpcView::EndInterruption() {
    if (NpcPropView* prop = _propView.Get()) prop->Hide(false, true);
    // Forgetting the prop matters for the next draw: if that one picks nothing, _propView must be
    // null and not still name this prop.
    _propView.Reset();
    if (IGunView* gun = GunView()) gun->Show(false, true);
}

}  // namespace Tundralis::Gameplay
