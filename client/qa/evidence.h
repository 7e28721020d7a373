// What the QA tools share to leave a record of a run.
#pragma once

#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

namespace kvr {

// The game is its own engine.
std::string EngineVersion();

// Raises StateError with the message.
void Require(bool condition, std::string_view message);

// The exception's type and message: "IoError: ...".
std::string Describe(const std::exception& error);

// With its parents; raises IoError.
void CreateFolder(const std::string& path);

enum class Existing { Replace, Refuse };

// A file that is written as a run goes on. Every failure raises IoError.
class EvidenceFile {
public:
    EvidenceFile(std::string path, Existing existing);

    void Write(std::string_view text);
    void WriteLine(std::string_view line);
    void Flush();

    // Unlike the destructor, this reports what could not be written.
    void Close();

private:
    [[noreturn]] void Fail() const;

    std::string path;
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file;
};

void WriteEvidenceFile(std::string path, std::string_view content, Existing existing);

}  // namespace kvr
