#pragma once

#include <memory>
#include <set>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>

#include "items/GatheringToolType.h"
#include "items/ItemId.h"
#include "items/inventory/EquipmentSlot.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/render/MaterialPropertyBlock.h"
#include "player/character/CharacterAnimation.h"
#include "player/gathering/CharacterGatheringToolHolder.h"
#include "player/character/CharacterGunHolder.h"
#include "player/character/ICharacterColdLook.h"

namespace Engine {
class MeshFilter;
class MeshRenderer;
class Renderer;
class SkinnedMeshRenderer;
class Template;
}  // namespace Engine

namespace Tundralis {
class ToolSkin;
}

namespace Tundralis::Gameplay {

class GatheringToolView;
class IGunView;
class ModelAssets;

// The renderers of the avatar's model that show one outfit slot.
struct CharacterOutfitSlotInfo {
    EquipmentSlot _slotType = EquipmentSlot::Unset;
    Engine::Ref<Engine::SkinnedMeshRenderer> _skinnedMeshRenderer;
    Engine::Ref<Engine::MeshFilter> _meshFilter;
    Engine::Ref<Engine::MeshRenderer> _meshRenderer;
};

// Everything the avatar wears or holds: the gathering tool in the hand and
// its copy on the back, the gun in the hand, the outfit
// meshes by slot, the satchel and the hat of the hat-picking animation, the
// footprints it leaves (from the scene's effect pool, 10 at most, the left
// one mirrored) and the character shader's cold level ("_OverlayRatio" in
// property blocks), overlay and fake-light switches. It decides nothing
// about when: the visual model, gathering, combat and temperature call it.
//
// Fields: "_characterAnimation", "_satchel", "_hatHolderHand",
// "_gatheringToolTrail", "_leftFoot", "_rightFoot" (paths);
// "_gatheringToolHoldersBack": [{"Type", "Holder"}], "_gunHolders" and
// "_gatheringToolHolders": [{"_type", "_holder"}], "_outfitSlots":
// [{"_slotType", "_skinnedMeshRenderer", "_meshFilter", "_meshRenderer"}].
class CharacterVisual : public Engine::Component, public ICharacterColdLook {
public:
    ENGINE_CLASS(CharacterVisual, Component)
    static constexpr int MaxFootprintCount = 10;
    static constexpr glm::vec3 LeftFootprintScale{-1.0f, 1.0f, 1.0f};
    static constexpr glm::vec3 RightFootprintScale{1.0f, 1.0f, 1.0f};
    static int ColdLevel();                            // "_OverlayRatio"
    static int OverlayTextureVerticalGradientMask();   // "_UseOverlayVerticalGradientTexture"
    static int OverlayTextureMask();                   // "_UseOverlayTexture"
    static const GunAnimationClips& EmptyGunAnimations();

    struct GatheringToolHolderBackInfo {
        GatheringToolType Type = GatheringToolType::Undefined;
        Engine::Ref<Engine::Transform> Holder;
    };
    struct GunHolderInfo {
        CharacterGunHolder _type = CharacterGunHolder::OneHand;
        Engine::Ref<Engine::Transform> _holder;
    };
    struct GatheringToolHolderInfo {
        CharacterGatheringToolHolder _type = CharacterGatheringToolHolder::RightHand;
        Engine::Ref<Engine::Transform> _holder;
    };

    CharacterVisual();
    ~CharacterVisual() override;

    void Initialise();

    // Tool: a hand and a back instance of the template; a tool that was in
    // the hand stays there, shown at once.
    void UpdateToolTemplate(const Engine::Template* newToolPrototype, const ToolSkin* skin);
    void TryApplyToolsSkin(const ToolSkin* skin);
    void ShowTool(bool show, bool immediately);
    GatheringToolView* ToolView() const { return _gatheringToolView.Get(); }
    GatheringToolView* ToolOnTheBackView() const { return _gatheringToolOnTheBackView.Get(); }
    bool IsToolActive() const;
    bool AreHandsEmpty() const { return !IsToolActive() && !IsGunActive(); }

    // Gun: a new instance from the template (hidden until ShowGun), or none.
    void UpdateGun(const Engine::Template* newGunPrototype, bool isGameplay);
    void ShowGun(bool show, bool immediately, bool force = false, bool withSound = true);
    IGunView* GunView() const;
    Engine::GameObject* GunObject() const { return _gunObject.Get(); }
    bool IsGunActive() const;

    void UpdateOutfit(EquipmentSlot slot, const ModelAssets& assets);
    void ShowSatchel(bool show);
    void SetCollectableItem(ItemId itemId, bool applyInstantly);
    void SetFootprintsActive(bool areActive) { _areFootprintsActive = areActive; }
    const std::vector<Engine::Ref<Engine::GameObject>>& Footprints() const { return _footprints; }

    void SetCurrentColdLevel(float level) override;
    void UpdateColdRatio(float) override {}          // the animation's part of the cold look
    void UpdateWarmthPointRatio(float) override {}
    void EnableFrostEffect() { SwitchKeyword("_USE_OVERLAY_TEX", true, OverlayTextureMask()); }
    void DisableFrostEffect() { SwitchKeyword("_USE_OVERLAY_TEX", false, OverlayTextureMask()); }
    void HandleOverlayTexture(bool enable) {
        SwitchKeyword("_USE_OVERLAY_VERTICAL_GRAD_TEX", enable, OverlayTextureVerticalGradientMask());
    }
    void EnableFakeLight() { SwitchKeyword("_USE_FAKE_LIGHT", true, 0); }
    void DisableFakeLight() { SwitchKeyword("_USE_FAKE_LIGHT", false, 0); }

    void UpdateMovementAnimations(const CharacterAnimation::ClipsById& animations,
                                  const CharacterAnimation::ClipsById& defaultAnimations);
    void UpdateInterruptAnimation(CharacterAnimation::Clip clip);
    void UpdateMeleeAnimations();

    CharacterAnimation* GetCharacterAnimation() const { return _characterAnimation.Get(); }

    void ReadFields(Engine::FieldReader& fields) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnAnimationEvent(CharacterAnimationEventType type);
    void ApplyCollectableItems();
    void LeaveFootprint(bool left);
    void RemoveOldestFootprint();
    void RemoveAllFootprints();
    bool IsCustomClipPlaying() const;
    // Walks the renderers (dropping dead ones) with the keyword on each own
    // material and, when `mirror` is set, the float that mirrors it.
    void SwitchKeyword(const char* keyword, bool enable, int mirror);
    // Visits every renderer still there, dropping the freed ones from the list.
    template <typename Visit>
    void ForEachLiveRenderer(const Visit& visit);

    Engine::Ref<CharacterAnimation> _characterAnimation;
    Engine::Ref<Engine::GameObject> _satchel;
    Engine::Ref<Engine::GameObject> _hatHolderHand;
    Engine::Ref<Engine::GameObject> _gatheringToolTrail;
    std::vector<GatheringToolHolderBackInfo> _gatheringToolHoldersBack;
    std::vector<GunHolderInfo> _gunHolders;
    std::vector<GatheringToolHolderInfo> _gatheringToolHolders;
    std::vector<CharacterOutfitSlotInfo> _outfitSlots;
    Engine::Ref<Engine::Transform> _leftFoot;
    Engine::Ref<Engine::Transform> _rightFoot;

    std::set<ItemId> _collectableItems;
    std::vector<Engine::Ref<Engine::Renderer>> _renderers;
    std::vector<Engine::Ref<Engine::GameObject>> _footprints;
    std::unordered_map<int, Engine::Transform*> _gunHoldersDict;
    std::unordered_map<int, Engine::Transform*> _gatheringToolHoldersDict;
    std::unordered_map<int, const CharacterOutfitSlotInfo*> _outfitSlotsDict;
    Engine::Ref<GatheringToolView> _gatheringToolView;
    Engine::Ref<GatheringToolView> _gatheringToolOnTheBackView;
    Engine::Ref<Engine::GameObject> _gunObject;
    bool _isInitialised = false;
    bool _areFootprintsActive = true;
    Engine::Subscription _animationEvents;
    // Reused each frame the cold level changes: a fresh block would copy the
    // renderer's values into new storage every time.
    Engine::MaterialPropertyBlock _coldBlock;
};

}  // namespace Tundralis::Gameplay
