// What the loaded asset bundles may hold in memory: an asset over the
// per-asset limit and a bundle over the total do not load, an asset that
// would pass the total is not made, each refusal with one log line and
// before its memory is taken. This binary counts every allocation through
// operator new (the peak bytes a load or a make took), so it runs on its
// own; the budget is made small so that the figures stay small too.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../support/AllocationMeter.h"
#include "EngineTestSupport.h"
#include "engine/core/Testing.h"
#include "engine/io/AssetBundle.h"
#include "engine/io/Assets.h"
#include "engine/render/Texture.h"

namespace {

using engine::AssetBundle;
using engine::AssetType;
using engine::BundleWriter;
using engine::Handle;

constexpr uint64_t kPerAsset = 256 << 10;
constexpr uint64_t kTotal = 1 << 20;
// What a refused load or make may take besides its asset: the manifest,
// names and log lines.
constexpr size_t kSlack = 64 << 10;

struct BundleBudget : ::testing::Test {
    void SetUp() override { AssetBundle::SetMemoryBudget({kPerAsset, kTotal}); }
    void TearDown() override {
        for (auto& b : AssetBundle::GetAllLoadedAssetBundles()) b->Unload(true);
        engine::Assets::UnloadUnused();
        AssetBundle::SetMemoryBudget({});
    }
};

// A bundle of `count` assets of `bytes` zero bytes each (deflated: the
// archive stays small), each in a file of its own.
std::vector<uint8_t> ZeroAssets(int count, size_t bytes, const std::string& name = "zeros") {
    BundleWriter w(name);
    for (int i = 0; i < count; ++i)
        EXPECT_TRUE(w.Add("a" + std::to_string(i), AssetType::Bytes, std::vector<uint8_t>(bytes, 0)));
    std::string error;
    std::vector<uint8_t> zip = w.Write(&error);
    EXPECT_FALSE(zip.empty()) << error;
    return zip;
}

TEST_F(BundleBudget, AssetsPastTheTotalAreNotMadeAndTheirMemoryIsNotTaken) {
    // Two bundles that fit one by one: three and two assets of 240 KiB. The
    // first four made fit in 1 MiB, the fifth would pass it.
    Handle<AssetBundle> first = AssetBundle::LoadFromMemory(ZeroAssets(3, 240 << 10, "first"));
    Handle<AssetBundle> second = AssetBundle::LoadFromMemory(ZeroAssets(2, 240 << 10, "second"));
    ASSERT_TRUE(first && second);
    engine::test::LogCapture log;
    support::PeakMeter meter;
    EXPECT_EQ(first->LoadAll().size(), 3u);
    EXPECT_TRUE(second->LoadAsset("a0"));
    EXPECT_FALSE(second->LoadAsset("a1"));
    // The four made assets and one read at a time; nothing of the fifth.
    EXPECT_LT(meter.Peak(), 4 * (240 << 10) + kSlack);
    EXPECT_LE(AssetBundle::HeldBytes(), kTotal);
    EXPECT_EQ(log.Count(engine::LogType::Error,
                        "AssetBundle 'second': asset 'a1' is not made: its 245760 bytes "
                        "more would pass the 1048576 bytes the loaded bundles may hold"),
              1);
    // Asked for again, still refused, and not logged again.
    EXPECT_FALSE(second->LoadAsset("a1"));
    EXPECT_EQ(log.Count(engine::LogType::Error), 1);

    // The first bundle unloaded, its room is free again.
    first->Unload(true);
    EXPECT_LT(AssetBundle::HeldBytes(), 2 * (240 << 10));
    EXPECT_TRUE(second->LoadAsset("a1"));
}

TEST_F(BundleBudget, ManyAssetsNamingOneFileShareOneCopy) {
    // 10000 assets naming one 100 KiB file: made once, every name loads the
    // one asset, and the bundle holds one copy (a copy each would pass the
    // total after ten).
    std::string assets;
    for (size_t i = 0; i < AssetBundle::kMaxAssets; ++i)
        assets +=
            std::string(i ? "," : "") + R"({"name":"a)" + std::to_string(i) + R"(","type":"bytes","file":"d.bin"})";
    const std::vector<uint8_t> zip = engine::test::StoredZip(
        {{"manifest.json", engine::test::Bytes(R"({"format":"vrtk-bundle","version":1,"assets":[)" + assets + "]}")},
         {"d.bin", std::vector<uint8_t>(100 << 10, 'x')}});
    Handle<AssetBundle> b = AssetBundle::LoadFromMemory(zip);
    ASSERT_TRUE(b);
    engine::test::LogCapture log;
    support::PeakMeter meter;
    EXPECT_EQ(b->LoadAll().size(), AssetBundle::kMaxAssets);
    EXPECT_LE(AssetBundle::HeldBytes(), zip.size() + (100 << 10));
    // The one copy and the list of handles.
    EXPECT_LT(meter.Peak(), kTotal);
    EXPECT_EQ(log.Count(engine::LogType::Error), 0);
}

// A picture of one colour: a file of a few KiB whatever its size.
std::vector<uint8_t> PictureBundle(int side) {
    const std::vector<engine::Color32> pixels(size_t(side) * size_t(side), engine::Color32(40, 80, 120, 255));
    BundleWriter w("picture");
    EXPECT_TRUE(w.Add("p", AssetType::Texture, engine::image::EncodePNG(pixels.data(), side, side, side, 4)));
    std::string error;
    std::vector<uint8_t> zip = w.Write(&error);
    EXPECT_FALSE(zip.empty()) << error;
    return zip;
}

TEST_F(BundleBudget, APictureCountsItsDecodedPixelsAndIsRefusedBeforeDecoding) {
    // 256 x 256: 512 KiB in the texture's two copies, within the 1 MiB.
    Handle<AssetBundle> small = AssetBundle::LoadFromMemory(PictureBundle(256));
    ASSERT_TRUE(small);
    ASSERT_TRUE(small->LoadAsset("p"));
    EXPECT_GE(AssetBundle::HeldBytes(), uint64_t(256 * 256 * 4 * 2));
    small->Unload(true);

    // 1024 x 1024 from a file of a few KiB: 8 MiB decoded, refused from the
    // image's header, with its memory never taken.
    const std::vector<uint8_t> zip = PictureBundle(1024);
    ASSERT_LT(zip.size(), kPerAsset);
    Handle<AssetBundle> big = AssetBundle::LoadFromMemory(zip);
    ASSERT_TRUE(big);
    engine::test::LogCapture log;
    support::PeakMeter meter;
    EXPECT_FALSE(big->LoadAsset("p"));
    EXPECT_LT(meter.Peak(), zip.size() + kSlack);
    EXPECT_EQ(log.Count(engine::LogType::Error), 1);
    EXPECT_LE(AssetBundle::HeldBytes(), kTotal);
}

TEST_F(BundleBudget, BundlesPastTheLimitsDoNotLoad) {
    engine::test::TempDir dir;
    // An archive larger than the whole budget, as a file: refused by its
    // size, before it is read.
    const std::filesystem::path big = dir.Write("big.assetbundle", "");
    std::filesystem::resize_file(big, 4 << 20);
    const std::vector<uint8_t> stored = engine::test::StoredZip(
        {{"manifest.json", engine::test::Bytes("{}")}, {"pad.bin", std::vector<uint8_t>(kTotal, 'x')}});
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;  // empty: `big` is loaded from its file
        const char* reason;
        bool archiveCopied;  // a small archive is copied to read its manifest
    };
    const std::vector<Case> cases = {
        {"an asset past the per-asset limit", ZeroAssets(1, kPerAsset + 1),
         "asset 'a0' is too large: 262145 bytes, more than the 262144 an asset may have", true},
        {"assets past the total together", ZeroAssets(5, 250 << 10), "the bundle's assets are too large in all", true},
        {"an archive past the total", stored, "the archive's", false},
        {"a file past the total", {}, "big.assetbundle: its 4194304 bytes more would pass the 1048576 bytes", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::test::LogCapture log;
        std::string error;
        support::PeakMeter meter;
        Handle<AssetBundle> b =
            c.bytes.empty() ? AssetBundle::LoadFromFile(big, &error) : AssetBundle::LoadFromMemory(c.bytes, &error);
        const size_t peak = meter.Peak();
        EXPECT_FALSE(b);
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        EXPECT_EQ(log.Count(engine::LogType::Error, "AssetBundle"), 1);
        EXPECT_LT(peak, (c.archiveCopied ? c.bytes.size() : 0) + kSlack);
    }
    EXPECT_EQ(AssetBundle::HeldBytes(), 0u);
}

}  // namespace
