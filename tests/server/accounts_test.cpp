// Sessions, profiles, deletion, and what the server makes of bad requests.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>

#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

#include "base/crypto.h"
#include "base/encoding.h"
#include "base/text.h"
#include "contract/perfil_codec.h"
#include "server/tokens.h"
#include "tests/server/server_test.h"

namespace kvr::test {
namespace {

using Accounts = ServerTest;

Bytes ProfileRecord(const char* doctrine) {
    PerfilDto perfil;
    perfil.DoutrinaDeEquipe = doctrine;
    return PerfilCodec::Serializar(perfil);
}

Answer Save(const Player& player, const Json& baseVersion, const std::string& data) {
    return player.Ask("PUT", "/profile", {{"baseVersion", baseVersion}, {"profileData", data}});
}

std::string EveryByteOf(const TemporaryFolder& folder) {
    std::string bytes;
    for (const auto& file : std::filesystem::directory_iterator(folder.Path())) {
        std::ifstream in(file.path(), std::ios::binary);
        bytes.append(std::istreambuf_iterator<char>(in), {});
    }
    return bytes;
}

TEST_F(Accounts, TheCredentialReopensItsAccountAndAnUnknownOneMakesAnother) {
    Player player = NewPlayer();
    const Json first = player.session;
    const std::string credential = first.at("resumeToken");
    EXPECT_HAS(first, {{"expiresAt", "2026-07-01T01:00:00Z"},
                       {"deletionCode", ToUpper(Sha256Hex("kvr-delete-v1:" + credential))},
                       {"progression", {{"accountLevel", 1}, {"fragments", 0}}}});
    EXPECT_EQ(first["progression"]["operatorMastery"].size(), 34u);

    player.LogIn();
    EXPECT_HAS(player.session, {{"playerId", first["playerId"]}, {"resumeToken", credential}});

    player.session["resumeToken"] = "guessed";
    player.LogIn();
    EXPECT_NE(player.session["playerId"], first["playerId"]);
    EXPECT_NE(player.session["resumeToken"], "guessed");
}

TEST_F(Accounts, ATokenSurvivesARestartForAnHourAndIsNotOnDisk) {
    Player player = NewPlayer();
    player.Join("casual").Ok();
    Restart();
    player.url = Url();

    now += server::HourMs - 1;
    EXPECT_EQ(player.Get("/profile").status, 200);
    now += 1;
    EXPECT_EQ(player.Get("/profile").status, 401);

    running.reset();
    const std::string stored = EveryByteOf(folder);
    EXPECT_TRUE(Contains(stored, player.Id()));
    for (const Json& secret : {player.session["resumeToken"], player.session["accessToken"],
                               player.session["deletionCode"], player.receipt["accessToken"]}) {
        EXPECT_FALSE(Contains(stored, secret.get<std::string>()));
    }
}

// However often the credential is used; and the scheme of the header is read in any case.
TEST_F(Accounts, AnAccountKeepsOnlyItsNewestSessions) {
    Player player = NewPlayer();
    std::vector<std::string> tokens = {player.session.at("accessToken")};
    for (int i = 0; i < server::SessionsKept; ++i) {
        player.LogIn();
        tokens.push_back(player.session.at("accessToken"));
    }
    const auto profileWith = [&](const std::string& authorization) {
        return Send(Url(), "GET", "/api/profile", "", {{"Authorization", authorization}}).status;
    };
    const auto refusalOf = [&](const std::string& token) {
        return Json::parse(
            Send(Url(), "GET", "/api/profile", "", {{"Authorization", "Bearer " + token}}).body);
    };
    EXPECT_EQ(profileWith("Bearer " + tokens[0]), 401);
    EXPECT_EQ(refusalOf(tokens[0]), Json({{"error", "A conta foi aberta em outro aparelho."}}));
    EXPECT_EQ(refusalOf(std::string(64, 'a')), Json({{"error", "Sessão inválida ou expirada."}}));
    for (std::size_t i = 1; i < tokens.size(); ++i)
        EXPECT_EQ(profileWith("Bearer " + tokens[i]), 200);
    for (const char* scheme : {"bearer ", "BEARER ", "bEaReR "}) {
        EXPECT_EQ(profileWith(scheme + tokens.back()), 200) << scheme;
    }
    EXPECT_EQ(profileWith("Bearer" + tokens.back()), 401);
}

// None of them spends any of the allowance for new accounts, which is 50 at once.
TEST_F(Accounts, ARefusedGuestRequestCostsNoNewAccount) {
    for (const Json& body :
         {Json({{"ageBand", "child"}}), Json({{"termsVersion", std::string(33, 'v')}}),
          Json({{"resumeToken", 7}})}) {
        for (int i = 0; i < 30; ++i) {
            EXPECT_EQ(Send(Url(), "POST", "/api/session/guest", body.dump()).status, 400) << body;
        }
    }
    EXPECT_NO_THROW(NewPlayer());
}

TEST_F(Accounts, AProfileIsSavedOnlyOnItsCurrentVersionAndInCanonicalForm) {
    const Player player = NewPlayer();
    EXPECT_HAS(player.Get("/profile").Ok(), {{"version", 0}, {"profileData", ""}});
    const std::string first = ToBase64(ProfileRecord("first"));
    EXPECT_HAS(Save(player, 0, first).Ok(), {{"version", 1}, {"profileData", first}});

    Bytes oldVersion = ProfileRecord("second");
    oldVersion[4] = 5;
    EXPECT_EQ(Save(player, 0, ToBase64(ProfileRecord("second"))).status, 409);
    for (const std::string& data : {ToBase64(oldVersion), std::string("%%%"), std::string()}) {
        EXPECT_EQ(Save(player, 1, data).status, 400);
    }
    for (const Json& version : {Json("1"), Json(1.5), Json(4294967297), Json(1e300), Json()}) {
        EXPECT_EQ(Save(player, version, first).status, 400) << version;
    }
    // The profile is checked before the world is taken, and its refusal still comes last.
    EXPECT_EQ(Save(player, 0, "%%%").status, 409);
    EXPECT_EQ(Json::parse(Save(player, Json(), "%%%").body),
              Json({{"error", "Campo ausente ou inválido: baseVersion."}}));
    EXPECT_HAS(player.Get("/profile").Ok(), {{"version", 1}, {"profileData", first}});
    EXPECT_HAS(NewPlayer().Get("/profile").Ok(), {{"version", 0}});
}

TEST_F(Accounts, DeletionRemovesEverythingAndLeavesTheRivalsMatchRunning) {
    Player leaver = NewPlayer();
    Player rival = NewPlayer();
    leaver.Befriend(rival);
    Save(leaver, 0, ToBase64(ProfileRecord("x"))).Ok();
    rival.Post("/social/report", {{"accountId", leaver.Id()}, {"reason", "r"}}).Ok();
    leaver.Join("casual").Ok();
    rival.Join("casual").Ok();

    const auto erase = [&](const Json& code, bool confirm) {
        return rival.Post("/account/deletion", {{"code", code}, {"confirm", confirm}}).status;
    };
    EXPECT_EQ(erase(leaver.session["deletionCode"], false), 400);
    EXPECT_EQ(erase(std::string(64, 'A'), true), 404);
    EXPECT_EQ(leaver.Get("/profile").status, 200);
    EXPECT_EQ(erase(leaver.session["deletionCode"], true), 200);
    EXPECT_EQ(erase(leaver.session["deletionCode"], true), 200);

    EXPECT_EQ(leaver.Get("/profile").status, 401);
    EXPECT_EQ(leaver.Status().status, 401);
    EXPECT_HAS(rival.Get("/social").Ok(), {{"friends", Json::array()}});
    EXPECT_HAS(rival.AwaitReady(), {{"status", "ready"}});
    EXPECT_FALSE(Contains(EveryByteOf(folder), leaver.Id()));
}

// While one is alive, what the process writes to stderr finds no room, as a log on a full disk.
class LogWithoutRoom {
public:
    LogWithoutRoom() : kept(dup(STDERR_FILENO)) {
        const int full = open("/dev/full", O_WRONLY);
        dup2(full, STDERR_FILENO);
        close(full);
    }
    LogWithoutRoom(const LogWithoutRoom&) = delete;
    LogWithoutRoom& operator=(const LogWithoutRoom&) = delete;
    ~LogWithoutRoom() {
        dup2(kept, STDERR_FILENO);
        close(kept);
    }

private:
    int kept;
};

// The scrub after a deletion's commit finds no room for the database file, nor for the line that
// the log would say it with: the deletion holds and is answered so, and the scrub is done by the
// next commit with room, even after a restart.
TEST_F(Accounts, ADeletionWhoseScrubFindsNoRoomIsDoneAndItsBytesGoOnceThereIsRoom) {
    Player other = NewPlayer();
    const auto erase = [&](const Player& leaver) {
        return other.Post("/account/deletion",
                          {{"code", leaver.session["deletionCode"]}, {"confirm", true}});
    };
    Player first = NewPlayer();
    {
        const FullDisk full(FullDisk::DatabaseWrites);
        const LogWithoutRoom log;
        EXPECT_EQ(erase(first).status, 200);
        const int failed = full.Failed();
        EXPECT_GT(failed, 0);
        EXPECT_EQ(first.Get("/profile").status, 401);
        // Reads say nothing of the room, and do not copy the log again.
        for (int i = 0; i < 3; ++i) other.Get("/profile").Ok();
        EXPECT_EQ(full.Failed(), failed);
        EXPECT_TRUE(Contains(EveryByteOf(folder), first.Id()));
    }
    Save(other, 0, ToBase64(ProfileRecord("x"))).Ok();
    EXPECT_FALSE(Contains(EveryByteOf(folder), first.Id()));

    Player second = NewPlayer();
    {
        const FullDisk full(FullDisk::DatabaseWrites);
        EXPECT_EQ(erase(second).status, 200);
        // Its scrub on closing fails too, and there is no room at the start either.
        Restart();
        EXPECT_TRUE(Contains(EveryByteOf(folder), second.Id()));
    }
    other.url = Url();
    Save(other, 1, ToBase64(ProfileRecord("y"))).Ok();
    EXPECT_FALSE(Contains(EveryByteOf(folder), second.Id()));
}

// A deletion that the disk refused has deleted nothing, and wants no scrub: none is said.
TEST_F(Accounts, ADeletionThatTheDiskRefusedWantsNoScrub) {
    Player other = NewPlayer();
    Player leaver = NewPlayer();
    testing::internal::CaptureStderr();
    {
        const FullDisk full(FullDisk::Writes);
        EXPECT_EQ(other
                      .Post("/account/deletion",
                            {{"code", leaver.session["deletionCode"]}, {"confirm", true}})
                      .status,
                  503);
    }
    {
        const FullDisk full(FullDisk::DatabaseWrites);
        Save(other, 0, ToBase64(ProfileRecord("x"))).Ok();
        EXPECT_EQ(full.Failed(), 0);
    }
    leaver.Get("/profile").Ok();
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(Contains(log, "limpeza")) << log;
}

// A start copies the log into the file. Should the disk have no room for it, the log says so once,
// as what it is, and once more when a commit with room has done it; no deletion is spoken of.
TEST_F(Accounts, AStartsCopyOfTheLogThatFindsNoRoomIsSaidOnceAsWhatItIs) {
    Player player = NewPlayer();
    const std::string data = ToBase64(ProfileRecord("x"));
    Save(player, 0, data).Ok();
    testing::internal::CaptureStderr();
    {
        const FullDisk full(FullDisk::DatabaseWrites);
        Restart();
        player.url = Url();
        Save(player, 1, data).Ok();
        EXPECT_GT(full.Failed(), 1);
    }
    Save(player, 2, data).Ok();
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "[servidor] A cópia do registro para o arquivo dos dados ficou para depois: o disco "
              "está cheio.\n[servidor] A cópia do registro para o arquivo dos dados foi feita.\n");
}

// The folder removed whole, the file replaced by a copy, or the log removed, under a running
// server: what it wrote would be in files that nobody can find, so each write is refused with 503
// and a sentence of its own, reads answer what was stored, and the log says it once.
TEST_F(Accounts, WritesAreRefusedOnceItsFilesAreRemovedOrReplaced) {
    namespace fs = std::filesystem;
    const std::string file = folder / "karvu.sqlite3";
    const struct {
        const char* harm;
        std::function<void()> make;
    } cases[] = {
        {"the folder removed", [&] { fs::remove_all(folder.Path()); }},
        {"the file replaced",
         [&] {
             fs::copy_file(file, file + ".copy");
             fs::rename(file + ".copy", file);
         }},
        {"the log removed", [&] { fs::remove(file + "-wal"); }},
    };
    const std::string data = ToBase64(ProfileRecord("x"));
    for (const auto& files : cases) {
        SCOPED_TRACE(files.harm);
        Player player = NewPlayer();
        Save(player, 0, data).Ok();
        testing::internal::CaptureStderr();
        files.make();
        for (int i = 0; i < 3; ++i) {
            const Answer save = Save(player, 1, data);
            EXPECT_EQ(save.status, 503);
            EXPECT_EQ(Json::parse(save.body),
                      Json({{"error", "Os dados do servidor sumiram ou mudaram. Reinicie-o."}}));
        }
        EXPECT_HAS(player.Get("/profile").Ok(), {{"version", 1}});
        const std::string log = testing::internal::GetCapturedStderr();
        EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
        EXPECT_TRUE(Contains(log, "Os arquivos dos dados foram removidos ou trocados")) << log;
        running.reset();
        fs::remove_all(folder.Path());
        fs::create_directory(folder.Path());
        Restart();
    }
}

// Whether the commit's writes or its sync find no room, a save is refused with 503 and a sentence
// of its own, a read still answers, and the save goes through once there is room. The log tells
// when the disk was full and when it had room again for a while, not each request, nor each
// commit that finds room between two that find none.
TEST_F(Accounts, WhatFindsNoRoomIsRefusedWith503AndReadsStillAnswer) {
    Player player = NewPlayer();
    const std::string data = ToBase64(ProfileRecord("x"));
    int version = 0;
    const auto saved = [&] {
        EXPECT_HAS(Save(player, version, data).Ok(), {{"version", version + 1}});
        ++version;
    };
    for (const unsigned operations : {FullDisk::LogWrites, FullDisk::LogSyncs}) {
        testing::internal::CaptureStderr();
        for (int round = 0; round < 2; ++round) {
            {
                const FullDisk full(operations);
                for (int i = 0; i < 5; ++i) {
                    const Answer refused = Save(player, version, data);
                    EXPECT_EQ(refused.status, 503);
                    EXPECT_EQ(Json::parse(refused.body),
                              Json({{"error",
                                     "O servidor está sem espaço. Tente novamente mais tarde."}}));
                }
                EXPECT_HAS(player.Get("/profile").Ok(), {{"version", version}});
            }
            saved();
        }
        now += 10'000;
        saved();
        const std::string log = testing::internal::GetCapturedStderr();
        EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 2) << log;
        EXPECT_TRUE(Contains(log, " 10 ")) << log;
    }
}

// A disk that fails otherwise than for room is answered in the same way, with a sentence of its
// own: 503 with the time to wait, reads that the disk can still serve answered, and two lines of
// the log, the first with the system's reason. A disk that cannot be read is no damaged file.
TEST_F(Accounts, AFailingDiskIsRefusedWith503AndTheLogSaysWhyOnce) {
    using Fault = FailingDisk::Fault;
    const std::string cannotReadNorStore =
        "O disco do servidor falhou. Tente novamente mais tarde.";
    const std::string cannotStore = "O servidor não pode gravar. Tente novamente mais tarde.";
    const std::string inputOutput = "O disco falhou (erro de entrada e saída): ";
    const struct {
        Fault fault;
        unsigned operations;
        const std::string& sentence;
        bool readsAnswer;
        std::string began;
    } cases[] = {
        {Fault::InputOutput, FailingDisk::LogWrites, cannotReadNorStore, true, inputOutput},
        {Fault::InputOutput, FailingDisk::LogSyncs, cannotReadNorStore, true, inputOutput},
        {Fault::InputOutput, FailingDisk::Writes | FailingDisk::Reads, cannotReadNorStore, false,
         inputOutput},
        {Fault::ReadOnly, FailingDisk::LogWrites, cannotStore, true,
         "O disco não aceita escrita (sistema de arquivos somente leitura): "},
    };
    Player player = NewPlayer();
    const std::string data = ToBase64(ProfileRecord("x"));
    int version = 0;
    for (const auto& disk : cases) {
        SCOPED_TRACE(disk.operations);
        testing::internal::CaptureStderr();
        int refused = 0;
        {
            const FailingDisk failing(disk.fault, disk.operations);
            for (int i = 0; i < 4; ++i, ++refused) {
                const Answer save = Save(player, version, data);
                EXPECT_EQ(save.status, 503);
                EXPECT_EQ(Json::parse(save.body), Json({{"error", disk.sentence}}));
            }
            const Answer read = player.Get("/profile");
            if (disk.readsAnswer) {
                EXPECT_HAS(read.Ok(), {{"version", version}});
            } else {
                EXPECT_EQ(read.status, 503);
                EXPECT_EQ(Json::parse(read.body), Json({{"error", disk.sentence}}));
                ++refused;
            }
            EXPECT_GT(failing.Failed(), 0);
        }
        now += 10'000;
        EXPECT_HAS(Save(player, version, data).Ok(), {{"version", version + 1}});
        ++version;
        const std::string log = testing::internal::GetCapturedStderr();
        EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 2) << log;
        EXPECT_TRUE(log.starts_with("[servidor] " + disk.began)) << log;
        EXPECT_TRUE(Contains(log, fmt::format("voltou a funcionar; {} ações", refused))) << log;
    }
}

TEST_F(Accounts, MalformedBodiesAreRefusedOnEveryEndpoint) {
    const Player player = NewPlayer();
    const std::string token = "Bearer " + player.session["accessToken"].get<std::string>();
    const std::string wrongKinds =
        R"({"resumeToken":1,"code":[],"baseVersion":{},"operatorId":null,"mode":7,"codename":true,)"
        R"("accept":"yes","accountId":1.5})";
    for (const std::string endpoint :
         {"POST /session/guest", "POST /account/deletion", "PUT /profile", "POST /match/join",
          "POST /match/training", "POST /progression/operator", "PUT /social/profile",
          "POST /social/friend-request", "POST /social/friend-request/x/response",
          "POST /social/block", "POST /social/report", "POST /social/challenges",
          "POST /social/challenges/x/response"}) {
        const std::vector<std::string> words = Split(endpoint, ' ');
        for (const std::string& body :
             {std::string("{"), std::string("[]"), wrongKinds, std::string("{\"a\":1e999}"),
              std::string("{\"a\":\"\xFF\"}"), std::string(20000, '[') + std::string(20000, ']')}) {
            EXPECT_EQ(
                Send(Url(), words[0], "/api" + words[1], body, {{"Authorization", token}}).status,
                400)
                << endpoint << ' ' << body.substr(0, 20);
        }
    }
}

// A compressed body is the one stream that it holds: bytes after it, another stream among them,
// would be dropped unread.
TEST_F(Accounts, ACompressedBodyIsOneWholeStream) {
    const std::string login(
        AsText(Gzip(AsBytes(R"({"termsVersion": "2026-10-08", "ageBand": "adult"})"))));
    const auto status = [&](const std::string& body) {
        return Send(Url(), "POST", "/api/session/guest", body, {{"Content-Encoding", "gzip"}})
            .status;
    };
    EXPECT_EQ(status(login), 200);
    EXPECT_EQ(status(login + "junk"), 400);
    EXPECT_EQ(status(login + login), 400);
}

TEST_F(Accounts, OversizedAndOddRequestsDoNoHarm) {
    const std::string path = "/api/session/guest";
    const std::string huge = "{" + std::string(600'000, ' ') + "}";
    const std::string bomb(AsText(Gzip(AsBytes(huge))));
    EXPECT_EQ(Send(Url(), "POST", path, huge).status, 413);
    EXPECT_EQ(Send(Url(), "POST", path, bomb, {{"Content-Encoding", "gzip"}}).status, 413);
    EXPECT_EQ(Send(Url(), "POST", "/%0A", bomb, {{"Content-Encoding", "gzip"}}).status, 413);
    // The server stops reading, so the client may lose the answer with the connection.
    EXPECT_NE(PostChunked(Url(), path, huge).status, 200);
    EXPECT_EQ(PostChunked(Url(), path, "{}").status, 200);
    std::map<std::string, std::string> flood;
    for (int i = 0; i < 400; ++i) flood["X-" + std::to_string(i)] = std::string(8000, 'x');
    EXPECT_NE(Send(Url(), "GET", "/termos", "", flood).status, 200);

    EXPECT_EQ(Send(Url(), "GET", "/termos", "", {{"Range", "bytes=0-1,900000-900001"}}).status,
              200);
    EXPECT_EQ(Send(Url(), "GET", "/" + std::string(9000, 'x')).status, 414);
    EXPECT_EQ(Send(Url(), "GET", "/schema.sql").status, 404);
    EXPECT_EQ(Send(Url(), "GET", "/api/profile").status, 401);
    EXPECT_TRUE(Contains(Send(Url(), "GET", "/privacidade").body, "Política de privacidade"));
}

}  // namespace
}  // namespace kvr::test
