/*
 * Drives the bike's mesh from equipment events and from progress towards a gate task. OnDataLoaded
 * subscribes to equipment changes, then either sets up the skin at once or shows the default mesh
 * and waits for a task change that finds the gate reached. All paths to a mesh end in ShowMeshOf,
 * which goes from item id to skin settings to the first registered bike.
 */
#include "player/snowbike/SnowbikeVisualModel.h"

#include <utility>
#include <vector>

#include "items/catalogue/ItemsSettings.h"
#include "items/catalogue/SnowbikeSkinSettings.h"
#include "items/inventory/Equipment.h"
#include "items/inventory/EquipmentManager.h"
#include "items/inventory/EquipmentSlot.h"
#include "items/inventory/SnowbikeSkin.h"
#include "platform/render/Mesh.h"
#include "player/snowbike/SnowbikeHandler.h"
#include "spine/registry/SceneObjectsRegistry.h"
#include "tasks/core/IGameplaySessionTasks.h"
#include "tasks/core/Task.h"
#include "tasks/core/TaskSettings.h"

namespace Tundralis::Gameplay {

SnowbikeVisualModel::SnowbikeVisualModel(Collaborators collaborators) : _c(std::move(collaborators)) {}

SnowbikeVisualModel::~SnowbikeVisualModel() { Dispose(); }

void SnowbikeVisualModel::Dispose() {
    _alive.Kill();
    _equippedChanged.Reset();
    _currentTaskChanged.Reset();
}

void SnowbikeVisualModel::OnDataLoaded() {
    if (_c.equipment == nullptr) return;
    // Must come before InitialSkinSetup, which relies on this handler to show the mesh of a skin
    // it has just granted.
    _equippedChanged = Engine::Subscription(
        _c.equipment->EquippedItemsChanged,
        _alive.Guard([this](IEquipment& equipment, ResourceMovementType, const std::string& source) {
            OnEquippedItemsChanged(equipment, source);
        }));
    if (IsGateReached()) {
        InitialSkinSetup();
        return;
    }
    if (_c.session != nullptr)
        _currentTaskChanged = Engine::Subscription(
            _c.session->CurrentTaskChangedEvent(), _alive.Guard([this](Tasks::Task*, Tasks::Task*) { OnCurrentTaskChanged(); }));
    // Before the gate the bike looks as the default skin would, nothing granted.
    ShowMeshOf(DefaultSkin);
}

// True when the current task is the gate, or, with no current task, when the latest reached one
// is. A gate already completed counts too, so a player who is several tasks past it still passes.
// Without a session or a source for the guid the gate stays closed.
bool SnowbikeVisualModel::IsGateReached() const {
    if (_c.session == nullptr || !_c.gateTaskGuid) return false;
    const std::string gate = _c.gateTaskGuid();
    const Tasks::Task* current = _c.session->CurrentTask();
    const std::string& reached = current != nullptr ? current->Settings().Guid() : _c.session->LatestReachedTaskGuid();
    return reached == gate || _c.session->CheckTaskCompleted(gate);
}

void SnowbikeVisualModel::OnCurrentTaskChanged() {
    if (!IsGateReached()) return;
    // Ends the wait, so later task changes do not run the setup again.
    _currentTaskChanged.Reset();
    InitialSkinSetup();
}

// A skin already worn raises no new equip event here, so its mesh is shown directly and nothing is
// granted.
void SnowbikeVisualModel::InitialSkinSetup() {
    if (const auto* worn = _c.equipment->GetEquipped<SnowbikeSkin>(EquipmentSlot::SnowbikeSkin)) {
        ShowMeshOf(worn->Id());
        return;
    }
    // Its equip event shows the mesh.
    _c.equipment->CreateNewEquipment(GrantSource, DefaultSkin, true);
}

// Events for other kinds of equipment are ignored by the cast, and sources other than the two
// named here change nothing. Taking a skin off puts on the first owned default; if none is owned,
// the bike keeps the mesh it has.
void SnowbikeVisualModel::OnEquippedItemsChanged(IEquipment& equipment, const std::string& source) {
    if (dynamic_cast<SnowbikeSkin*>(&equipment) == nullptr) return;
    if (source == "EquipmentEquipped") {
        ShowMeshOf(equipment.Id());
        return;
    }
    if (source != "EquipmentUnequipped") return;
    const std::vector<Equipment*> defaults = _c.equipment->GetAllEquipmentWithId(DefaultSkin);
    if (!defaults.empty()) _c.equipment->EquipItem(*defaults.front());
}

// Null when there is no catalogue, or when the id belongs to an item that is not a snowbike skin.
const SnowbikeSkinSettings* SnowbikeVisualModel::SkinSettings(ItemId id) const {
    return _c.items != nullptr ? dynamic_cast<const SnowbikeSkinSettings*>(_c.items->Get(id, true)) : nullptr;
}

// Without skin settings or a registered bike this does nothing, and the request is not kept for a
// bike that appears later. With several bikes, just the first one is changed.
void SnowbikeVisualModel::ShowMeshOf(ItemId id) const {
    const SnowbikeSkinSettings* skin = SkinSettings(id);
    if (skin == nullptr) return;
    const std::vector<SnowbikeHandler*> bikes = SceneObjectsRegistry::GetAllIdLess<SnowbikeHandler>();
    if (bikes.empty()) return;
    bikes.front()->SetBikeMesh(Engine::Mesh::Named(skin->SkinMesh.RuntimeKey()));
}

}  // namespace Tundralis::Gameplay
