/*
 * Sends events through PellumoJava and compares what it keeps in memory with the lines it writes
 * to the events file. The expected lines are built separately with nlohmann::json, so the text
 * must match byte for byte. Events go through the shared FileWriter, so each test waits for it to
 * be idle before it reads the file. PellumoJava's state is static, so each test resets it at both
 * ends and uses a data folder of its own.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/core/Time.h"
#include "platform/io/FileWriter.h"
#include "platform/services/PellumoJava.h"
#include "tests/support/ScopedDataFolder.h"

namespace PellumoJavaTestsLocal {

using Engine::PellumoJava;

TEST(PellumoJava, KeepsOnlyTheRecentEventsInMemoryAndEveryOneInTheFile) {
    Tests::ScopedDataFolder data;
    PellumoJava::Reset();
    Engine::Time::Reset();  // the lines carry the frame clock, which earlier cases in this process moved
    // With 500 events over the limit, e0 to e499 drop out of memory and e500 becomes the oldest
    // one kept.
    const std::size_t sent = PellumoJava::kRecentEvents + 500;
    for (std::size_t i = 0; i < sent; ++i)
        PellumoJava::SendEvent("e" + std::to_string(i), R"({"n":)" + std::to_string(i) + "}", "[60]");

    ASSERT_EQ(PellumoJava::SentEvents().size(), PellumoJava::kRecentEvents);
    EXPECT_EQ(PellumoJava::SentEvents().front().name, "e500");
    EXPECT_EQ(PellumoJava::SentEvents().back().name, "e" + std::to_string(sent - 1));
    // The sequence number counts every event sent since the reset, not just those still in memory.
    EXPECT_EQ(PellumoJava::getEventSeq(), static_cast<int>(sent));

    // Lines may still be waiting in the writer; counting them earlier could come up short.
    Engine::FileWriter::Shared().WaitIdle();
    std::ifstream file(PellumoJava::EventsFilePath());
    std::size_t lines = 0;
    std::string line, first;
    while (std::getline(file, line)) {
        if (lines == 0) first = line;
        ++lines;
    }
    EXPECT_EQ(lines, sent);
    EXPECT_EQ(first, R"({"name":"e0","envelope":{"n":0},"fps":"[60]","time":0.0})");
    PellumoJava::Reset();
}

// Each line is the JSON library's document {"name","envelope","fps"}: an
// envelope that is JSON as an object, anything else as a text. Envelopes the
// library would write back unchanged are copied; the lines must not differ.
struct EventLineCase {
    const char* name;
    // GoogleTest finds this function and prints a failing case by its name instead of dumping its
    // bytes.
    friend void PrintTo(const EventLineCase& c, std::ostream* os) { *os << c.name; }
    std::string eventName;
    std::string envelope;
    std::string fps;
};

// Builds the expected line. The ordered_json type keeps keys in the order they are added, so the
// assignments below fix the order of the fields in the text.
std::string LibraryLine(const EventLineCase& c) {
    nlohmann::ordered_json line;
    line["name"] = c.eventName;
    // With exceptions turned off, text that does not parse gives a discarded value instead of
    // throwing.
    nlohmann::ordered_json parsed = nlohmann::ordered_json::parse(c.envelope, nullptr, false);
    // The envelope then goes in whole as a string. This covers an empty envelope and also
    // {"s":"\xC3"}, which looks like JSON but holds broken UTF-8 that the parser refuses.
    if (parsed.is_discarded()) line["envelope"] = c.envelope;
    else line["envelope"] = std::move(parsed);
    line["fps"] = c.fps;
    line["time"] = 0.0;  // no frame has run
    // An indent of -1 puts everything on one line, and non-ASCII text is not escaped. The replace
    // handler writes U+FFFD for broken UTF-8 in a name, fps or text envelope, where the default
    // handler would throw.
    return line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

// The newline that ends the file yields no extra empty line, so this is the last event. A file
// that cannot be opened gives an empty string.
std::string LastLine(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::string line, last;
    while (std::getline(in, line)) last = line;
    return last;
}

class PellumoJavaEventLines : public ::testing::TestWithParam<EventLineCase> {};

TEST_P(PellumoJavaEventLines, AreTheJsonLibrarysLines) {
    Tests::ScopedDataFolder data;
    PellumoJava::Reset();
    const EventLineCase& c = GetParam();
    // Sent first so that the line under test is appended to a file already in use.
    PellumoJava::SendEvent("warm-up", R"({"n":1})", "[]");
    PellumoJava::SendEvent(c.eventName, c.envelope, c.fps);
    Engine::FileWriter::Shared().WaitIdle();
    EXPECT_EQ(LastLine(PellumoJava::EventsFilePath()), LibraryLine(c));
    // Memory keeps the envelope exactly as it was sent, even where the line in the file is written
    // differently.
    EXPECT_EQ(PellumoJava::SentEvents().back().envelope, c.envelope);
    PellumoJava::Reset();
}

INSTANTIATE_TEST_SUITE_P(
    Events, PellumoJavaEventLines,
    ::testing::Values(
        EventLineCase{"AnEnvelopeAsWritten", "ping", R"({"level":0,"context":"caf\u0001 \"q\"","revenue":0.0,"batch_mode":true})",
                      "[58,60,60]"},
        EventLineCase{"AnEnvelopeWithSpaces", "ev", R"({ "a" : [1, 2.50, 1e5] })", ""},
        EventLineCase{"AnEnvelopeWithARepeatedKey", "ev", R"({"a":1,"b":2,"a":3})", ""},
        EventLineCase{"AnEnvelopeWithEscapesTheLibraryDropsOnWriting", "ev", R"({"s":"\u0041\/"})", ""},
        EventLineCase{"AnEnvelopeThatIsNoJson", "ev", R"({"not": closed)", "[60]"},
        EventLineCase{"BrokenUtf8InTheNameAndFps", "e\xE2\x82v", R"({})", "[\xFF]"},
        EventLineCase{"QuotesAndControlsInTheName", std::string("a\"b\n\x01", 5), "[]", "\"60\""}),
    [](const ::testing::TestParamInfo<EventLineCase>& info) { return std::string(info.param.name); });

// Envelopes of every form sent one after another, then the writer waited for:
// the file holds exactly their lines, in order, as the library writes them.
const EventLineCase kPellumoJavaMixedEnvelopes[] = {
    {"Object", "ping", R"({"level":3,"context":"north","revenue":1.5})", "[60,59]"},
    {"NoJson", "ev", "level up", "[]"},
    {"NotAsWritten", "ev", R"({"b" : 1, "a":[true, null, -0.5e1], "c":"\u00e9\n"})", "[60]"},
    {"BrokenUtf8NoJson", "ev", std::string("\xFF\xFE broken \xE2\x82 end\n", 17), "[]"},
    {"BrokenUtf8InAString", "ev", std::string("{\"s\":\"\xC3\"}", 8), "[]"},
    {"QuotesAndControlsNoJson", "ev", std::string("say \"hi\"\t\x01\x1f\\", 13), "[\"q\"]"},
    {"RepeatedKey", "ev", R"({"k":1,"k":2})", ""},
    {"EmptyEnvelope", "", "", ""},
    {"Array", "ev", "[1,2,3]", "[]"},
};

TEST(PellumoJava, TheFileHoldsEveryLineInOrderAfterTheWriterIsWaitedFor) {
    Tests::ScopedDataFolder data;
    PellumoJava::Reset();
    Engine::Time::Reset();
    std::string expected;
    // Three rounds over the nine envelopes give 27 lines, so each form also follows the last one
    // of the round before.
    for (int round = 0; round < 3; ++round)
        for (const EventLineCase& c : kPellumoJavaMixedEnvelopes) {
            PellumoJava::SendEvent(c.eventName, c.envelope, c.fps);
            expected += LibraryLine(c) + "\n";
        }
    Engine::FileWriter::Shared().WaitIdle();
    std::ifstream in(PellumoJava::EventsFilePath(), std::ios::binary);
    // The extra parentheses around the first argument keep the compiler from reading this as a
    // function declaration.
    const std::string written((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Comparing the whole text also catches swapped lines, a stray byte or a missing newline at
    // the end.
    EXPECT_EQ(written, expected);
    PellumoJava::Reset();
}

// Returns the whole file unchanged, or an empty string if it cannot be opened.
std::string PellumoJavaFileText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The events file follows the persistent data folder from one event to the next.
TEST(PellumoJava, EventsGoToTheDataFolderOfTheirMoment) {
    Tests::ScopedDataFolder first;
    PellumoJava::Reset();
    Engine::Time::Reset();
    PellumoJava::SendEvent("one", "{}", "[]");
    {
        // While this inner folder is in scope it is the current one; when the scope ends, the
        // first folder is current again.
        Tests::ScopedDataFolder second;
        PellumoJava::SendEvent("two", "{}", "[]");
        // The wait comes before the inner scope closes, so "two" is written and read while its
        // folder is still the current one.
        Engine::FileWriter::Shared().WaitIdle();
        EXPECT_EQ(PellumoJavaFileText(second.Path() / "sdk-events.jsonl"),
                  "{\"name\":\"two\",\"envelope\":{},\"fps\":\"[]\",\"time\":0.0}\n");
    }
    PellumoJava::SendEvent("three", "{}", "[]");
    Engine::FileWriter::Shared().WaitIdle();
    // The event sent after the switch back is appended behind "one", and "two" must not appear
    // here.
    EXPECT_EQ(PellumoJavaFileText(first.Path() / "sdk-events.jsonl"),
              "{\"name\":\"one\",\"envelope\":{},\"fps\":\"[]\",\"time\":0.0}\n"
              "{\"name\":\"three\",\"envelope\":{},\"fps\":\"[]\",\"time\":0.0}\n");
    PellumoJava::Reset();
}

}  // namespace PellumoJavaTestsLocal
