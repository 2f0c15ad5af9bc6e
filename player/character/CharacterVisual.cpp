/*
 * Dresses the avatar: it hangs tools and guns on their holders, swaps outfit meshes, leaves
 * footprints and sets material effects on the body's renderers. ReadFields collects the authored
 * references, and Initialise turns them into lookup maps once, before tools or outfits are looked
 * up. A tool lives as two copies, one in the hand and one on the back, and ShowTool switches
 * between them; a gun is a single object that ShowGun reveals. Equipping either also passes its
 * clips to the CharacterAnimation, whose events in turn drive the hat, the pending collectable and
 * the footprints.
 */
#include "player/character/CharacterVisual.h"

#include "framework/EnumTraits.h"
#include "framework/animation/CustomAnimationPlayer.h"
#include "framework/pools/EffectObjectPool.h"
#include "platform/camera/Renderer.h"
#include "platform/core/ContentError.h"
#include "platform/core/FieldReader.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Math.h"
#include "platform/core/Runtime.h"
#include "platform/render/Material.h"
#include "platform/render/MaterialPropertyBlock.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "player/character/CharacterSettings.h"
#include "player/character/IGunView.h"
#include "player/gathering/GatheringToolView.h"

namespace Tundralis::Gameplay {

namespace {

using Pool = Brask::EffectObjectPool;

// Slots are authored by name, so the text has to equal an enum member's name; anything else ends
// in Fail, which must not return.
EquipmentSlot ReadSlot(const Engine::FieldReader& fields, std::string_view field) {
    const std::string name = fields.String(field);
    for (const auto& member : Brask::EnumTraits<EquipmentSlot>::Members)
        if (member.name == name) return member.value;
    fields.Fail(field, "unknown equipment slot '" + name + "'");
}

}  // namespace

int CharacterVisual::ColdLevel() {
    // The name is turned into an id on the first call only; later calls return the stored number.
    static const int id = Engine::Shader::PropertyToID("_OverlayRatio");
    return id;
}
int CharacterVisual::OverlayTextureVerticalGradientMask() {
    static const int id = Engine::Shader::PropertyToID("_UseOverlayVerticalGradientTexture");
    return id;
}
int CharacterVisual::OverlayTextureMask() {
    static const int id = Engine::Shader::PropertyToID("_UseOverlayTexture");
    return id;
}
const GunAnimationClips& CharacterVisual::EmptyGunAnimations() {
    // One shared empty set that outlives the callers, so handing out a reference to it is fine.
    // UpdateGun uses it to take a gun's clips off the animator.
    static const GunAnimationClips empty;
    return empty;
}

CharacterVisual::CharacterVisual() = default;
CharacterVisual::~CharacterVisual() = default;

void CharacterVisual::ReadFields(Engine::FieldReader& fields) {
    fields.Reference("_characterAnimation", _characterAnimation);
    fields.Reference("_satchel", _satchel);
    fields.Reference("_hatHolderHand", _hatHolderHand);
    fields.Reference("_gatheringToolTrail", _gatheringToolTrail);
    fields.Reference("_leftFoot", _leftFoot);
    fields.Reference("_rightFoot", _rightFoot);
    // Sized first: the deferred references point into the lists.
    _gatheringToolHoldersBack.resize(fields.ArraySize("_gatheringToolHoldersBack"));
    for (size_t i = 0; i < _gatheringToolHoldersBack.size(); ++i) {
        const Engine::FieldReader entry = fields.Element("_gatheringToolHoldersBack", i);
        // Holder kinds are authored as numbers, unlike the outfit slots below, and a missing one
        // reads as 0. The number is cast without a range check, so a kind that matches no enum
        // member is simply never found later.
        _gatheringToolHoldersBack[i].Type = static_cast<GatheringToolType>(entry.Int("Type", 0));
        entry.Reference("Holder", _gatheringToolHoldersBack[i].Holder);
    }
    _gunHolders.resize(fields.ArraySize("_gunHolders"));
    for (size_t i = 0; i < _gunHolders.size(); ++i) {
        const Engine::FieldReader entry = fields.Element("_gunHolders", i);
        _gunHolders[i]._type = static_cast<CharacterGunHolder>(entry.Int("_type", 0));
        entry.Reference("_holder", _gunHolders[i]._holder);
    }
    _gatheringToolHolders.resize(fields.ArraySize("_gatheringToolHolders"));
    for (size_t i = 0; i < _gatheringToolHolders.size(); ++i) {
        const Engine::FieldReader entry = fields.Element("_gatheringToolHolders", i);
        _gatheringToolHolders[i]._type = static_cast<CharacterGatheringToolHolder>(entry.Int("_type", 0));
        entry.Reference("_holder", _gatheringToolHolders[i]._holder);
    }
    _outfitSlots.resize(fields.ArraySize("_outfitSlots"));
    for (size_t i = 0; i < _outfitSlots.size(); ++i) {
        const Engine::FieldReader entry = fields.Element("_outfitSlots", i);
        _outfitSlots[i]._slotType = ReadSlot(entry, "_slotType");
        entry.Reference("_skinnedMeshRenderer", _outfitSlots[i]._skinnedMeshRenderer);
        entry.Reference("_meshFilter", _outfitSlots[i]._meshFilter);
        entry.Reference("_meshRenderer", _outfitSlots[i]._meshRenderer);
    }
}

void CharacterVisual::Awake() {
    Initialise();
    if (CharacterAnimation* animation = _characterAnimation.Get())
        _animationEvents = Engine::Subscription(animation->AnimationEventReceived,
                                                [this](CharacterAnimationEventType type) { OnAnimationEvent(type); });
    HandleOverlayTexture(false);
}

// Footprints come from the shared pool, so they are given back here. Dropping the subscription
// keeps later animation events from calling into this object.
void CharacterVisual::OnDestroy() {
    RemoveAllFootprints();
    _animationEvents.Reset();
}

void CharacterVisual::Initialise() {
    // Both Awake and UpdateToolTemplate come through here, whichever is first. The guard matters
    // because a second run would clear the holders again, destroying a tool that hangs there, and
    // list the renderers twice.
    if (_isInitialised) return;
    _isInitialised = true;
    // The first entry of a kind wins. An empty holder is stored as null, so a lookup has to check
    // the pointer as well as whether the key was found.
    for (const auto& holder : _gunHolders)
        _gunHoldersDict.emplace(static_cast<int>(holder._type), holder._holder.Get());
    for (const auto& holder : _gatheringToolHolders)
        _gatheringToolHoldersDict.emplace(static_cast<int>(holder._type), holder._holder.Get());
    // The map points into _outfitSlots, so that vector must not be resized from here on.
    for (const auto& slot : _outfitSlots) _outfitSlotsDict.emplace(static_cast<int>(slot._slotType), &slot);
    // The hat in the hand shows only between the two hat picking events.
    if (Engine::GameObject* hat = _hatHolderHand.Get()) hat->SetActive(false);
    // Placeholders left on the template under the tool holders.
    const auto clear = [](Engine::Transform* holder) {
        if (holder == nullptr) return;
        for (int i = 0; i < holder->GetChildCount(); ++i) Engine::Destroy(holder->GetChild(i)->GetGameObject());
    };
    for (const auto& holder : _gatheringToolHolders) clear(holder._holder.Get());
    for (const auto& holder : _gatheringToolHoldersBack) clear(holder.Holder.Get());
    std::vector<Engine::Renderer*> renderers;
    // Collected once, after the hat and the holders are dealt with, and kept as weak entries that
    // may die later. Only plain and skinned mesh renderers are kept, so the keyword and cold level
    // changes leave other kinds, such as a trail's, alone.
    GetGameObject()->GetComponentsInChildren(renderers, true);
    for (Engine::Renderer* renderer : renderers)
        if (dynamic_cast<Engine::MeshRenderer*>(renderer) != nullptr ||
            dynamic_cast<Engine::SkinnedMeshRenderer*>(renderer) != nullptr)
            _renderers.emplace_back(renderer);
}

// Tool

bool CharacterVisual::IsToolActive() const {
    const GatheringToolView* view = _gatheringToolView.Get();
    return view != nullptr && view->IsShown();
}

// Replaces both copies of the tool and keeps the shown state: a tool that was in the hand is
// followed by the new one in the hand. A null prototype just removes the old tool. The work is
// done in order: drop the old copies, build the hand copy, find the two parents, build the back
// copy, pass on the clips and set what is visible.
void CharacterVisual::UpdateToolTemplate(const Engine::Template* newToolPrototype, const ToolSkin* skin) {
    Initialise();
    bool wasShown = false;
    if (GatheringToolView* hand = _gatheringToolView.Get()) {
        // Read before the old view is destroyed, as nothing else remembers whether the tool was
        // out.
        wasShown = hand->IsShown();
        Engine::Destroy(hand->GetGameObject());
    }
    if (GatheringToolView* back = _gatheringToolOnTheBackView.Get()) Engine::Destroy(back->GetGameObject());
    // Cleared before the early returns below, so after a null or unusable prototype IsToolActive
    // answers false.
    _gatheringToolView = nullptr;
    _gatheringToolOnTheBackView = nullptr;
    if (newToolPrototype == nullptr) return;

    Engine::Runtime& runtime = Engine::Runtime::Current();
    // The hand copy is made before its parent is known, because the holder kind is read from the
    // view on the instance.
    Engine::GameObject* handObject = runtime.Instantiate(*newToolPrototype);
    GatheringToolView* hand = handObject->GetComponent<GatheringToolView>();
    if (hand == nullptr) {
        Engine::Log::Error("Tool template " + handObject->GetName() + " has no gathering tool view.");
        Engine::Destroy(handObject);
        return;
    }
    Engine::Transform* handParent = nullptr;
    if (const auto found = _gatheringToolHoldersDict.find(static_cast<int>(hand->Holder()));
        found != _gatheringToolHoldersDict.end())
        handParent = found->second;
    if (handParent == nullptr) {
        Engine::Log::Error("Gathering tool holder with type " + std::string(Brask::EnumName(hand->Holder())) +
                           " is not set on the character.");
        // A missing holder is logged but does not stop the change: the first listed holder is
        // used, and if that is empty too the tool stays without a parent.
        handParent = _gatheringToolHolders.empty() ? nullptr : _gatheringToolHolders.front()._holder.Get();
    }
    // The holder of the tool's own kind (the last such entry), else the Main one (the last such).
    Engine::Transform* backParent = nullptr;
    Engine::Transform* mainParent = nullptr;
    for (const auto& holder : _gatheringToolHoldersBack) {
        // With Main on A, Shovel on B and Shovel on C, a shovel goes to C and a tool of a kind not
        // listed goes to A.
        if (holder.Type == hand->ToolType()) backParent = holder.Holder.Get();
        if (holder.Type == GatheringToolType::Main) mainParent = holder.Holder.Get();
    }
    // Also taken when the last entry of the tool's own kind has an empty holder, since that sets
    // backParent to null again.
    if (backParent == nullptr) backParent = mainParent;

    if (handParent != nullptr) handObject->GetTransform().SetParent(handParent, false);
    // The first argument tells the copies apart: false for the hand, true for the back.
    // TryApplyToolsSkin passes the same flag when only the skin changes.
    hand->Init(false, skin);
    Engine::GameObject* backObject = runtime.Instantiate(*newToolPrototype);
    if (backParent != nullptr) backObject->GetTransform().SetParent(backParent, false);
    GatheringToolView* back = backObject->GetComponent<GatheringToolView>();
    back->Init(true, skin);
    // Stored only once both copies are set up, and before ShowTool, which works on these two
    // fields.
    _gatheringToolView = hand;
    _gatheringToolOnTheBackView = back;

    if (CharacterAnimation* animation = _characterAnimation.Get()) {
        // The shovel has its own override on the animator, so its clips do not go in through the
        // general one.
        if (hand->ToolType() == GatheringToolType::Shovel) animation->OverrideShovelAnimator(hand->AnimationClips());
        else animation->OverrideAnimator(hand->AnimationClips());
    }
    // Both fresh views count as shown. If the tool was away, this call hides the hand copy and
    // leaves the one on the back. If it was out, the call sees the hand already shown, sets the
    // trail and returns, and the line below then hides the back copy.
    ShowTool(wasShown, true);
    // A new view counts as shown: with the tool in the hand the back copy goes.
    if (wasShown && back->IsShown()) back->Hide(true);
}

void CharacterVisual::TryApplyToolsSkin(const ToolSkin* skin) {
    if (GatheringToolView* hand = _gatheringToolView.Get()) hand->ApplyVisual(skin, false);
    if (GatheringToolView* back = _gatheringToolOnTheBackView.Get()) back->ApplyVisual(skin, true);
}

void CharacterVisual::ShowTool(bool show, bool immediately) {
    GatheringToolView* hand = _gatheringToolView.Get();
    // Set before the early return, so the trail follows the request even when the hand copy is
    // already in the wanted state. Without a tool it is switched off.
    if (Engine::GameObject* trail = _gatheringToolTrail.Get()) trail->SetActive(show && hand != nullptr && hand->ShowTrail());
    if (hand == nullptr || hand->IsShown() == show) return;
    GatheringToolView* back = _gatheringToolOnTheBackView.Get();
    if (show) {
        hand->Show(immediately, true);
        if (back != nullptr) back->Hide(immediately);
        // Drawing the tool brings its combat clips in; putting it away leaves the animator as it
        // is.
        if (CharacterAnimation* animation = _characterAnimation.Get()) animation->OverrideCombatAnimator();
        return;
    }
    hand->Hide(immediately);
    if (back != nullptr) back->Show(immediately, false);
}

// Gun

IGunView* CharacterVisual::GunView() const {
    Engine::GameObject* gun = _gunObject.Get();
    if (gun == nullptr) return nullptr;
    // The gun is held as a plain object and IGunView is an interface, so the view is searched for
    // among the components on each call. The first match counts, and null means no gun or a gun
    // without a view.
    for (const auto& component : gun->Components())
        if (auto* view = dynamic_cast<IGunView*>(component.get())) return view;
    return nullptr;
}

bool CharacterVisual::IsGunActive() const {
    const IGunView* view = GunView();
    return view != nullptr && view->IsShown();
}

// Swaps the gun object and leaves the new one hidden. The holder map is filled by Initialise,
// which this method does not call itself; until that has run, the lookup finds nothing and the
// first listed holder is used.
void CharacterVisual::UpdateGun(const Engine::Template* newGunPrototype, bool isGameplay) {
    if (Engine::GameObject* old = _gunObject.Get()) Engine::Destroy(old);
    _gunObject = nullptr;
    CharacterAnimation* animation = _characterAnimation.Get();
    if (newGunPrototype == nullptr) {
        // Only outside gameplay does taking the gun away reset the clips to the empty set. During
        // gameplay the last gun's clips stay until another override replaces them.
        if (!isGameplay && animation != nullptr) animation->OverrideAnimator(EmptyGunAnimations(), false);
        return;
    }
    Engine::GameObject* gun = Engine::Runtime::Current().Instantiate(*newGunPrototype);
    _gunObject = gun;
    IGunView* view = GunView();
    // A gun without a view cannot name its holder and is hung as a one-handed one.
    const CharacterGunHolder wanted = view != nullptr ? view->Holder() : CharacterGunHolder::OneHand;
    Engine::Transform* parent = nullptr;
    if (const auto found = _gunHoldersDict.find(static_cast<int>(wanted)); found != _gunHoldersDict.end())
        parent = found->second;
    if (parent == nullptr) {
        Engine::Log::Error("Gun holder with type " + std::to_string(static_cast<int>(wanted)) +
                           " is not set on the character.");
        parent = _gunHolders.empty() ? nullptr : _gunHolders.front()._holder.Get();
    }
    if (parent != nullptr) gun->GetTransform().SetParent(parent, false);
    // A gun becomes visible only through ShowGun.
    gun->SetActive(false);
    if (animation != nullptr && view != nullptr) {
        animation->OverrideAnimator(view->AnimationClips(), isGameplay);
        // A tool in the hand keeps its combat clips.
        if (IsToolActive()) animation->OverrideCombatAnimator();
    }
}

void CharacterVisual::ShowGun(bool show, bool immediately, bool force, bool withSound) {
    IGunView* view = GunView();
    // A request for the state the gun is already in does nothing, so its sound and animation do
    // not start again; force runs it anyway.
    if (view == nullptr || (view->IsShown() == show && !force)) return;
    if (!show) {
        view->Hide(immediately, withSound);
        return;
    }
    view->Show(immediately, withSound);
    // The gun's combat clips replace those a tool may have set. Hiding the gun returns above and
    // changes no clips.
    if (CharacterAnimation* animation = _characterAnimation.Get()) animation->OverrideCombatAnimator(view->AnimationClips());
}

// Outfit, satchel, collectables

void CharacterVisual::UpdateOutfit(EquipmentSlot slot, const ModelAssets& assets) {
    // The map is filled by Initialise, so this needs Awake or a tool change to have come first.
    const auto found = _outfitSlotsDict.find(static_cast<int>(slot));
    if (found == _outfitSlotsDict.end()) {
        Engine::Log::Error("Slot type " + std::string(Brask::EnumName(slot)) +
                           " was not found on the character template. Outfit was not updated.");
        return;
    }
    const CharacterOutfitSlotInfo& info = *found->second;
    const auto mesh = Engine::Mesh::Named(assets.Mesh());
    // Stays null when no material is named or when loading fails. The mesh is changed all the
    // same, and the renderer is then given the null material.
    std::shared_ptr<Engine::Material> material;
    if (!assets.Material().empty()) {
        try {
            material = Engine::Material::Load(assets.Material());
        } catch (const Engine::ContentError& error) {
            Engine::Log::Error(std::string("Outfit material not read: ") + error.what());
        }
    }
    // A slot can hold a plain mesh, a skinned one or both, and each is updated on its own. The
    // plain renderer is touched only when there is a filter to take the mesh.
    if (Engine::MeshFilter* filter = info._meshFilter.Get()) {
        filter->SetSharedMesh(mesh);
        if (Engine::MeshRenderer* renderer = info._meshRenderer.Get()) renderer->SetSharedMaterial(material);
    }
    if (Engine::SkinnedMeshRenderer* skinned = info._skinnedMeshRenderer.Get()) {
        skinned->SetSharedMesh(mesh);
        skinned->SetSharedMaterial(material);
    }
}

void CharacterVisual::ShowSatchel(bool show) {
    if (Engine::GameObject* satchel = _satchel.Get()) satchel->SetActive(show);
}

// Holds one pending item at a time: a new one pushes out an item not yet applied. Without
// applyInstantly it waits for the end of the hat picking animation.
void CharacterVisual::SetCollectableItem(ItemId itemId, bool applyInstantly) {
    _collectableItems.clear();
    _collectableItems.insert(itemId);
    if (applyInstantly) ApplyCollectableItems();
}

void CharacterVisual::ApplyCollectableItems() {
    // Only the satchel changes the look. Other items are dropped from the set without effect.
    if (_collectableItems.count(ItemId::Satchel) != 0) ShowSatchel(true);
    _collectableItems.clear();
}

// Animation events and footprints

void CharacterVisual::OnAnimationEvent(CharacterAnimationEventType type) {
    switch (type) {
        case CharacterAnimationEventType::HatPickingStarted:
            if (Engine::GameObject* hat = _hatHolderHand.Get()) hat->SetActive(true);
            break;
        case CharacterAnimationEventType::HatPickingEnded:
            if (Engine::GameObject* hat = _hatHolderHand.Get()) hat->SetActive(false);
            // The pending item appears as the hat leaves the hand, so the change falls together
            // with the end of the animation.
            ApplyCollectableItems();
            break;
        case CharacterAnimationEventType::FootstepLeft: LeaveFootprint(true); break;
        case CharacterAnimationEventType::FootstepRight: LeaveFootprint(false); break;
        default: break;
    }
}

bool CharacterVisual::IsCustomClipPlaying() const {
    const CharacterAnimation* animation = _characterAnimation.Get();
    const Brask::CustomAnimationPlayer* player = animation != nullptr ? animation->CustomAnimationPlayer() : nullptr;
    return player != nullptr && player->IsClipPlaying();
}

void CharacterVisual::LeaveFootprint(bool left) {
    // Room for the new one is made first, so a step never leaves more than the cap.
    while (static_cast<int>(_footprints.size()) >= MaxFootprintCount) RemoveOldestFootprint();
    // Read once, since both decisions below depend on it and should agree.
    const bool customPlaying = IsCustomClipPlaying();
    // With footprints switched off the old ones go one per step. Three prints, fewer than the cap,
    // are gone after three more steps; at the cap the loop above has already taken one, so the
    // first such step removes two. While a custom clip plays, this line removes none.
    if (!_areFootprintsActive && !customPlaying && !_footprints.empty()) RemoveOldestFootprint();
    if (!_areFootprintsActive || customPlaying) return;
    Engine::Transform* foot = (left ? _leftFoot : _rightFoot).Get();
    Pool* pool = Pool::Instance();
    if (foot == nullptr || pool == nullptr) return;
    Engine::GameObject* footprint = pool->Get(Pool::ItemType::Footprint, false);
    if (footprint == nullptr) return;
    Engine::Transform& placed = footprint->GetTransform();
    placed.SetPosition(foot->GetPosition());
    // Only the foot's turn about the vertical axis is kept, so the print does not tilt with the
    // foot: angles of (30, 90, 10) become (0, 90, 0).
    placed.SetRotation(Engine::Math::Euler({0.0f, foot->GetEulerAngles().y, 0.0f}));
    // Both feet use the same pooled object, and the scale is what makes it a left or a right
    // print.
    placed.SetLocalScale(left ? LeftFootprintScale : RightFootprintScale);
    // New prints go to the end, which keeps the oldest at the front for RemoveOldestFootprint.
    _footprints.emplace_back(footprint);
}

void CharacterVisual::RemoveOldestFootprint() {
    if (_footprints.empty()) return;
    Engine::GameObject* oldest = _footprints.front().Get();
    // The entry goes before the object is checked. An object that is already gone must still
    // shorten the list, or the loop in LeaveFootprint would never end.
    _footprints.erase(_footprints.begin());
    if (oldest == nullptr) return;
    // Without a pool there is nowhere to return the print, so it is destroyed instead.
    if (Pool* pool = Pool::Instance()) pool->Release(Pool::ItemType::Footprint, oldest);
    else Engine::Destroy(oldest);
}

// Gives prints back from the oldest on and stops at the first one that is gone, or at once without
// a pool.
void CharacterVisual::RemoveAllFootprints() {
    Pool* pool = Pool::Instance();
    size_t released = 0;
    for (; released < _footprints.size(); ++released) {
        Engine::GameObject* footprint = _footprints[released].Get();
        // The scene is going: what is left goes with it.
        if (footprint == nullptr || pool == nullptr) break;
        pool->Release(Pool::ItemType::Footprint, footprint);
    }
    // Removes just the part that was given back. With four prints and the third one gone, released
    // is 2, and the last two entries stay in the list.
    _footprints.erase(_footprints.begin(), _footprints.begin() + static_cast<std::ptrdiff_t>(released));
}

// Materials

template <typename Visit>
void CharacterVisual::ForEachLiveRenderer(const Visit& visit) {
    // Drops dead renderers while walking. The index stays put after an erase because the next
    // entry has moved into its place. The visitor must not change _renderers itself.
    for (size_t i = 0; i < _renderers.size();) {
        Engine::Renderer* renderer = _renderers[i].Get();
        if (renderer == nullptr) {
            _renderers.erase(_renderers.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        visit(*renderer);
        ++i;
    }
}

void CharacterVisual::SwitchKeyword(const char* keyword, bool enable, int mirror) {
    ForEachLiveRenderer([&](Engine::Renderer& renderer) {
        Engine::Material* material = renderer.GetMaterial();
        if (material == nullptr) return;
        if (enable) material->EnableKeyword(keyword);
        else material->DisableKeyword(keyword);
        // Some keywords have a float property that has to match them; mirror is that property's
        // id, and 0 means there is none.
        if (mirror != 0) material->SetFloat(mirror, enable ? 1.0f : 0.0f);
    });
}

void CharacterVisual::SetCurrentColdLevel(float level) {
    ForEachLiveRenderer([&](Engine::Renderer& renderer) {
        // The renderer's own block is read first, so values set there by others survive when the
        // whole block is handed back. The one _coldBlock is reused as a buffer for all renderers.
        renderer.GetPropertyBlock(_coldBlock);
        _coldBlock.SetFloat(ColdLevel(), level);
        renderer.SetPropertyBlock(_coldBlock);
    });
}

// Animations handed on

void CharacterVisual::UpdateMovementAnimations(const CharacterAnimation::ClipsById& animations,
                                               const CharacterAnimation::ClipsById& defaultAnimations) {
    if (CharacterAnimation* animation = _characterAnimation.Get())
        animation->OverrideMovementAnimator(animations, defaultAnimations);
}

// The clip is taken by value and moved on. Without an animation component the call does nothing,
// as in the two neighbouring methods.
void CharacterVisual::UpdateInterruptAnimation(CharacterAnimation::Clip clip) {
    if (CharacterAnimation* animation = _characterAnimation.Get()) animation->OverrideInterruptAnimator(std::move(clip));
}

void CharacterVisual::UpdateMeleeAnimations() {
    if (CharacterAnimation* animation = _characterAnimation.Get()) animation->OverrideCombatAnimator();
}

}  // namespace Tundralis::Gameplay
