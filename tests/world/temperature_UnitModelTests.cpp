/*
 * Checks the choice between Celsius and Fahrenheit: how it is picked, stored, announced and turned
 * into text. On loading, a valid stored choice is used; without one, the country code supplied by
 * a callback decides. Changing the units affects the model and its listeners at once but reaches
 * storage only through an explicit save. The storage tests therefore discard the model and restart
 * the saving fixture, so only saved data can carry a choice across.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "framework/save/ModelDataUpdates.h"
#include "tests/spine/saving_Fakes.h"
#include "world/temperature/UnitModel.h"

namespace UnitModelTestsLocal {

using Tundralis::Gameplay::UnitData;
using Tundralis::Gameplay::UnitModel;
using Unit = UnitModel::Unit;

struct ConversionCase {
    float celsius;
    float fahrenheit;
};

class CelsiusToFahrenheitTest : public ::testing::TestWithParam<ConversionCase> {};

// The conversion is celsius * 9 / 5 + 32, so -10 gives -18 + 32 = 14. At -40 both scales agree.
TEST_P(CelsiusToFahrenheitTest, Converts) {
    EXPECT_FLOAT_EQ(UnitModel::CelsiusToFahrenheit(GetParam().celsius), GetParam().fahrenheit);
}

INSTANTIATE_TEST_SUITE_P(Cases, CelsiusToFahrenheitTest,
                         ::testing::Values(ConversionCase{0.0f, 32.0f}, ConversionCase{-40.0f, -40.0f},
                                           ConversionCase{100.0f, 212.0f}, ConversionCase{-10.0f, 14.0f}),
                         [](const auto& info) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names, so a minus sign is spelled out: -40 becomes Minus40Celsius.
                             // The cast drops fractions, so two cases within the same whole degree
                             // would clash.
                             const int celsius = static_cast<int>(info.param.celsius);
                             return (celsius < 0 ? "Minus" + std::to_string(-celsius) : std::to_string(celsius)) +
                                    "Celsius";
                         });

struct CountryCase {
    const char* name;
    const char* countryCode;
    Unit expected;
};

class UnitDefaultTest : public SpineTests::SpineFixture, public ::testing::WithParamInterface<CountryCase> {
protected:
    // Saving must be ready before a model loads.
    UnitDefaultTest() { ReadySaving(); }
};

// A first start: nothing stored, so the country decides.
TEST_P(UnitDefaultTest, FirstStartDefaultsFromTheCountry) {
    // Held as a string so the callback can capture its own copy. The static rule is checked beside
    // the model, which must give the same answer.
    const std::string code = GetParam().countryCode;
    UnitModel model([code] { return code; });
    model.LoadSync();
    EXPECT_EQ(model.CurrentUnits(), GetParam().expected);
    EXPECT_EQ(UnitData::DefaultUnitsFor(code), GetParam().expected);
}

// Codes are matched with case, so "us" is not "US". A code that is unknown or still empty gives
// metric.
INSTANTIATE_TEST_SUITE_P(Cases, UnitDefaultTest,
                         ::testing::Values(CountryCase{"US", "US", Unit::Imperial},
                                           CountryCase{"Liberia", "LR", Unit::Imperial},
                                           CountryCase{"CaymanIslands", "KY", Unit::Imperial},
                                           CountryCase{"LowerCaseUs", "us", Unit::Metric},
                                           CountryCase{"NotFilledInYet", "", Unit::Metric},
                                           CountryCase{"Britain", "GB", Unit::Metric}),
                         [](const auto& info) { return std::string(info.param.name); });

class UnitModelTest : public SpineTests::SpineFixture {
protected:
    UnitModelTest() { ReadySaving(); }

    // Builds a model that has already loaded, so its units come from storage or from `country`.
    static std::unique_ptr<UnitModel> Loaded(const std::string& country) {
        auto model = std::make_unique<UnitModel>([country] { return country; });
        model->LoadSync();
        return model;
    }
};

// Metric differs from the US default, so finding it after the restart proves that it was read from
// storage.
TEST_F(UnitModelTest, AStoredChoiceWinsOverTheCountryAfterARestart) {
    auto model = Loaded("US");
    ASSERT_EQ(model->CurrentUnits(), Unit::Imperial);
    model->SetUnits(Unit::Metric);
    ASSERT_TRUE(model->SaveableData().Save());
    model.reset();

    Restart();
    EXPECT_EQ(Loaded("US")->CurrentUnits(), Unit::Metric);
}

// Imperial is stored as 1. Renumbering the units would change the meaning of existing saves.
TEST_F(UnitModelTest, TheChoiceIsSavedAsItsNumber) {
    auto model = Loaded("GB");
    model->SetUnits(Unit::Imperial);
    const Brask::ModelDataUpdates updates = model->SaveableData().GatherUpdates();
    EXPECT_EQ(updates.GetInt(Brask::SimpleDataKey::Units, -1, false), 1);
}

// Neither SetUnits nor destroying the model saves, so the restart finds no choice and the country
// decides again.
TEST_F(UnitModelTest, SetUnitsWritesNothingAtOnce) {
    auto model = Loaded("GB");
    model->SetUnits(Unit::Imperial);
    model.reset();
    Restart();
    EXPECT_EQ(Loaded("GB")->CurrentUnits(), Unit::Metric);
}

// Britain already starts as metric, so the first call changes nothing and still notifies, as does
// the repeated imperial call.
TEST_F(UnitModelTest, SetUnitsRaisesEveryTimeEvenWithoutChange) {
    auto model = Loaded("GB");
    int raised = 0;
    Engine::Subscription subscription(model->OnUnitsChanged, [&] { ++raised; });
    model->SetUnits(Unit::Metric);
    model->SetUnits(Unit::Imperial);
    model->SetUnits(Unit::Imperial);
    EXPECT_EQ(raised, 3);
    EXPECT_EQ(model->CurrentUnits(), Unit::Imperial);
}

// Writes 7 straight to storage, past the model. Two countries with different defaults show that
// the country decides and not one fixed unit.
TEST_F(UnitModelTest, AStoredNumberThatNamesNoUnitFallsBackToTheCountry) {
    Brask::ModelDataUpdates values(Brask::DataGroupKey::UnitModel, Brask::Version(1, 0));
    values.Add(Brask::SimpleDataKey::Units, "7");
    ASSERT_TRUE(Saving().Save(values));
    EXPECT_EQ(Loaded("US")->CurrentUnits(), Unit::Imperial);
    EXPECT_EQ(Loaded("DE")->CurrentUnits(), Unit::Metric);
}

struct TextCase {
    const char* name;
    Unit unit;
    float celsius;
    const char* text;
    const char* symbol;
};

class UnitTextTest : public ::testing::TestWithParam<TextCase> {};

// SetUnits works without a prior load, so the empty country has no influence here.
TEST_P(UnitTextTest, ShownNumberAndSymbol) {
    const TextCase& c = GetParam();
    UnitModel model([] { return std::string(); });
    model.SetUnits(c.unit);
    EXPECT_EQ(model.FormatTemperature(c.celsius), c.text);
    EXPECT_STREQ(model.UnitSymbol(), c.symbol);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UnitTextTest,
    ::testing::Values(TextCase{"MetricZero", Unit::Metric, 0.0f, "0", "C"},
                      TextCase{"MetricHalfToEvenDown", Unit::Metric, 0.5f, "0", "C"},
                      TextCase{"MetricRoundsUpToOneGetsPlus", Unit::Metric, 0.6f, "+1", "C"},
                      TextCase{"MetricHalfToEvenUp", Unit::Metric, 1.5f, "+2", "C"},
                      TextCase{"MetricTwoAndAHalf", Unit::Metric, 2.5f, "+2", "C"},
                      TextCase{"MetricNegativeHalfIsZero", Unit::Metric, -0.5f, "0", "C"},
                      TextCase{"MetricNegative", Unit::Metric, -3.6f, "-4", "C"},
                      TextCase{"ImperialFreezing", Unit::Imperial, 0.0f, "+32", "F"},
                      TextCase{"ImperialMinusForty", Unit::Imperial, -40.0f, "-40", "F"},
                      TextCase{"ImperialBody", Unit::Imperial, 37.0f, "+99", "F"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace UnitModelTestsLocal
