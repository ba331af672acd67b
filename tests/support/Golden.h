// Comparing the last rendered frame with a golden image. The test names the
// folder the images live in, the image and how far the frame may differ from
// it. With CLIENT_UPDATE_GOLDEN=1 the frame is written as the new golden
// image instead (by the software backend only when the caller says so, since
// it is the reference) and the test is skipped. Header only; the test folders
// include it by its path relative to theirs.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/render/Display.h"
#include "engine/render/Raster.h"
#include "engine/render/Texture.h"

namespace support {

// A pixel differs when one of its colour channels is off by more than
// `channel`; at most `fraction` of the pixels may differ.
struct GoldenTolerance {
    int channel = 0;
    double fraction = 0;
};

// Who writes the image when CLIENT_UPDATE_GOLDEN=1 is set.
enum class GoldenWriter { AnyBackend, SoftwareOnly };

inline std::filesystem::path GoldenPath(const std::filesystem::path& folder, const std::string& name) {
    return folder / (name + ".png");
}

// The frame against folder/name.png: the same size, and within the tolerance.
// Fails with the count of differing pixels (and the largest difference).
inline void CompareWithGolden(const std::filesystem::path& folder, const std::string& name, GoldenTolerance tolerance,
                              GoldenWriter writer = GoldenWriter::AnyBackend) {
    const engine::FrameBuffer& fb = engine::Display::frame();
    const std::filesystem::path path = GoldenPath(folder, name);
    const char* update = std::getenv("CLIENT_UPDATE_GOLDEN");
    const bool updating =
        update && *update == '1' &&
        (writer == GoldenWriter::AnyBackend || engine::Display::renderer() == engine::RendererKind::Software);
    // The golden's pixels; none when it is missing or cannot be read.
    engine::image::Decoded golden;
    std::string error;
    bool read = false;
    if (std::ifstream in(path, std::ios::binary); in) {
        std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        read = engine::image::Decode(bytes, golden, error);
    }
    int bad = 0, worst = 0;
    const bool sameSize = read && golden.width == fb.width() && golden.height == fb.height();
    if (sameSize)
        for (int row = 0; row < fb.height(); ++row)
            for (int x = 0; x < fb.width(); ++x) {
                engine::Color32 a = fb.pixels()[size_t(row * fb.width() + x)];
                engine::Color32 b = golden.pixels[size_t(row * golden.width + x)];
                int d = std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
                worst = std::max(worst, d);
                if (d > tolerance.channel) ++bad;
            }
    // `bad` is whole, so this is the same as comparing with the rounded-down
    // allowance; the small slack keeps an exact allowance from rounding below.
    const double allowed = tolerance.fraction * double(fb.width()) * double(fb.height()) + 1e-9;
    // Updating writes only a golden that is missing or no longer matches, so
    // the images that still match keep their bytes.
    if (updating && (!sameSize || double(bad) > allowed)) {
        std::filesystem::create_directories(path.parent_path());
        ASSERT_TRUE(fb.SavePNG(path.string()));
        GTEST_SKIP() << "golden image written to " << path;
    }
    // CLIENT_GOLDEN_ACTUAL=dir keeps the frame of an image that does not
    // match, to be looked at beside its golden.
    if (const char* keep = std::getenv("CLIENT_GOLDEN_ACTUAL"); keep && *keep && (!sameSize || double(bad) > allowed)) {
        std::filesystem::create_directories(keep);
        fb.SavePNG((std::filesystem::path(keep) / path.filename()).string());
    }
    ASSERT_TRUE(std::filesystem::exists(path)) << "missing " << path << " (run with CLIENT_UPDATE_GOLDEN=1 to make it)";
    ASSERT_TRUE(read) << error;
    ASSERT_EQ(golden.width, fb.width());
    ASSERT_EQ(golden.height, fb.height());
    EXPECT_LE(double(bad), allowed) << bad << " pixels differ from " << path << " by more than " << tolerance.channel
                                    << " (worst difference " << worst << ")";
}

}  // namespace support
