/*
 * Loads assets by path from a temporary directory of real files and checks what comes back, what
 * is refused and how long an asset lives. The fixture points the shared root at that directory
 * before each of its tests and restores the saved root afterwards. The tests reach assets by name,
 * by type and through a registered maker, and use empty handles as the sign that an object is
 * gone. The last two tests do without the fixture and look at the root as it stands and at the
 * mapping from file name to type.
 */
#include "engine/io/Resources.h"

#include <gtest/gtest.h>

#include "EngineTestSupport.h"
#include "engine/audio/Audio.h"
#include "engine/core/GameObject.h"
#include "engine/core/Testing.h"
#include "engine/io/Assets.h"

namespace {

using engine::AssetType;
using engine::Resources;

struct ResourcesTest : ::testing::Test {
    void SetUp() override {
        // Must be read before SetRoot below replaces it, since TearDown puts this value back.
        saved = Resources::root();
        root.Write("texts/hello.txt", "你好");
        root.Write("sound/beep.wav", engine::test::Wav16(100, 8000, 1, 0.25f));
        root.Write("ui/panel.prefab", R"({"name":"panel"})");
        root.Write("data/blob.bytes", std::vector<uint8_t>{9, 8, 7});
        // Two files share the stem dup/a, so a path without an extension needs a type to choose
        // between them.
        root.Write("dup/a.txt", "text a");
        root.Write("dup/a.wav", engine::test::Wav16(10, 8000, 1, 0));
        outside.Write("secret.txt", "outside the root");
        // Paths through these two links contain no "..", so looking at the path text alone would
        // not show that they lead out of the root.
        std::filesystem::create_directory_symlink(outside.path(), root.path() / "link");
        std::filesystem::create_symlink(outside.path() / "secret.txt", root.path() / "texts/leak.txt");
        Resources::SetRoot(root.path());
    }
    void TearDown() override {
        Resources::SetRoot(saved);
        engine::Assets::UnloadUnused();
    }
    engine::test::TempDir root, outside;
    std::filesystem::path saved;
};

TEST_F(ResourcesTest, LoadsByPathWithOrWithoutExtension) {
    auto hello = Resources::Load<engine::TextAsset>("texts/hello");
    ASSERT_TRUE(hello);
    EXPECT_EQ(hello->text(), "你好");
    EXPECT_EQ(hello->name(), "hello");
    EXPECT_EQ(Resources::Load("texts/hello.txt"), hello);  // the same object again
    auto beep = Resources::Load<engine::AudioClip>("sound/beep");
    ASSERT_TRUE(beep);
    EXPECT_EQ(beep->samples(), 100);
    auto panel = Resources::Load<engine::PrefabAsset>("ui/panel");
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->kind(), AssetType::Prefab);
    auto blob = Resources::Load<engine::TextAsset>("data/blob");
    ASSERT_TRUE(blob);
    EXPECT_EQ(blob->bytes(), (std::vector<uint8_t>{9, 8, 7}));
    EXPECT_FALSE(Resources::Load("texts/nothing"));
    EXPECT_FALSE(Resources::Load("texts"));  // a folder is no asset
}

TEST_F(ResourcesTest, TypeChoosesAmongFilesOfOneName) {
    EXPECT_TRUE(Resources::Load("dup/a", AssetType::Audio).As<engine::AudioClip>());
    auto text = Resources::Load("dup/a", AssetType::Text).As<engine::TextAsset>();
    ASSERT_TRUE(text);
    EXPECT_EQ(text->text(), "text a");
    EXPECT_TRUE(Resources::Load("dup/a", AssetType::Bytes));  // text files are TextAssets too
    EXPECT_FALSE(Resources::Load("dup/a", AssetType::Texture));
    // A type is not overridden by a full file name: the file exists, but it is text, so asking for
    // audio finds nothing.
    EXPECT_FALSE(Resources::Load("texts/hello.txt", AssetType::Audio));
}

TEST_F(ResourcesTest, PathsNeverLeaveTheRoot) {
    // The last entry passes its length because 11 characters, a null and an x make 13. Without the
    // length the string would end at the null and become the valid path texts/hello.
    const std::vector<std::string> refused = {
        "../outside",  "/etc/passwd",     "texts/../../secret",
        "link/secret", "link/secret.txt", "texts\\..\\..\\secret",
        "texts/leak",  "texts/leak.txt",  std::string("texts/hello\0x", 13),
    };
    for (const std::string& path : refused) {
        engine::test::LogCapture log;
        EXPECT_FALSE(Resources::Load(path)) << path;
    }
    engine::test::LogCapture log;
    EXPECT_FALSE(Resources::Load("../outside/secret"));
    EXPECT_EQ(log.Count(engine::LogType::Error, "refused"), 1);
}

TEST_F(ResourcesTest, UnusedAssetsAreFreedAndLoadAgain) {
    auto first = Resources::Load("texts/hello");
    auto held = Resources::Load<engine::AudioClip>("sound/beep");
    // A plain handle does not keep an asset loaded: first is emptied by the unload below, while
    // the clip survives through strong.
    auto strong = engine::Assets::Keep(held);
    EXPECT_GE(Resources::UnloadUnusedAssets(), 1);
    EXPECT_FALSE(first);
    EXPECT_TRUE(held);
    auto again = Resources::Load("texts/hello");
    ASSERT_TRUE(again);
    // An emptied handle still reports its old id, which is how the reloaded asset is told from the
    // freed one.
    EXPECT_NE(again.GetInstanceID(), first.GetInstanceID());
    Resources::UnloadAsset(again);
    EXPECT_FALSE(again);
}

// A file type of an upper area: its files become what the maker gives,
// the same object while it lives and a new one after it was destroyed; a
// maker that gives nothing loads nothing.
TEST_F(ResourcesTest, AnAddedFileTypeLoadsThroughItsMaker) {
    // This fixture does not set up the engine's objects, so the test resets them itself and shuts
    // them down at its end.
    engine::test::Reset();
    root.Write("kit/face.Kit", "size 20");
    root.Write("kit/broken.kit", "");
    std::vector<std::string> made;
    Resources::RegisterFileType(".kit", [&](const std::string& name, const std::vector<uint8_t>& bytes) {
        made.push_back(name + ":" + std::string(bytes.begin(), bytes.end()));
        if (bytes.empty()) return engine::Handle<engine::Object>();
        return engine::Handle<engine::Object>(engine::GameObject::Create(name).get());
    });
    auto face = Resources::Load<engine::GameObject>("kit/face");
    ASSERT_TRUE(face);
    EXPECT_EQ(face->name(), "face");
    EXPECT_EQ(Resources::Load("kit/face.Kit"), face) << "the same object while it lives";
    EXPECT_EQ(made, std::vector<std::string>{"face:size 20"});
    engine::Object::DestroyImmediate(face.get());
    auto again = Resources::Load<engine::GameObject>("kit/face");
    ASSERT_TRUE(again);
    EXPECT_NE(again.GetInstanceID(), face.GetInstanceID());
    EXPECT_FALSE(Resources::Load("kit/broken"));
    // Three calls: face, face again after its destruction, and broken, whose maker ran but gave
    // nothing.
    EXPECT_EQ(made.size(), 3u);
    // The earlier maker refers to the local vector made, so one without captures takes its place
    // before that vector goes away.
    Resources::RegisterFileType(
        ".kit", [](const std::string&, const std::vector<uint8_t>&) { return engine::Handle<engine::Object>(); });
    engine::test::Shutdown();
}

TEST(ResourcesRoot, ShipsWithTheProgram) {
    EXPECT_TRUE(std::filesystem::is_directory(Resources::root())) << Resources::root();
}

TEST(ResourcesTypes, FollowTheExtension) {
    // Case does not matter (a.JSON is text), and a name without an extension counts as bytes.
    const std::vector<std::pair<std::string, AssetType>> cases = {
        {"a.txt", AssetType::Text},     {"a.JSON", AssetType::Text},     {"a.bytes", AssetType::Bytes},
        {"a", AssetType::Bytes},        {"a.wav", AssetType::Audio},     {"a.png", AssetType::Texture},
        {"a.jpeg", AssetType::Texture}, {"a.prefab", AssetType::Prefab}, {"a.scene", AssetType::Scene},
    };
    for (const auto& [name, type] : cases) EXPECT_EQ(Resources::TypeOfFile(name), type) << name;
}

}  // namespace
