/*
 * Packs assets with BundleWriter, loads the archives back through AssetBundle, and checks what
 * comes out, including the reasons given for archives that must be refused. Most tests take their
 * bytes from one sample bundle or from a zip built by hand, then go from load to LoadAsset to
 * unload. Loaded bundles and assets sit in state shared by the whole process, so the fixture
 * empties it after each test and the checks on the list of loaded bundles rely on that. Handles do
 * not keep an asset alive, while the pointer from Assets::Keep protects it from UnloadUnused but
 * not from Unload(true).
 */
#include <gtest/gtest.h>

#include "EngineTestSupport.h"
#include "engine/audio/Audio.h"
#include "engine/core/Testing.h"
#include "engine/io/AssetBundle.h"
#include "engine/io/Assets.h"
#include "engine/render/Texture.h"

namespace {

using engine::AssetBundle;
using engine::AssetType;
using engine::BundleWriter;
using engine::Handle;
using engine::test::Bytes;

// Uses EXPECT rather than ASSERT because a gtest ASSERT returns without a value and so cannot
// stand in a function that returns the bytes. The order of the Add calls matters: tests index the
// results by it, with "blob" at 1 and "Click" at 2.
std::vector<uint8_t> SampleBundle() {
    BundleWriter w("sound/sample");
    EXPECT_TRUE(w.Add("readme", AssetType::Text, Bytes("你好, bundle")));
    // An explicit path inside the archive, which GetAssetInfo must later give back unchanged. The
    // bytes 0 and 255 would be lost or altered if the content were ever handled as a C string or
    // as text.
    EXPECT_TRUE(w.Add("blob", AssetType::Bytes, {0, 1, 2, 255}, "data/blob.bin"));
    EXPECT_TRUE(w.Add("Click", AssetType::Audio, engine::test::Wav16(441, 44100, 1, 0.5f)));
    EXPECT_TRUE(w.Add("panel", AssetType::Prefab, Bytes(R"({"name":"panel"})")));
    w.SetMain("Click");
    std::string error;
    std::vector<uint8_t> bytes = w.Write(&error);
    EXPECT_FALSE(bytes.empty()) << error;
    return bytes;
}

struct BundleTest : ::testing::Test {
    // Runs after each fixture test, even one that an ASSERT cut short. Unload(true) destroys the
    // bundles with their assets; UnloadUnused then takes the assets orphaned by an earlier
    // Unload(false). A leftover bundle would break later tests that expect the loaded list to be
    // empty or to have one entry.
    void TearDown() override {
        for (auto& b : AssetBundle::GetAllLoadedAssetBundles()) b->Unload(true);
        engine::Assets::UnloadUnused();
    }
};

TEST_F(BundleTest, RoundTripKeepsEveryAssetWithItsType) {
    Handle<AssetBundle> b = AssetBundle::LoadFromMemory(SampleBundle());
    ASSERT_TRUE(b);
    EXPECT_EQ(b->name(), "sound/sample");
    EXPECT_EQ(b->GetAllAssetNames(), (std::vector<std::string>{"readme", "blob", "Click", "panel"}));

    auto text = b->LoadAsset<engine::TextAsset>("readme");
    ASSERT_TRUE(text);
    EXPECT_EQ(text->text(), "你好, bundle");
    EXPECT_EQ(text->name(), "readme");
    auto blob = b->LoadAsset<engine::TextAsset>("blob");
    ASSERT_TRUE(blob);
    EXPECT_EQ(blob->bytes(), (std::vector<uint8_t>{0, 1, 2, 255}));
    auto clip = b->LoadAsset<engine::AudioClip>("Click");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->samples(), 441);
    EXPECT_EQ(clip->frequency(), 44100);
    // The sample went through 16-bit storage, where one step is 1/32768, about 0.00003, so it
    // comes back near 0.5 and an exact comparison would be too strict.
    EXPECT_NEAR(clip->data()[0], 0.5f, 1e-3);
    auto prefab = b->LoadAsset<engine::PrefabAsset>("panel");
    ASSERT_TRUE(prefab);
    EXPECT_EQ(prefab->kind(), AssetType::Prefab);
    EXPECT_EQ(prefab->text(), R"({"name":"panel"})");

    // One object per asset; names also match without regard to case.
    EXPECT_EQ(b->LoadAsset("click"), clip);
    EXPECT_EQ(b->mainAsset(), clip);
    // Typed look-ups: the right type finds it, another does not.
    EXPECT_EQ(b->LoadAsset("Click", AssetType::Audio), clip);
    // The name exists, but a type that does not fit must give a null handle, not the clip under a
    // wrong type.
    EXPECT_FALSE(b->LoadAsset("Click", AssetType::Text));
    EXPECT_FALSE(b->LoadAsset<engine::TextAsset>("Click"));
    EXPECT_FALSE(b->LoadAsset("nothing"));

    std::vector<Handle<engine::Object>> all = b->LoadAll();
    ASSERT_EQ(all.size(), 4u);
    // LoadAll keeps the order of adding, so index 2 is "Click". It must be the object already
    // loaded above, not a second clip made from the same data.
    EXPECT_EQ(all[2], clip);
    EXPECT_EQ(b->LoadAll(AssetType::Audio).size(), 1u);

    std::vector<AssetBundle::AssetInfo> info = b->GetAssetInfo();
    ASSERT_EQ(info.size(), 4u);
    EXPECT_EQ(info[1].file, "data/blob.bin");
    // Counts the content of the asset, four bytes for "blob", not the space it takes in the
    // archive with its headers.
    EXPECT_EQ(info[1].size, 4u);
}

TEST_F(BundleTest, FileLoadAndWriterOutputIsReproducible) {
    engine::test::TempDir dir;
    std::vector<uint8_t> a = SampleBundle(), b = SampleBundle();
    // Two independent writers given the same input must agree byte for byte. Anything that varies
    // between runs, such as the current time in a zip header, would break this.
    EXPECT_EQ(a, b);
    auto path = dir.Write("s.bundle", a);
    Handle<AssetBundle> loaded = AssetBundle::LoadFromFile(path);
    ASSERT_TRUE(loaded);
    EXPECT_TRUE(loaded->Contains("readme"));
    std::string error;
    EXPECT_FALSE(AssetBundle::LoadFromFile(dir.path() / "missing.bundle", &error));
    EXPECT_NE(error.find("cannot open"), std::string::npos);
}

TEST_F(BundleTest, UnloadFalseKeepsTakenAssetsUnloadTrueDestroysThem) {
    Handle<AssetBundle> b1 = AssetBundle::LoadFromMemory(SampleBundle());
    // Taken before the unload, because after it the bundle can no longer be asked for anything.
    // The handle has to outlast its bundle.
    auto kept = b1->LoadAsset<engine::TextAsset>("readme");
    b1->Unload(false);
    EXPECT_FALSE(b1);
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->text(), "你好, bundle");
    // The bundle is gone: its handle is dead, and using it throws as for any destroyed object.
    EXPECT_THROW(b1->Unload(false), engine::MissingReferenceException);

    Handle<AssetBundle> b2 = AssetBundle::LoadFromMemory(SampleBundle());
    auto gone = b2->LoadAsset<engine::TextAsset>("readme");
    auto clip = b2->LoadAsset<engine::AudioClip>("Click");
    // Holds the C++ object itself, so that its state can still be looked at after the bundle has
    // destroyed the asset.
    std::shared_ptr<engine::AudioClip> strong = engine::Assets::Keep(clip);
    EXPECT_EQ(AssetBundle::GetAllLoadedAssetBundles().size(), 1u);
    b2->Unload(true);
    EXPECT_FALSE(gone);
    EXPECT_FALSE(clip);  // even a strong holder does not keep it alive as an asset
    // The memory is still valid through the shared pointer, but the object is marked destroyed.
    // That mark is why the handle to it tests false while the pointer itself is not null.
    EXPECT_TRUE(strong->IsDestroyed());
    EXPECT_TRUE(AssetBundle::GetAllLoadedAssetBundles().empty());
    EXPECT_TRUE(kept);  // the orphan of the first bundle stays
}

// Two assets of one bundle differ in a single point: "blob" has an owner from Keep and "readme"
// has just a handle. After the unload and the sweep the first must survive and the second must be
// gone.
TEST_F(BundleTest, UnusedAssetsGoUnlessSomethingHoldsThem) {
    Handle<AssetBundle> b = AssetBundle::LoadFromMemory(SampleBundle());
    auto text = b->LoadAsset<engine::TextAsset>("readme");
    auto blob = b->LoadAsset<engine::TextAsset>("blob");
    // Never read again, yet needed: its lifetime to the end of the test is what keeps "blob"
    // through UnloadUnused. Without the variable the returned pointer would die at once.
    auto held = engine::Assets::Keep(blob);
    b->Unload(false);
    engine::Assets::UnloadUnused();
    EXPECT_FALSE(text);
    EXPECT_TRUE(blob);
}

TEST_F(BundleTest, TexturesDecodeAndMakersCanBeReplaced) {
    engine::Texture2D source(3, 2);
    // Marks the far corner of a 3 by 2 image, where x is at most 2 and y at most 1. A decoder that
    // flipped rows or swapped the axes would leave the red pixel somewhere else, and the GetPixel
    // check below would fail.
    source.SetPixel(2, 1, engine::Color(1, 0, 0, 1));
    BundleWriter w("tex");
    ASSERT_TRUE(w.Add("icon", AssetType::Texture, source.EncodeToPNG(), "icon.png"));
    // Just the first four bytes of the PNG signature. The writer does not decode content, so Add
    // accepts it and the failure appears when the asset is loaded.
    ASSERT_TRUE(w.Add("broken", AssetType::Texture, {0x89, 'P', 'N', 'G'}));
    ASSERT_TRUE(w.Add("level", AssetType::Scene, Bytes("{}")));
    Handle<AssetBundle> b = AssetBundle::LoadFromMemory(w.Write());
    ASSERT_TRUE(b);
    auto icon = b->LoadAsset<engine::Texture2D>("icon");
    ASSERT_TRUE(icon);
    EXPECT_EQ(icon->width(), 3);
    EXPECT_EQ(icon->height(), 2);
    EXPECT_EQ(icon->GetPixel(2, 1).r, 1.0f);
    {
        // Lives in its own block so that it takes in the messages of this one load and nothing
        // from the rest of the test.
        engine::test::LogCapture log;
        EXPECT_FALSE(b->LoadAsset("broken"));
        EXPECT_EQ(log.Count(engine::LogType::Error, "broken"), 1);
    }

    // A later subsystem puts its own maker in place (here for scenes).
    struct Built : engine::Object {
        explicit Built(std::string n) : engine::Object(std::move(n)) {}
    };
    // Makers are registered for the whole process, not for one bundle. The bundle was loaded
    // before this call and still uses the new maker, which shows that the maker is looked up when
    // the asset is loaded.
    AssetBundle::RegisterMaker(AssetType::Scene,
                               [](const AssetBundle::AssetFile& f, std::string&) -> std::shared_ptr<engine::Object> {
                                   return std::make_shared<Built>(f.name + " built");
                               });
    Handle<engine::Object> level = b->LoadAsset("level");
    // Replaces the test's maker before any ASSERT can leave the function. If the check came first
    // and failed, later tests would go on getting Built objects for scenes, and that type is local
    // to this test.
    AssetBundle::RegisterMaker(AssetType::Scene,
                               [](const AssetBundle::AssetFile& f, std::string&) -> std::shared_ptr<engine::Object> {
                                   // Copies the bytes into a vector that the new asset owns, so it
                                   // does not depend on how long the file's data stays around.
                                   return std::make_shared<engine::PrefabAsset>(
                                       f.name, std::vector<uint8_t>(f.bytes.begin(), f.bytes.end()), f.type);
                               });
    ASSERT_TRUE(level.As<Built>());
    EXPECT_EQ(level->name(), "level built");
}

TEST_F(BundleTest, BadArchivesLoadAsNullWithAReason) {
    // The smallest manifest used here that loads. The refused cases below each depart from this
    // shape, so their reason can be put down to that departure.
    const std::string okManifest =
        R"({"format":"vrtk-bundle","version":1,"name":"x","assets":[{"name":"a","type":"text","file":"a.txt"}]})";
    auto manifest = [](std::string m) {
        return std::pair<std::string, std::vector<uint8_t>>("manifest.json", Bytes(m));
    };
    auto file = [](std::string name, std::string data) {
        return std::pair<std::string, std::vector<uint8_t>>(std::move(name), Bytes(data));
    };
    // The entries are stored without compression, so their sizes and content can be changed in
    // place without packing them again.
    std::vector<uint8_t> good = engine::test::StoredZip({manifest(okManifest), file("a.txt", "text")});
    std::vector<uint8_t> damaged = good;
    damaged[damaged.size() - 10] ^= 0xff;  // inside the end-of-directory record
    // The sizes of "a.txt" changed in its local header (compressed at +18,
    // uncompressed at +22) and its central record (+20, +24) alike: what
    // would be allocated is checked against the archive before any of it is.
    auto withSizes = [&](uint32_t compressed, uint32_t uncompressed) {
        std::vector<uint8_t> z = good;
        std::string hay(z.begin(), z.end());
        // Searches from the end because "a.txt" is the last of the two entries. A search from the
        // front would find the headers of the manifest and damage the wrong entry.
        const size_t local = hay.rfind(std::string("PK\x03\x04", 4));
        const size_t central = hay.rfind(std::string("PK\x01\x02", 4));
        for (int i = 0; i < 4; ++i) {
            // Zip numbers are little-endian, lowest byte first. For 200u << 20, which is
            // 0x0C800000, the loop writes 00, 00, 80, 0C. Local and central headers get equal
            // values so that a difference between the two is not what gets the archive refused.
            z[local + 18 + size_t(i)] = z[central + 20 + size_t(i)] = uint8_t(compressed >> (8 * i));
            z[local + 22 + size_t(i)] = z[central + 24 + size_t(i)] = uint8_t(uncompressed >> (8 * i));
        }
        return z;
    };
    const std::vector<uint8_t> oversized = withSizes(200u << 20, 200u << 20);
    // Four is the true length of "text", so the entry fits in the archive. For a stored entry both
    // sizes have to be equal, and 4 against 200 MiB is the contradiction to be noticed.
    const std::vector<uint8_t> mismatched = withSizes(4, 200u << 20);

    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        const char* reason;
    };
    // Built by hand because BundleWriter itself refuses several of these, such as a name used
    // twice or a path that climbs out. The reasons are fragments to be found in the message, so
    // its wording can change around them. In the control character case JSON turns \n into a real
    // line break, which must appear as \x0a in the message; otherwise a name could start a log
    // line of its own.
    const std::vector<Case> cases = {
        {"empty", {}, "no data"},
        {"not a zip", Bytes("just some text, not an archive"), "not a bundle archive"},
        {"cut short", std::vector<uint8_t>(good.begin(), good.begin() + long(good.size() / 2)), "not a bundle archive"},
        {"damaged directory", damaged, "not a bundle archive"},
        {"no manifest", engine::test::StoredZip({file("a.txt", "x")}), "no manifest"},
        {"manifest not JSON", engine::test::StoredZip({manifest("{nope"), file("a.txt", "x")}), "not a JSON object"},
        {"wrong format", engine::test::StoredZip({manifest(R"({"format":"zip","version":1,"assets":[]})")}),
         "version 1"},
        {"wrong version", engine::test::StoredZip({manifest(R"({"format":"vrtk-bundle","version":2,"assets":[]})")}),
         "version 1"},
        {"assets not a list",
         engine::test::StoredZip({manifest(R"({"format":"vrtk-bundle","version":1,"assets":{}})")}), "not a list"},
        {"entry without file",
         engine::test::StoredZip(
             {manifest(R"({"format":"vrtk-bundle","version":1,"assets":[{"name":"a","type":"text"}]})")}),
         "name, type and file"},
        {"missing file",
         engine::test::StoredZip({manifest(
             R"({"format":"vrtk-bundle","version":1,"assets":[{"name":"a","type":"text","file":"b.txt"}]})")}),
         "missing file"},
        {"escaping file name",
         engine::test::StoredZip(
             {manifest(
                  R"({"format":"vrtk-bundle","version":1,"assets":[{"name":"a","type":"text","file":"../a.txt"}]})"),
              file("../a.txt", "x")}),
         "unsafe file '../a.txt'"},
        {"absolute file name",
         engine::test::StoredZip(
             {manifest(R"({"format":"vrtk-bundle","version":1,"assets":[{"name":"a","type":"text","file":"/etc/a"}]})"),
              file("/etc/a", "x")}),
         "unsafe file"},
        // libzip itself refuses an entry that reaches past the archive.
        {"entry larger than the archive", oversized, "not a bundle archive"},
        {"stored entry whose sizes disagree", mismatched, "damaged"},
        {"a control character in a name",
         engine::test::StoredZip({manifest("{\"format\":\"vrtk-bundle\",\"version\":1,\"assets\":[{\"name\":"
                                           "\"a\\nERROR forged\",\"type\":\"text\",\"file\":\"b.txt\"}]}")}),
         "asset 'a\\x0aERROR forged' names a missing file"},
        {"name twice",
         engine::test::StoredZip(
             {manifest(R"({"format":"vrtk-bundle","version":1,"assets":[{"name":"a","type":"text","file":"a.txt"},)"
                       R"({"name":"a","type":"bytes","file":"a.txt"}]})"),
              file("a.txt", "x")}),
         "used twice"},
        {"unknown type",
         engine::test::StoredZip(
             {manifest(
                  R"({"format":"vrtk-bundle","version":1,"assets":[{"name":"a","type":"shader","file":"a.txt"}]})"),
              file("a.txt", "x")}),
         "unknown type"},
        {"main names nothing",
         engine::test::StoredZip({manifest(R"({"format":"vrtk-bundle","version":1,"main":"zz","assets":[]})")}),
         "main names no asset"},
    };
    for (const Case& c : cases) {
        // Made anew for each case, so that the count of one below refers to this load alone.
        engine::test::LogCapture log;
        std::string error;
        EXPECT_FALSE(AssetBundle::LoadFromMemory(c.bytes, &error)) << c.what;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.what << ": " << error;
        // A refusal is reported both ways, through the error string and as exactly one logged
        // error, even though the caller passed a string to receive it.
        EXPECT_EQ(log.Count(engine::LogType::Error, "AssetBundle"), 1) << c.what;
    }
    // A load that fails part way must not leave a half-built bundle in the list.
    EXPECT_TRUE(AssetBundle::GetAllLoadedAssetBundles().empty());
    // The hand-written archive itself is fine.
    EXPECT_TRUE(AssetBundle::LoadFromMemory(good));
}

// Counting per asset would give 10000 times 110 KiB, a little over 1 GiB, though the file takes
// 110 KiB once. The size limit therefore has to count files, and loading must share one object
// among the names.
TEST_F(BundleTest, AFileNamedByManyAssetsCountsOnceAndIsMadeOnce) {
    // 10000 assets naming one 110 KiB file: once each they would add up to
    // more than a bundle may hold.
    const std::vector<uint8_t> data(110 * 1024, 'x');
    std::string assets;
    // Builds the list right up to kMaxAssets, which must itself still be accepted. The comma goes
    // before every entry but the first, since JSON allows none after the last.
    for (size_t i = 0; i < AssetBundle::kMaxAssets; ++i)
        assets +=
            std::string(i ? "," : "") + R"({"name":"a)" + std::to_string(i) + R"(","type":"bytes","file":"d.bin"})";
    std::vector<uint8_t> zip = engine::test::StoredZip(
        {{"manifest.json", Bytes(R"({"format":"vrtk-bundle","version":1,"assets":[)" + assets + "]}")},
         {"d.bin", data}});
    std::string error;
    Handle<AssetBundle> b = AssetBundle::LoadFromMemory(zip, &error);
    ASSERT_TRUE(b) << error;
    auto text = b->LoadAsset<engine::TextAsset>("a9999");
    ASSERT_TRUE(text);
    EXPECT_EQ(text->bytes(), data);
    // Made once: every name loads the one asset its file made.
    const std::vector<Handle<engine::Object>> all = b->LoadAll();
    ASSERT_EQ(all.size(), AssetBundle::kMaxAssets);
    // Compares addresses rather than content, as equal copies would also pass a content check.
    // ASSERT stops at the first difference instead of printing thousands of failures.
    for (const Handle<engine::Object>& h : all) ASSERT_EQ(h.get(), text.get());
}

TEST_F(BundleTest, LoadFromFileGivesTheReasonForWhatIsNoReadableFile) {
    engine::test::TempDir dir;
    // A folder with a bundle-like name. On some systems opening a folder succeeds and the read
    // fails later, so it has to be recognised for the message to be useful.
    std::filesystem::create_directories(dir.path() / "folder.assetbundle");
    struct Case {
        std::filesystem::path path;
        const char* reason;
    };
    const std::vector<Case> cases = {
        {dir.path() / "folder.assetbundle", "it is a folder"},
        {dir.path() / "none.assetbundle", "cannot open"},
        {dir.Write("empty.assetbundle", ""), "no data"},
    };
    for (const Case& c : cases) {
        engine::test::LogCapture log;
        std::string error;
        EXPECT_FALSE(AssetBundle::LoadFromFile(c.path, &error)) << c.path;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.path << ": " << error;
        EXPECT_EQ(log.Count(engine::LogType::Error, "AssetBundle"), 1) << c.path;
    }
    EXPECT_EQ(engine::PrintableName("plain/name.txt"), "plain/name.txt");
    // The explicit length 8 keeps the final zero byte, which would otherwise end the string.
    // Control characters, including 0x7f, become \x with two hex digits, while a quote or
    // backslash gets a backslash in front.
    EXPECT_EQ(engine::PrintableName(std::string("a\nb\t'\\\x7f\0", 8)), "a\\x0ab\\x09\\'\\\\\\x7f\\x00");
    // UTF-8 bytes above 0x7f are not control characters and must pass through whole, or names in
    // other scripts would be unreadable in messages.
    EXPECT_EQ(engine::PrintableName("你好"), "你好");
}

TEST_F(BundleTest, DamagedAssetDataFailsAtLoadAsset) {
    std::vector<uint8_t> zip = engine::test::StoredZip(
        {{"manifest.json",
          Bytes(R"({"format":"vrtk-bundle","version":1,"assets":[{"name":"a","type":"text","file":"a.txt"},)"
                R"({"name":"w","type":"audio","file":"w.wav"}]})")},
         {"a.txt", Bytes("some stored text")},
         {"w.wav", Bytes("RIFF but no wave")}});
    // Damage the stored text: its CRC no longer matches.
    std::string hay(zip.begin(), zip.end());
    // Changes one letter and leaves the length alone, so the archive's structure stays valid. The
    // bundle therefore loads, and the mismatch shows up when the content is read.
    zip[hay.find("some stored text")] = 'S';
    Handle<AssetBundle> b = AssetBundle::LoadFromMemory(zip);
    ASSERT_TRUE(b);
    engine::test::LogCapture log;
    EXPECT_FALSE(b->LoadAsset("a"));
    EXPECT_FALSE(b->LoadAsset("w"));
    // One error for each failed load. It is read before LoadAll below, which tries the same two
    // assets again and could add messages of its own.
    EXPECT_EQ(log.Count(engine::LogType::Error), 2);
    EXPECT_TRUE(log.Contains("RIFF/WAVE"));
    // LoadAll leaves out assets that cannot be made instead of returning null handles in their
    // place.
    EXPECT_TRUE(b->LoadAll().empty());
}

TEST(BundleWriterTest, RefusesUnusableNames) {
    BundleWriter w;
    std::string error;
    EXPECT_TRUE(w.Add("a", AssetType::Text, Bytes("x")));
    // Pairs of asset name and file path, tried after "a" has been added, so the second pair fails
    // as a duplicate. "x/../../y" starts inside the archive but ends one level above its root, and
    // "manifest.json" is taken by the bundle's own manifest.
    const std::vector<std::pair<std::string, std::string>> bad = {
        {"", ""},      {"a", ""}, {"b", "assets/a"}, {"c", "/abs"}, {"d", "x/../../y"}, {"e", "manifest.json"},
        {"f", "a\\b"},
    };
    for (const auto& [name, file] : bad)
        EXPECT_FALSE(w.Add(name, AssetType::Text, Bytes("x"), file, &error)) << name << " " << file;
    w.SetMain("missing");
    // The name given to SetMain is checked here, when all assets are known. A refusal is an empty
    // vector, so callers must test for that before using the bytes.
    EXPECT_TRUE(w.Write(&error).empty());
    EXPECT_NE(error.find("main asset"), std::string::npos);
}

}  // namespace
