#include "server/world.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <latch>
#include <map>
#include <memory>
#include <mutex>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <fmt/core.h>
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "base/text.h"
#include "server/database.h"
#include "server/refusal.h"
#include "tests/support/full_disk.h"
#include "tests/support/temporary_folder.h"

namespace kvr::test {
namespace {

std::set<std::int64_t> Marks(server::Database& db) {
    std::set<std::int64_t> marks;
    for (const server::Row& row : db.Rows("SELECT n FROM marks")) marks.insert(row.Long("n"));
    return marks;
}

TEST(DatabaseParts, AFailedPartUndoesOnlyItself) {
    const TemporaryFolder folder;
    server::Database db(folder / "parts.sqlite3", "CREATE TABLE marks (n INTEGER);");
    db.Begin();
    db.Part([&] { db.Run("INSERT INTO marks VALUES (1)"); });
    EXPECT_THROW(db.Part([&] {
        db.Run("INSERT INTO marks VALUES (2)");
        throw std::runtime_error("refused");
    }),
                 std::runtime_error);
    EXPECT_TRUE(db.InTransaction());
    db.Part([&] { db.Run("INSERT INTO marks VALUES (3)"); });
    db.Commit();
    EXPECT_FALSE(db.InTransaction());
    EXPECT_EQ(Marks(db), (std::set<std::int64_t>{1, 3}));
}

// SQLite takes a read that the disk fails for a damaged file; it is the disk's fault, which may
// pass. A file that really is damaged still says so, and is no fault of the disk.
TEST(DatabaseFaults, AReadThatTheDiskFailsIsNoDamagedFile) {
    FailingDisk::Install();
    const TemporaryFolder folder;
    const std::string path = folder / "marks.sqlite3";
    {
        server::Database db(path, "CREATE TABLE marks (n INTEGER, pad TEXT);");
        for (int i = 0; i < 100; ++i)
            db.Run("INSERT INTO marks VALUES (?, ?)", i, std::string(500, 'x'));
    }
    {
        server::Database db(path, "");
        const FailingDisk failing(FailingDisk::Fault::InputOutput, FailingDisk::Reads);
        try {
            db.Rows("SELECT * FROM marks");
            ADD_FAILURE() << "read";
        } catch (const server::StorageFault& fault) {
            EXPECT_EQ(fault.kind, server::StorageFault::Kind::InputOutput);
            EXPECT_EQ(server::Described(fault), "O disco falhou (erro de entrada e saída)");
        }
    }
    {
        server::Database db(path, "");
        EXPECT_EQ(db.Rows("SELECT * FROM marks").size(), 100);
    }
    // Damaged once open: a start refuses a file that is damaged already.
    server::Database db(path, "");
    {
        std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
        file.seekp(2 * 4096);
        file << std::string(4096, '\xA5');
    }
    try {
        db.Rows("SELECT * FROM marks");
        ADD_FAILURE() << "read";
    } catch (const server::StorageFault& fault) {
        ADD_FAILURE() << fault.what();
    } catch (const IoError& error) {
        EXPECT_TRUE(Contains(error.what(), "malformed")) << error.what();
    }
}

// A spent quota is a want of room, whose refusals end when there is room again, and no failed disk.
TEST(DatabaseFaults, ASpentQuotaIsAFullDisk) {
    FailingDisk::Install();
    const TemporaryFolder folder;
    server::Database db(folder / "marks.sqlite3", "CREATE TABLE marks (n INTEGER);");
    for (const unsigned operations : {FailingDisk::LogWrites, FailingDisk::LogSyncs}) {
        SCOPED_TRACE(operations);
        const FailingDisk failing(FailingDisk::Fault::OverQuota, operations);
        try {
            db.Transact([&] { db.Run("INSERT INTO marks VALUES (1)"); });
            ADD_FAILURE() << "written";
        } catch (const server::StorageFault& fault) {
            EXPECT_EQ(fault.kind, server::StorageFault::Kind::NoRoom);
            EXPECT_EQ(server::Described(fault), "O disco está cheio");
        }
    }
    db.Transact([&] { db.Run("INSERT INTO marks VALUES (1)"); });
    EXPECT_EQ(db.Rows("SELECT * FROM marks").size(), 1);
}

// A first start that the disk fails leaves no file behind, and says why in the server's words.
TEST(FirstStart, ThatTheDiskFailsLeavesNoFileAndSaysWhy) {
    using Fault = FailingDisk::Fault;
    const struct {
        Fault fault;
        const char* why;
    } cases[] = {
        {Fault::NoRoom, "O disco está cheio."},
        {Fault::InputOutput, "O disco falhou (erro de entrada e saída)."},
        {Fault::ReadOnly, "O disco não aceita escrita (sistema de arquivos somente leitura)."},
    };
    for (const auto& disk : cases) {
        const TemporaryFolder folder;
        // Nor the folders that it made for them.
        const std::string data = folder.Path() + "/dados/karvu";
        {
            const FailingDisk failing(disk.fault, FailingDisk::Writes);
            try {
                const server::World world({.dataFolder = data, .port = 0});
                ADD_FAILURE() << "started";
            } catch (const server::StorageFault& fault) {
                EXPECT_EQ(fault.what(), "Não foi possível abrir os dados em " + data +
                                            "/karvu.sqlite3. " + disk.why);
            }
        }
        EXPECT_TRUE(std::filesystem::is_empty(folder.Path())) << disk.why;
        const server::World world({.dataFolder = data, .port = 0});
    }
}

// Of what lies on the way to its folder, a first start that fails takes back the folders that it
// made, and nothing else: not a folder that was there, a file, or a link to a disk not mounted.
TEST(FirstStart, TakesBackTheFoldersThatItMadeAndNothingElse) {
    namespace fs = std::filesystem;
    const TemporaryFolder folder;
    const fs::path root = folder.Path();
    fs::create_directory(root / "kept");
    std::ofstream(root / "plain") << "x";
    fs::create_symlink(root / "unmounted/disk", root / "link");
    const struct {
        const char* data;
        const char* why;
    } cases[] = {
        {"made/../kept/karvu", "O disco está cheio."},
        {"made/../plain/karvu", "O caminho passa por algo que não é uma pasta."},
        {"link/karvu", "O caminho passa por algo que não é uma pasta."},
    };
    for (const auto& start : cases) {
        const FailingDisk failing(FailingDisk::Fault::NoRoom, FailingDisk::Writes);
        try {
            const server::World world({.dataFolder = (root / start.data).string(), .port = 0});
            ADD_FAILURE() << "started";
        } catch (const std::exception& error) {
            EXPECT_TRUE(std::string_view(error.what()).ends_with(start.why)) << error.what();
        }
    }
    std::set<std::string> left;
    for (const fs::directory_entry& entry : fs::directory_iterator(root)) {
        left.insert(entry.path().filename().string());
    }
    EXPECT_EQ(left, (std::set<std::string>{"kept", "link", "plain"}));
    EXPECT_TRUE(fs::is_empty(root / "kept"));
    EXPECT_TRUE(fs::is_symlink(root / "link"));
}

// Each file of a folder, by name, with its bytes; a folder within as such.
std::map<std::string, std::string> Contents(const std::string& folder) {
    std::map<std::string, std::string> contents;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        std::ifstream file(entry.path(), std::ios::binary);
        contents[entry.path().filename()] =
            entry.is_directory() ? "<folder>"
                                 : std::string(std::istreambuf_iterator<char>(file), {});
    }
    return contents;
}

// What a start cannot open as it is, it refuses with what to do, and leaves byte for byte: a log
// without its file, a file that is no database or is damaged, a folder in the file's or the log's
// place; and beside them an index of the log that another program left.
TEST(Start, RefusesWhatItCannotOpenAsItIsAndLeavesItAsItWas) {
    namespace fs = std::filesystem;
    const TemporaryFolder killed;  // a killed server's files, its last commits in the log
    {
        const TemporaryFolder running;
        server::World world({.dataFolder = running.Path(), .port = 0});
        world.Transact([](const server::Context& context) {
            context.db.Run("CREATE TABLE marks (n INTEGER, pad TEXT)");
            for (int i = 0; i < 100; ++i) {
                context.db.Run("INSERT INTO marks VALUES (?, ?)", i, std::string(500, 'x'));
            }
        });
        for (const char* name : {"karvu.sqlite3", "karvu.sqlite3-wal"}) {
            fs::copy_file(running / name, killed / name);
        }
    }
    const std::string file = "karvu.sqlite3";
    const auto overwrite = [](const std::string& path, long at, const std::string& bytes) {
        std::fstream out(path, std::ios::in | std::ios::out | std::ios::binary);
        out.seekp(at);
        out << bytes;
    };
    std::mt19937 random(47);
    std::string noise(1 << 20, '\0');
    for (char& byte : noise) byte = static_cast<char>(random());
    const struct {
        const char* harm;
        std::function<void(const std::string&)> make;
        std::string why;
    } cases[] = {
        {"a log alone", [&](const std::string& path) { fs::remove(path); },
         "O registro karvu.sqlite3-wal está na pasta sem o arquivo karvu.sqlite3"},
        {"no database", [&](const std::string& path) { std::ofstream(path) << noise; },
         "O arquivo não é um banco de dados"},
        {"damaged",
         [&](const std::string& path) { overwrite(path, 4096, std::string(8 * 4096, '\xA5')); },
         "O arquivo está danificado"},
        {"a folder",
         [&](const std::string& path) {
             fs::remove(path);
             fs::create_directory(path);
         },
         "Há uma pasta no lugar do arquivo karvu.sqlite3"},
        {"a folder for the log",
         [&](const std::string& path) {
             fs::remove(path + "-wal");
             fs::create_directory(path + "-wal");
         },
         "Há uma pasta no lugar do arquivo karvu.sqlite3-wal"},
    };
    for (const auto& start : cases) {
        SCOPED_TRACE(start.harm);
        const TemporaryFolder data;
        for (const char* name : {"karvu.sqlite3", "karvu.sqlite3-wal"}) {
            fs::copy_file(killed / name, data / name);
        }
        // Another program's index of the log, which the server never makes, is left too.
        std::ofstream(data / (file + "-shm"), std::ios::binary) << noise.substr(0, 32768);
        start.make(data / file);
        const std::map<std::string, std::string> before = Contents(data.Path());
        try {
            const server::World world({.dataFolder = data.Path(), .port = 0});
            ADD_FAILURE() << "started";
        } catch (const IoError& error) {
            EXPECT_TRUE(std::string_view(error.what())
                            .starts_with("Não foi possível abrir os dados em " + (data / file) +
                                         ". " + start.why))
                << error.what();
        }
        EXPECT_TRUE(Contents(data.Path()) == before);
    }
    // Left alone, the same files open with every commit of their log.
    { const server::World world({.dataFolder = killed.Path(), .port = 0}); }
    server::Database db(killed / file, "");
    EXPECT_EQ(Marks(db).size(), 100);
}

// Starts at the same moment on one folder, new or a stopped server's: one of them runs, on files
// that stay where it opened them, and the others say that another server uses them.
TEST(Start, OfSeveralAtTheSameMomentOneRunsAndKeepsItsFiles) {
    namespace fs = std::filesystem;
    constexpr const char* Schema = "CREATE TABLE IF NOT EXISTS marks (n INTEGER, pad TEXT);";
    constexpr int Starts = 3;
    const TemporaryFolder stopped;
    { const server::Database db(stopped / "marks.sqlite3", Schema); }
    for (const bool fresh : {true, false}) {
        SCOPED_TRACE(fresh ? "a new folder" : "a stopped server's");
        for (int round = 0; round < 10; ++round) {
            const TemporaryFolder folder;
            const std::string path = folder / "marks.sqlite3";
            if (!fresh) fs::copy_file(stopped / "marks.sqlite3", path);
            std::array<std::unique_ptr<server::Database>, Starts> started;
            std::vector<std::string> refused;
            std::mutex saying;
            std::latch together(Starts);
            const auto start = [&](int i) {
                together.arrive_and_wait();
                try {
                    started[i] = std::make_unique<server::Database>(path, Schema);
                } catch (const IoError& error) {
                    const std::lock_guard lock(saying);
                    refused.emplace_back(error.what());
                }
            };
            std::vector<std::thread> others;
            for (int i = 1; i < Starts; ++i) others.emplace_back(start, i);
            start(0);
            for (std::thread& other : others) other.join();
            const auto running =
                std::ranges::count_if(started, [](const auto& db) { return !!db; });
            ASSERT_EQ(running, 1) << fmt::format("{}", fmt::join(refused, " | "));
            for (const std::string& why : refused) {
                EXPECT_TRUE(Contains(why, "Outro servidor os usa")) << why;
            }
            server::Database& db =
                **std::ranges::find_if(started, [](const auto& db) { return !!db; });
            EXPECT_NO_THROW(db.Transact([&] { db.Run("INSERT INTO marks VALUES (1, '')"); }));
        }
    }
}

// Actions of many threads at once share transactions; a refusal undoes its own writes and
// nobody else's, and what returned is in the file.
TEST(WorldTransactions, KeepWhatEachActionWroteAndNothingThatWasRefused) {
    const TemporaryFolder folder;
    constexpr int Threads = 16;
    constexpr int Each = 40;
    std::set<std::int64_t> kept;
    {
        server::World world({.dataFolder = folder.Path(), .port = 0});
        world.Transact([](const server::Context& context) {
            context.db.Run("CREATE TABLE marks (n INTEGER)");
        });
        std::atomic<int> refused = 0;
        std::vector<std::set<std::int64_t>> returned(Threads);
        std::vector<std::thread> threads;
        for (int t = 0; t < Threads; ++t) {
            threads.emplace_back([&, t] {
                for (int i = 0; i < Each; ++i) {
                    const int n = t * 1000 + i;
                    try {
                        world.Transact([&](const server::Context& context) {
                            context.db.Run("INSERT INTO marks VALUES (?)", n);
                            if (i % 3 == 0) throw std::runtime_error("refused");
                        });
                        returned[t].insert(n);
                    } catch (const std::runtime_error&) {
                        ++refused;
                    }
                }
            });
        }
        for (std::thread& thread : threads) thread.join();
        EXPECT_EQ(refused, Threads * ((Each + 2) / 3));
        for (const auto& mine : returned) kept.insert(mine.begin(), mine.end());
    }
    server::Database db(folder / "karvu.sqlite3", "");
    EXPECT_EQ(Marks(db), kept);
}

// An action whose error ends the whole transaction (here, as when undoing it alone fails) fails
// the others that shared it, and with a failure of the database: its own refusal is its answer,
// not theirs.
TEST(WorldTransactions, AnEndedTransactionFailsTheOthersWithoutTheRefusalOfTheOneThatEndedIt) {
    const TemporaryFolder folder;
    server::World world({.dataFolder = folder.Path(), .port = 0});
    world.Transact(
        [](const server::Context& context) { context.db.Run("CREATE TABLE marks (n INTEGER)"); });
    std::atomic<bool> ending = true;
    std::atomic<int> failedWithIt = 0;
    std::atomic<int> refusedForIt = 0;
    std::vector<std::thread> writers;
    for (int t = 0; t < 8; ++t) {
        writers.emplace_back([&] {
            while (ending) {
                try {
                    world.Transact([](const server::Context& context) {
                        context.db.Run("INSERT INTO marks VALUES (1)");
                    });
                } catch (const server::Refusal&) {
                    ++refusedForIt;
                } catch (const std::exception&) {
                    ++failedWithIt;
                }
            }
        });
    }
    // Until it has shared a transaction with some of them, however the threads fall.
    for (int i = 0; i < 10'000 && failedWithIt + refusedForIt < 20; ++i) {
        try {
            world.Transact([](const server::Context& context) {
                context.db.Run("INSERT INTO marks VALUES (2)");
                context.db.Run("ROLLBACK");
                throw server::Refusal(server::HttpStatus::Conflict, "mine");
            });
            ADD_FAILURE() << "the action's refusal was lost";
        } catch (const server::Refusal& refusal) {
            EXPECT_EQ(refusal.status, server::HttpStatus::Conflict);
        }
    }
    ending = false;
    for (std::thread& writer : writers) writer.join();
    EXPECT_GE(failedWithIt + refusedForIt, 20);
    EXPECT_EQ(refusedForIt, 0);
}

// While the disk has no room, readers that share the writers' transactions, however many come at
// once, still answer, with what is stored; the writers are refused.
TEST(WorldTransactions, WhileTheDiskHasNoRoomReadersAnswerWhatIsStoredBesideRefusedWriters) {
    FullDisk::Install();
    const TemporaryFolder folder;
    server::World world({.dataFolder = folder.Path(), .port = 0});
    world.Transact([](const server::Context& context) {
        context.db.Run("CREATE TABLE marks (n INTEGER)");
        context.db.Run("INSERT INTO marks VALUES (1)");
    });
    constexpr int Threads = 16;
    constexpr int Each = 30;
    std::atomic<int> read = 0;
    std::atomic<int> refused = 0;
    std::atomic<int> wrong = 0;
    {
        const FullDisk full(FullDisk::LogWrites);
        std::vector<std::thread> threads;
        for (int t = 0; t < Threads; ++t) {
            const bool writes = t % 2 == 1;
            threads.emplace_back([&, writes] {
                for (int i = 0; i < Each; ++i) {
                    try {
                        std::int64_t marks = 0;
                        world.Transact([&](const server::Context& context) {
                            if (writes) context.db.Run("INSERT INTO marks VALUES (2)");
                            marks = context.db.Get("SELECT count(*) AS n FROM marks").Long("n");
                        });
                        ++(!writes && marks == 1 ? read : wrong);
                    } catch (const server::StorageFault&) {
                        ++(writes ? refused : wrong);
                    } catch (const std::exception&) {
                        ++wrong;
                    }
                }
            });
        }
        for (std::thread& thread : threads) thread.join();
    }
    EXPECT_EQ(read, Threads / 2 * Each);
    EXPECT_EQ(refused, Threads / 2 * Each);
    EXPECT_EQ(wrong, 0);
}

// What an action wrote is in the files when it returns, though the transaction that it shared may
// still have other actions to come: its part waited for the commit. The log is read before the
// database, so that a checkpoint between the two reads cannot hide it.
TEST(WorldTransactions, AnActionReturnsOnlyOnceWhatItWroteIsInTheFiles) {
    const TemporaryFolder folder;
    server::World world({.dataFolder = folder.Path(), .port = 0});
    world.Transact([](const server::Context& context) {
        context.db.Run("CREATE TABLE marks (n INTEGER, tag TEXT)");
    });
    const auto inFiles = [&](const std::string& tag) {
        for (const char* name : {"karvu.sqlite3-wal", "karvu.sqlite3"}) {
            std::ifstream file(folder / name, std::ios::binary);
            const std::string bytes{std::istreambuf_iterator<char>(file), {}};
            if (bytes.find(tag) != std::string::npos) return true;
        }
        return false;
    };
    std::atomic<int> missing = 0;
    std::vector<std::thread> threads;
    for (int t = 0; t < 16; ++t) {
        threads.emplace_back([&, t] {
            for (int i = 0; i < 15; ++i) {
                const std::string tag = fmt::format("<mark {} of {}>", i, t);
                world.Transact([&](const server::Context& context) {
                    context.db.Run("INSERT INTO marks VALUES (?, ?)", i, tag);
                });
                if (!inFiles(tag)) ++missing;
            }
        });
    }
    for (std::thread& thread : threads) thread.join();
    EXPECT_EQ(missing, 0);
}

}  // namespace
}  // namespace kvr::test
