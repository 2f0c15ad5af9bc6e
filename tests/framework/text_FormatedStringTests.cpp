/*
 * Fills templates through FormatedString and compares the text built, the error thrown or the
 * lines logged. Two parameterized tables cover Build: one lists templates with the text they give,
 * the other lists templates that throw Brask::ArgumentError with an exact message. Their rows
 * carry a factory for the variables, which Make calls for each run. The tests after them cover
 * looking up, replacing and cloning variables, and the validation and logging calls, whose output
 * a LogCapture opened beforehand collects.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/ArgumentError.h"
#include "framework/FloatFormatedStringVariable.h"
#include "framework/FormatedString.h"
#include "framework/IntFormatedStringVariable.h"
#include "framework/InvalidCastError.h"
#include "framework/StringFormatedStringVariable.h"
#include "platform/core/Log.h"

// A variable kind without a Value, as a careless subclass would be.
class ValuelessTestVariable : public FormatedStringVariable<> {
public:
    using FormatedStringVariable<>::FormatedStringVariable;
};

namespace FormatedStringTestsLocal {

using Variables = FormatedString::Variables;

// Returns the base pointer so that one list can mix integer, float and text variables.
std::unique_ptr<FormatedStringVariable<>> Int(const std::string& selector, int value) {
    return std::make_unique<IntFormatedStringVariable>(selector, value);
}
std::unique_ptr<FormatedStringVariable<>> Float(const std::string& selector, float value) {
    return std::make_unique<FloatFormatedStringVariable>(selector, value);
}
std::unique_ptr<FormatedStringVariable<>> Text(const std::string& selector, const std::string& value) {
    return std::make_unique<StringFormatedStringVariable>(selector, value);
}

// An empty function stands for "no variables". It has to be tested first, because calling an empty
// std::function throws std::bad_function_call.
FormatedString Make(const std::string& text, std::function<Variables()> variables) {
    return FormatedString(text, variables ? variables() : Variables{});
}

struct BuildCase {
    // Becomes the test name, so it must be unique within the table and hold only characters that
    // GoogleTest accepts in names.
    const char* name;
    const char* templateText;
    // A factory instead of a finished list: the entries are unique_ptr and can't be copied, while
    // GoogleTest needs to copy the row.
    std::function<Variables()> variables;
    const char* expected;
};

class FormatedStringBuild : public ::testing::TestWithParam<BuildCase> {};

TEST_P(FormatedStringBuild, WritesTheExpectedText) {
    const BuildCase& c = GetParam();
    EXPECT_EQ(Make(c.templateText, c.variables).Build(), c.expected);
}

// Filled with push_back because a braced initializer list would have to copy the unique_ptr.
Variables One(std::unique_ptr<FormatedStringVariable<>> variable) {
    Variables list;
    list.push_back(std::move(variable));
    return list;
}

// In "{{a} {a}" the first a has a brace before its opening brace, so it is no placeholder. Only
// the second is filled, and the doubled brace then collapses, giving "{a} 5". Braces collapse
// after the values are put in, which is why the value "{{x}}" comes out as "{x}". 2.25 is exact in
// binary, a true tie, and goes to the even digit: 2.2. Without variables the template comes back
// untouched: doubled braces stay, and "{a}" beside "{A}" raises no duplicate error.
INSTANTIATE_TEST_SUITE_P(
    Cases, FormatedStringBuild,
    ::testing::Values(
        BuildCase{"DoubledBracesStayLiteral", "{{a}} {a}", [] { return One(Int("a", 5)); }, "{a} 5"},
        BuildCase{"BraceAfterBraceOpensNoPlaceholder", "{{a} {a}", [] { return One(Int("a", 5)); }, "{a} 5"},
        BuildCase{"FormatZeroRounds", "{value:0}", [] { return One(Float("value", 12.6f)); }, "13"},
        BuildCase{"FormatOneDecimal", "{value:0.0}", [] { return One(Float("value", 12.6f)); }, "12.6"},
        BuildCase{"HalfRoundsToEven", "{value:0.#}", [] { return One(Float("value", 2.25f)); }, "2.2"},
        BuildCase{"NoFormatIsGeneral", "x{value}y", [] { return One(Float("value", 0.1f)); }, "x0.1y"},
        BuildCase{"NamesIgnoreCase", "{Value}", [] { return One(Float("value", 1.5f)); }, "1.5"},
        BuildCase{"TextIgnoresFormat", "Hi {name:0.00}!", [] { return One(Text("name", "Bob")); }, "Hi Bob!"},
        BuildCase{"IntegerFormat", "{a} and {b:D3}",
                  [] {
                      Variables v;
                      v.push_back(Int("a", 1));
                      v.push_back(Int("b", 7));
                      return v;
                  },
                  "1 and 007"},
        BuildCase{"EmptyEntriesSkipped", "{a}",
                  [] {
                      Variables v;
                      v.push_back(nullptr);
                      v.push_back(Int("a", 3));
                      return v;
                  },
                  "3"},
        BuildCase{"BracesInValuesCollapseToo", "{a}", [] { return One(Text("a", "{{x}}")); }, "{x}"},
        BuildCase{"ClosingBraceFollowedByBraceIsNoPlaceholder", "{a}} {a}", [] { return One(Int("a", 2)); },
                  "{a} 2"},
        BuildCase{"WithoutVariablesUnchanged", "{a} {{b}} {A}", nullptr, "{a} {{b}} {A}"}),
    [](const ::testing::TestParamInfo<BuildCase>& info) { return std::string(info.param.name); });

struct FailureCase {
    const char* name;
    const char* templateText;
    std::function<Variables()> variables;
    // Compared with the whole of what(), so a change of wording or punctuation in the message
    // fails the row.
    const char* message;
};

class FormatedStringFailure : public ::testing::TestWithParam<FailureCase> {};

TEST_P(FormatedStringFailure, ThrowsArgumentErrorWithMessage) {
    const FailureCase& c = GetParam();
    // Built outside the try block: faulty templates and variables must be accepted by the
    // constructor and refused by Build.
    const FormatedString text = Make(c.templateText, c.variables);
    try {
        (void)text.Build();
        // Reached only when Build returns normally.
        FAIL() << "expected an error";
    } catch (const Brask::ArgumentError& error) {
        EXPECT_STREQ(error.what(), c.message);
    }
}

// The rows also fix which error wins and how names are listed. A variable z for the template "{a}"
// is both missing a and unused, and the missing one is reported. Missing names follow the
// template's order, unused ones the variables' order. Duplicates differ only in case, and the
// message quotes the second spelling. A list holding just a null entry is not an empty list, so it
// doesn't return the template unchanged but reports a as missing.
INSTANTIATE_TEST_SUITE_P(
    Cases, FormatedStringFailure,
    ::testing::Values(
        FailureCase{"DuplicatePlaceholder", "{a} {A}", [] { return One(Int("a", 1)); },
                    "Duplicate placeholder '{A}' found in template."},
        FailureCase{"BlankSelector", "{a}", [] { return One(Int(" ", 1)); }, "Variable with empty Selector."},
        FailureCase{"DuplicateSelector", "{a}",
                    [] {
                        Variables v;
                        v.push_back(Int("a", 1));
                        v.push_back(Float("A", 2));
                        return v;
                    },
                    "Duplicate variable Selector 'A'."},
        FailureCase{"MissingInOrder", "{a} {b} {c}", [] { return One(Int("b", 1)); }, "Missing variables for: a, c"},
        FailureCase{"MissingBeforeUnused", "{a}", [] { return One(Int("z", 1)); }, "Missing variables for: a"},
        FailureCase{"UnusedInVariableOrder", "{a}",
                    [] {
                        Variables v;
                        v.push_back(Int("a", 1));
                        v.push_back(Int("z", 1));
                        v.push_back(Int("y", 1));
                        return v;
                    },
                    "Unused variables provided: z, y"},
        FailureCase{"OnlyEmptyEntries", "{a}",
                    [] {
                        Variables v;
                        v.push_back(nullptr);
                        return v;
                    },
                    "Missing variables for: a"},
        FailureCase{"KindWithoutValue", "{a}", [] { return One(std::make_unique<ValuelessTestVariable>("a")); },
                    "Type 'ValuelessTestVariable' does not expose a readable 'Value'."}),
    [](const ::testing::TestParamInfo<FailureCase>& info) { return std::string(info.param.name); });

// Placeholders match selectors without regard to case, but GetVariable compares exactly: "Value"
// finds nothing where "value" does.
TEST(FormatedStringVariables, GetVariableMatchesSelectorExactlyAndChecksKind) {
    FormatedString text("{Value}", One(Float("value", 1.0f)));
    EXPECT_NE(text.GetVariable<FloatFormatedStringVariable>("value"), nullptr);
    EXPECT_EQ(text.GetVariable<FloatFormatedStringVariable>("Value"), nullptr);
    EXPECT_FALSE(text.HasVariable<FloatFormatedStringVariable>("missing"));
    // A selector that exists with another kind throws. Null and false are kept for a selector that
    // isn't there.
    EXPECT_THROW((void)text.GetVariable<IntFormatedStringVariable>("value"), Brask::InvalidCastError);
    EXPECT_THROW((void)text.HasVariable<IntFormatedStringVariable>("value"), Brask::InvalidCastError);
}

// The null entry in front is stepped over. "a" is replaced in its place and "b", which has no
// match, is appended, so the list grows from two entries to three.
TEST(FormatedStringVariables, SetVariableReplacesFirstMatchOrAppends) {
    Variables v;
    v.push_back(nullptr);
    v.push_back(Int("a", 1));
    FormatedString text("{a} {b}", std::move(v));

    text.SetVariable("a", std::make_unique<IntFormatedStringVariable>("a", 9));
    text.SetVariable("b", std::make_unique<FloatFormatedStringVariable>("b", 0.5f));

    ASSERT_EQ(text.GetVariables().size(), 3u);
    EXPECT_EQ(text.GetVariable<IntFormatedStringVariable>("a")->Value, 9);
    EXPECT_EQ(text.Build(), "9 0.5");
}

// The first call finds no variable and appends one; the second changes its Value in place, so the
// list stays at one entry.
TEST(FormatedStringVariables, FeatureUsagePatternBuildsOnRepeatedCalls) {
    FormatedString text("+{value:0.#}%");
    auto setValue = [&text](float value) {
        // Asked first because GetVariable returns null for an absent selector, and the next line
        // dereferences the result.
        if (text.HasVariable<FloatFormatedStringVariable>("value"))
            text.GetVariable<FloatFormatedStringVariable>("value")->Value = value;
        else
            text.SetVariable("value", std::make_unique<FloatFormatedStringVariable>("value", value));
    };
    // The format "0.#" cuts the text to one optional decimal: 12.34 gives 12.3, and 5 gives "5"
    // with no decimal point.
    setValue(12.34f);
    EXPECT_EQ(text.Build(), "+12.3%");
    setValue(5.0f);
    EXPECT_EQ(text.GetVariables().size(), 1u);
    EXPECT_EQ(text.Build(), "+5%");
}

// The null entry is cloned too, so indexes in the copy match those in the original.
TEST(FormatedStringVariables, CloneIsDeepAndKeepsKinds) {
    Variables v;
    v.push_back(Int("a", 1));
    v.push_back(nullptr);
    const FormatedString original("{a}", std::move(v));

    FormatedString copy = original.Clone();
    // Also proves that the kind survived, since asking for a different kind would throw.
    copy.GetVariable<IntFormatedStringVariable>("a")->Value = 2;

    EXPECT_EQ(copy.GetVariables().size(), 2u);
    EXPECT_EQ(copy.GetVariables()[1], nullptr);
    EXPECT_EQ(original.Build(), "1");
    EXPECT_EQ(copy.Build(), "2");
}

// OnValidate logs what Build would throw, with the template put in front. Of the four objects the
// first has a duplicate and the third lacks a; the other two log nothing.
TEST(FormatedStringValidation, LogsTheBuildErrorsWithTemplate) {
    Engine::LogCapture capture;
    FormatedString("{a} {A}").OnValidate();
    FormatedString("{a} {b}").OnValidate();  // no variables: names are not compared
    FormatedString("{a}", One(Int("b", 1))).OnValidate();
    FormatedString("{a}", One(Int("a", 1))).OnValidate();

    const std::vector<std::string> expected{
        "FormatedString {a} {A} validation failed: Duplicate placeholder '{A}' found in template.",
        "FormatedString {a} validation failed: Missing variables for: a"};
    EXPECT_EQ(capture.Messages(Engine::LogLevel::Error), expected);
}

// The values 4 and 1 join to "41" as a single line. The kinds follow in list order, and the null
// entry between them writes no line.
TEST(FormatedStringValidation, AuthoringAidsWriteTextAndKinds) {
    Variables v;
    v.push_back(Int("a", 4));
    v.push_back(nullptr);
    v.push_back(Float("b", 1.0f));
    const FormatedString text("{a}{b}", std::move(v));

    Engine::LogCapture capture;
    text.LogFormated();
    text.LogTypeVariables();
    const std::vector<std::string> expected{"41", "IntFormatedStringVariable", "FloatFormatedStringVariable"};
    EXPECT_EQ(capture.Messages(Engine::LogLevel::Info), expected);
}

}  // namespace FormatedStringTestsLocal
