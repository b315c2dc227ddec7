#pragma once
// Helpers shared by the fuzz targets: a private copy of the assets for a
// target to overwrite, and the input cut into several files.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace washtown::fuzz {

// A fresh folder for this process under the temporary directory, holding a copy of `source` (if any).
inline std::filesystem::path ScratchFolder(const char* target, const std::filesystem::path& source = {}) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("washtown-fuzz-" + std::string(target) + "-" + std::to_string(getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    if (!source.empty()) std::filesystem::copy(source, folder, std::filesystem::copy_options::recursive);
    return folder;
}

// The input cut at NUL bytes (which no JSON text holds), at most `count` pieces.
inline std::vector<std::string> Pieces(const std::uint8_t* data, std::size_t size, std::size_t count) {
    std::vector<std::string> pieces(1);
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == 0 && pieces.size() < count) pieces.emplace_back();
        else pieces.back() += static_cast<char>(data[i]);
    }
    return pieces;
}

inline void WriteFile(const std::filesystem::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

}  // namespace washtown::fuzz
