/*
 * Exercises references to classes that are stored as assembly-qualified names and resolved through
 * the global type registry. A single reference and a collection follow the same cycle: before
 * writing, names are derived from the held classes, and after reading, classes are looked up from
 * the names. The tests concentrate on where the two sides disagree, such as an unknown name, an
 * unregistered class or a name edited by hand. In a single reference an unknown name survives,
 * while a collection keeps it in the name list but leaves it out of the resolved types.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "framework/SerializableType.h"
#include "framework/SerializableTypesCollection.h"
#include "platform/core/TypeRegistry.h"

namespace SerializableTypeTestsLocal {

struct AlphaTask {};
struct BetaTask {};
// Left out of the fixture's registrations on purpose, so a valid type_index exists for which no
// name can be found.
struct UnregisteredTask {};

constexpr const char* AlphaName = "Tests.References.AlphaTask, Assembly-CSharp";
constexpr const char* BetaName = "Tests.References.BetaTask, Assembly-CSharp";
constexpr const char* UnknownName = "Tests.References.Nowhere, Assembly-CSharp";

const std::type_index Alpha = typeid(AlphaTask);
const std::type_index Beta = typeid(BetaTask);

// The registry is global and outlives a single test, so SetUp registers the same pairs again for
// each test that runs in the process.
class TypeReferences : public ::testing::Test {
protected:
    void SetUp() override {
        auto& registry = Engine::TypeRegistry::Global();
        registry.Register<AlphaTask>(AlphaName);
        registry.Register<BetaTask>(BetaName);
    }
};

TEST_F(TypeReferences, LookupFindsOnlyRegisteredNames) {
    std::optional<std::type_index> type;
    EXPECT_TRUE(SerializableType::TryGetType(AlphaName, type));
    EXPECT_EQ(type, Alpha);

    // A name that resolves to no class is not a success.
    type = Beta;
    // The output starts out as Beta, so the check that follows proves a failed lookup resets it
    // and does not leave an old class behind.
    EXPECT_FALSE(SerializableType::TryGetType(UnknownName, type));
    EXPECT_FALSE(type.has_value());
    EXPECT_FALSE(SerializableType::TryGetType("", type));

    // The name must match as authored, assembly included.
    EXPECT_FALSE(SerializableType::GetTypeFromStr("Tests.References.AlphaTask").has_value());
    EXPECT_EQ(SerializableType::GetTypeFromStr(BetaName), Beta);
}

TEST_F(TypeReferences, ConversionFromText) {
    // An empty text means no reference at all, whereas an unknown name still yields an object that
    // carries the name without a class.
    EXPECT_FALSE(SerializableType::FromString("").has_value());

    auto known = SerializableType::FromString(AlphaName);
    ASSERT_TRUE(known.has_value());
    EXPECT_EQ(known->Type(), Alpha);
    EXPECT_EQ(known->ToString(), AlphaName);

    auto unknown = SerializableType::FromString(UnknownName);
    ASSERT_TRUE(unknown.has_value());
    EXPECT_FALSE(unknown->Type().has_value());
    EXPECT_EQ(unknown->ToString(), UnknownName);
}

TEST_F(TypeReferences, WriteTakesTheNameOfARegisteredClass) {
    SerializableType fromClass(Alpha);
    // Construction from a class leaves the name blank; it is filled in by OnBeforeSerialize.
    EXPECT_EQ(fromClass.ToString(), "");
    fromClass.OnBeforeSerialize();
    EXPECT_EQ(fromClass.ToString(), AlphaName);

    // Without a registered name the stored one stays.
    SerializableType unregistered(typeid(UnregisteredTask));
    unregistered.assemblyQualifiedName = BetaName;
    unregistered.OnBeforeSerialize();
    EXPECT_EQ(unregistered.ToString(), BetaName);

    SerializableType none;
    none.assemblyQualifiedName = UnknownName;
    none.OnBeforeSerialize();
    EXPECT_EQ(none.ToString(), UnknownName);
}

TEST_F(TypeReferences, ReadResolvesTheStoredName) {
    // Class and name start out contradicting each other to show that after a read the name wins:
    // Beta is replaced by Alpha.
    SerializableType reference(Beta);
    reference.assemblyQualifiedName = AlphaName;
    reference.OnAfterDeserialize();
    EXPECT_EQ(reference.Type(), Alpha);

    // A name that no longer resolves clears the class rather than keep a stale one.
    reference.assemblyQualifiedName = UnknownName;
    reference.OnAfterDeserialize();
    EXPECT_FALSE(reference.Type().has_value());
}

TEST_F(TypeReferences, FieldBasedJsonRoundTrip) {
    nlohmann::json json = SerializableType(Beta);
    // The name was never set by hand here, so the conversion to JSON must itself derive it from
    // the class. Reading likewise resolves the class without a separate call.
    EXPECT_EQ(json.dump(), std::string(R"({"assemblyQualifiedName":")") + BetaName + "\"}");
    EXPECT_EQ(json.get<SerializableType>().Type(), Beta);

    const auto unknown = nlohmann::json::parse(std::string(R"({"assemblyQualifiedName":")") + UnknownName + "\"}").get<SerializableType>();
    EXPECT_FALSE(unknown.Type().has_value());
    // Keeping the unresolved name means data that refers to an unknown class can be written back
    // without losing the reference.
    EXPECT_EQ(unknown.ToString(), UnknownName);
}

TEST_F(TypeReferences, CollectionDropsNamesThatResolveToNothing) {
    SerializableTypesCollection collection;
    collection.assemblyQualifiedNames = {"", AlphaName, UnknownName};
    // The first call to Types resolves the names without OnAfterDeserialize having run. Of the
    // three names just AlphaName yields a class.
    EXPECT_EQ(collection.Types(), std::vector<std::type_index>{Alpha});
    // The names themselves are kept as authored.
    EXPECT_EQ(collection.assemblyQualifiedNames.size(), 3u);

    // Results follow the order of the input names, not the order of registration, with the unknown
    // one in the middle skipped.
    EXPECT_EQ(SerializableTypesCollection::ConvertStringsToTypes({BetaName, UnknownName, AlphaName}),
              (std::vector<std::type_index>{Beta, Alpha}));
}

TEST_F(TypeReferences, CollectionCachesAndRewritesNames) {
    SerializableTypesCollection collection;
    collection.assemblyQualifiedNames = {AlphaName};
    EXPECT_EQ(collection.Types(), std::vector<std::type_index>{Alpha});
    // The cache holds until the next read.
    collection.assemblyQualifiedNames = {BetaName};
    EXPECT_EQ(collection.Types(), std::vector<std::type_index>{Alpha});
    collection.OnAfterDeserialize();
    EXPECT_EQ(collection.Types(), std::vector<std::type_index>{Beta});

    // SetTypes rewrites names and cache together. An unregistered class gets an empty name, so the
    // positions of names and types still match.
    collection.SetTypes({Beta, typeid(UnregisteredTask), Alpha});
    EXPECT_EQ(collection.assemblyQualifiedNames, (std::vector<std::string>{BetaName, "", AlphaName}));

    collection.assemblyQualifiedNames = {UnknownName};
    // Names are rebuilt from the cached types, so a direct edit of the name list is lost on write
    // unless OnAfterDeserialize has taken it over first.
    collection.OnBeforeSerialize();
    EXPECT_EQ(collection.assemblyQualifiedNames, (std::vector<std::string>{BetaName, "", AlphaName}));
}

TEST_F(TypeReferences, CollectionFieldBasedJsonRoundTrip) {
    SerializableTypesCollection collection;
    collection.SetTypes({Alpha, Beta});
    const nlohmann::json json = collection;
    // A braced list of two plain strings becomes a JSON array; nlohmann would build an object just
    // from elements that are themselves pairs starting with a string.
    EXPECT_EQ(json.at("assemblyQualifiedNames"), nlohmann::json({AlphaName, BetaName}));

    const auto read = nlohmann::json::parse(std::string(R"({"assemblyQualifiedNames":["", ")") + UnknownName + "\", \"" + BetaName + "\"]}")
                          .get<SerializableTypesCollection>();
    EXPECT_EQ(read.Types(), std::vector<std::type_index>{Beta});
}

}  // namespace SerializableTypeTestsLocal
