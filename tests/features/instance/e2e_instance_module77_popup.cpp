// Module77's popup: its picture and its one release.
#include "InstanceServerFixture.h"
#include "features/module77/Module77Popup.h"

TEST_P(InstanceWindows, Module77PopupPicksItsPictureAndReleasesItOnce) {
    Module77Popup* popup = Module77Popup::Instance();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(Module77Popup::Instance(), popup) << "one popup";
    popup->ShowIndex(1);
    Pump(3);
    ASSERT_TRUE(popup->picture1);
    ASSERT_TRUE(popup->picture2);
    // Both pictures come from the popup's own bundle: the fixed one whatever
    // the index, the second by the index.
    const auto shows = [](const ui::GameSprite& sprite, const std::string& name) {
        return sprite.GetSpritePath().find(n::kModule77PopupBundle) != std::string::npos &&
               sprite.GetSpritePath().find(name) != std::string::npos;
    };
    EXPECT_TRUE(shows(*popup->picture1, n::kModule77PopupFixedPicture)) << popup->picture1->GetSpritePath();
    EXPECT_TRUE(shows(*popup->picture2, popup->pictureNames[1])) << popup->picture2->GetSpritePath();
    // A later index changes the index only: the second picture is the build's.
    popup->ShowIndex(0);
    EXPECT_EQ(popup->index, 0);
    EXPECT_TRUE(shows(*popup->picture1, n::kModule77PopupFixedPicture));
    EXPECT_TRUE(shows(*popup->picture2, popup->pictureNames[1])) << popup->picture2->GetSpritePath();
    EXPECT_EQ(popup->zOffset, -700);
    EXPECT_EQ(popup->gameObject()->name(), n::kModule77PopupObjectName);
    ASSERT_TRUE(popup->background);
    EXPECT_EQ(popup->background->GetSpriteName(), n::kModule77PopupHeaderSprite) << "the header on the frame";
    engine::Handle<engine::GameObject> first(popup->picture1->gameObject()), second(popup->picture2->gameObject());
    popup->Close();
    popup->Close();
    EXPECT_EQ(popup->releases, 2) << "each picture once";
    Pump(1);
    EXPECT_FALSE(first) << "the fixed picture is gone with the popup's close";
    EXPECT_FALSE(second);
}
