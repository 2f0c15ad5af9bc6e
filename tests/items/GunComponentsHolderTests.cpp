/*
 * Tests how GunComponentsHolder creates, loads, equips, removes and saves gun components, each
 * known by its GUID. Components are read from records joined by semicolons, while the equipped set
 * is a separate comma-separated list of GUIDs that is matched against the components already held,
 * so components must be loaded first. EnsureInitialGunComponents then fills in whichever initial
 * ones are absent. Dirty flags, one for each id and one for the equipped set, show what has
 * changed since loading.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "items/inventory/GunComponentsHolder.h"
#include "items/inventory/SniperComponent.h"
#include "tests/items/EquipmentTestSupport.h"

namespace ItemsTests {
namespace GunComponentsHolderTestsLocal {

using Tundralis::GunComponentsHolder;
using Tundralis::GunComponentSlot;
using Tundralis::ItemId;

// Fixed so that tests can write records by hand and find the component again; components made by
// the holder get a GUID of their own.
constexpr const char* ScopeGuid = "5c0e0000-0000-4000-8000-000000000001";

class GunComponentsHolderTest : public EquipmentFixture {
protected:
    // Starts empty: a test has to load records or ask for the initial components itself.
    GunComponentsHolder holder{items};
    ItemsLogCapture log;
};

TEST_F(GunComponentsHolderTest, AFreshSaveEndsWithOneOfEachInitialComponentToBeSaved) {
    holder.EnsureInitialGunComponents();
    ASSERT_EQ(holder.GetAllComponents().size(), 4u);
    for (ItemId id : GunComponentsHolder::InitialGunComponents) {
        const auto* component = dynamic_cast<Tundralis::SniperComponent*>(holder.Get(id));
        ASSERT_NE(component, nullptr) << Tundralis::ItemIdText(id);
        // Starting levels come from the catalogue, where the barrel begins at 2 and the other
        // three at 1.
        EXPECT_EQ(component->Level(), id == ItemId::SniperRifleBarrel ? 2 : 1);
        EXPECT_EQ(component->PowerLevel(), 0);
        EXPECT_FALSE(component->IsNew());
        EXPECT_TRUE(holder.IsDirtyById(id));
        // A record holds id, GUID, level, power level and new flag. The GUID is generated, so the
        // expected text takes it from the component. Initial components end in 0 because they are
        // not marked as new.
        EXPECT_EQ(holder.CreateComponentsSaveString(id),
                  std::to_string(static_cast<int>(id)) + "," + component->Guid() + "," +
                      std::to_string(component->Level()) + ",0,0");
    }
    EXPECT_EQ(holder.GetAllComponents()[2]->Slot(), GunComponentSlot::SniperRifleBarrel);
}

TEST_F(GunComponentsHolderTest, AHeldScopeIsKeptAndALostOneIsMadeAgain) {
    // Level 4 and power level 6 differ from the starting values, so a replaced scope would be
    // noticed. The scope's id also stays clean, since neither loading nor the check for initial
    // components changed it.
    holder.LoadComponentsFromString(std::string("600,") + ScopeGuid + ",4,6,0");
    holder.EnsureInitialGunComponents();
    EXPECT_EQ(holder.GetAllGunComponentsWithId(ItemId::SniperRifleScope)->size(), 1u);
    EXPECT_EQ(holder.GetComponent(ScopeGuid)->PowerLevel(), 6);
    EXPECT_FALSE(holder.IsDirtyById(ItemId::SniperRifleScope));

    // A second holder with nothing loaded stands for a save that has lost its scope. The
    // replacement gets a different GUID, 36 characters long (32 hex digits and 4 hyphens), and is
    // marked dirty so that it will be saved.
    GunComponentsHolder lost(items);
    lost.EnsureInitialGunComponents();
    const auto* scope = dynamic_cast<Tundralis::GunComponent*>(lost.Get(ItemId::SniperRifleScope));
    ASSERT_NE(scope, nullptr);
    EXPECT_NE(scope->Guid(), ScopeGuid);
    EXPECT_EQ(scope->Guid().size(), 36u);
    EXPECT_TRUE(lost.IsDirtyById(ItemId::SniperRifleScope));
}

struct ComponentRecordCase {
    std::string name;
    std::string record;
    // Tells whether a component with ScopeGuid is held afterwards, which is not the same as
    // whether the tested record was accepted.
    bool loads;
    bool isNew;
    std::string message;
};

class ComponentRecordTest : public GunComponentsHolderTest, public ::testing::WithParamInterface<ComponentRecordCase> {};

TEST_P(ComponentRecordTest, LoadsOnlyFiveFieldRecordsOfComponents) {
    const ComponentRecordCase& c = GetParam();
    // The appended record is well formed, so its GUID must be held in each case whatever happens
    // to the record before it.
    holder.LoadComponentsFromString(c.record + ";601,aaaaaaaa-0000-4000-8000-000000000002,1,0,0");
    EXPECT_NE(holder.GetComponent("aaaaaaaa-0000-4000-8000-000000000002"), nullptr);  // the next record still reads
    Tundralis::GunComponent* loaded = holder.GetComponent(ScopeGuid);
    EXPECT_EQ(loaded != nullptr, c.loads);
    if (loaded != nullptr) {
        EXPECT_EQ(loaded->IsNew(), c.isNew);
    }
    if (c.message.empty()) {
        EXPECT_TRUE(log.Messages().empty());
    } else {
        EXPECT_EQ(log.Messages(), std::vector<std::string>{c.message});
    }
}

// The field count must be exactly five, and other counts are dropped silently, unlike modifier
// records, which accept extra fields. Only 1 in the last field means new. In GuidAlreadyHeld the
// tested record takes the GUID of the appended one, so the appended record is the one refused, and
// ScopeGuid is never used.
INSTANTIATE_TEST_SUITE_P(
    GunComponentsHolder, ComponentRecordTest,
    ::testing::Values(
        ComponentRecordCase{"FiveFields", std::string("600,") + ScopeGuid + ",1,0,1", true, true, ""},
        ComponentRecordCase{"NewFlagTwoIsNotNew", std::string("600,") + ScopeGuid + ",1,0,2", true, false, ""},
        ComponentRecordCase{"SixFields", std::string("600,") + ScopeGuid + ",1,0,0,9", false, false, ""},
        ComponentRecordCase{"FourFields", std::string("600,") + ScopeGuid + ",1,0", false, false, ""},
        ComponentRecordCase{"NotAComponent", std::string("514,") + ScopeGuid + ",1,0,0", false, false,
                            "Unknown component type for ItemId: SkierOutfit"},
        ComponentRecordCase{"EmptyGuid", "600,,1,0,0", false, false, "Gun component record without a GUID skipped: 600,,1,0,0"},
        ComponentRecordCase{"GuidAlreadyHeld", "601,aaaaaaaa-0000-4000-8000-000000000002,1,0,0", false, false,
                            "Gun component GUID is already held: aaaaaaaa-0000-4000-8000-000000000002"}),
    [](const auto& info) { return info.param.name; });

TEST_F(GunComponentsHolderTest, UnparsableNumbersReadAsZeroWithTheirMessage) {
    // The bad field is the power level. The component is kept with 0 there, where a global stat
    // modifier with an unreadable number is dropped.
    holder.LoadComponentsFromString(std::string("600,") + ScopeGuid + ",1,lots,0");
    ASSERT_NE(holder.GetComponent(ScopeGuid), nullptr);
    EXPECT_EQ(holder.GetComponent(ScopeGuid)->PowerLevel(), 0);
    EXPECT_EQ(log.Messages(), std::vector<std::string>{"Failed to parse: lots"});
}

TEST_F(GunComponentsHolderTest, EquippingAndRemovingAreSavedSoNothingComesBack) {
    holder.EnsureInitialGunComponents();
    // Creation marked these ids dirty; clearing them lets the later check prove that
    // RemoveComponent sets the flag itself.
    for (ItemId id : GunComponentsHolder::InitialGunComponents) holder.SetDirty(id, false);
    Tundralis::GunComponent* scope = holder.GetAllComponents().front();
    // A copy, so that RemoveComponent is not handed a string belonging to the component it
    // removes.
    const std::string guid = scope->Guid();

    holder.EquipComponent(*scope);
    EXPECT_TRUE(holder.GetIsEquippedDirty());
    EXPECT_EQ(holder.CreateEquippedSaveString(), guid);
    // Reset for the same reason: removing a worn component must mark the equipped set dirty again.
    holder.SetIsEquippedDirty(false);

    holder.RemoveComponent(guid);
    EXPECT_TRUE(holder.IsDirtyById(ItemId::SniperRifleScope));
    EXPECT_TRUE(holder.GetIsEquippedDirty());
    EXPECT_EQ(holder.GetEquippedComponent(GunComponentSlot::SniperRifleScope), nullptr);
    // The id is dirty while its text is empty, so writing it out leaves no old record from which
    // the component could return.
    EXPECT_EQ(holder.CreateComponentsSaveString(ItemId::SniperRifleScope), "");
    EXPECT_EQ(holder.CreateEquippedSaveString(), "");
    EXPECT_EQ(holder.Get(ItemId::SniperRifleScope), nullptr);  // no display instance for components
}

TEST_F(GunComponentsHolderTest, TheEquippedSetReadsBackSkippingUnknownGuids) {
    holder.LoadComponentsFromString(std::string("600,") + ScopeGuid + ",1,0,0");
    // The first GUID matches no held component and is passed over without a message, and the one
    // after it is still equipped. Reading the set does not mark it dirty, even though an entry was
    // skipped.
    holder.LoadEquippedFromString(std::string("bbbbbbbb-0000-4000-8000-000000000009,") + ScopeGuid);
    EXPECT_EQ(holder.GetEquippedComponent(GunComponentSlot::SniperRifleScope), holder.GetComponent(ScopeGuid));
    EXPECT_EQ(holder.GetAllEquippedComponents().size(), 1u);
    EXPECT_FALSE(holder.GetIsEquippedDirty());
    EXPECT_TRUE(log.Messages().empty());
}

}  // namespace GunComponentsHolderTestsLocal
}  // namespace ItemsTests
