/*
 * Finds the development data folder relative to the running program and unpacks gzipped config
 * files from it.
 */
#include "features/scenes/DevData.h"

#include <cstdint>
#include <fstream>
#include <iterator>
#include <system_error>
#include <vector>

#include "engine/io/Gzip.h"

namespace features::scenes {

std::filesystem::path DevSampleFolder() {
    std::error_code ec;
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) return {};
    // A program at /a/bin/app gives /a/data/dev.
    return exe.parent_path().parent_path() / "data" / "dev";
}

std::string DevConfigFile(const std::string& file, const std::filesystem::path& folder) {
    std::ifstream in(folder / "res" / "config" / file, std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A missing file reads as no bytes, so it gives empty text just as an empty file does.
    return bytes.empty() ? std::string() : engine::Gzip::DecompressText(bytes);
}

}  // namespace features::scenes
