// The dog under the host: a data folder where the dog has joined E1 (the
// gathering run), then the dog's walks and windows, watched through the
// "dog" topic.
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tests/app/HostRunFixture.h"
#include "tests/support/ShippedContent.h"

namespace DogHostTestsLocal {

namespace fs = std::filesystem;

// One "dog: at X Y Z distance D state S" line.
struct DogPlace {
    double x = 0, y = 0, z = 0, distance = 0;
    std::string state;
};

std::vector<DogPlace> PlacesIn(const std::string& printed) {
    std::vector<DogPlace> places;
    const std::regex line(R"(dog: at (-?\d+\.\d\d) (-?\d+\.\d\d) (-?\d+\.\d\d) distance (\d+\.\d\d) state (\w+)\n)");
    for (auto it = std::sregex_iterator(printed.begin(), printed.end(), line); it != std::sregex_iterator(); ++it)
        places.push_back({std::stod((*it)[1]), std::stod((*it)[2]), std::stod((*it)[3]), std::stod((*it)[4]), (*it)[5]});
    return places;
}

class DogHost : public HostTests::HostRunFixture {
protected:
    static fs::path AppInput(const std::string& name) {
        return Tests::ShippedContentDir().parent_path() / "tests" / "app" / "input" / name;
    }
    // A run of the shipped content on this test's data folder.
    Outcome RunShipped(const fs::path& input, double seconds, std::vector<std::string> report) const {
        auto options = Options();
        options.contentDir = Tests::ShippedContentDir().string();
        options.inputFile = input.string();
        options.frames.reset();
        options.seconds = seconds;
        options.report = std::move(report);
        options.logLevel = Engine::LogLevel::Error;
        return Run(options);
    }
    // The gathering run: the dog joins when its wood task is done.
    void JoinTheDog() const {
        const Outcome joined = RunShipped(Tests::ShippedContentDir() / "input" / "E1_gather.json", 30, {"dog"});
        ASSERT_EQ(joined.code, Tundralis::Host::kExitOk) << joined.errors;
        ASSERT_NE(joined.printed.find("dog: at "), std::string::npos) << joined.printed;
    }
};

TEST_F(DogHost, TheDogFollowsTheWalkAndEndsNearTheAvatar) {
    JoinTheDog();
    const Outcome walk = RunShipped(AppInput("dog-walk.json"), 13, {"dog", "avatar at"});
    ASSERT_EQ(walk.code, Tundralis::Host::kExitOk) << walk.errors;
    const std::vector<DogPlace> places = PlacesIn(walk.printed);
    ASSERT_GE(places.size(), 10u) << walk.printed;
    bool followed = false;
    for (const DogPlace& place : places) followed = followed || place.state == "FollowingCharacterState";
    EXPECT_TRUE(followed) << walk.printed;
    // It went along: far from where it stood, and close to the avatar once the walk is over.
    const double moved = std::hypot(places.back().x - places.front().x, places.back().z - places.front().z);
    EXPECT_GT(moved, 6.0) << walk.printed;
    EXPECT_LT(places.back().distance, 4.0) << walk.printed;
}

}  // namespace DogHostTestsLocal
