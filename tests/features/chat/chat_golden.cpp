// A sprite animated through its frames, and the broadcast window drawn with the development skin matches its golden
// image on both render backends; typing fills the room label, and sending
// goes out masked and closes the window.
//
// CLIENT_UPDATE_GOLDEN=1 writes the image anew (the software backend, the
// reference) instead of comparing.
#include <filesystem>

#include <gtest/gtest.h>

#include "../../support/BackendParam.h"
#include "../../support/Golden.h"
#include "../../ui/UiTestSupport.h"
#include "engine/input/Screen.h"
#include "engine/render/Display.h"
#include "features/chat/BroadcastWindow.h"
#include "features/chat/ChatNames.h"
#include "features/chat/SpriteFrameAnimation.h"
#include "ui/globals/GameGlobals.h"
#include "ui/widgets/InputField.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UITools.h"
#include "uikit/text/UIInput.h"
#include "uikit/text/UILabel.h"

namespace {

// Half of the 1136 by 640 that TearDown restores, in each direction. The golden image has this
// size, so changing either number needs a new image.
constexpr int W = 568, H = 320;

class ChatGolden : public ui::test::PopupTest, public ::testing::WithParamInterface<engine::RendererKind> {
protected:
    void SetUp() override {
        engine::Screen::SetResolution(W, H, false);
        ui::test::PopupTest::SetUp();
        ui::GameGlobals::CoverWidth = 1136 + 100;
        ui::GameGlobals::CoverHeight = 640 + 100;
        framework::TextTable::Load(
            "110242=喇叭\n110243=发送\n110244=请输入广播内容\n110246=拥有：{0}\n110247=剩余字数：{0}\n");
        // The golden comparison reads drawn pixels, so rasterising is turned on, and the backend
        // comes from the test parameter before any window is built.
        engine::Display::SetRasterEnabled(true);
        backendtest::UseBackend(GetParam());
        features::BroadcastWindow::ResetForTests();
    }
    // The resolution and the renderer belong to the whole process. They are put back here so that
    // tests after this one in the same binary do not inherit the small screen or the software
    // backend.
    void TearDown() override {
        features::BroadcastWindow::ResetForTests();
        ui::test::PopupTest::TearDown();
        engine::Screen::SetResolution(1136, 640, true);
        engine::Display::SetRenderer(engine::RendererKind::GL);
    }
};

TEST_P(ChatGolden, TheBroadcastWindowMatchesTheGoldenImage) {
    ui::WindowManager::depth = 15;
    features::BroadcastWindow::RegisterType();
    features::BroadcastWindow* window = features::BroadcastWindow::Instance();
    window->ShowFor(100501, 3);
    Frame(4);
    ASSERT_TRUE(window->input);
    ASSERT_TRUE(window->input->input);
    // The validator comes half a second after the build (30 frames a second).
    EXPECT_FALSE(window->input->input->onValidate);
    // With the 4 frames above this makes 18, past the 15 frames that half a second takes, while
    // the earlier check at 4 frames lies well before it.
    Frame(14);
    ASSERT_TRUE(window->input->input->onValidate);
    // The validator reads the window's room at the time of the call, so setting the field is
    // enough to switch it between refusing, shown by a zero character, and passing the character
    // on.
    window->room = 0;
    EXPECT_EQ(window->input->input->onValidate(u"", 0, u'a'), char16_t(0)) << "no room refuses the character";
    window->room = 30;
    EXPECT_EQ(window->input->input->onValidate(u"", 0, u'a'), u'a');
    EXPECT_EQ(window->input->input->characterLimit, features::BroadcastWindow::kInputLimit)
        << "before the first change";
    // Seven Chinese characters, each taking one of the thirty places: 30 - 7 = 23, the number the
    // room label shows two frames later.
    window->input->SetText("全服的朋友们好");
    Frame(2);
    EXPECT_EQ(window->room, 23);
    EXPECT_EQ(window->roomLabel->GetText(), "剩余字数：23");
    // The 3 is the count handed to ShowFor, put into text 110246.
    EXPECT_EQ(window->countLabel->GetText(), "拥有：3");
    uikit::UILabel* shown = window->input->GetLabel();
    EXPECT_TRUE(shown->GetBitmapFont() != nullptr || shown->GetTrueTypeFont() != nullptr) << "the field's text prints";
    const engine::FrameBuffer& fb = engine::Display::frame();
    ASSERT_EQ(fb.width(), W);
    ASSERT_EQ(fb.height(), H);
    // Both backends are compared with one image, but only the software backend may write it.
    support::CompareWithGolden(std::filesystem::path(CLIENT_TEST_SOURCE_DIR) / "golden", "broadcast_window", {8, 0.005},
                               support::GoldenWriter::SoftwareOnly);

    // The recorder starts after the typing, so the single entry can only come from OnSend.
    support::NotificationRecorder sent({features::chat_names::kSendBroadcast});
    window->OnSend(nullptr);
    ASSERT_EQ(sent.entries.size(), 1u);
    EXPECT_EQ(sent.entries[0].body.As<std::string>(), "全服的朋友们好");
}

INSTANTIATE_TEST_SUITE_P(Backends, ChatGolden, backendtest::BothBackends(), backendtest::BackendName);

}  // namespace

namespace {

class SpriteAnimation : public ui::test::PopupTest {};

TEST_F(SpriteAnimation, StepsThroughItsFramesAndStopsOnTheLastWithoutLoop) {
    engine::Handle<uikit::UIAtlasSprite> sprite =
        uikit::UITools::CreateWidget<uikit::UIAtlasSprite>(root->gameObject());
    sprite->SetAtlas(atlas.get());
    auto animation = sprite->gameObject()->AddComponent<features::SpriteFrameAnimation>();
    animation->Setup("voice_", 3, 10);
    ASSERT_EQ(animation->FrameCount(), 3);
    EXPECT_EQ(sprite->GetSpriteName(), "voice_1");
    animation->SetLoop(false);
    // The first frame is already showing after Setup, so the list starts with it and the loop adds
    // a name only when the sprite changes.
    std::vector<std::string> seen{sprite->GetSpriteName()};
    // The bound of 60 frames ends the test with a failure, not a hang, if the animation never
    // stops.
    for (int i = 0; i < 60 && animation->IsPlaying(); ++i) {
        Frame();
        if (seen.back() != sprite->GetSpriteName()) seen.push_back(sprite->GetSpriteName());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"voice_1", "voice_2", "voice_3"}));
    EXPECT_FALSE(animation->IsPlaying());
    // Once stopped, the index is back at 0 while the sprite still shows the last frame, so the two
    // disagree until Restart.
    EXPECT_EQ(animation->frame, 0);
    EXPECT_EQ(sprite->GetSpriteName(), "voice_3") << "the last frame stays";
    animation->Restart();
    // Restart leaves voice_3 on screen until the next step. That step goes from index 0 to 1, so
    // voice_2 is the first name to appear.
    for (int i = 0; i < 10 && sprite->GetSpriteName() == "voice_3"; ++i) Frame();
    EXPECT_EQ(sprite->GetSpriteName(), "voice_2") << "from the first frame again";
}

}  // namespace
