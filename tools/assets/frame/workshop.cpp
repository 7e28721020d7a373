/*
 * Reads recipe text from one folder and writes finished resources into another, creating
 * directories on the way. Tables arrive as trimmed rows with a checked cell count. The byte, PNG
 * and copy writers all end in the string_view overload of Write, which gives way to a hand-made
 * file of the same path, while CopyHandMade saves those hand-made files directly. The two folder
 * names are the only state, and failures surface as exceptions.
 */
#include "tools/assets/frame/workshop.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include <fmt/core.h>
#include <stb_image_write.h>

#include "base/error.h"
#include "base/numbers.h"

namespace kvr::assets {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view HandMadeFolder = "packaged";

std::string Load(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw IoError("cannot read " + path.string());
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

void Save(const fs::path& path, std::string_view bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream file(path, std::ios::binary);
    file.write(bytes.data(), std::ssize(bytes));
    // Flushing here brings out errors that the destructor would swallow, such as a full disk. A
    // stream that failed to open is caught by the same test.
    if (!file.flush()) throw IoError("cannot write " + path.string());
}

Workshop::Row Cells(const std::string& line) {
    Workshop::Row cells;
    std::istringstream stream(line);
    // " a || b" gives "a", "" and "b": an empty cell in the middle counts, but nothing after a
    // final "|" adds one.
    for (std::string cell; std::getline(stream >> std::ws, cell, '|');) {
        cells.push_back(cell.erase(cell.find_last_not_of(" \r") + 1));
    }
    return cells;
}

}  // namespace

float Number(std::string_view cell) {
    if (const std::optional<double> number = ParseDouble(cell)) return float(*number);
    throw DataError(fmt::format("\"{}\" is not a number", cell));
}

Workshop::Workshop(std::string dataFolder, std::string resourceFolder)
    : dataFolder(std::move(dataFolder)), resourceFolder(std::move(resourceFolder)) {}

std::string Workshop::ReadData(std::string_view path) const {
    return Load(fs::path(dataFolder) / path);
}

std::vector<Workshop::Row> Workshop::ReadTable(std::string_view path, std::size_t columns) const {
    std::vector<Row> rows;
    std::istringstream lines(ReadData(path));
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        ++number;
        Row row = Cells(line);
        // A blank line has no cells, so this must be tested before front(). The counter has
        // already moved on, which keeps line numbers in errors true to the file.
        if (row.empty() || row.front().starts_with('#')) continue;
        if (row.size() != columns) {
            throw DataError(
                fmt::format("{}:{}: {} cells, expected {}", path, number, row.size(), columns));
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

void Workshop::Write(std::string_view file, std::string_view bytes) const {
    if (fs::exists(fs::path(dataFolder) / HandMadeFolder / file)) return;
    Save(fs::path(resourceFolder) / file, bytes);
}

void Workshop::Write(std::string_view file, std::span<const std::uint8_t> bytes) const {
    Write(file, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

void Workshop::WritePng(std::string_view file, const Bitmap& bitmap) const {
    // stb passes back the pointer given after the callback, so the lambda captures nothing and
    // converts to a plain function pointer.
    const auto append = [](void* png, void* bytes, int size) {
        static_cast<std::string*>(png)->append(static_cast<const char*>(bytes), size);
    };
    std::string png;
    if (!stbi_write_png_to_func(append, &png, bitmap.width, bitmap.height, bitmap.channels,
                                bitmap.pixels.data(), bitmap.width * bitmap.channels)) {
        throw IoError(fmt::format("cannot encode {}", file));
    }
    Write(file, png);
}

void Workshop::Copy(std::string_view file, const std::string& systemPath) const {
    Write(file, Load(systemPath));
}

void Workshop::CopyHandMade() const {
    const fs::path root = fs::path(dataFolder) / HandMadeFolder;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file()) continue;
        // Goes to Save because Write would find each of these files in the hand-made folder and
        // skip it. The relative path keeps subfolders.
        Save(resourceFolder / entry.path().lexically_relative(root), Load(entry.path()));
    }
}

}  // namespace kvr::assets
