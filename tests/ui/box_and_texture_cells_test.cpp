// The scroll box, the loaded texture cell and the texture icon button.
#include <string>

#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/core/Testing.h"
#include "engine/io/Assets.h"
#include "engine/io/Resources.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "engine/scene/Transform.h"
#include "framework/channels/EventChannel.h"
#include "framework/resources/ResourceLoader.h"
#include "ui/RegisterTypes.h"
#include "ui/UIAssets.h"
#include "ui/UIFactory.h"
#include "ui/skin/SkinAtlas.h"
#include "ui/skin/SkinSprites.h"
#include "ui/widgets/ScrollBox.h"
#include "ui/widgets/TextureCells.h"
#include "ui/widgets/WidgetNames.h"
#include "uikit/UITools.h"
#include "uikit/panel/UIRenderPanel.h"

using engine::Color;
using engine::Vector3;
using engine::Vector4;

namespace {

using BoxAndTextures = ui::test::SkinTest;

// The box builds its parts in the first engine step, not on creation, and runs onBuilt once when
// they exist. The test covers both sides of that moment: what is refused before it, and which
// settings made before it are still in force after it.
TEST_F(BoxAndTextures, ScrollBoxBuildsItsPartsOnStart) {
    auto box = ui::UIFactory::CreatePartPlacer(root->gameObject());
    int built = 0;
    box->onBuilt.Add(uikit::UIObjectEventHandler::Callback([&](engine::GameObject* go) {
        ++built;
        EXPECT_EQ(go, box->gameObject());
        // By the time onBuilt runs the scroll bar can be placed, and the position given here must
        // survive the rest of the build, as the check on (190, -10, 0) after the step shows.
        box->SetScrollBarPosition(190, -10, 0);
    }));
    // The same call throws here because no step has run yet and there is no scroll bar to move.
    EXPECT_THROW(box->SetScrollBarPosition(0, 0, 0), std::logic_error);
    engine::test::Step(1);
    EXPECT_EQ(built, 1);
    // Centre (100, -150) with size 200 x 300 covers x 0 to 200 and y 0 down to -300, so the box's
    // origin is the top left corner of the visible region.
    EXPECT_EQ(box->clipPanel->GetBaseClipRegion(), Vector4(100, -150, 200, 300));
    EXPECT_EQ(box->clipPanel->GetDepth(), 1);
    EXPECT_FALSE(box->dragCollider->enabled());
    EXPECT_FALSE(box->scrollBar->gameObject()->activeSelf());
    EXPECT_EQ(box->scrollBar->transform()->localPosition(), Vector3(190, -10, 0));

    auto tall = ui::UIFactory::CreatePartPlacer(root->gameObject());
    // Size, collider and bar visibility are set before the step here. The box has to remember them
    // and apply them while it builds.
    tall->SetSize(393, 460);
    tall->colliderEnabled = true;
    tall->SetScrollBarVisible(true);
    engine::test::Step(1);
    // No callback places this bar, so it gets its default place: its x equals the width of 393 set
    // above.
    EXPECT_EQ(tall->scrollBar->transform()->localPosition(), Vector3(393, -180, 0));
    EXPECT_TRUE(tall->scrollBar->gameObject()->activeSelf());
    EXPECT_TRUE(tall->dragCollider->enabled());
}

// The drag collider keeps its own size while the content is small and takes the content's size
// once that is large enough: 40 x 20 changes nothing, 60 x 300 becomes the collider's size.
TEST_F(BoxAndTextures, ScrollBoxFitsItsColliderToWideContent) {
    auto box = ui::UIFactory::CreatePartPlacer(root->gameObject());
    box->colliderEnabled = true;
    engine::test::Step(1);
    engine::GameObject* clip = box->clipPanel->gameObject();
    // Taken as a copy before any content is added, so the later comparison is with the size the
    // box chose for itself.
    const Vector3 before = box->dragCollider->size();
    auto narrow = ui::UIFactory::CreateButton(clip, ui::skin::kBarFill, 20, -20);
    narrow->SetDimensions(40, 20);
    engine::test::Step(2);
    EXPECT_EQ(box->dragCollider->size(), before);
    narrow->SetDimensions(60, 300);
    // The button was resized after the panel had already seen it, so the panel is told to refresh
    // before the steps in which the collider is fitted.
    box->dragPanel->RefreshScrollBars(true);
    engine::test::Step(2);
    EXPECT_EQ(box->dragCollider->size(), Vector3(60, 300, 0));
}

// Base centre plus clip offset gives the centre of what is shown. Folding moves the base back to a
// fixed place and puts the difference into the offset, so that sum stays the same, except in the
// case scrolled too far down, which is pinned instead.
TEST_F(BoxAndTextures, ScrollBoxFoldsOverscrollIntoTheClipOffset) {
    auto box = ui::UIFactory::CreatePartPlacer(root->gameObject());
    engine::test::Step(3);  // the spring starts at its target and switches itself off
    // No engine step runs after this check, so each change seen below comes from ClampScroll
    // alone.
    ASSERT_FALSE(box->spring->enabled());
    uikit::UIRenderPanel& clip = *box->clipPanel;
    // Pulled down past the top: the excess goes into the clip offset.
    clip.SetBaseClipRegion(Vector4(100, -100, 200, 300));
    clip.SetClipOffset(0, 5);
    box->ClampScroll();
    // The shown centre was -100 + 5 = -95. With the base back at -150 the offset has to be 55 to
    // give -95 again.
    EXPECT_EQ(clip.GetClipOffset(), engine::Vector2(0, 55));
    EXPECT_EQ(clip.GetBaseClipRegion(), Vector4(100, -150, 200, 300));
    EXPECT_EQ(clip.transform()->localPosition(), Vector3(0, 0, 0));
    // Scrolled below -H: the clip object goes to y 192 with no offset.
    clip.SetBaseClipRegion(Vector4(100, -350, 200, 300));
    clip.SetClipOffset(7, 40);
    box->ClampScroll();
    // The shown centre was -350 + 40 = -310. Here it is not kept: the base stops at -300 and the
    // vertical offset is dropped, while the sideways offset of 7 is left alone.
    EXPECT_EQ(clip.GetClipOffset(), engine::Vector2(7, 0));
    EXPECT_EQ(clip.GetBaseClipRegion(), Vector4(100, -300, 200, 300));
    EXPECT_EQ(clip.transform()->localPosition(), Vector3(0, 192, 0));
    // A region its owner set beside the default centre (a sideways row
    // centred at x 150): the folded region still shows the same place.
    clip.SetBaseClipRegion(Vector4(150, 0, 200, 300));
    clip.SetClipOffset(0, 0);
    box->ClampScroll();
    EXPECT_EQ(clip.GetBaseClipRegion(), Vector4(100, -150, 200, 300));
    // Both axes fold: 100 + 50 gives the old x of 150, and -150 + 150 gives the old y of 0.
    EXPECT_EQ(clip.GetClipOffset(), engine::Vector2(50, 150));
    // A strip shorter than the box (rows clipped inside a window's frame,
    // 200 x 160 from the top): folded, it keeps its size and its place.
    clip.SetBaseClipRegion(Vector4(100, -80, 200, 160));
    clip.SetClipOffset(0, 0);
    box->ClampScroll();
    EXPECT_EQ(clip.GetBaseClipRegion(), Vector4(100, -150, 200, 160));
    // -150 + 70 is the strip's own centre of -80, so its top edge stays at -80 + 80 = 0. Only the
    // centre is folded; the height of 160 is not raised to the box's 300.
    EXPECT_EQ(clip.GetClipOffset(), engine::Vector2(0, 70));
    // A second call must change nothing, otherwise a strip at rest would creep with each clamp.
    box->ClampScroll();
    EXPECT_EQ(clip.GetBaseClipRegion(), Vector4(100, -150, 200, 160));
    EXPECT_EQ(clip.GetClipOffset(), engine::Vector2(0, 70));
}

// Checks which tint wins when states overlap, and what a cell keeps after its release.
TEST_F(BoxAndTextures, TextureCellNamesSizeAndTints) {
    auto cell = ui::UIFactory::AddChildComponent<ui::CellGroupView>(root->gameObject(), 0, 0, 0);
    cell->SetSize(120, 80);
    cell->SetTextureName("");
    engine::test::Step(2);
    ASSERT_TRUE(cell->textureWidget);
    EXPECT_EQ(cell->gameObject()->name(), ui::CellGroupView::kObjectName);
    EXPECT_EQ(cell->collider->size(), Vector3(120, 80, 0));
    cell->SetEnabled(false);
    EXPECT_FALSE(cell->collider->enabled());
    EXPECT_EQ(cell->textureWidget->GetColor(), ui::CellGroupView::kDisabledColor);
    // Disabled beats pressed: a press on a disabled cell must not replace the disabled tint.
    cell->OnPress(true);
    EXPECT_EQ(cell->textureWidget->GetColor(), ui::CellGroupView::kDisabledColor);
    cell->SetEnabled(true);
    cell->OnPress(true);
    EXPECT_EQ(cell->textureWidget->GetColor(), ui::CellGroupView::kPressedColor);
    cell->OnPress(false);
    EXPECT_EQ(cell->textureWidget->GetColor(), Color::white);
    // Clicks are turned off by emptying the relay's handler, so the relay itself stays on the
    // cell.
    cell->SetClickable(false);
    EXPECT_FALSE(cell->relay->onClick);
    cell->Release();
    EXPECT_EQ(cell->GetName(), "");
    // Release hides the picture's object and does not destroy it, so the widget can still be
    // reached here.
    EXPECT_FALSE(cell->textureWidget->gameObject()->activeSelf());
}

TEST_F(BoxAndTextures, AFailedTextureShowsTheShippedMissingPicture) {
    auto cell = ui::UIFactory::AddChildComponent<ui::CellGroupView>(root->gameObject(), 0, 0, 0);
    cell->SetSize(120, 80);
    cell->SetTextureName("");
    engine::test::Step(2);
    ASSERT_TRUE(cell->textureWidget);
    int loaded = 0;
    // Installed after the steps, so the count covers only the failure reported below. The handler
    // runs for a failed load too, so whoever waits for the cell is told either way.
    cell->loadedHandler = uikit::UIObjectEventHandler::Callback([&](engine::GameObject*) { ++loaded; });
    framework::LoadRequest failed(framework::LoadKind::Texture, "icons/none.png", 2);
    cell->OnTextureFailed(failed);
    engine::Texture* shown = cell->textureWidget->GetMainTexture();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->width(), 64);
    EXPECT_EQ(loaded, 1);
}

// A loaded picture is held by the cell that shows it, not only by the
// loader's result: the sweep of unused assets that a closing window or a map
// change runs must not leave the cell a blank white quad (the HUD's status
// icons and the target frame's portrait went blank so), and a picture the
// cell no longer shows goes with the next sweep.
TEST_F(BoxAndTextures, ALoadedPictureStaysWhileTheCellShowsIt) {
    auto cell = ui::UIFactory::AddChildComponent<ui::CellGroupView>(root->gameObject(), 0, 0, 0);
    cell->SetSize(40, 40);
    cell->SetTextureName("icon/status/a_face");
    engine::test::Step(2);
    ASSERT_TRUE(cell->textureWidget);
    // Plays the loader's part: wraps a fresh 4 x 4 texture in a result and hands it to the cell.
    // Each call uses the name the cell was given just before.
    auto deliver = [&](const std::string& name) {
        framework::LoadParam record;
        record.path = name;
        record.kind = framework::LoadKind::Texture;
        record.userData = engine::Value(name);
        record.texture = engine::Assets::Add(std::make_shared<engine::Texture2D>(4, 4));
        cell->OnTextureLoaded(record);
        return record.texture;  // the loader's result is gone once its callbacks ran
    };
    // The handle only observes the texture, as it turns false further down once the sweep has
    // taken it. It therefore cannot be what keeps the picture alive.
    const engine::Handle<engine::Texture2D> first = deliver("icon/status/a_face");
    ASSERT_EQ(cell->textureWidget->GetMainTexture(), first.get());
    engine::Resources::UnloadUnusedAssets();
    ASSERT_TRUE(first) << "the shown picture went with the sweep";
    EXPECT_EQ(cell->textureWidget->GetMainTexture(), first.get());

    cell->SetTextureName("icon/status/b_face");
    // The new picture has to arrive before the sweep, since it is the replacement that makes the
    // cell let go of the first one.
    const engine::Handle<engine::Texture2D> second = deliver("icon/status/b_face");
    engine::Resources::UnloadUnusedAssets();
    EXPECT_FALSE(first) << "a picture no longer shown is kept";
    ASSERT_TRUE(second);
    EXPECT_EQ(cell->textureWidget->GetMainTexture(), second.get());

    // The same for a quad's material.
    auto material = engine::Material::Create(engine::Shader::Find(uikit::UITextureQuad::kDefaultShaderName));
    ASSERT_TRUE(material);
    // The widget gets a plain pointer, so its own use of the material has to carry it through the
    // sweep.
    cell->textureWidget->SetMaterial(material.get());
    engine::Resources::UnloadUnusedAssets();
    EXPECT_TRUE(material);
}

TEST_F(BoxAndTextures, TextureIconButtonLooks) {
    // The second picture is the normal one's path with the grey marker added. The button
    // recognises this and makes no separate selected look, so a press dims the normal look
    // instead.
    const std::string grey = std::string("pic/a.png") + ui::widgets::kGreyMarker;
    auto greyed =
        ui::UIFactory::CreateTextureIconButton(root->gameObject(), "Greyed", "pic/a.png", grey, "", 5, 6, 50, 40);
    EXPECT_EQ(greyed->transform()->localPosition(), Vector3(5, 6, 0));
    auto single =
        ui::UIFactory::CreateTextureIconButton(root->gameObject(), "Single", "pic/a.png", "", "", 0, 0, 50, 40);
    auto full = ui::UIFactory::CreateTextureIconButton(root->gameObject(), "Full", "pic/a.png", "pic/b.png",
                                                       "pic/c.png", 0, 0, 50, 40);
    engine::test::Step(1);
    EXPECT_TRUE(greyed->greyMarker);
    EXPECT_EQ(greyed->Look(ui::widgets::kLookSelected), nullptr);
    // The kit turns the legacy scale into the element's size.
    EXPECT_EQ(greyed->Look(ui::widgets::kLookNormal)->GetWidth(), 50);
    EXPECT_EQ(greyed->Look(ui::widgets::kLookNormal)->GetHeight(), 40);
    greyed->OnPress(true);
    EXPECT_EQ(greyed->Look(ui::widgets::kLookNormal)->GetColor(), ui::TextureIconButton::kDimColor);
    EXPECT_TRUE(greyed->Look(ui::widgets::kLookNormal)->gameObject()->activeSelf());
    greyed->OnPress(false);
    EXPECT_EQ(greyed->Look(ui::widgets::kLookNormal)->GetColor(), Color::white);

    single->ShowSelected();
    // This button has no selected picture to change to, so the normal look must stay visible or
    // the button would vanish.
    EXPECT_TRUE(single->Look(ui::widgets::kLookNormal)->gameObject()->activeSelf());

    full->ShowSelected();
    EXPECT_FALSE(full->Look(ui::widgets::kLookNormal)->gameObject()->activeSelf());
    EXPECT_TRUE(full->Look(ui::widgets::kLookSelected)->gameObject()->activeSelf());
    // The look put up by ShowSelected stays: this call does not bring the normal look back.
    full->SetSelected(false);
    EXPECT_TRUE(full->Look(ui::widgets::kLookSelected)->gameObject()->activeSelf());
    full->SetEnabled(false);
    EXPECT_TRUE(full->Look(ui::widgets::kLookDisabled)->gameObject()->activeSelf());
    EXPECT_FALSE(full->Look(ui::widgets::kLookSelected)->gameObject()->activeSelf());
    int clicks = 0;
    full->clickHandler = uikit::UIObjectEventHandler::Callback([&](engine::GameObject*) { ++clicks; });
    // A disabled button swallows the click, so the handler's count stays at 0.
    full->OnClick(full->gameObject());
    EXPECT_EQ(clicks, 0);
    full->SetEnabled(true);
    full->toggleMode = true;
    // In toggle mode one click does two things: it runs the handler and selects the button, which
    // also changes the look.
    full->OnClick(full->gameObject());
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(full->IsSelected());
    EXPECT_TRUE(full->Look(ui::widgets::kLookSelected)->gameObject()->activeSelf());
}

}  // namespace
