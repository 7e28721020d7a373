// The real karvu-server, on a temporary folder and a free port, for as long as this object lives.
// A suite that uses it names karvu-server among its NEEDS.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "tests/support/temporary_folder.h"
#include "tests/support/unwritable_stream.h"

namespace kvr::test {

class ServerProcess {
public:
    // Returns once it listens. The options are the program's, such as "--release-all".
    explicit ServerProcess(std::vector<std::string> options = {});
    // Its log, the standard error, cannot be written.
    ServerProcess(std::vector<std::string> options, Unwritable log);
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;
    ~ServerProcess() { Kill(); }

    // "http://127.0.0.1:PORT"; the same after a restart.
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port); }
    const std::string& DataFolder() const { return folder.Path(); }

    // As a crash would: the server gets no chance to tidy up.
    void Kill();
    // It keeps its port but answers nothing, until it is killed.
    void Freeze() const;
    // Asks it to stop, and returns its exit code; -1 when a signal ended it.
    int Stop();
    // Kills it if it runs, and starts it again on the same folder and port.
    void Restart();

private:
    void Start();
    int End(int signal);

    TemporaryFolder folder;
    std::vector<std::string> options;
    std::optional<Unwritable> log;  // else the test's own
    int port = 0;
    int pid = 0;
};

}  // namespace kvr::test
