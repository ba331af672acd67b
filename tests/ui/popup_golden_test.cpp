// The confirm dialog drawn with the development skin matches its golden
// image on both render backends, and every sprite the popups name is in
// the built skin.
//
// CLIENT_UPDATE_GOLDEN=1 writes the image anew (the software backend, the
// reference) instead of comparing.
#include <filesystem>

#include <gtest/gtest.h>

#include "../support/BackendParam.h"
#include "../support/Golden.h"
#include "UiTestSupport.h"
#include "engine/input/Screen.h"
#include "engine/render/Display.h"
#include "ui/globals/GameGlobals.h"
#include "ui/popup/MessageBox.h"
#include "ui/popup/PopupNames.h"

namespace {

constexpr int PopupGoldenW = 568, PopupGoldenH = 320;

class PopupGolden : public ui::test::PopupTest, public ::testing::WithParamInterface<engine::RendererKind> {
protected:
    void SetUp() override {
        engine::Screen::SetResolution(PopupGoldenW, PopupGoldenH, false);
        ui::test::PopupTest::SetUp();
        // The cover size a main-scene start measures on the design screen.
        ui::GameGlobals::CoverWidth = 1136 + 100;
        ui::GameGlobals::CoverHeight = 640 + 100;
        engine::Display::SetRasterEnabled(true);
        backendtest::UseBackend(GetParam());
    }
    void TearDown() override {
        ui::test::PopupTest::TearDown();
        engine::Screen::SetResolution(1136, 640, true);
        engine::Display::SetRenderer(engine::RendererKind::GL);
    }
};

TEST_P(PopupGolden, EveryPopupSpriteIsInTheBuiltSkin) {
    for (const char* name : ui::popup::kSkinSprites) EXPECT_TRUE(atlas->GetSprite(name)) << name;
}

TEST_P(PopupGolden, ATwoButtonConfirmDialogMatchesTheGoldenImage) {
    ui::WindowManager::depth = 15;
    ui::ConfirmDialog::showSecondButton = true;
    ui::DialogCallback confirm;
    confirm += engine::Callback<void()>([] {});
    ui::ConfirmDialog::Instance()->Show("背包已满，是否前往整理？", std::move(confirm), "提示", {}, 0, false, 24, 400,
                                        250);
    Frame(4);
    const engine::FrameBuffer& fb = engine::Display::frame();
    ASSERT_EQ(fb.width(), PopupGoldenW);
    ASSERT_EQ(fb.height(), PopupGoldenH);
    // At most 0.5 % of the pixels differing by more than 8 in a channel.
    support::CompareWithGolden(std::filesystem::path(CLIENT_TEST_SOURCE_DIR) / "golden", "confirm_dialog", {8, 0.005},
                               support::GoldenWriter::SoftwareOnly);
}

TEST_P(PopupGolden, ATwoButtonMessageBoxMatchesTheGoldenImage) {
    ui::MessageBox::Show("背包已满，是否前往整理？", engine::Callback<void()>([] {}), engine::Callback<void()>([] {}),
                         ui::MessageBox::kFirstMarker, ui::MessageBox::kSecondMarker, 2, 0);
    Frame(4);
    const engine::FrameBuffer& fb = engine::Display::frame();
    ASSERT_EQ(fb.width(), PopupGoldenW);
    ASSERT_EQ(fb.height(), PopupGoldenH);
    support::CompareWithGolden(std::filesystem::path(CLIENT_TEST_SOURCE_DIR) / "golden", "message_box", {8, 0.005},
                               support::GoldenWriter::SoftwareOnly);
    ui::MessageBox::Close();
}

INSTANTIATE_TEST_SUITE_P(Backends, PopupGolden, backendtest::BothBackends(), backendtest::BackendName);

}  // namespace
