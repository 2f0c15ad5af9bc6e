/*
 * Tests the JSON serializer together with the shared settings and converters that saved data
 * relies on. A small cargo hierarchy is registered by name and sent through a guid-keyed map of
 * owning pointers, which brings key conversion, polymorphic type names and nested members
 * together. Writing adds a "$type" member where the run-time class differs from the declared one,
 * and reading uses that name to create the object through the registry. The remaining tests cover
 * the refusals: names that are unknown or incompatible, abstract targets, malformed guids and
 * broken JSON.
 */
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <vector>

#include "framework/Guid.h"
#include "framework/IJsonSerializable.h"
#include "framework/JsonSerializer.h"
#include "framework/SerializableGuid.h"
#include "framework/SerializationConfig.h"
#include "platform/core/ClassBase.h"
#include "platform/core/OrderedMap.h"
#include "platform/core/TypeRegistry.h"

namespace SerializationConfigTestsLocal {

using Brask::JsonSerializationError;
using Brask::JsonSerializer;
using Json = nlohmann::ordered_json;

// GuidA sorts before GuidB as text. The map test inserts GuidB first, so insertion order and
// sorted order can be told apart.
constexpr const char* GuidA = "3f2504e0-4f89-41d3-9a0c-0305e82c3301";
constexpr const char* GuidB = "b833915a-a01c-4b0d-9fb7-21c86114e62c";

// Reading and writing are split into a fixed part and two hooks. The base handles amount and then
// calls the hook, so a derived class overrides just WriteMore and ReadMore and its members follow
// amount in the output. The class must stay concrete, because an object read without a type name
// is created as a plain CargoItem.
class CargoItem : public Brask::IJsonSerializable {
public:
    int amount = 0;
    void WriteJson(Json& writer, const JsonSerializer& serializer) const override {
        serializer.WriteMember(writer, "amount", amount);
        WriteMore(writer, serializer);
    }
    void ReadJson(const Json& reader, const JsonSerializer& serializer) override {
        serializer.ReadMember(reader, "amount", amount);
        ReadMore(reader, serializer);
    }

protected:
    virtual void WriteMore(Json&, const JsonSerializer&) const {}
    virtual void ReadMore(const Json&, const JsonSerializer&) {}
};

class FuelCargo : public CargoItem {
public:
    ENGINE_CLASS(FuelCargo, CargoItem)
    float litres = 0;

protected:
    void WriteMore(Json& writer, const JsonSerializer& serializer) const override { serializer.WriteMember(writer, "litres", litres); }
    void ReadMore(const Json& reader, const JsonSerializer& serializer) override { serializer.ReadMember(reader, "litres", litres); }
};

class ToolCargo : public CargoItem {
public:
    ENGINE_CLASS(ToolCargo, CargoItem)
    SerializableGuid toolId;

protected:
    // Going through the serializer lets its converters apply to the nested guid, so with the cargo
    // settings toolId is written as a bare string, not as an object with a Value member.
    void WriteMore(Json& writer, const JsonSerializer& serializer) const override { serializer.WriteMember(writer, "toolId", toolId); }
    void ReadMore(const Json& reader, const JsonSerializer& serializer) override { serializer.ReadMember(reader, "toolId", toolId); }
};

// Registered, but no kind of cargo.
class Stowaway : public Brask::IJsonSerializable {
public:
    void WriteJson(Json&, const JsonSerializer&) const override {}
    void ReadJson(const Json&, const JsonSerializer&) override {}
};

// Cannot be instantiated, so reading into a pointer of this type depends on the JSON naming a
// concrete class.
class AbstractCargo : public Brask::IJsonSerializable {
public:
    virtual int Weight() const = 0;
};

class Crate : public AbstractCargo {
public:
    ENGINE_CLASS(Crate, AbstractCargo)
    int Weight() const override { return 4; }
    void WriteJson(Json&, const JsonSerializer&) const override {}
    void ReadJson(const Json&, const JsonSerializer&) override {}
};

constexpr const char* FuelName = "Tests.Cargo.FuelCargo, Assembly-CSharp";
// Registered under its long form, which is then the exact text that is written and the one
// spelling accepted when reading.
constexpr const char* ToolNameFull = "Tests.Cargo.ToolCargo, Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
constexpr const char* CrateName = "Tests.Cargo.Crate, Assembly-CSharp";

using GuidKeyConverter = SerializationConfig::SerializableGuidKeyConverter;
using CargoBySegment = Engine::OrderedMap<SerializableGuid, std::vector<std::unique_ptr<CargoItem>>>;
using CargoBySegmentConverter =
    SerializationConfig::DictionaryConverter<SerializableGuid, std::vector<std::unique_ptr<CargoItem>>, GuidKeyConverter>;

class JsonConfig : public ::testing::Test {
protected:
    void SetUp() override {
        auto& registry = Engine::TypeRegistry::Global();
        registry.Register<FuelCargo>(FuelName);
        registry.Register<ToolCargo>(ToolNameFull);
        registry.Register<Stowaway>("Tests.Cargo.Stowaway, Assembly-CSharp");
        registry.Register<Crate>(CrateName);
    }

    // The guid converter is listed on its own to serve guid values such as toolId. The map
    // converter receives its key converter as a template argument and does not depend on that
    // entry.
    static JsonSerializer CargoSerializer() {
        auto settings = SerializationConfig::BaseJsonSerializerSettings();
        settings.Converters.push_back(std::make_shared<GuidKeyConverter>());
        settings.Converters.push_back(std::make_shared<CargoBySegmentConverter>());
        return JsonSerializer(settings);
    }
};

TEST_F(JsonConfig, BaseSettingsAreNewOnEveryRead) {
    auto first = SerializationConfig::BaseJsonSerializerSettings();
    EXPECT_EQ(first.TypeNameHandling, Brask::TypeNameHandling::Auto);
    EXPECT_EQ(first.TypeNameAssemblyFormatHandling, Brask::TypeNameAssemblyFormatHandling::Simple);
    EXPECT_TRUE(first.Converters.empty());
    first.Converters.push_back(std::make_shared<GuidKeyConverter>());
    // The converter added to the first copy must not show up here; shared settings would leak one
    // caller's converters into the next.
    EXPECT_TRUE(SerializationConfig::BaseJsonSerializerSettings().Converters.empty());
}

TEST_F(JsonConfig, GuidConverterWritesCanonicalText) {
    const JsonSerializer serializer = CargoSerializer();
    EXPECT_EQ(serializer.Serialize(SerializableGuid{"{3F2504E0-4F89-41D3-9A0C-0305E82C3301}"}), std::string("\"") + GuidA + "\"");
    // A missing guid is written as an empty string. Reading that back gives the zero text, so the
    // missing state does not survive a round trip through this converter.
    EXPECT_EQ(serializer.Serialize(SerializableGuid()), "\"\"");
    // Without the converter the field-based object form is used.
    EXPECT_EQ(JsonSerializer().Serialize(SerializableGuid{GuidA}), std::string(R"({"Value":")") + GuidA + "\"}");
}

TEST_F(JsonConfig, GuidConverterReads) {
    const JsonSerializer serializer = CargoSerializer();
    struct Case {
        const char* json;
        const char* expected;
    };
    // Accepted spellings are stored in canonical form, unlike the field-based reading, which keeps
    // the text untouched. An empty string and null both end up as the zero guid.
    for (const Case& c : {Case{"\"3F2504E0-4F89-41D3-9A0C-0305E82C3301\"", GuidA}, Case{"\"3f2504e04f8941d39a0c0305e82c3301\"", GuidA},
                          Case{"\"\"", "00000000-0000-0000-0000-000000000000"}, Case{"null", "00000000-0000-0000-0000-000000000000"}}) {
        SerializableGuid value;
        serializer.Deserialize(c.json, value);
        EXPECT_EQ(value.Value, std::optional<std::string>(c.expected)) << c.json;
    }
    SerializableGuid value;
    EXPECT_THROW(serializer.Deserialize("\"bad\"", value), Brask::GuidFormatError);
    // A number is refused as a badly formed guid, while an object is refused as the wrong kind of
    // JSON, hence the two exception types.
    EXPECT_THROW(serializer.Deserialize("12", value), Brask::GuidFormatError);
    EXPECT_THROW(serializer.Deserialize(R"({"Value":"x"})", value), JsonSerializationError);
}

TEST_F(JsonConfig, GuidKeyedMapRoundTrip) {
    const JsonSerializer serializer = CargoSerializer();
    CargoBySegment cargo;
    auto fuel = std::make_unique<FuelCargo>();
    fuel->amount = 3;
    fuel->litres = 2.5f;
    auto tool = std::make_unique<ToolCargo>();
    tool->amount = 1;
    tool->toolId = SerializableGuid{GuidA};
    cargo[SerializableGuid{GuidB}].push_back(std::move(fuel));
    // The index operator finds the entry made one line earlier, so both items share a single list
    // and keep their order.
    cargo[SerializableGuid{GuidB}].push_back(std::move(tool));
    // Indexing alone creates the key with an empty list, which must appear as [] and come back as
    // an existing but empty entry.
    cargo[SerializableGuid{GuidA}];

    const std::string text = serializer.Serialize(cargo);
    // Member names are the keys' complete JSON texts, quotes included, in map order.
    EXPECT_EQ(text, std::string("{\"\\\"") + GuidB + "\\\"\":[" + R"({"$type":"Tests.Cargo.FuelCargo, Assembly-CSharp","amount":3,"litres":2.5},)" +
                        R"({"$type":")" + ToolNameFull + R"(","amount":1,"toolId":")" + GuidA + "\"}],\"\\\"" + GuidA + "\\\"\":[]}");

    CargoBySegment read;
    serializer.Deserialize(text, read);
    ASSERT_EQ(read.size(), 2u);
    // GuidB is still first although GuidA sorts lower, so the map keeps insertion order through
    // writing and reading.
    EXPECT_EQ(read.begin()->first, SerializableGuid{GuidB});
    const auto& items = read.at(SerializableGuid{GuidB});
    ASSERT_EQ(items.size(), 2u);
    // The list is declared in terms of CargoItem; a successful cast shows that the derived class
    // was recreated from its type name and not cut down to the base.
    const auto* readFuel = dynamic_cast<const FuelCargo*>(items[0].get());
    ASSERT_NE(readFuel, nullptr);
    EXPECT_EQ(readFuel->amount, 3);
    EXPECT_EQ(readFuel->litres, 2.5f);
    const auto* readTool = dynamic_cast<const ToolCargo*>(items[1].get());
    ASSERT_NE(readTool, nullptr);
    EXPECT_EQ(readTool->toolId, SerializableGuid{GuidA});
    EXPECT_TRUE(read.at(SerializableGuid{GuidA}).empty());
}

TEST_F(JsonConfig, MapReadingKeepsTheLastValueOfARepeatedKey) {
    using Counts = Engine::OrderedMap<SerializableGuid, int>;
    auto settings = SerializationConfig::BaseJsonSerializerSettings();
    // Converters are bound to one exact map type, so a map with int values needs its own instance.
    // No separate guid converter is added, since the keys are handled by the template argument.
    settings.Converters.push_back(std::make_shared<SerializationConfig::DictionaryConverter<SerializableGuid, int, GuidKeyConverter>>());
    const JsonSerializer serializer(settings);

    Counts counts;
    // The second key is the first one in capitals; keys are read back canonical.
    serializer.Deserialize(std::string("{\"\\\"") + GuidA + "\\\"\":1,\"\\\"" + GuidB + "\\\"\":2,\"\\\"3F2504E0-4F89-41D3-9A0C-0305E82C3301\\\"\":3}", counts);
    // Three members give two entries: the first stores 1 under GuidA, the second 2 under GuidB,
    // and the third, once made canonical, meets GuidA again and replaces 1 with 3. The repeated
    // key keeps its first position.
    ASSERT_EQ(counts.size(), 2u);
    EXPECT_EQ(counts.begin()->first, SerializableGuid{GuidA});
    EXPECT_EQ(counts.at(SerializableGuid{GuidA}), 3);
    EXPECT_EQ(counts.at(SerializableGuid{GuidB}), 2);

    // A member name must itself be a JSON text, so a guid without the inner quotes is refused even
    // though the guid is well formed.
    EXPECT_THROW(serializer.Deserialize(std::string("{\"") + GuidA + "\":1}", counts), JsonSerializationError);
    EXPECT_THROW(serializer.Deserialize("[1]", counts), JsonSerializationError);
}

TEST_F(JsonConfig, TypeNamesOnlyWhereTheClassDiffers) {
    const JsonSerializer serializer = CargoSerializer();
    std::vector<std::unique_ptr<CargoItem>> items;
    items.push_back(std::make_unique<CargoItem>());
    items.push_back(std::make_unique<FuelCargo>());
    items.push_back(nullptr);
    // The elements are declared as CargoItem, so the first needs no name, although that class is
    // not registered. The second differs from its declared type and gets one, and an empty pointer
    // becomes null.
    EXPECT_EQ(serializer.Serialize(items), R"([{"amount":0},{"$type":"Tests.Cargo.FuelCargo, Assembly-CSharp","amount":0,"litres":0.0},null])");

    // The declared type itself carries no name even when it is registered.
    std::unique_ptr<FuelCargo> exact = std::make_unique<FuelCargo>();
    EXPECT_EQ(serializer.Serialize(exact), R"({"amount":0,"litres":0.0})");

    auto none = SerializationConfig::BaseJsonSerializerSettings();
    none.TypeNameHandling = Brask::TypeNameHandling::None;
    // With names switched off the derived members are still written, but nothing in the output
    // tells a reader which class to create.
    EXPECT_EQ(JsonSerializer(none).Serialize(items), R"([{"amount":0},{"amount":0,"litres":0.0},null])");
}

TEST_F(JsonConfig, ReadingCreatesTheNamedRegisteredClass) {
    const JsonSerializer serializer = CargoSerializer();
    std::vector<std::unique_ptr<CargoItem>> items;
    serializer.Deserialize(R"([{"amount":2},{"$type":"Tests.Cargo.FuelCargo, Assembly-CSharp","litres":1.5},null])", items);
    ASSERT_EQ(items.size(), 3u);
    ASSERT_NE(items[0], nullptr);
    ASSERT_NE(items[1], nullptr);
    // Applied to a reference of a polymorphic class, typeid gives the run-time class; applied to
    // the pointer it would give just the declared pointer type.
    const CargoItem& first = *items[0];
    const CargoItem& second = *items[1];
    EXPECT_EQ(typeid(first), typeid(CargoItem));
    EXPECT_EQ(items[0]->amount, 2);
    ASSERT_EQ(typeid(second), typeid(FuelCargo));
    // The cast is unchecked and relies on the fatal assertion above having confirmed the class.
    EXPECT_EQ(static_cast<FuelCargo&>(*items[1]).litres, 1.5f);
    EXPECT_EQ(items[2], nullptr);

    // With type names off the name is not honoured.
    auto none = SerializationConfig::BaseJsonSerializerSettings();
    none.TypeNameHandling = Brask::TypeNameHandling::None;
    std::unique_ptr<CargoItem> plain;
    JsonSerializer(none).Deserialize(R"({"$type":"Tests.Cargo.FuelCargo, Assembly-CSharp","amount":4})", plain);
    ASSERT_NE(plain, nullptr);
    const CargoItem& read = *plain;
    // The "$type" member is passed over without an error and the declared class is created, with
    // its other members read as usual.
    EXPECT_EQ(typeid(read), typeid(CargoItem));
    EXPECT_EQ(plain->amount, 4);
}

TEST_F(JsonConfig, TypeNamesTheRegistryDoesNotVouchForAreRefused) {
    const JsonSerializer serializer = CargoSerializer();
    struct Case {
        const char* json;
        const char* messagePart;
    };
    // The cases cover distinct refusals: a name the registry lacks, a registered class outside the
    // declared hierarchy, a type name that is not a string, and JSON that is no object. Messages
    // are matched in part, so their wording around these pieces may change.
    const Case cases[] = {
        {R"({"$type":"Tests.Cargo.Smuggled, Assembly-CSharp"})", "'Tests.Cargo.Smuggled, Assembly-CSharp' is not registered"},
        // No guessing from a near name: the short form of a class registered under its full name.
        {R"({"$type":"Tests.Cargo.ToolCargo, Assembly-CSharp"})", "is not registered"},
        {R"({"$type":"Tests.Cargo.FuelCargo"})", "is not registered"},
        {R"({"$type":"Tests.Cargo.Stowaway, Assembly-CSharp"})", "is not compatible"},
        {R"({"$type":12})", "must be a text"},
        {R"([1])", "Expected a JSON object"},
    };
    for (const Case& c : cases) {
        std::unique_ptr<CargoItem> item;
        try {
            serializer.Deserialize(c.json, item);
            // Records the failure and carries on, so the remaining cases still run.
            ADD_FAILURE() << "accepted " << c.json;
        } catch (const JsonSerializationError& error) {
            EXPECT_NE(std::string(error.what()).find(c.messagePart), std::string::npos) << error.what();
        }
        // A refusal must leave the target pointer empty, with no partly built object in it.
        EXPECT_EQ(item, nullptr);
    }
}

TEST_F(JsonConfig, AbstractDeclaredTypeNeedsATypeName) {
    const JsonSerializer serializer = CargoSerializer();
    std::unique_ptr<AbstractCargo> cargo;
    serializer.Deserialize(std::string(R"({"$type":")") + CrateName + "\"}", cargo);
    ASSERT_NE(cargo, nullptr);
    EXPECT_EQ(cargo->Weight(), 4);
    // The pointer still holds the Crate from the first read, but that object does not stand in for
    // the missing type name: an abstract declared type without a name is an error.
    EXPECT_THROW(serializer.Deserialize("{}", cargo), JsonSerializationError);
}

TEST_F(JsonConfig, UnregisteredRunTimeClassCannotBeWrittenWithAName) {
    // A local class that is never registered. Its run-time type differs from the declared
    // CargoItem, so a name is required, and the write fails instead of producing JSON that would
    // lose the class.
    class Unlisted : public CargoItem {};
    std::unique_ptr<CargoItem> item = std::make_unique<Unlisted>();
    EXPECT_THROW(CargoSerializer().Serialize(item), JsonSerializationError);
}

TEST_F(JsonConfig, IgnoredNullsLeaveMembersOut) {
    struct Holder : Brask::IJsonSerializable {
        std::unique_ptr<CargoItem> spare;
        std::optional<int> count;
        void WriteJson(Json& writer, const JsonSerializer& serializer) const override {
            serializer.WriteMember(writer, "spare", spare);
            serializer.WriteMember(writer, "count", count);
        }
        void ReadJson(const Json&, const JsonSerializer&) override {}
    };
    Holder holder;
    // By default an empty pointer and an empty optional are both written as explicit nulls; with
    // Ignore both members disappear and an empty object remains.
    EXPECT_EQ(JsonSerializer().Serialize(holder), R"({"spare":null,"count":null})");
    Brask::JsonSerializerSettings ignore;
    ignore.NullValueHandling = Brask::NullValueHandling::Ignore;
    EXPECT_EQ(JsonSerializer(ignore).Serialize(holder), "{}");
}

TEST_F(JsonConfig, UnreadableTextIsRefused) {
    std::vector<int> values;
    EXPECT_THROW(JsonSerializer().Deserialize("[1,", values), JsonSerializationError);
    // The text is valid JSON but its element is no int. Wrong content and broken syntax are
    // reported through the same exception type, so a caller can handle both in one place.
    EXPECT_THROW(JsonSerializer().Deserialize(R"(["a"])", values), JsonSerializationError);
}

}  // namespace SerializationConfigTestsLocal
