// The shared UI assets: one font behind both getters, and the fallback font
// of the shipped resources, loaded once, unloaded with its own texture and
// loaded again on the next request.
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Testing.h"
#include "engine/io/Resources.h"
#include "engine/render/Texture.h"
#include "engine/text/Font.h"
#include "ui/RegisterTypes.h"
#include "ui/UIAssets.h"
#include "uikit/text/UIFont.h"

namespace {

using ui::UIAssets;

// Creates missing folders and replaces an existing file. The stream is a temporary, so it is
// closed when the statement ends and a load on the next line finds the whole text.
void WriteFile(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
}

// UIAssets keeps its fonts in static state that outlives a test, so they are cleared on both sides
// of each one, and in TearDown before the engine shuts down.
class Assets : public ::testing::Test {
protected:
    void SetUp() override {
        engine::test::Reset();
        ui::RegisterTypes();
        UIAssets::Clear();
    }
    void TearDown() override {
        UIAssets::Clear();
        engine::test::Shutdown();
    }
};

TEST_F(Assets, BothFontGettersGiveTheSharedFont) {
    // After Clear there is no shared font, and the getter says so with null instead of loading
    // one.
    EXPECT_EQ(UIAssets::GetFont(), nullptr);
    auto font = engine::GameObject::Create("font")->AddComponent<uikit::UIFont>();
    UIAssets::SetFont(font.get());
    EXPECT_EQ(UIAssets::GetFont(), font.get());
    EXPECT_EQ(UIAssets::GetFontAlt(), font.get());
}

// The shipped fallback font draws with a dynamic font of its own: its
// unloading takes its texture and leaves the shared font's drawing.
TEST_F(Assets, TheShippedFallbackFontLoadsOnceUnloadsItsOwnTextureAndLoadsAgain) {
    uikit::UIFont* first = UIAssets::GetFallbackFont();
    ASSERT_NE(first, nullptr) << "the resource " << UIAssets::kFallbackFontResource << " ships with the program";
    EXPECT_EQ(UIAssets::GetFallbackFont(), first) << "loaded once";
    ASSERT_TRUE(first->dynamicFont);
    EXPECT_EQ(first->dynamicFontSize, 20);
    engine::Handle<engine::Font> shared = engine::Font::GetDefault();
    ASSERT_TRUE(shared);
    EXPECT_NE(first->dynamicFont.get(), shared.get());
    // Both fonts get the same characters at the same size, so the textures compared below differ
    // because the fonts are separate and not because the requests were.
    first->dynamicFont->RequestCharactersInTexture("确定", 20);
    shared->RequestCharactersInTexture("确定", 20);
    engine::Handle<engine::Texture2D> texture(dynamic_cast<engine::Texture2D*>(first->GetTexture()));
    ASSERT_TRUE(texture);
    EXPECT_NE(texture.get(), shared->texture().get());
    // `first` is a raw pointer and can't be tested once its object is gone; the handle turns false
    // instead. It has to be taken before the unload.
    engine::Handle<engine::Object> firstHandle(first);

    UIAssets::UnloadFallbackFont();
    EXPECT_FALSE(texture) << "the texture it drew from is unloaded";
    EXPECT_TRUE(shared->texture()) << "the shared font keeps its own";
    EXPECT_FALSE(firstHandle);
    UIAssets::UnloadFallbackFont();  // nothing held: nothing to do

    // The new address isn't compared with `first`, since an allocator may hand out the same one
    // again. Drawing a texture is the proof that the new font works.
    uikit::UIFont* again = UIAssets::GetFallbackFont();
    ASSERT_NE(again, nullptr) << "loaded anew on the next request";
    ASSERT_TRUE(again->dynamicFont);
    again->dynamicFont->RequestCharactersInTexture("确定", 20);
    EXPECT_TRUE(again->GetTexture());
}

// A failed load must not be remembered: the same getter is called for no file, a broken file and a
// good file in turn, with no Clear between them.
TEST_F(Assets, AMissingOrBrokenFallbackFontIsNoneAndTriedAgain) {
    const std::filesystem::path dir = std::filesystem::path(testing::TempDir()) / "ui_assets_fallback";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    // The resource root is shared by the whole program, so the old one is put back before the
    // temporary folder is deleted.
    const auto saved = engine::Resources::root();
    engine::Resources::SetRoot(dir);
    EXPECT_EQ(UIAssets::GetFallbackFont(), nullptr) << "missing";
    // The JSON breaks off after the key, so the file exists but can't be parsed; the result is
    // null, as for a missing file.
    WriteFile(dir / "UI/FallbackFont.font", "{\"size\": ");
    EXPECT_EQ(UIAssets::GetFallbackFont(), nullptr) << "no description";
    WriteFile(dir / "UI/FallbackFont.font", "{\"size\": 18, \"style\": 1}");
    uikit::UIFont* font = UIAssets::GetFallbackFont();
    ASSERT_NE(font, nullptr) << "tried again";
    // Size and style come from the file: 18 here, against the 20 of the shipped font.
    EXPECT_EQ(font->dynamicFontSize, 18);
    EXPECT_EQ(font->dynamicFontStyle, 1);
    engine::Resources::SetRoot(saved);
    std::filesystem::remove_all(dir);
}

}  // namespace
