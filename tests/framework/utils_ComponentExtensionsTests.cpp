/*
 * Exercises the template helpers of ComponentExtensions: searching and changing collections,
 * splitting flag enums, creating objects from a runtime type, and reading or writing private
 * fields by name. The last two work from registrations, so the CreateInstance fixture fills the
 * global TypeRegistry before its tests, and the field tests call Requirement::RegisterFields
 * first. The tests also fix how each helper fails, by exception type, parameter name, full message
 * or log line.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "framework/ArgumentError.h"
#include "framework/ComponentExtensions.h"
#include "framework/IntExtensions.h"
#include "framework/InvalidCastError.h"
#include "framework/MissingMemberError.h"
#include "framework/SerializableType.h"
#include "framework/TypeExtensions.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Log.h"
#include "platform/core/OrderedMap.h"
#include "platform/core/TypeRegistry.h"

// AC is the union of A (1) and C (4). It is there to show that a named combination isn't reported
// as a flag of its own.
enum class UtilsTestFlags : unsigned { None = 0, A = 1, B = 2, C = 4, AC = 5 };

// Stands outside the test namespace because a specialization must be declared in a namespace
// enclosing Brask, and ahead of the tests because it must be seen before its first use.
template <>
struct Brask::EnumTraits<UtilsTestFlags> {
    static constexpr std::string_view Name = "UtilsTestFlags";
    // Not in value order, so the result order is the helper's own.
    static constexpr Brask::EnumMember<UtilsTestFlags> Members[] = {{UtilsTestFlags::C, "C"},
                                                                   {UtilsTestFlags::AC, "AC"},
                                                                   {UtilsTestFlags::None, "None"},
                                                                   {UtilsTestFlags::B, "B"},
                                                                   {UtilsTestFlags::A, "A"}};
};

namespace ComponentExtensionsTestsLocal {

using Brask::ComponentExtensions;
using Flags = UtilsTestFlags;

// Compares by id only, as a GUID-like value type does.
struct Tag {
    int id;
    std::string label;
    bool operator==(const Tag& other) const { return id == other.id; }
};

struct Shape {
    // Makes the type polymorphic, so a Circle can be told from a Square at run time and both can
    // be deleted through a unique_ptr to Shape.
    virtual ~Shape() = default;
    int size = 0;
};
struct Circle : Shape {};
struct Square : Shape {};

// Catches only the null-argument error; another exception escapes and fails the calling test. FAIL
// returns from this helper alone, so the caller goes on to its next check.
void ExpectNullArgument(const std::function<void()>& call, const std::string& name) {
    try {
        call();
        FAIL() << "expected a missing-argument error for " << name;
    } catch (const Brask::ArgumentNullError& error) {
        EXPECT_EQ(error.ParamName(), name);
        EXPECT_EQ(std::string(error.what()), "Value cannot be null. (Parameter '" + name + "')");
    }
}

// The parameter names are part of what is tested, and they differ between helpers and even between
// overloads: Contains reports "array" when given a value and "source" when given a predicate.
// Renaming a parameter in the error breaks the matching line.
TEST(CollectionHelpers, MissingArgumentsNameTheArgument) {
    std::vector<int>* noList = nullptr;
    std::vector<int> list{1, 2};
    // An empty std::function counts as a missing argument and is refused with the same error as a
    // null collection.
    const std::function<bool(const int&)> noPredicate;
    const std::function<void(int&)> noAction;
    std::map<int, int>* noMap = nullptr;
    std::map<int, int> map;
    // Generic, so it fits both the list's elements and the map's entries.
    auto any = [](const auto&) { return true; };

    ExpectNullArgument([&] { ComponentExtensions::AddDistinct(noList, 1); }, "source");
    ExpectNullArgument([&] { ComponentExtensions::All(noList, any); }, "array");
    ExpectNullArgument([&] { ComponentExtensions::All(&list, noPredicate); }, "predicate");
    ExpectNullArgument([&] { ComponentExtensions::Contains(noList, 1); }, "array");
    ExpectNullArgument([&] { ComponentExtensions::Contains(noList, any); }, "source");
    ExpectNullArgument([&] { ComponentExtensions::Contains(&list, noPredicate); }, "predicate");
    ExpectNullArgument([&] { ComponentExtensions::FindIndex(noList, any); }, "list");
    ExpectNullArgument([&] { ComponentExtensions::FindIndex(&list, noPredicate); }, "match");
    ExpectNullArgument([&] { ComponentExtensions::Find(noList, any); }, "collection");
    ExpectNullArgument([&] { ComponentExtensions::IndexOf(noList, 1); }, "items");
    ExpectNullArgument([&] { ComponentExtensions::ForEach(&list, noAction); }, "action");
    ExpectNullArgument([&] { ComponentExtensions::RemoveAll(noMap, any); }, "map");
    // The entry type must have a const key, as the map's own value type does.
    ExpectNullArgument([&] { ComponentExtensions::RemoveAll(&map, std::function<bool(const std::pair<const int, int>&)>()); },
                       "predicate");
}

// The result tells whether the item was added. New items go to the end of a vector, and the same
// call works on a set.
TEST(CollectionHelpers, AddDistinctAddsOnlyNewItems) {
    std::vector<int> list{1, 2};
    EXPECT_FALSE(ComponentExtensions::AddDistinct(&list, 2));
    EXPECT_TRUE(ComponentExtensions::AddDistinct(&list, 3));
    EXPECT_EQ(list, (std::vector<int>{1, 2, 3}));

    std::set<std::string> names{"a"};
    EXPECT_FALSE(ComponentExtensions::AddDistinct(&names, std::string("a")));
    EXPECT_TRUE(ComponentExtensions::AddDistinct(&names, std::string("b")));
    EXPECT_EQ(names.size(), 2u);
}

// All on an empty list is true without one call to the predicate. With the limit 3, the values 1
// and 5 are tried and 5 settles the answer, so two calls are made and 2 and 7 aren't looked at.
TEST(CollectionHelpers, AllAndContainsStopEarly) {
    const std::vector<int> empty;
    int calls = 0;
    auto counted = [&calls](int value) {
        ++calls;
        return value < 3;
    };
    EXPECT_TRUE(ComponentExtensions::All(&empty, counted));
    EXPECT_EQ(calls, 0);

    const std::vector<int> values{1, 5, 2, 7};
    EXPECT_FALSE(ComponentExtensions::All(&values, counted));
    EXPECT_EQ(calls, 2);

    // Reset because the next predicate counts in the same variable. It too stops at 5, the second
    // value.
    calls = 0;
    EXPECT_TRUE(ComponentExtensions::Contains(&values, [&calls](int value) {
        ++calls;
        return value > 4;
    }));
    EXPECT_EQ(calls, 2);
}

// The first tag matches by id in spite of its label; the second shares a label with an element but
// not an id, so it isn't found.
TEST(CollectionHelpers, ContainsUsesTheElementsOwnEquality) {
    const std::vector<Tag> tags{{1, "one"}, {2, "two"}};
    EXPECT_TRUE(ComponentExtensions::Contains(&tags, Tag{2, "other label"}));
    EXPECT_FALSE(ComponentExtensions::Contains(&tags, Tag{3, "one"}));
}

// No match gives the element type's default value: 0 for int and null for pointers. For numbers, a
// caller can't tell this from a stored 0.
TEST(CollectionHelpers, FindGivesFirstMatchOrDefault) {
    const std::vector<int> numbers{4, 7, 9};
    EXPECT_EQ(ComponentExtensions::Find(&numbers, [](int n) { return n > 5; }), 7);
    EXPECT_EQ(ComponentExtensions::Find(&numbers, [](int n) { return n > 50; }), 0);

    Circle small, big;
    big.size = 3;
    const std::vector<Shape*> shapes{&small, &big};
    EXPECT_EQ(ComponentExtensions::Find(&shapes, [](const Shape* s) { return s->size > 1; }), &big);
    EXPECT_EQ(ComponentExtensions::Find(&shapes, [](const Shape* s) { return s->size > 9; }), nullptr);
}

// The Square at index 0 has the wanted size as well, so a search that ignored the kind would stop
// there. The predicate sees the circles at indexes 1 and 3 only, and the second one matches.
TEST(CollectionHelpers, TypedFindSkipsOtherKinds) {
    std::vector<std::unique_ptr<Shape>> shapes;
    shapes.push_back(std::make_unique<Square>());
    shapes.push_back(std::make_unique<Circle>());
    shapes.push_back(std::make_unique<Square>());
    shapes.push_back(std::make_unique<Circle>());
    shapes[0]->size = 5;
    shapes[3]->size = 5;

    int seen = 0;
    Circle* found = ComponentExtensions::Find<Circle>(&shapes, [&seen](Circle* c) {
        ++seen;
        return c->size == 5;
    });
    // Find hands out a plain pointer; the list still owns the object.
    EXPECT_EQ(found, shapes[3].get());
    EXPECT_EQ(seen, 2);  // squares never reach the predicate
    EXPECT_EQ(ComponentExtensions::Find<Circle>(&shapes, [](Circle*) { return false; }), nullptr);
}

// With "a" stored twice, the first position wins. No match is -1, both for a value and for a
// predicate.
TEST(CollectionHelpers, IndexesAndWalks) {
    const std::vector<std::string> words{"a", "b", "a"};
    EXPECT_EQ(ComponentExtensions::IndexOf(&words, std::string("a")), 0);
    EXPECT_EQ(ComponentExtensions::IndexOf(&words, std::string("z")), -1);
    EXPECT_EQ(ComponentExtensions::FindIndex(&words, [](const std::string& w) { return w == "b"; }), 1);
    EXPECT_EQ(ComponentExtensions::FindIndex(&words, [](const std::string& w) { return w.empty(); }), -1);

    std::vector<int> values{1, 2, 3};
    std::vector<int> order;
    // The action gets each element by reference and in order, so multiplying v changes the list
    // itself.
    ComponentExtensions::ForEach(&values, [&order](int& v) {
        order.push_back(v);
        v *= 10;
    });
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(values, (std::vector<int>{10, 20, 30}));
}

// The values 1 and 3 are odd and go, which leaves "b". The same call must work on the engine's
// ordered map and on a standard one.
TEST(CollectionHelpers, RemoveAllRemovesMatchingEntries) {
    Engine::OrderedMap<std::string, int> ordered;
    ordered.insert("a", 1);
    ordered.insert("b", 2);
    ordered.insert("c", 3);
    ComponentExtensions::RemoveAll(&ordered, [](const auto& entry) { return entry.second % 2 == 1; });
    ASSERT_EQ(ordered.size(), 1u);
    EXPECT_EQ(ordered.begin()->first, "b");

    // Each entry matches here, so erasing happens all along the walk, where the iterator to an
    // erased entry is no longer valid.
    std::unordered_map<int, int> all{{1, 1}, {2, 2}, {3, 3}};
    ComponentExtensions::RemoveAll(&all, [](const auto&) { return true; });
    EXPECT_TRUE(all.empty());
}

TEST(CollectionHelpers, FlagValuesAreSetSingleBitsAscending) {
    // 5 is 101 in binary, which gives A and C. AC has two bits set and is left out.
    EXPECT_EQ(ComponentExtensions::ToFlagValues(Flags::AC), (std::vector<Flags>{Flags::A, Flags::C}));
    // 7 has no named member, yet its three bits are found. They come in value order, although the
    // traits list C first.
    EXPECT_EQ(ComponentExtensions::ToFlagValues(static_cast<Flags>(7)), (std::vector<Flags>{Flags::A, Flags::B, Flags::C}));
    EXPECT_TRUE(ComponentExtensions::ToFlagValues(Flags::None).empty());
    EXPECT_EQ(Brask::IntExtensions::ToEnum<Flags>(4), Flags::C);
    // 40 matches no member and keeps its number: ToEnum converts without checking for a name.
    EXPECT_EQ(static_cast<int>(Brask::IntExtensions::ToEnum<Flags>(40)), 40);
}

// Classes chosen in data.
struct IRuntimeThing {
    virtual ~IRuntimeThing() = default;
    virtual std::string Describe() const = 0;
};
// Still abstract, since it leaves Describe open. It serves as a target type between NamedThing and
// the interface.
struct ThingBase : IRuntimeThing {};
// Has no default constructor, which the refusal test relies on when it asks for one without
// arguments.
struct NamedThing : ThingBase {
    ENGINE_CLASS(NamedThing, ThingBase)
    explicit NamedThing(std::string name) : name(std::move(name)) {}
    std::string Describe() const override { return name; }
    std::string name;
};
struct CountedThing : IRuntimeThing {
    // Reached by CreateInstance with no arguments, although the fixture names only the (int,
    // string) constructor explicitly.
    CountedThing() = default;
    CountedThing(int count, std::string what) : count(count), what(std::move(what)) {}
    std::string Describe() const override { return std::to_string(count) + " " + what; }
    int count = 0;
    std::string what = "none";
};
// Registered without a base, so that the registry knows it but must refuse it as an IRuntimeThing.
struct Unrelated {};
// Derives from the interface in C++ but is not registered. What counts for CreateInstance is the
// registered bases, so it is refused.
struct UnregisteredThing : IRuntimeThing {
    std::string Describe() const override { return {}; }
};
// Must stay out of the fixture's registrations: one test needs it unknown at first and registers
// it itself.
struct LateThing : IRuntimeThing {
    std::string Describe() const override { return {}; }
};

class CreateInstance : public ::testing::Test {
protected:
    // Runs once, before the first test of the suite. The registry is global, so these entries
    // remain for tests that run later in the same process.
    static void SetUpTestSuite() {
        auto& registry = Engine::TypeRegistry::Global();
        registry.Register<IRuntimeThing>("Tests.Utils.IRuntimeThing");
        registry.Register<ThingBase, IRuntimeThing>("Tests.Utils.ThingBase");
        registry.Register<NamedThing, IRuntimeThing>("Tests.Utils.NamedThing");
        // type_identity carries the constructor's parameter types as an ordinary argument, from
        // which the template can deduce them without making a string.
        registry.RegisterConstructor<NamedThing, ThingBase, IRuntimeThing>(std::type_identity<std::tuple<std::string>>());
        registry.Register<CountedThing, IRuntimeThing>("Tests.Utils.CountedThing");
        registry.RegisterConstructor<CountedThing, IRuntimeThing>(std::type_identity<std::tuple<int, std::string>>());
        registry.Register<Unrelated>("Tests.Utils.Unrelated");
    }
};

// Only the named error type is caught; a different one passes through and fails the test. If
// nothing is thrown, the marker text "no error" makes the comparison fail readably.
template <typename Error>
std::string MessageOf(const std::function<void()>& call) {
    try {
        call();
    } catch (const Error& error) {
        return error.what();
    }
    return "no error";
}

// The type can be given as a type_info, as a registry entry or as a SerializableType, and the
// arguments choose the constructor.
TEST_F(CreateInstance, CreatesThroughTheFittingConstructor) {
    auto named = ComponentExtensions::CreateInstance<IRuntimeThing>(typeid(NamedThing), std::string("wolf"));
    EXPECT_EQ(named->Describe(), "wolf");
    // A string literal is accepted where the constructor takes std::string, and the result can be
    // asked for as a base class in between.
    EXPECT_EQ(ComponentExtensions::CreateInstance<ThingBase>(typeid(NamedThing), "dog")->Describe(), "dog");

    const auto* counted = Engine::TypeRegistry::Global().Find("Tests.Utils.CountedThing");
    EXPECT_EQ(ComponentExtensions::CreateInstance<IRuntimeThing>(counted, 3, "logs")->Describe(), "3 logs");
    EXPECT_EQ(ComponentExtensions::CreateInstance<IRuntimeThing>(counted)->Describe(), "0 none");

    const SerializableType reference(typeid(NamedThing));
    EXPECT_EQ(ComponentExtensions::CreateInstance<IRuntimeThing>(reference, "fox")->Describe(), "fox");
    // An empty reference names no type and is treated as a missing argument, not as a failed cast.
    EXPECT_THROW(ComponentExtensions::CreateInstance<IRuntimeThing>(SerializableType()), Brask::ArgumentNullError);
}

// Two kinds of refusal are kept apart: no constructor fits the arguments, or the type doesn't fit
// the one asked for. The first message lists the argument types as Int32 and Single, and shows
// empty brackets when there are none.
TEST_F(CreateInstance, RefusesWithNamedFailures) {
    EXPECT_EQ(MessageOf<Brask::MissingMemberError>(
                  [] { ComponentExtensions::CreateInstance<IRuntimeThing>(typeid(NamedThing)); }),
              "Constructor on 'NamedThing' not found with provided arguments ().");
    EXPECT_EQ(MessageOf<Brask::MissingMemberError>(
                  [] { ComponentExtensions::CreateInstance<IRuntimeThing>(typeid(NamedThing), 5); }),
              "Constructor on 'NamedThing' not found with provided arguments (Int32).");
    EXPECT_EQ(MessageOf<Brask::MissingMemberError>(
                  [] { ComponentExtensions::CreateInstance<IRuntimeThing>(typeid(CountedThing), 5, 2.5f); }),
              "Constructor on 'CountedThing' not found with provided arguments (Int32, Single).");
    EXPECT_EQ(MessageOf<Brask::InvalidCastError>(
                  [] { ComponentExtensions::CreateInstance<IRuntimeThing>(typeid(Unrelated)); }),
              "TargetType Unrelated does not implements or inherits IRuntimeThing");
    // The arguments would suit the (int, string) constructor, so the refusal can only come from
    // the target type.
    EXPECT_EQ(MessageOf<Brask::InvalidCastError>(
                  [] { ComponentExtensions::CreateInstance<ThingBase>(typeid(CountedThing), 1, "x"); }),
              "TargetType CountedThing does not implements or inherits ThingBase");
    EXPECT_EQ(MessageOf<Brask::InvalidCastError>(
                  [] { ComponentExtensions::CreateInstance<IRuntimeThing>(typeid(UnregisteredThing)); }),
              "TargetType UnregisteredThing does not implements or inherits IRuntimeThing");
    // The cast is needed to choose the overload, since a bare nullptr has no registry entry type.
    EXPECT_THROW(ComponentExtensions::CreateInstance<IRuntimeThing>(
                     static_cast<const Engine::TypeRegistry::TypeInfo*>(nullptr)),
                 Brask::ArgumentNullError);
}

// A type counts as its own base, and the relation runs one way only, from derived to base. A null
// on either side gives false and doesn't throw.
TEST_F(CreateInstance, InheritsOrImplementsFollowsRegisteredBases) {
    using Brask::TypeExtensions;
    EXPECT_TRUE(TypeExtensions::InheritsOrImplements(typeid(NamedThing), typeid(IRuntimeThing)));
    EXPECT_TRUE(TypeExtensions::InheritsOrImplements(typeid(NamedThing), typeid(ThingBase)));
    EXPECT_TRUE(TypeExtensions::InheritsOrImplements(typeid(NamedThing), typeid(NamedThing)));
    EXPECT_FALSE(TypeExtensions::InheritsOrImplements(typeid(ThingBase), typeid(NamedThing)));
    EXPECT_FALSE(TypeExtensions::InheritsOrImplements(typeid(Unrelated), typeid(IRuntimeThing)));
    EXPECT_FALSE(TypeExtensions::InheritsOrImplements(nullptr, &typeid(IRuntimeThing)));
    EXPECT_FALSE(TypeExtensions::InheritsOrImplements(&typeid(NamedThing), nullptr));
    // Asked again, the cached answer is the same.
    EXPECT_TRUE(TypeExtensions::InheritsOrImplements(typeid(NamedThing), typeid(IRuntimeThing)));
}

// The first question is answered with false before the type is registered. If that answer were
// kept for good, the question after the registration would still get it. For this to work, no
// other test may register LateThing.
TEST_F(CreateInstance, AnswerForATypeRegisteredLaterIsNotStale) {
    using Brask::TypeExtensions;
    EXPECT_FALSE(TypeExtensions::InheritsOrImplements(typeid(LateThing), typeid(IRuntimeThing)));
    Engine::TypeRegistry::Global().Register<LateThing, IRuntimeThing>("Tests.Utils.LateThing");
    EXPECT_TRUE(TypeExtensions::InheritsOrImplements(typeid(LateThing), typeid(IRuntimeThing)));
}

// Named private fields.
class Requirement {
public:
    // A member function because pointers to private members can be formed only inside the class.
    // Each field test calls it for itself, so none depends on another having run, and repeated
    // registration has to be harmless.
    static void RegisterFields() {
        ComponentExtensions::RegisterField<Requirement>("_requirementId", &Requirement::_requirementId);
        ComponentExtensions::RegisterField<Requirement>("_count", &Requirement::_count);
    }
    const std::string& Id() const { return _requirementId; }

private:
    // The tests compare with these starting values to see whether a write took place.
    std::string _requirementId = "old";
    int _count = 2;
};

TEST(NamedFields, SetAndGetByName) {
    Requirement::RegisterFields();
    Requirement requirement;
    // The literal is a char array but ends up in a std::string field, so the setter has to convert
    // it before storing.
    ComponentExtensions::SetComponentValue(&requirement, "_requirementId", "fresh-id");
    EXPECT_EQ(requirement.Id(), "fresh-id");
    // The extra parentheses keep the comma between the template arguments from splitting the
    // macro's arguments.
    EXPECT_EQ((ComponentExtensions::GetComponentValue<Requirement, int>(&requirement, "_count")), 2);
}

// Writing is lenient: an unknown name or a null target is logged as an error and the call returns.
// Reading the same way throws, as the next test shows.
TEST(NamedFields, UnknownFieldOrMissingTargetIsLoggedAndChangesNothing) {
    Requirement::RegisterFields();
    Requirement requirement;
    Engine::LogCapture capture;
    ComponentExtensions::SetComponentValue(&requirement, "_missing", std::string("x"));
    // The cast gives the null pointer a class, from which the template deduces its target type.
    ComponentExtensions::SetComponentValue(static_cast<Requirement*>(nullptr), "_requirementId", std::string("x"));
    EXPECT_EQ(requirement.Id(), "old");
    const std::vector<std::string> expected{
        "ExtensionMethods: Cannot set value via reflection cause there is no value with name \"_missing\" in object of "
        "class \"Requirement\"",
        "ExtensionMethods: Cannot set value cause target is null"};
    EXPECT_EQ(capture.Messages(Engine::LogLevel::Error), expected);
}

// Types must agree in both directions: 1.5 isn't cut to fit the int field, and the int isn't
// widened when read as float. An unknown name throws here because a read has no value to return.
TEST(NamedFields, WrongTypesAndUnknownReadsThrow) {
    Requirement::RegisterFields();
    Requirement requirement;
    EXPECT_THROW(ComponentExtensions::SetComponentValue(&requirement, "_count", 1.5f), Brask::ArgumentError);
    EXPECT_THROW((ComponentExtensions::GetComponentValue<Requirement, float>(&requirement, "_count")),
                 Brask::InvalidCastError);
    EXPECT_THROW((ComponentExtensions::GetComponentValue<Requirement, int>(&requirement, "_missing")),
                 Brask::MissingMemberError);
    EXPECT_THROW((ComponentExtensions::GetComponentValue<Requirement, int>(nullptr, "_count")), Brask::ArgumentNullError);
}

}  // namespace ComponentExtensionsTestsLocal
