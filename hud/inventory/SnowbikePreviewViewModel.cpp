/*
 * Looks up a preview rig once, when constructed, and from then on pushes the chosen skin's name to
 * observers and its mesh and colour to that rig. Skin changes go through UpdateSkinToDisplay,
 * which the constructor also uses for the first skin. The enable, disable and reward calls are
 * passed on to the rig if there is one.
 */
#include "hud/inventory/SnowbikePreviewViewModel.h"

#include <utility>
#include <vector>

#include "items/catalogue/ItemsSettings.h"
#include "items/catalogue/SnowbikeSkinSettings.h"
#include "platform/render/Mesh.h"
#include "player/snowbike/SnowbikePreviewHandler.h"
#include "spine/registry/SceneObjectsRegistry.h"

namespace Tundralis::UI {

SnowbikePreviewViewModel::SnowbikePreviewViewModel(const ItemViewSettings& settings, ItemId skinIdToDisplay)
    : _settings(settings) {
    const std::vector<Gameplay::SnowbikePreviewHandler*> rigs =
        SceneObjectsRegistry::GetAllIdLess<Gameplay::SnowbikePreviewHandler>();
    if (!rigs.empty()) _snowbikePreviewHandler = rigs.front();
    // Runs after the rig lookup because it sends the mesh to that rig; run earlier, the first skin
    // would set only the name.
    UpdateSkinToDisplay(skinIdToDisplay);
}

void SnowbikePreviewViewModel::UpdateSkinToDisplay(ItemId skinIdToDisplay) {
    // A null from the catalogue and an item that is not a snowbike skin both end as null here.
    _skinToDisplay = _settings.items != nullptr
                         ? dynamic_cast<const SnowbikeSkinSettings*>(_settings.items->Get(skinIdToDisplay, true))
                         : nullptr;
    // The name follows the skin even without a rig, and a null skin gives an empty name.
    _bikeName.SetValue(_skinToDisplay != nullptr ? _skinToDisplay->NameSingular() : std::string());
    if (Gameplay::SnowbikePreviewHandler* rig = Rig(); rig != nullptr && _skinToDisplay != nullptr)
        rig->SetMeshOnPreview(Engine::Mesh::Named(_skinToDisplay->SkinMesh.RuntimeKey()),
                                                  _skinToDisplay->AdditionalOverrideColor);
}

Engine::Transform* SnowbikePreviewViewModel::PreviewParent() const {
    Gameplay::SnowbikePreviewHandler* rig = Rig();
    return rig != nullptr ? rig->SnowbikeParent() : nullptr;
}

void SnowbikePreviewViewModel::EnablePreview(const Gameplay::PreviewContext& context) {
    if (Gameplay::SnowbikePreviewHandler* rig = Rig()) rig->TryEnablePreview(context);
}

void SnowbikePreviewViewModel::DisablePreview() {
    if (Gameplay::SnowbikePreviewHandler* rig = Rig()) rig->TryDisablePreview();
}

void SnowbikePreviewViewModel::RewardClaimed(std::function<void()> rewardClaimedAnimDone) {
    if (Gameplay::SnowbikePreviewHandler* rig = Rig()) rig->OnRewardClaimed(std::move(rewardClaimedAnimDone));
}

}  // namespace Tundralis::UI
