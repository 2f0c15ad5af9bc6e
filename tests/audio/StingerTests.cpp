// Stingers: the concurrency limit with priority interrupts, and the cooldowns.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "audio/core/AudioServices.h"
#include "audio/music/StingerCue.h"
#include "audio/music/StingerPlayer.h"
#include "tests/audio/audio_fixture.h"

namespace AudioTests {
namespace StingerTestsLocal {

using KorvaneAudio::StingerCue;
using KorvaneAudio::StingerPlayer;

// Tests which stinger may play when several ask at once and how long a cue has to wait before
// playing again. Cues are built by the fixture with their cooldowns at zero, and a test raises
// only the one it studies. PlayStinger reports no result here, so acceptance is read from the
// voices of the cue's own effect and from the player's current id. Time moves with Step, sixty
// steps to the second.
class StingerTest : public PlaybackTest {
protected:
    void SetUp() override {
        PlaybackTest::SetUp();
        KorvaneAudio::AudioServices::Register<KorvaneAudio::IAudioPlayback>(playback);
        stingers = Engine::GameObject::Create("Stingers")->AddComponent<StingerPlayer>();
        stingers->InitializeModule();
    }

    // No cooldowns unless a test asks for them.
    StingerCue* Cue(const std::string& id, int priority, float length = 4.0f) {
        // The cues are held through pointers so that those already returned stay valid when the
        // vector grows.
        cues.push_back(std::make_unique<StingerCue>());
        StingerCue* cue = cues.back().get();
        cue->CueId = id;
        cue->Priority = priority;
        cue->Sound = MakeEffect(length);
        cue->PerCueCooldown = 0.0f;
        cue->GlobalCooldown = 0.0f;
        return cue;
    }

    std::vector<std::unique_ptr<StingerCue>> cues;
    StingerPlayer* stingers = nullptr;
};

TEST_F(StingerTest, AtTheLimitACueInterruptsTheLowestPriorityBelowItsOwn) {
    StingerCue* five = Cue("five", 5);
    StingerCue* three = Cue("three", 3);
    stingers->PlayStinger(five);
    stingers->PlayStinger(three);
    ASSERT_EQ(stingers->ActiveCount(), 2u);
    StingerCue* four = Cue("four", 4);
    // Two stingers are already playing, which is the limit. Priority 4 is above 3 but below 5, so
    // three is the one cut off, its voice gone without a step, and the count stays at two.
    stingers->PlayStinger(four);
    EXPECT_EQ(stingers->ActiveCount(), 2u);
    EXPECT_EQ(stingers->CurrentStingerId(), "four");
    EXPECT_EQ(VoicesOf(three->Sound), 0u);
    EXPECT_EQ(VoicesOf(five->Sound), 1u);
    StingerCue* otherThree = Cue("other three", 3);
    stingers->PlayStinger(otherThree);  // nothing below 3 is playing: dropped
    EXPECT_EQ(VoicesOf(otherThree->Sound), 0u);
    EXPECT_EQ(stingers->CurrentStingerId(), "four");
}

TEST_F(StingerTest, AmongEqualLowestPrioritiesTheFirstStartedIsInterrupted) {
    StingerCue* first = Cue("first", 2);
    StingerCue* second = Cue("second", 2);
    stingers->PlayStinger(first);
    stingers->PlayStinger(second);
    // Both playing cues have priority 2, so priority cannot settle the choice and age does: the
    // one started first makes way.
    stingers->PlayStinger(Cue("high", 9));
    EXPECT_EQ(VoicesOf(first->Sound), 0u);
    EXPECT_EQ(VoicesOf(second->Sound), 1u);
}

TEST_F(StingerTest, TheGlobalCooldownHoldsEveryCueBack) {
    StingerCue* opener = Cue("opener", 1);
    opener->GlobalCooldown = 1.0f;
    StingerCue* next = Cue("next", 1);
    stingers->PlayStinger(opener);
    // Half of the opener's one second has passed, so a different cue is refused too. With 31 more
    // steps the total is about 1.02 s and it may play. The refused request is dropped, which is
    // why next is played again.
    Step(30);  // 0.5 s
    stingers->PlayStinger(next);
    EXPECT_EQ(VoicesOf(next->Sound), 0u);
    Step(31);
    stingers->PlayStinger(next);
    EXPECT_EQ(VoicesOf(next->Sound), 1u);
}

TEST_F(StingerTest, APerCueCooldownHoldsItsCueAndNoCooldownLeavesOnlyTheGlobalOne) {
    StingerCue* held = Cue("held", 1, 0.2f);
    held->PerCueCooldown = 2.0f;
    stingers->PlayStinger(held);
    Step(60);
    stingers->PlayStinger(held);
    // The 0.2 s sound from the first play ended long ago, so zero voices means that the second
    // request was refused. At 121 steps, about 2.02 s, the same request starts a voice.
    EXPECT_EQ(VoicesOf(held->Sound), 0u);  // 1 s of its 2
    Step(61);
    stingers->PlayStinger(held);
    EXPECT_EQ(VoicesOf(held->Sound), 1u);

    StingerCue* free = Cue("free", 1, 0.2f);
    // This cue has no cooldown of its own, so only its 0.5 s global one can hold it. After 31
    // steps, about 0.52 s, it plays again, and since its first 0.2 s voice has ended, the single
    // voice counted belongs to the second play.
    free->GlobalCooldown = 0.5f;
    stingers->StopCurrentStinger(0.0f);
    Step(1);
    stingers->PlayStinger(free);
    Step(31);
    stingers->PlayStinger(free);
    EXPECT_EQ(VoicesOf(free->Sound), 1u);
}

TEST_F(StingerTest, CooldownsRunWhileTheGameIsPaused) {
    StingerCue* opener = Cue("opener", 1);
    opener->GlobalCooldown = 1.0f;
    stingers->PlayStinger(opener);
    // Cooldowns run on unscaled time. With the scale at zero, 61 steps still use up the opener's
    // one second, unlike the currency queues, which wait during a pause.
    Engine::Time::SetTimeScale(0.0f);
    Step(61);
    StingerCue* next = Cue("next", 1);
    stingers->PlayStinger(next);
    EXPECT_EQ(VoicesOf(next->Sound), 1u);
}

TEST_F(StingerTest, StopWithABadFadeStopsEveryStingerAtOnce) {
    stingers->PlayStinger(Cue("a", 1));
    stingers->PlayStinger(Cue("b", 1));
    // A negative fade is taken as no fade, and despite its name the call ends both stingers, not
    // just the latest. The id is empty at once, while the voices are counted after a step.
    stingers->StopCurrentStinger(-1.0f);
    EXPECT_FALSE(stingers->IsPlaying());
    EXPECT_EQ(stingers->CurrentStingerId(), "");
    Step(1);
    EXPECT_EQ(ActiveCount(), 0u);
}

TEST_F(StingerTest, TheCurrentIdFallsBackWhenTheLatestEnds) {
    stingers->PlayStinger(Cue("long", 1, 3.0f));
    stingers->PlayStinger(Cue("short", 1, 0.5f));
    EXPECT_EQ(stingers->CurrentStingerId(), "short");
    // After one second the 0.5 s cue has ended and the 3 s one has not, so the id goes back to the
    // earlier stinger. Another 150 steps bring the total to 3.5 s, past the end of both.
    Step(60);
    EXPECT_EQ(stingers->CurrentStingerId(), "long");
    EXPECT_TRUE(stingers->IsPlaying());
    Step(150);
    EXPECT_FALSE(stingers->IsPlaying());
    EXPECT_EQ(stingers->CurrentStingerId(), "");
}

TEST_F(StingerTest, AStingerPlayedAfterQuietFramesIsStillSeenToEndAndItsCooldownStillRunsOut) {
    // The player has nothing to track during these steps and may stop updating. A later play has
    // to set it going again, or neither the stinger's end nor the cooldown would be noticed.
    Step(30);  // nothing to play: the player rests
    StingerCue* first = Cue("first", 1, 0.2f);
    first->GlobalCooldown = 0.5f;
    stingers->PlayStinger(first);
    ASSERT_TRUE(stingers->IsPlaying());
    // Half a second is past the 0.2 s sound, so the player is idle again. After the next 30 steps
    // a full second has gone, twice the 0.5 s global cooldown, and the second cue is accepted.
    Step(30);
    EXPECT_FALSE(stingers->IsPlaying()) << "its end is noticed";
    EXPECT_EQ(stingers->CurrentStingerId(), "");
    Step(30);
    StingerCue* second = Cue("second", 1, 0.2f);
    stingers->PlayStinger(second);
    EXPECT_EQ(VoicesOf(second->Sound), 1u) << "the global cooldown ran out";
}

}  // namespace StingerTestsLocal
}  // namespace AudioTests
