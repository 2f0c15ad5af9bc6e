#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "platform/services/PellumoJava.h"
#include "tests/support/ScopedDataFolder.h"

namespace {

using Engine::PellumoJava;

TEST(PellumoJava, KeepsOnlyTheRecentEventsInMemoryAndEveryOneInTheFile) {
    Tests::ScopedDataFolder data;
    PellumoJava::Reset();
    const std::size_t sent = PellumoJava::kRecentEvents + 500;
    for (std::size_t i = 0; i < sent; ++i)
        PellumoJava::SendEvent("e" + std::to_string(i), R"({"n":)" + std::to_string(i) + "}", "[60]");

    ASSERT_EQ(PellumoJava::SentEvents().size(), PellumoJava::kRecentEvents);
    EXPECT_EQ(PellumoJava::SentEvents().front().name, "e500");
    EXPECT_EQ(PellumoJava::SentEvents().back().name, "e" + std::to_string(sent - 1));
    EXPECT_EQ(PellumoJava::getEventSeq(), static_cast<int>(sent));

    std::ifstream file(PellumoJava::EventsFilePath());
    std::size_t lines = 0;
    std::string line, first;
    while (std::getline(file, line)) {
        if (lines == 0) first = line;
        ++lines;
    }
    EXPECT_EQ(lines, sent);
    EXPECT_EQ(first, R"({"name":"e0","envelope":{"n":0},"fps":"[60]"})");
    PellumoJava::Reset();
}

}  // namespace
