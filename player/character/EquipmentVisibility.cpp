/*
 * Decides, for each gathering or combat mode, whether the avatar's tool or gun should be visible,
 * and applies the answer to the visual. MakeEquipmentVisibility picks the mode object; the caller
 * can ask RequiresUpdate and then call UpdateTool, which pushes the state through ModeBase::Show.
 * The modes store no result between calls: conditions are read afresh through the callbacks and
 * pointers of the context. No mode shows tool and gun together.
 */
#include "player/character/IEquipmentVisibility.h"

#include "player/character/CharacterAnimation.h"
#include "player/character/CharacterVisual.h"

namespace Tundralis::Gameplay {

namespace {

// An empty callback counts as "no"; calling an empty std::function would throw.
bool Ask(const std::function<bool()>& question) { return question && question(); }

class ModeBase : public IEquipmentVisibility {
public:
    explicit ModeBase(const Context& context) : _context(context) {}

protected:
    void Show(bool tool, bool toolImmediately, bool gun, bool gunImmediately, bool force, bool withSound) {
        if (_context.visual == nullptr) return;
        _context.visual->ShowTool(tool, toolImmediately);
        _context.visual->ShowGun(gun, gunImmediately, force, withSound);
    }
    // Swaps the shovel for the main tool. The combat modes that can show a tool call it before
    // Show, so the selection has changed by the time the tool is made visible.
    void ReplaceShovel() {
        if (Ask(_context.shovelInUse) && _context.selectMainTool) _context.selectMainTool();
    }
    Context _context;
};

class GatheringVisibility final : public ModeBase {
public:
    using ModeBase::ModeBase;
    bool RequiresUpdate() const override { return true; }
    bool ShouldToolBeVisible() const override { return Ask(_context.gatheringBusy); }
    bool ShouldGunBeVisible() const override { return false; }
    void UpdateTool() override { Show(ShouldToolBeVisible(), false, false, false, false, false); }
};

class DefaultVisibility final : public ModeBase {
public:
    using ModeBase::ModeBase;
    bool RequiresUpdate() const override { return true; }
    bool ShouldToolBeVisible() const override { return false; }
    bool ShouldGunBeVisible() const override { return false; }
    void UpdateTool() override { Show(false, false, false, false, false, false); }
};

class MeleeCombatVisibility final : public ModeBase {
public:
    using ModeBase::ModeBase;
    bool RequiresUpdate() const override { return true; }
    bool ShouldToolBeVisible() const override { return Ask(_context.combatEnabled); }
    bool ShouldGunBeVisible() const override { return false; }
    void UpdateTool() override {
        ReplaceShovel();
        Show(ShouldToolBeVisible(), true, false, false, false, false);
    }
};

class ShootingVisibility final : public ModeBase {
public:
    using ModeBase::ModeBase;
    bool RequiresUpdate() const override { return true; }
    bool ShouldToolBeVisible() const override { return false; }
    bool ShouldGunBeVisible() const override { return Ask(_context.combatEnabled); }
    void UpdateTool() override {
        const bool gun = ShouldGunBeVisible();
        // The sound flag follows the gun, so hiding it asks for no sound.
        Show(false, false, gun, false, false, gun);
    }
};

class CombatVisibility final : public ModeBase {
public:
    using ModeBase::ModeBase;
    // With a gun or tool in hand, no shovel in use and no thermo suit handling, nothing needs
    // refreshing.
    bool RequiresUpdate() const override {
        return Ask(_context.shovelInUse) || (_context.visual != nullptr && _context.visual->AreHandsEmpty()) ||
               Thermo();
    }
    // The gun view decides between the two: with combat enabled, having one gives gun and no tool,
    // lacking one gives tool and no gun. Handling the thermo suit turns both off.
    bool ShouldToolBeVisible() const override { return !HasGun() && Ask(_context.combatEnabled) && !Thermo(); }
    bool ShouldGunBeVisible() const override { return HasGun() && Ask(_context.combatEnabled) && !Thermo(); }
    void UpdateTool() override {
        ReplaceShovel();
        const bool thermo = Thermo();
        const bool gun = ShouldGunBeVisible();
        // During thermo suit handling both items are hidden immediately and the gun change is
        // forced; otherwise neither applies.
        Show(ShouldToolBeVisible(), thermo, gun, thermo, thermo, gun);
    }

private:
    bool HasGun() const { return _context.visual != nullptr && _context.visual->GunView() != nullptr; }
    bool Thermo() const { return _context.animation != nullptr && _context.animation->IsHandlingThermoSuit(); }
};

}  // namespace

std::unique_ptr<IEquipmentVisibility> MakeEquipmentVisibility(EquipmentVisibilityKind kind,
                                                              const IEquipmentVisibility::Context& context) {
    switch (kind) {
        case EquipmentVisibilityKind::Gathering: return std::make_unique<GatheringVisibility>(context);
        case EquipmentVisibilityKind::Default: return std::make_unique<DefaultVisibility>(context);
        case EquipmentVisibilityKind::Melee: return std::make_unique<MeleeCombatVisibility>(context);
        case EquipmentVisibilityKind::Shooting: return std::make_unique<ShootingVisibility>(context);
        case EquipmentVisibilityKind::Combat: return std::make_unique<CombatVisibility>(context);
    }
    // Reached for a value outside the listed kinds, so a caller passing one gets null.
    return nullptr;
}

}  // namespace Tundralis::Gameplay
