/*
 * Wraps C file output so that a failed open, write, flush or close becomes an IoError with the
 * path and the system's reason. WriteEvidenceFile does a whole file in one call.
 */
#include "client/qa/evidence.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <typeinfo>

#include <cxxabi.h>
#include <fmt/core.h>

#include "base/error.h"
#include "base/text.h"
#include "platform/app/process.h"

namespace kvr {

std::string EngineVersion() {
    return "karvu " + Process::Facts().version;
}

void Require(bool condition, std::string_view message) {
    if (!condition) throw StateError(std::string(message));
}

std::string Describe(const std::exception& error) {
    const char* mangled = typeid(error).name();
    // The demangled name is allocated with malloc, hence std::free. If demangling fails the
    // pointer is null and the raw name is used.
    const std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(mangled, nullptr, nullptr, nullptr), std::free);
    return fmt::format("{}: {}", ReplaceAll(name ? name.get() : mangled, "kvr::", ""),
                       error.what());
}

void CreateFolder(const std::string& path) {
    std::error_code error;
    std::filesystem::create_directories(path, error);
    if (error) throw IoError(fmt::format("{}: {}", path, error.message()));
}

// "wx" makes the open itself fail if the file exists, leaving no gap between check and creation.
EvidenceFile::EvidenceFile(std::string filePath, Existing existing)
    : path(std::move(filePath)),
      file(std::fopen(path.c_str(), existing == Existing::Refuse ? "wx" : "w"), std::fclose) {
    if (!file) Fail();
}

void EvidenceFile::Write(std::string_view text) {
    if (std::fwrite(text.data(), 1, text.size(), file.get()) != text.size()) Fail();
}

void EvidenceFile::WriteLine(std::string_view line) {
    Write(line);
    Write("\n");
}

void EvidenceFile::Flush() {
    if (std::fflush(file.get()) != 0) Fail();
}

void EvidenceFile::Close() {
    // Released first, because the stream is gone even when fclose fails; a second Close does
    // nothing.
    if (file && std::fclose(file.release()) != 0) Fail();
}

void EvidenceFile::Fail() const {
    // Reads errno, so call it straight after the failed operation.
    throw IoError(fmt::format("{}: {}", path, std::generic_category().message(errno)));
}

void WriteEvidenceFile(std::string path, std::string_view content, Existing existing) {
    EvidenceFile file(std::move(path), existing);
    file.Write(content);
    file.Close();
}

}  // namespace kvr
