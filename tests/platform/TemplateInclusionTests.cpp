/*
 * Writes small JSON templates and scenes into a test host and checks what the runtime makes of
 * templates nested in one another. A template that reaches itself through its children must raise
 * a ContentError that names the file, object path, field and chain, both when a scene is loaded
 * and when the template is instantiated. Nesting past the depth limits must raise an error too,
 * while repeated templates and content exactly at the limit must build. Content is written before
 * the runtime is asked to load it.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "platform/core/BuildContext.h"
#include "platform/core/ContentError.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "tests/support/TestHost.h"

namespace TemplateInclusionTestsLocal {

// A template document: one object whose children are instances of `includes`.
std::string TemplateIncluding(const std::string& name, std::initializer_list<const char*> includes) {
    // Names are pasted in unescaped, so they must not contain quotes or backslashes.
    // TemplateIncluding("A", {"B"}) gives {"name": "A", "children": [{"template": "B"}]}.
    std::string text = R"({"name": ")" + name + R"(", "children": [)";
    bool first = true;
    for (const char* included : includes) {
        text += std::string(first ? "" : ", ") + R"({"template": ")" + included + R"("})";
        first = false;
    }
    return text + "]}";
}

// Objects `depth` levels deep, each named "L<level>".
std::string Chain(int depth) {
    std::string text;
    // Opens all levels first and then closes them, without recursion, so even 30000 levels can be
    // written. Chain(2) gives L1 holding L2, whose children are empty.
    for (int level = 1; level <= depth; ++level)
        text += R"({"name": "L)" + std::to_string(level) + R"(", "children": [)";
    for (int level = 1; level <= depth; ++level) text += "]}";
    return text;
}

bool EndsWith(const std::string& text, const std::string& end) {
    // The size check must come first: with a longer ending the unsigned subtraction would wrap
    // round and compare would throw.
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

struct CycleCase {
    const char* name;
    // Template name, without folder or extension, to the JSON text of its file.
    std::map<std::string, std::string> templates;
    const char* root;       // the template the scene holds
    const char* file;       // the template whose child closes the cycle
    // Runs from the outermost object down to and including the child that would repeat a template.
    const char* objectPath;
    const char* message;
};

class TemplateCycle : public ::testing::TestWithParam<CycleCase> {
protected:
    void SetUp() override {
        for (const auto& [name, text] : GetParam().templates) host.WriteContent("templates/" + name + ".json", text);
    }
    void ExpectTheCycleNamed(const Engine::ContentError& error) const {
        // Only the end of the path is compared, so the folder the host keeps its content in does
        // not matter.
        EXPECT_TRUE(EndsWith(error.File(), std::string("templates/") + GetParam().file + ".json")) << error.File();
        EXPECT_EQ(error.ObjectPath(), GetParam().objectPath);
        EXPECT_EQ(error.Field(), "template");
        EXPECT_TRUE(EndsWith(error.what(), GetParam().message)) << error.what();
    }
    // GoogleTest makes a new fixture for each test, so content and scenes do not carry over
    // between cases.
    Tests::TestHost host;
};

TEST_P(TemplateCycle, InASceneIsAContentErrorNamingTheChain) {
    host.WriteContent("scenes/Level.json", std::string(R"({"objects": [{"template": ")") + GetParam().root + "\"}]}");
    try {
        host.GetRuntime().LoadScene("Level");
        ADD_FAILURE() << "the scene loaded";
    } catch (const Engine::ContentError& error) {
        ExpectTheCycleNamed(error);
    }
    // A load that fails must not leave a half-built scene registered under its name.
    EXPECT_EQ(host.GetRuntime().GetSceneByName("Level"), nullptr);
}

TEST_P(TemplateCycle, WhenInstantiatedIsAContentErrorNamingTheChain) {
    auto& runtime = host.GetRuntime();
    runtime.CreateScene("Level");
    try {
        // Both steps are inside the try, so the error may come from loading the template or from
        // building it.
        runtime.Instantiate(runtime.LoadTemplate(GetParam().root));
        // Without this the test would pass when nothing is thrown, because the checks are in the
        // catch block.
        ADD_FAILURE() << "instantiated";
    } catch (const Engine::ContentError& error) {
        ExpectTheCycleNamed(error);
    }
}

// The message holds only the loop, while the object path starts at the top: for Root, B, C the
// chain is B → C → B but the path is Root/B/C/B. In the sibling case Leaf is finished before A
// repeats, so it must not appear in the chain.
INSTANTIATE_TEST_SUITE_P(
    Templates, TemplateCycle,
    ::testing::Values(
        CycleCase{"SelfInclusion",
                  {{"Character", TemplateIncluding("Character", {"Character"})}},
                  "Character", "Character", "Character/Character",
                  "the template 'Character' includes itself: Character → Character"},
        CycleCase{"MutualInclusion",
                  {{"A", TemplateIncluding("A", {"B"})}, {"B", TemplateIncluding("B", {"A"})}},
                  "A", "B", "A/B/A", "the template 'A' includes itself: A → B → A"},
        CycleCase{"ACycleBelowTheRoot",
                  {{"Root", TemplateIncluding("Root", {"B"})},
                   {"B", TemplateIncluding("B", {"C"})},
                   {"C", TemplateIncluding("C", {"B"})}},
                  "Root", "C", "Root/B/C/B", "the template 'B' includes itself: B → C → B"},
        CycleCase{"AfterAHarmlessSibling",
                  {{"A", TemplateIncluding("A", {"Leaf", "A"})}, {"Leaf", R"({"name": "Leaf"})"}},
                  "A", "A", "A/A", "the template 'A' includes itself: A → A"}),
    [](const auto& info) { return std::string(info.param.name); });

// Only a template that is its own ancestor makes a cycle. Wall is here twice side by side and once
// more inside Roof, yet never within itself.
TEST(TemplateInclusion, TheSameTemplateTwiceOrOnTwoPathsIsNoCycle) {
    Tests::TestHost host;
    host.WriteContent("templates/House.json", TemplateIncluding("House", {"Wall", "Wall", "Roof"}));
    host.WriteContent("templates/Roof.json", TemplateIncluding("Roof", {"Wall"}));
    host.WriteContent("templates/Wall.json", TemplateIncluding("Wall", {"Brick"}));
    host.WriteContent("templates/Brick.json", R"({"name": "Brick"})");
    host.WriteContent("scenes/Street.json", R"({"objects": [{"template": "House"}, {"template": "House"}]})");
    host.GetRuntime().LoadScene("Street");
    EXPECT_NE(host.GetRuntime().FindByPath("House/Roof/Wall/Brick"), nullptr);
    EXPECT_EQ(host.GetRuntime().FindByPath("House")->GetTransform().GetChildCount(), 3);
}

struct DepthCase {
    const char* name;
    std::string scene;
    std::map<std::string, std::string> templates;
    const char* message;
};

class NestingDepth : public ::testing::TestWithParam<DepthCase> {};

TEST_P(NestingDepth, PastTheLimitIsAContentErrorWithItsOwnMessage) {
    Tests::TestHost host;
    for (const auto& [name, text] : GetParam().templates) host.WriteContent("templates/" + name + ".json", text);
    host.WriteContent("scenes/Deep.json", GetParam().scene);
    try {
        host.GetRuntime().LoadScene("Deep");
        ADD_FAILURE() << "the scene loaded";
    } catch (const Engine::ContentError& error) {
        // Searches for the text anywhere, so the message may also name the file and place.
        EXPECT_NE(std::string(error.what()).find(GetParam().message), std::string::npos) << error.what();
    }
    EXPECT_EQ(host.GetRuntime().GetSceneByName("Deep"), nullptr);
}

std::map<std::string, std::string> TemplateLadder(int count) {
    std::map<std::string, std::string> templates;
    for (int step = 0; step < count; ++step) {
        const std::string name = "Step" + std::to_string(step), next = "Step" + std::to_string(step + 1);
        // TemplateLadder(3) makes Step0 include Step1 and Step1 include Step2, which is a plain
        // object named Top. So `count` files nest `count` objects.
        templates[name] = step + 1 < count ? TemplateIncluding(name, {next.c_str()}) : R"({"name": "Top"})";
    }
    return templates;
}

// The expected texts spell out 100 while the chain is built from MaxObjectDepth, so a change of
// that constant needs both changed, and the ladder of 150 must stay above it. Thirty thousand
// levels meet a different limit, with its own message of 512.
INSTANTIATE_TEST_SUITE_P(
    Scenes, NestingDepth,
    ::testing::Values(
        DepthCase{"OneLevelPastTheLimit", R"({"objects": [)" + Chain(Engine::BuildContext::MaxObjectDepth + 1) + "]}",
                  {}, "field 'children': objects nested deeper than 100 levels"},
        DepthCase{"ThirtyThousandLevels", R"({"objects": [)" + Chain(30000) + "]}", {},
                  "nested deeper than 512 levels"},
        DepthCase{"ALadderOfTemplates", R"({"objects": [{"template": "Step0"}]})", TemplateLadder(150),
                  "field 'children': objects nested deeper than 100 levels"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TemplateInclusion, ContentAtTheDepthLimitBuilds) {
    Tests::TestHost host;
    // Exactly at the limit, one level fewer than the failing case. This scene is checked just by
    // loading without an exception, which would fail the test.
    host.WriteContent("scenes/Deep.json", R"({"objects": [)" + Chain(Engine::BuildContext::MaxObjectDepth) +
                                              "]}");
    host.WriteContent("scenes/Ladder.json", R"({"objects": [{"template": "Step0"}]})");
    for (const auto& [name, text] : TemplateLadder(Engine::BuildContext::MaxObjectDepth))
        host.WriteContent("templates/" + name + ".json", text);
    host.GetRuntime().LoadScene("Deep");
    host.GetRuntime().LoadScene("Ladder", Engine::LoadSceneMode::Additive);
    EXPECT_NE(host.GetRuntime().FindByPath("Step0"), nullptr);
}

}  // namespace TemplateInclusionTestsLocal
