/*
 * Hosts a game server in the test process and steps the app until it sets an exit code, noting
 * from the log what each screenshot showed. StartServer publishes its address in the environment,
 * so it must precede the launch of a tour that plays online. RunTour copies the virtual clock into
 * serverTime before every frame, and the server's clock reads it from there. Hear fills `seen` as
 * log lines arrive, and ExpectShots compares it with the expected list afterwards.
 */
#include "tests/client/qa/tours/tour_test.h"

#include <cstdlib>

#include "base/text.h"
#include "platform/app/app.h"
#include "platform/app/time.h"
#include "platform/io/files.h"
#include "sim/engine/match.h"

namespace kvr::test {
namespace {

// The online tour photographs the battle at 8:00, so neither side may have won by then.
constexpr int MatchSeconds = 500;
constexpr int MatchSeed = 267120913;
constexpr double PatienceSeconds = 500;

}  // namespace

TourTest::TourTest()
    : listener([this](LogLevel, std::string_view line) { Hear(line); }),
      serverTime(Time::UnixMilliseconds()) {}

void TourTest::StartServer(int botWaitMs) {
    // Port 0 lets the system choose a free one, so the address is known only once the server
    // exists.
    server.emplace(server::Options{.dataFolder = serverFolder.Path(),
                                   .port = 0,
                                   .botWaitMs = botWaitMs,
                                   .tickLimit = MatchSeconds * Match::TicksPerSecond,
                                   .seed = MatchSeed,
                                   .clock = [this] { return serverTime.load(); },
                                   // Or a worker slowed by load would cost the tour game time.
                                   .answerOncePrepared = true});
    setenv("KVR_SERVER_URL", server->Url().c_str(), 1);
}

int TourTest::RunTour(const Switches& switches, double frameSeconds,
                      const std::function<void()>& meanwhile) {
    // A test may run several tours; only the last one's shots are kept.
    seen.clear();
    Launch(switches);
    Time::UseVirtual(frameSeconds);
    for (const Stopwatch run; !App::RequestedExitCode() && run.Seconds() < PatienceSeconds;) {
        if (meanwhile) meanwhile();
        serverTime = Time::UnixMilliseconds();
        Step();
    }
    return App::RequestedExitCode().value_or(-1);
}

void TourTest::Hear(std::string_view line) {
    if (!line.starts_with("[captura] ")) return;
    // In "[captura] name ... tela=replay" the second word is the shot's name and the last gives
    // the surface "replay". The frame is copied now, before another replaces it.
    const std::vector<std::string> words = Split(line, ' ');
    if (words.back().starts_with("tela=")) {
        seen.push_back({words[1], Split(words.back(), '=')[1], gui::LastFrame()});
    } else if (line.ends_with("(câmera 3D)")) {
        // A camera shot has no interface to record, so its expected control must be empty.
        seen.push_back({words[1], "3D", {}});
    }
}

void TourTest::ExpectShots(const std::vector<ExpectedShot>& expected,
                           const std::string& folder) const {
    // This must stop the test on a mismatch, because the loop indexes both lists by one counter.
    ASSERT_EQ(seen.size(), expected.size());
    for (std::size_t i = 0; i < seen.size(); ++i) {
        const auto& [name, surface, control] = expected[i];
        SCOPED_TRACE(name);
        EXPECT_EQ(seen[i].name, name);
        EXPECT_EQ(seen[i].surface, surface);
        EXPECT_TRUE(control.empty() || seen[i].frame.Find(control)) << "It lacks " << control;
        EXPECT_TRUE(FileExists(folder + '/' + name + ".png"));
    }
}

}  // namespace kvr::test
