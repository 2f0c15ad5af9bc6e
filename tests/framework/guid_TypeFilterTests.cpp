/*
 * Checks which types the type filters accept, using a small family of one interface, an abstract
 * class and concrete classes. The fixture registers these types with their bases, except one
 * implementer that stays unregistered. The tests then ask about types by typeid and compare the
 * answers with tables or single expectations. The two filter attributes, the default filter, the
 * shared core and the interface requirement all judge the same types, so their differences show on
 * equal input.
 */
#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <vector>

#include <gtest/gtest.h>

#include "framework/ITypeFilterAttribure.h"
#include "framework/RequireInterfaceAttribute.h"
#include "framework/TypeFilterAttribute.h"
#include "framework/TypeFilterAttribute_BD.h"
#include "framework/TypeExtensions.h"
#include "framework/TypeFilterCore.h"
#include "platform/core/TypeRegistry.h"

namespace TypeFilterTestsLocal {

struct IFilteredTask {
    virtual ~IFilteredTask() = default;
    virtual int Run() = 0;
};
// Run stays pure and Weight adds a second pure method, so no instance can exist; the filters
// refuse it for that reason, although it implements the interface.
struct FilteredAbstractTask : IFilteredTask {
    virtual int Weight() const = 0;
};
struct FilteredConcreteTask : IFilteredTask {
    int Run() override { return 1; }
};
struct FilteredDeepTask : FilteredConcreteTask {
    int Run() override { return 2; }
};
struct FilteredUnrelated {};
// Has the same shape as FilteredConcreteTask but is absent from SetUp, so its refusal can come
// only from the missing registration. Registering it would break a row in two tables.
struct FilteredUnregisteredTask : IFilteredTask {
    int Run() override { return 3; }
};

class TypeFilters : public ::testing::Test {
protected:
    // Runs before each test, so the global registry receives the same five types again and again;
    // the tests depend on repeated registration being accepted.
    void SetUp() override {
        auto& registry = Engine::TypeRegistry::Global();
        registry.Register<IFilteredTask>("Tests.Filters.IFilteredTask, Assembly-CSharp");
        registry.Register<FilteredAbstractTask, IFilteredTask>("Tests.Filters.FilteredAbstractTask, Assembly-CSharp");
        registry.Register<FilteredConcreteTask, IFilteredTask>("Tests.Filters.FilteredConcreteTask, Assembly-CSharp");
        // Lists both the parent class and the interface as bases: the narrower filter asks about
        // the first, the interface filters about the second.
        registry.Register<FilteredDeepTask, FilteredConcreteTask, IFilteredTask>(
            "Tests.Filters.FilteredDeepTask, Assembly-CSharp");
        registry.Register<FilteredUnrelated>("Tests.Filters.FilteredUnrelated, Assembly-CSharp");
    }
};

// Holds a type_index because type_info cannot be copied into a vector.
struct FilterCase {
    const char* name;
    std::type_index type;
    bool accepted;
};

TEST_F(TypeFilters, BothAttributesOfferOnlyConcreteRegisteredDescendants) {
    const std::vector<FilterCase> cases = {
        {"concrete implementer", typeid(FilteredConcreteTask), true},
        {"derived implementer", typeid(FilteredDeepTask), true},
        {"abstract implementer", typeid(FilteredAbstractTask), false},
        {"the interface itself", typeid(IFilteredTask), false},
        {"unrelated class", typeid(FilteredUnrelated), false},
        {"unregistered implementer", typeid(FilteredUnregisteredTask), false},
    };
    std::vector<std::unique_ptr<ITypeFilterAttribure>> attributes;
    attributes.push_back(std::make_unique<TypeFilterAttribute>(&typeid(IFilteredTask)));
    attributes.push_back(std::make_unique<TypeFilterAttribute_BD>(&typeid(IFilteredTask)));
    for (const auto& attribute : attributes) {
        EXPECT_EQ(attribute->FilterType(), std::type_index(typeid(IFilteredTask)));
        for (const FilterCase& c : cases) EXPECT_EQ(attribute->Filter()(c.type), c.accepted) << c.name;
    }
}

TEST_F(TypeFilters, TheDefaultFilterPassesEveryCreatableClassAndNothingElse) {
    const std::vector<FilterCase> cases = {
        {"concrete implementer", typeid(FilteredConcreteTask), true},
        {"derived implementer", typeid(FilteredDeepTask), true},
        {"unrelated concrete class", typeid(FilteredUnrelated), true},
        {"abstract implementer", typeid(FilteredAbstractTask), false},
        {"interface", typeid(IFilteredTask), false},
        {"unregistered class", typeid(FilteredUnregisteredTask), false},
    };
    for (const FilterCase& c : cases) EXPECT_EQ(Brask::TypeExtensions::DefaultFilter(c.type), c.accepted) << c.name;
    EXPECT_TRUE(Brask::TypeExtensions::DefaultFilter(&typeid(FilteredDeepTask)));
    EXPECT_FALSE(Brask::TypeExtensions::DefaultFilter(&typeid(FilteredAbstractTask)));
    // A null type pointer counts as a refusal and does not throw.
    EXPECT_FALSE(Brask::TypeExtensions::DefaultFilter(static_cast<const std::type_info*>(nullptr)));
}

TEST_F(TypeFilters, ANarrowerFilterTypeNarrowsTheOffer) {
    // The filter type itself is accepted when it is concrete, unlike the interface in the first
    // test.
    const TypeFilterCore core(&typeid(FilteredConcreteTask));
    EXPECT_TRUE(core.Filter()(typeid(FilteredConcreteTask)));
    EXPECT_TRUE(core.Filter()(typeid(FilteredDeepTask)));
    EXPECT_FALSE(core.Filter()(typeid(FilteredAbstractTask)));
}

TEST_F(TypeFilters, AMissingFilterTypeIsAnArgumentErrorNamingIt) {
    try {
        TypeFilterAttribute attribute(nullptr);
        // Without this line a constructor that accepted null would let the test pass.
        FAIL() << "no error";
    } catch (const std::invalid_argument& error) {
        EXPECT_NE(std::string(error.what()).find("filterType"), std::string::npos) << error.what();
    }
    EXPECT_THROW(TypeFilterAttribute_BD(nullptr), std::invalid_argument);
}

TEST_F(TypeFilters, RequiredInterfaceIsMetByImplementersOnly) {
    const RequireInterfaceAttribute required(typeid(IFilteredTask));
    EXPECT_EQ(required.InterfaceType, std::type_index(typeid(IFilteredTask)));
    EXPECT_TRUE(required.IsSatisfiedBy(typeid(FilteredDeepTask)));
    // Implementing the interface is enough here, so the abstract class that the filters refuse is
    // accepted.
    EXPECT_TRUE(required.IsSatisfiedBy(typeid(FilteredAbstractTask)));
    EXPECT_FALSE(required.IsSatisfiedBy(typeid(FilteredUnrelated)));
}

}  // namespace TypeFilterTestsLocal
