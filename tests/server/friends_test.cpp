// Public identities, friendships, blocks and challenges.
#include <gmock/gmock.h>

#include "tests/server/server_test.h"

namespace kvr::test {
namespace {

// Drives the social endpoints through three fresh accounts and checks status codes and JSON
// against what each player should be able to see or do. Most tests befriend ana and bia first,
// because a challenge to someone who is not a friend is refused with 403. The helpers return the
// raw Answer where a refusal may be expected, and the tests then read the other player's lists to
// confirm that a change reached both sides. State lives on the server, so the order of calls
// within a test matters.
class Friends : public ServerTest {
protected:
    static Answer Search(const Player& player, const Json& identity) {
        return player.Get("/social/search?codename=" + identity.at("codename").get<std::string>() +
                          "&code=" + identity.at("code").get<std::string>());
    }

    // A missing list makes at() throw and so fails the test, instead of passing for an empty one.
    static Json List(const Player& player, const char* name) {
        return player.Get("/social").Ok().at(name);
    }

    // Presence is sent as "available" whatever `hide` says, so a "hidden" seen by others can come
    // only from hidePresence.
    static Answer Rename(const Player& player, const char* codename, bool hide = false) {
        return player.Ask(
            "PUT", "/social/profile",
            {{"codename", codename}, {"hidePresence", hide}, {"presence", "available"}});
    }

    // The host is always ana. With `laboratory` false the same build is refused, even between
    // friends.
    Answer Challenge(const Player& guest, bool laboratory) const {
        return ana.Post("/social/challenges", {{"accountId", guest.Id()},
                                               {"teamBuild", "Top|" + recruit},
                                               {"laboratory", laboratory}});
    }

    // Serves both kinds of invitation, told apart by `path`: "friend-request" or "challenges".
    // Both get the same body, with an empty teamBuild.
    static Answer Respond(const Player& player, const std::string& path, const Json& id,
                          bool accept) {
        return player.Post("/social/" + path + "/" + id.get<std::string>() + "/response",
                           {{"accept", accept}, {"teamBuild", ""}});
    }

    // GoogleTest builds a new fixture for each test, so no friendship or block carries over. These
    // initialisers run after the ServerTest base is constructed and before SetUp().
    Player ana = NewPlayer();
    Player bia = NewPlayer();
    Player stranger = NewPlayer();
};

TEST_F(Friends, APlayerIsFoundOnlyByTheExactCodenameAndCode) {
    EXPECT_THAT(ana.Identity()["codename"].get<std::string>(), testing::StartsWith("KVR-"));
    EXPECT_THAT(ana.Identity()["code"].get<std::string>(), testing::MatchesRegex("[A-Z0-9]{6}"));
    EXPECT_EQ(Rename(ana, "a!").status, 400);
    // The outer spaces and the doubled inner one are there to be tidied: the search below finds
    // "Ação Rápida".
    Rename(ana, " Ação  Rápida ", true).Ok();

    Json identity = ana.Identity();
    EXPECT_HAS(Search(bia, identity).Ok(), {{"accountId", ana.Id()},
                                            {"codename", "Ação Rápida"},
                                            {"presence", "hidden"},
                                            {"isFriend", false},
                                            {"isSelf", false}});
    // The code stays right while the codename is only a prefix, differs in case, or carries
    // pattern or SQL characters; each must miss.
    for (const char* codename : {"Ação", "ação rápida", "%25", "' OR 1 --"}) {
        identity["codename"] = codename;
        EXPECT_EQ(Search(bia, identity).status, 404) << codename;
    }
}

TEST_F(Friends, OnlyItsReceiverAnswersARequest) {
    EXPECT_EQ(ana.Post("/social/friend-request", ana.Identity()).status, 400);
    // Takes the first outgoing request, so it relies on ana having no other one pending.
    const auto request = [&] {
        return ana.Post("/social/friend-request", bia.Identity())
            .Ok()["outgoing"]
            .at(0)["requestId"];
    };
    EXPECT_HAS(Respond(bia, "friend-request", request(), false).Ok(),
               {{"friends", Json::array()}, {"incoming", Json::array()}});

    // Asking again after a refusal is allowed, but repeating a pending request gives back the same
    // id, not a second request.
    const Json id = request();
    EXPECT_EQ(request(), id);
    EXPECT_HAS(List(bia, "incoming").at(0), {{"player", {{"accountId", ana.Id()}}}});
    // The sender and an outsider get 404 and leave the request intact, since bia can still accept
    // it afterwards.
    EXPECT_EQ(Respond(ana, "friend-request", id, true).status, 404);
    EXPECT_EQ(Respond(stranger, "friend-request", id, true).status, 404);
    Respond(bia, "friend-request", id, true).Ok();
    EXPECT_HAS(List(ana, "friends").at(0), {{"isFriend", true}, {"presence", "available"}});
    EXPECT_EQ(ana.Post("/social/friend-request", bia.Identity()).status, 409);

    EXPECT_EQ(stranger.Ask("DELETE", "/social/friend/" + ana.Id()).status, 404);
    // Either friend can end the friendship alone: bia deletes it and ana's list empties.
    bia.Ask("DELETE", "/social/friend/" + ana.Id()).Ok();
    EXPECT_TRUE(List(ana, "friends").empty());
}

TEST_F(Friends, ABlockEndsEverythingAndHoldsBothWays) {
    ana.Befriend(bia);
    // Left pending on purpose, so that the block has a challenge to cancel.
    const Json challenge = Challenge(bia, true).Ok();
    EXPECT_EQ(bia.Post("/social/block", {{"accountId", "nobody"}}).status, 404);
    EXPECT_HAS(bia.Post("/social/block", {{"accountId", ana.Id()}}).Ok()["blocked"].at(0),
               {{"accountId", ana.Id()}});

    EXPECT_TRUE(List(ana, "friends").empty());
    EXPECT_EQ(Respond(bia, "challenges", challenge["challengeId"], true).status, 404);
    EXPECT_EQ(Challenge(bia, true).status, 403);
    EXPECT_EQ(Search(ana, bia.Identity()).status, 404);
    EXPECT_EQ(ana.Post("/social/friend-request", bia.Identity()).status, 404);
    EXPECT_EQ(bia.Post("/social/friend-request", ana.Identity()).status, 404);
    // The block concerns the pair only; others still find bia.
    EXPECT_EQ(Search(stranger, bia.Identity()).status, 200);

    EXPECT_EQ(bia.Post("/social/report", {{"accountId", ana.Id()}, {"reason", " "}}).status, 400);
    EXPECT_EQ(bia.Post("/social/report", {{"accountId", ana.Id()}, {"reason", "x"}}).status, 200);
}

TEST_F(Friends, AMinorNeitherUsesNorAppearsInThem) {
    ana.Befriend(bia);
    // Taken while bia is still an adult, as /social refuses her once the new age band is in force.
    const Json identity = bia.Identity();
    bia.ageBand = "16-17";
    bia.LogIn();
    EXPECT_EQ(bia.Get("/social").status, 403);
    EXPECT_EQ(Rename(bia, "Custom").status, 403);
    EXPECT_EQ(Search(ana, identity).status, 404);
    EXPECT_TRUE(List(ana, "friends").empty());
    EXPECT_EQ(Challenge(bia, true).status, 403);
}

TEST_F(Friends, AnAcceptedChallengeGivesEachSideItsOwnReceiptAndNoReward) {
    ana.Befriend(bia);
    EXPECT_EQ(Challenge(stranger, true).status, 403);
    EXPECT_EQ(Challenge(bia, false).status, 403);  // the operator is not hired
    EXPECT_HAS(Respond(bia, "challenges", Challenge(bia, true).Ok()["challengeId"], false).Ok(),
               {{"status", "declined"}});
    EXPECT_TRUE(List(ana, "challenges").empty());

    const Json id = Challenge(bia, true).Ok()["challengeId"];
    EXPECT_HAS(List(bia, "challenges").at(0),
               {{"status", "pending"}, {"isHost", false}, {"laboratory", true}});
    EXPECT_EQ(Respond(ana, "challenges", id, true).status, 404);
    EXPECT_EQ(Respond(stranger, "challenges", id, true).status, 404);
    // Waiting in the casual queue makes the acceptance a 409 without using up the challenge: once
    // ana leaves the queue, the same id is accepted.
    ana.Join("casual").Ok();
    EXPECT_EQ(Respond(bia, "challenges", id, true).status, 409);
    ana.AskOfMatch("/queue", "DELETE").Ok();

    // The accepting side gets its receipt in the response, while the host finds hers in the
    // challenge list. Each then awaits the match with its own, and the sides come out as 1 for the
    // host and 2 for the guest.
    bia.receipt = Respond(bia, "challenges", id, true).Ok().at("match");
    EXPECT_EQ(Respond(bia, "challenges", id, true).status, 404);
    const Json seen = List(ana, "challenges").at(0);
    EXPECT_HAS(seen, {{"status", "preparing"}, {"otherPlayer", {{"presence", "in_match"}}}});
    ana.receipt = seen.at("match");
    EXPECT_HAS(ana.AwaitReady(), {{"side", 1}, {"mode", "challenge"}});
    EXPECT_HAS(bia.AwaitReady(), {{"side", 2}, {"matchId", ana.matchId}});

    // Moves the test's clock on by two segments, after which the result can be read; matchesPlayed
    // stays at 0.
    now += 2 * server::SegmentMs;
    EXPECT_HAS(ana.Result().Ok(), {{"reward", {{"progression", {{"matchesPlayed", 0}}}}}});
    EXPECT_TRUE(List(bia, "challenges").empty());
}

// Challenges earn nothing, like training, and share its half of the places.
TEST_F(Friends, AChallengeTakesOneOfTheFreePlaces) {
    // With 2 matches at most, half leaves 1 place for training and challenges together. The
    // training below takes it, so the acceptance gets 429, while a casual player may still wait.
    options.maxMatches = 2;
    Restart();
    // Made again after the restart, as the fixture's players were created against the server that
    // ran before it.
    ana = NewPlayer();
    bia = NewPlayer();
    ana.Befriend(bia);
    const Json id = Challenge(bia, true).Ok()["challengeId"];
    NewPlayer().Join("training").Ok();
    const Answer refused = Respond(bia, "challenges", id, true);
    EXPECT_EQ(refused.status, 429);
    EXPECT_EQ(Json::parse(refused.body).at("error"),
              "As vagas de treino e desafio estão ocupadas. A partida casual continua aberta.");
    EXPECT_HAS(NewPlayer().Join("casual").Ok(), {{"status", "waiting"}});
}

}  // namespace
}  // namespace kvr::test
