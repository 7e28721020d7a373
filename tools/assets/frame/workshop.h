// Where the generator reads its recipes and writes its resources.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kvr::assets {

// Rows from the top; one byte for each channel; alpha, if any, is not premultiplied.
struct Bitmap {
    int width = 0;
    int height = 0;
    int channels = 4;
    std::vector<std::uint8_t> pixels;
};

// The number in a cell of a table. Throws when it holds anything else.
float Number(std::string_view cell);

// Safe to use from many threads. Every operation throws when a file cannot be read or written.
class Workshop {
public:
    Workshop(std::string dataFolder, std::string resourceFolder);

    // Paths are relative to data/.
    std::string ReadData(std::string_view path) const;

    // A table of `columns` cells to a line, parted by "|" and trimmed. "#" starts a comment line.
    using Row = std::vector<std::string>;
    std::vector<Row> ReadTable(std::string_view path, std::size_t columns) const;

    // `file` is a resource path with its extension. If data/packaged/ has a file of that name, it
    // is the one that ships and these write nothing.
    void Write(std::string_view file, std::string_view bytes) const;
    void Write(std::string_view file, std::span<const std::uint8_t> bytes) const;
    void WritePng(std::string_view file, const Bitmap& bitmap) const;
    void Copy(std::string_view file, const std::string& systemPath) const;

    // Copies everything under data/packaged/ as it is.
    void CopyHandMade() const;

private:
    std::string dataFolder;
    std::string resourceFolder;
};

}  // namespace kvr::assets
