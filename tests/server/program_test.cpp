// karvu-server as a process: killed, restarted and stopped.
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include "base/error.h"
#include "base/text.h"
#include "server/game_server.h"
#include "tests/server/player.h"
#include "tests/support/server_process.h"

namespace kvr::test {
namespace {

using std::chrono::steady_clock;

int PortOf(const ServerProcess& process) {
    return std::stoi(process.Url().substr(process.Url().rfind(':') + 1));
}

// A raw connection to the server on this computer.
int Connect(int port) {
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port))};
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    EXPECT_EQ(::connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    return socket;
}

std::string ReadLine(int descriptor) {
    std::string line;
    for (char next = 0; read(descriptor, &next, 1) == 1 && next != '\n';) line += next;
    return line;
}

// -1 when a signal ended it, or when it had not ended after 20 s.
int ExitCode(pid_t child) {
    int status = 0;
    for (const auto start = steady_clock::now(); waitpid(child, &status, WNOHANG) != child;
         std::this_thread::sleep_for(std::chrono::milliseconds(10))) {
        if (steady_clock::now() - start < std::chrono::seconds(20)) continue;
        kill(child, SIGKILL);
        waitpid(child, &status, 0);
        return -1;
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Runs karvu-server to its end, as a shell would start it.
int ServerExitCode(std::vector<std::string> words, Unwritable log) {
    words.insert(words.begin(),
                 std::filesystem::read_symlink("/proc/self/exe").replace_filename("karvu-server"));
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        std::signal(SIGPIPE, SIG_DFL);
        MakeUnwritable(STDERR_FILENO, log);
        execv(argv[0], argv.data());
        _exit(127);
    }
    return ExitCode(child);
}

TEST(ServerProgram, KilledDuringAMatchItResumesKeepsTheSaveAndPaysOnce) {
    ServerProcess process({"--release-all", "--bot-wait", "0"});
    Player player(process.Url());
    const Json save = {{"baseVersion", 0}, {"profileData", "RkZQSwYAAAAAAAAAAAAAAAA="}};
    player.Ask("PUT", "/profile", save).Ok();
    player.Join("casual").Ok();

    process.Restart();  // most likely while it is being played
    EXPECT_HAS(player.Get("/profile").Ok(), {{"version", 1}, {"profileData", save["profileData"]}});
    player.AwaitReady();
    const std::string secondSegment = player.Segment(1).body;

    process.Restart();  // while it streams
    EXPECT_HAS(player.Get("/match/active").Ok(), {{"active", true}, {"matchId", player.matchId}});
    EXPECT_EQ(player.Segment(1).body, secondSegment);
    player.Watch();

    process.Restart();  // before the result is fetched
    player.Watch();
    EXPECT_HAS(player.Result().Ok().at("reward"),
               {{"progression", {{"fragments", 200}, {"matchesPlayed", 1}}}});
}

TEST(ServerProgram, ASeedGivenPlaysEveryMatchFromIt) {
    ServerProcess process({"--release-all", "--seed", "7"});
    for (int match = 0; match < 2; ++match) {
        Player player(process.Url());
        player.Join("training").Ok();
        player.AwaitReady();
        EXPECT_EQ(player.Watch().front().Semente, 7);
    }
}

TEST(ServerProgram, SharesNeitherItsFolderNorItsPortAndStopsCleanly) {
    ServerProcess process;
    const TemporaryFolder elsewhere;
    const int port = PortOf(process);
    try {
        server::GameServer({.dataFolder = process.DataFolder(), .port = 0});
        ADD_FAILURE() << "started";
    } catch (const IoError& error) {
        EXPECT_TRUE(Contains(error.what(), "Outro servidor os usa")) << error.what();
    }
    EXPECT_THROW(server::GameServer({.dataFolder = elsewhere.Path(), .port = port}), IoError);

    Player(process.Url()).Join("training").Ok();
    EXPECT_EQ(process.Stop(), 0);
}

// Its log closed, on a full disk, a pipe that nobody reads any more, or one that its reader has
// let fill: the lines are lost, and the server serves as ever.
class UnwritableLog : public testing::TestWithParam<Unwritable> {};

TEST_P(UnwritableLog, TheServerAnswersAndStopsCleanly) {
    ServerProcess process({}, GetParam());
    EXPECT_EQ(Send(process.Url(), "GET", "/api/profile").status, 401);
    EXPECT_EQ(process.Stop(), 0);
}

// The error that stops it from starting is lost too, and its exit code says it all the same.
TEST_P(UnwritableLog, AServerThatCannotStartEndsWithItsCode) {
    const ServerProcess running;
    EXPECT_EQ(ServerExitCode({"--data", running.DataFolder(), "--port", "0"}, GetParam()), 1);
    EXPECT_EQ(ServerExitCode({"--port", "0"}, GetParam()), 2);
    // One that would serve for as long as another process runs, and not the one that started it
    // (whose end it could not be sure to see).
    const TemporaryFolder elsewhere;
    EXPECT_EQ(
        ServerExitCode({"--data", elsewhere.Path(), "--port", "0", "--parent", "1"}, GetParam()),
        1);
}

INSTANTIATE_TEST_SUITE_P(ServerProgram, UnwritableLog, testing::ValuesIn(EveryUnwritable),
                         [](const auto& info) { return NameOf(info.param); });

// Its log, when started on `data` by someone other than the owner of the folders (as root, nobody),
// and with its exit code 1.
std::string LogOfAStartByAnother(const std::string& data) {
    const TemporaryFolder logs;
    const std::string log = logs / "log";
    std::string program =
        std::filesystem::read_symlink("/proc/self/exe").replace_filename("karvu-server");
    std::string dataOption = "--data";
    std::string folder = data;
    std::string portOption = "--port";
    std::string port = "0";
    char* const argv[] = {program.data(),    dataOption.data(), folder.data(),
                          portOption.data(), port.data(),       nullptr};
    const int written = open(log.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    EXPECT_GE(written, 0);
    const pid_t child = fork();
    if (child == 0) {
        // Another user: one who owns neither the folder nor any right over it.
        if (geteuid() == 0 && setuid(65534) != 0) _exit(126);
        dup2(written, STDERR_FILENO);
        execv(argv[0], argv);
        _exit(127);
    }
    close(written);
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << status;
    std::ifstream file(log);
    return std::string(std::istreambuf_iterator<char>(file), {});
}

// Started by someone who may not make its folder, or write in it or its log, it says so in its own
// words, and leaves a killed server's files as they were.
TEST(ServerProgram, AFolderThatItMayNotMakeOrWriteIsSaidInItsWords) {
    namespace fs = std::filesystem;
    const TemporaryFolder folder;
    fs::permissions(folder.Path(), fs::perms(0755));
    const std::string unmade = folder / "kept/data";
    EXPECT_EQ(LogOfAStartByAnother(unmade),
              "karvu-server: Não foi possível criar a pasta dos dados em " + unmade +
                  ". Permissão negada.\n");

    const std::string kept = folder / "kept";
    fs::create_directory(kept);
    {
        ServerProcess killed;
        Player(killed.Url()).Join("training").Ok();
        killed.Kill();
        for (const char* name : {"karvu.sqlite3", "karvu.sqlite3-wal"}) {
            fs::copy_file(killed.DataFolder() + "/" + name, kept + "/" + name);
        }
    }
    const auto bytes = [&] {
        std::string all;
        for (const char* name : {"karvu.sqlite3", "karvu.sqlite3-wal"}) {
            std::ifstream file(kept + "/" + name, std::ios::binary);
            all += std::string(std::istreambuf_iterator<char>(file), {}) + '|';
        }
        return all;
    };
    const std::string before = bytes();
    for (const bool empty : {true, false}) {
        const std::string data = empty ? folder / "empty" : kept;
        if (empty) fs::create_directory(data);
        fs::permissions(data, fs::perms(0555));
        EXPECT_EQ(LogOfAStartByAnother(data),
                  "karvu-server: Não foi possível abrir os dados em " + data +
                      "/karvu.sqlite3. A pasta dos dados não aceita escrita (permissão negada): "
                      "dê a quem inicia o servidor o direito de escrever nela.\n");
    }
    EXPECT_EQ(bytes(), before);
    EXPECT_TRUE(fs::is_empty(folder / "empty"));

    // Its own folder and file, and another's log.
    fs::permissions(kept, fs::perms(0777));
    EXPECT_EQ(chown((kept + "/karvu.sqlite3").c_str(), 65534, 65534), 0);
    fs::permissions(kept + "/karvu.sqlite3-wal", fs::perms(0600));
    EXPECT_EQ(LogOfAStartByAnother(kept),
              "karvu-server: Não foi possível abrir os dados em " + kept +
                  "/karvu.sqlite3. O registro karvu.sqlite3-wal não aceita escrita (permissão "
                  "negada): dê a quem inicia o servidor o direito de escrever nele.\n");
    EXPECT_EQ(bytes(), before);
}

// A terminal that it may not open again, another user's or a terminal's other side, it writes to
// as it is.
TEST(ServerProgram, WritesToATerminalThatItMayNotOpenAgain) {
    std::string program =
        std::filesystem::read_symlink("/proc/self/exe").replace_filename("karvu-server");
    char* const argv[] = {program.data(), nullptr};
    for (const bool otherSide : {false, true}) {
        // Only root may start it as another user.
        if (!otherSide && geteuid() != 0) continue;
        const int master = posix_openpt(O_RDWR | O_NOCTTY);
        ASSERT_GE(master, 0);
        ASSERT_EQ(grantpt(master), 0);
        ASSERT_EQ(unlockpt(master), 0);
        const int slave = open(ptsname(master), O_RDWR | O_NOCTTY);
        ASSERT_GE(slave, 0);
        termios raw{};
        tcgetattr(slave, &raw);
        cfmakeraw(&raw);
        tcsetattr(slave, TCSANOW, &raw);
        const int log = otherSide ? master : slave;
        const int reader = otherSide ? slave : master;
        const pid_t child = fork();
        if (child == 0) {
            if (!otherSide && setuid(65534) != 0) _exit(126);
            dup2(log, STDERR_FILENO);
            execv(argv[0], argv);
            _exit(127);
        }
        int status = 0;
        waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 2) << status;
        std::string written;
        char buffer[512];
        for (pollfd ready{.fd = reader, .events = POLLIN, .revents = 0};
             !written.ends_with('\n') && poll(&ready, 1, 5000) == 1;) {
            const ssize_t count = read(reader, buffer, sizeof buffer);
            if (count <= 0) break;
            written.append(buffer, static_cast<std::size_t>(count));
        }
        EXPECT_TRUE(written.starts_with("usage: karvu-server --data DIR")) << otherSide << written;
        close(master);
        close(slave);
    }
}

// Started in a session of its own on a terminal that then hangs up (its window closed, its remote
// session dropped), it stops as on SIGTERM; started to outlive the terminal, with the hangup
// ignored, it serves on.
TEST(ServerProgram, ATerminalThatHangsUpStopsItUnlessItWasToOutliveIt) {
    std::string program =
        std::filesystem::read_symlink("/proc/self/exe").replace_filename("karvu-server");
    for (const bool outlive : {false, true}) {
        const TemporaryFolder data;
        std::string folder = data.Path();
        std::string dataOption = "--data";
        std::string portOption = "--port";
        std::string port = "0";
        char* const argv[] = {program.data(),    dataOption.data(), folder.data(),
                              portOption.data(), port.data(),       nullptr};
        const int master = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
        ASSERT_GE(master, 0);
        ASSERT_EQ(grantpt(master), 0);
        ASSERT_EQ(unlockpt(master), 0);
        const std::string terminal = ptsname(master);
        int output[2];
        ASSERT_EQ(pipe2(output, O_CLOEXEC), 0);
        const pid_t child = fork();
        if (child == 0) {
            setsid();
            // The first terminal that a session's leader opens becomes its own.
            const int own = open(terminal.c_str(), O_RDWR);
            dup2(own, STDERR_FILENO);
            dup2(output[1], STDOUT_FILENO);
            std::signal(SIGPIPE, SIG_DFL);
            std::signal(SIGHUP, outlive ? SIG_IGN : SIG_DFL);
            execv(argv[0], argv);
            _exit(127);
        }
        close(output[1]);
        const std::string greeting = ReadLine(output[0]);
        close(output[0]);
        ASSERT_TRUE(greeting.starts_with("listening on ")) << greeting;
        const std::string url = greeting.substr(greeting.find(' ', 10) + 1);
        EXPECT_EQ(Send(url, "GET", "/api/profile").status, 401);

        close(master);
        if (outlive) {
            // Time enough for one that took the hangup for a stop to have stopped.
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            EXPECT_EQ(Send(url, "GET", "/api/profile").status, 401);
            kill(child, SIGTERM);
        }
        EXPECT_EQ(ExitCode(child), 0) << outlive;
    }
}

// Some connections trickle a header, or a body, a byte at a time; others send nothing at all.
TEST(ServerProgram, SlowAndSilentClientsNeitherStallOthersNorDelayTheStop) {
    constexpr int EachKind = 20;  // more than there are request threads
    ServerProcess process;
    const std::string starts[] = {
        "GET /api/profile HTTP/1.1\r\nHost: x\r\nX-Slow: ",
        "PUT /api/profile HTTP/1.1\r\nHost: x\r\nContent-Length: 1000\r\n\r\n{",
        "PUT /api/profile HTTP/1.1\r\nHost: x\r\nTransfer-Encoding: chunked\r\n\r\n1000\r\n{",
    };
    std::vector<int> slow;
    std::vector<int> silent;
    for (int i = 0; i < EachKind * static_cast<int>(std::size(starts)); ++i) {
        slow.push_back(Connect(PortOf(process)));
    }
    for (int i = 0; i < 2 * EachKind; ++i) silent.push_back(Connect(PortOf(process)));
    for (std::size_t i = 0; i < slow.size(); ++i) {
        const std::string& start = starts[i % std::size(starts)];
        ::send(slow[i], start.data(), start.size(), MSG_NOSIGNAL);
    }
    std::jthread trickle([&](std::stop_token stop) {
        for (int beat = 0; beat < 40 && !stop.stop_requested(); ++beat) {
            for (const int socket : slow) ::send(socket, "x", 1, MSG_NOSIGNAL);
            std::this_thread::sleep_for(std::chrono::milliseconds(250));
        }
    });

    for (int i = 0; i < 5; ++i) {
        const auto start = steady_clock::now();
        EXPECT_EQ(Send(process.Url(), "GET", "/api/profile").status, 401);
        EXPECT_LT(steady_clock::now() - start, std::chrono::seconds(1));
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    const auto stopping = steady_clock::now();
    EXPECT_EQ(process.Stop(), 0);
    EXPECT_LT(steady_clock::now() - stopping, std::chrono::seconds(2));

    trickle.request_stop();
    trickle.join();
    for (const std::vector<int>* sockets : {&slow, &silent}) {
        for (const int socket : *sockets) ::close(socket);
    }
}

}  // namespace
}  // namespace kvr::test
