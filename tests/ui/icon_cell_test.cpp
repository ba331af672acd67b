// The icon cell: its three looks, the size and hit size it takes from its
// sprite, the corner badge, the label colour rule and its count-downs.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/core/Testing.h"
#include "engine/scene/Transform.h"
#include "framework/channels/EventChannel.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/ResourceLoader.h"
#include "framework/text/DateTimeText.h"
#include "ui/RegisterTypes.h"
#include "ui/UIAssets.h"
#include "ui/UIFactory.h"
#include "ui/skin/SkinAtlas.h"
#include "ui/skin/SkinSprites.h"
#include "ui/widgets/IconCell.h"
#include "ui/widgets/WidgetNames.h"
#include "uikit/UITools.h"
#include "uikit/panel/UIRenderPanel.h"

using engine::Color;
using engine::Vector3;

namespace {

// Cells in these tests hang under the root that the base fixture supplies. Tests that only need a
// cell already showing its icon go through Cell(). The others build one by hand, so that they can
// size it, layer it or hook its handlers before it gets its icon or before its first frame.
class Icon : public ui::test::SkinTest {
protected:
    // Each call adds another child to the root and leaves earlier cells in place. The single frame
    // lets the cell start before the test acts on it.
    engine::Handle<ui::IconCell> Cell(const std::string& selected, const std::string& disabled) {
        auto cell = ui::UIFactory::AddChildComponent<ui::IconCell>(root->gameObject(), 0, 0, 0);
        cell->SetIcon(ui::skin::kIconGem, selected, disabled, ui::widgets::kSharedAtlasKey);
        engine::test::Step(1);
        return cell;
    }
};

TEST_F(Icon, Looks) {
    // This is the normal sprite's own name with the marker added. As a selected sprite it yields
    // no new picture: the case below expects the plain gem, drawn in kDimColor.
    const std::string grey = std::string(ui::skin::kIconGem) + ui::widgets::kGreyMarker;
    struct Case {
        const char* what;
        std::string selected, disabled;
        // A plain function pointer takes only lambdas without captures, so an action can reach
        // nothing but the cell passed to it.
        void (*act)(ui::IconCell&);
        std::string sprite;
        Color color;
        bool colliderOn;
        const char* look;
    } cases[] = {
        {"normal at start", ui::skin::kIconPotion, "", [](ui::IconCell&) {}, ui::skin::kIconGem, Color::white, true,
         ui::widgets::kLookNormal},
        {"selected", ui::skin::kIconPotion, "", [](ui::IconCell& c) { c.SetSelected(true); }, ui::skin::kIconPotion,
         Color::white, true, ui::widgets::kLookSelected},
        {"selected with the grey marker", grey, "", [](ui::IconCell& c) { c.SetSelected(true); }, ui::skin::kIconGem,
         ui::IconCell::kDimColor, true, ui::widgets::kLookSelected},
        {"disabled without a sprite", ui::skin::kIconPotion, "", [](ui::IconCell& c) { c.SetEnabled(false); },
         ui::skin::kIconGem, ui::IconCell::kDisabledTint, false, ui::widgets::kLookDisabled},
        {"disabled with a sprite", ui::skin::kIconPotion, ui::skin::kIconGold,
         [](ui::IconCell& c) { c.SetEnabled(false); }, ui::skin::kIconGold, Color::white, false,
         ui::widgets::kLookDisabled},
        {"disabled, then a new icon", ui::skin::kIconPotion, "",
         [](ui::IconCell& c) {
             // The disabling comes first because the case checks that this state outlives a new
             // icon: the look stays disabled and the tint lands on the new sprite.
             c.SetEnabled(false);
             c.SetIcon(ui::skin::kIconGem, ui::skin::kIconPotion, "", ui::widgets::kSharedAtlasKey);
         },
         // the icon application turns the collider on; the cell still ignores clicks
         ui::skin::kIconGem, ui::IconCell::kDisabledTint, true, ui::widgets::kLookDisabled},
        {"enabled again, then a new icon", ui::skin::kIconPotion, "",
         [](ui::IconCell& c) {
             // Unlike the case before, the disabling is undone before the icon changes, so no tint
             // may be left over.
             c.SetEnabled(false);
             c.SetEnabled(true);
             c.SetIcon(ui::skin::kIconGem, ui::skin::kIconPotion, "", ui::widgets::kSharedAtlasKey);
         },
         ui::skin::kIconGem, Color::white, true, ui::widgets::kLookNormal},
        {"selected, then a new icon", ui::skin::kIconPotion, "",
         [](ui::IconCell& c) {
             // Selection, unlike disabling, does not survive a new icon: the cell returns to the
             // gem and the normal look, though a selected sprite is given again.
             c.SetSelected(true);
             c.SetIcon(ui::skin::kIconGem, ui::skin::kIconPotion, "", ui::widgets::kSharedAtlasKey);
         },
         ui::skin::kIconGem, Color::white, true, ui::widgets::kLookNormal},
        {"toggled by a click", ui::skin::kIconPotion, "",
         [](ui::IconCell& c) {
             // With toggleMode on, a click selects the cell. OnClick is called directly, so
             // neither the camera nor the collider plays a part.
             c.toggleMode = true;
             c.OnClick(c.gameObject());
         },
         ui::skin::kIconPotion, Color::white, true, ui::widgets::kLookSelected},
        {"a disabled cell ignores clicks", ui::skin::kIconPotion, "",
         [](ui::IconCell& c) {
             // toggleMode is on so that the click would select an enabled cell. Calling OnClick
             // directly also bypasses the switched-off collider, which leaves the cell's own check
             // as the thing tested.
             c.toggleMode = true;
             c.SetEnabled(false);
             c.OnClick(c.gameObject());
         },
         ui::skin::kIconGem, ui::IconCell::kDisabledTint, false, ui::widgets::kLookDisabled},
    };
    // A fresh cell for each case keeps selection, tint and collider state from leaking into the
    // next one.
    for (const Case& c : cases) {
        auto cell = Cell(c.selected, c.disabled);
        c.act(*cell);
        // The assertion stops the test before the icon is dereferenced, and the case's name tells
        // which row failed.
        ASSERT_TRUE(cell->GetIcon()) << c.what;
        EXPECT_EQ(cell->GetIcon()->GetSpriteName(), c.sprite) << c.what;
        EXPECT_EQ(cell->GetIcon()->GetColor(), c.color) << c.what;
        EXPECT_EQ(cell->collider->enabled(), c.colliderOn) << c.what;
        EXPECT_EQ(cell->currentLook, c.look) << c.what;
    }
}

TEST_F(Icon, ACellWithoutAnAtlasNameTakesItsLookFromTheSharedAtlases) {
    auto cell = ui::UIFactory::AddChildComponent<ui::IconCell>(root->gameObject(), 0, 0, 0);
    cell->SetIcon(ui::skin::kIconGem, ui::skin::kIconPotion, "", "");
    // With no atlas name the sprite is looked up when the cell starts, so the icon can be checked
    // only after a frame.
    engine::test::Step(1);
    ASSERT_TRUE(cell->GetIcon());
    EXPECT_EQ(cell->GetIcon()->GetSpriteName(), ui::skin::kIconGem);
    EXPECT_NE(cell->GetIcon()->GetAtlas(), nullptr) << "no bundle is asked for";
}

TEST_F(Icon, SizeHitSizeAndBadge) {
    auto perfect = Cell("", "");
    // Nothing has sized this cell, so the 32 comes from the sprite, and the collider follows it.
    EXPECT_EQ(perfect->width, 32);
    EXPECT_EQ(perfect->collider->size(), Vector3(32, 32, 0));
    // Fractions are cut, not rounded: 45.9 gives 45, where rounding would give 46.
    perfect->SetHitSize(45.9f, 45.9f);
    EXPECT_EQ(perfect->collider->size(), Vector3(45, 45, 0));

    auto sized = ui::UIFactory::AddChildComponent<ui::IconCell>(root->gameObject(), 0, 0, 0);
    // A size set before the icon wins over the sprite's own, so the icon is drawn 45 wide instead
    // of 32.
    sized->SetSize(45, 45);
    sized->SetIcon(ui::skin::kIconGem, "", "", ui::widgets::kSharedAtlasKey);
    // No frame is stepped here: with the shared atlas key the icon exists as soon as SetIcon
    // returns.
    EXPECT_EQ(sized->GetIcon()->GetWidth(), 45);
    sized->ShowBadge(true);
    // The second call must reuse the first badge. A new one would raise the sprite count below
    // from 2 to 3.
    sized->ShowBadge(true);
    sized->SetDepth(4);
    auto badges = sized->gameObject()->GetComponentsInChildren<uikit::UIAtlasSprite>();
    ASSERT_EQ(badges.size(), 2u);  // the icon and one badge
    ASSERT_TRUE(sized->cornerBadge);
    EXPECT_EQ(sized->cornerBadge->transform()->localPosition(), Vector3(12, 12, 0));
    EXPECT_EQ(sized->cornerBadge->GetWidth(), 15);
    sized->ShowBadge(false);
    EXPECT_FALSE(sized->badgeShown);
}

// A cell given no atlas name takes its sprite from the shared atlases when
// it starts, after its owner has sized it (as a bundle's atlas arrives), so
// two buttons one above the other each take their own taps; with a sprite
// none of them holds it shows nothing and asks the loader for no bundle.
TEST_F(Icon, NoAtlasNameMeansTheSharedAtlases) {
    auto& loader = framework::ResourceLoader::Instance();
    auto button = [&](const char* name, int y) {
        auto b = ui::UIFactory::CreateIconCell(root->gameObject(), name, ui::skin::kIconGem, ui::skin::kIconGem,
                                               ui::skin::kIconGem, 0, y, nullptr, "", false);
        // The size arrives after the factory has given the icon but before the cell starts, and
        // the collider must still end at 116 x 35 and not at the sprite's size.
        b->SetSize(116, 35);
        return b;
    };
    // The two stand 40 units apart and are 35 tall, which leaves a gap of 5 between their hit
    // areas. A collider taller than 40 would overlap its neighbour.
    auto upper = button("Upper", -52), lower = button("Lower", -92);
    engine::test::Step(1);
    for (ui::IconCell* cell : {upper.get(), lower.get()}) {
        ASSERT_TRUE(cell->GetIcon());
        EXPECT_EQ(cell->GetIcon()->GetSpriteName(), ui::skin::kIconGem);
        ASSERT_TRUE(cell->collider);
        EXPECT_TRUE(cell->collider->enabled());
        EXPECT_EQ(cell->collider->size(), Vector3(116, 35, 0));
    }
    // Given again once it shows, the icon changes at once.
    upper->SetIcon(ui::skin::kIconPotion, "", "", "");
    EXPECT_EQ(upper->GetIcon()->GetSpriteName(), ui::skin::kIconPotion);

    auto unknown = ui::UIFactory::AddChildComponent<ui::IconCell>(root->gameObject(), 0, 0, 0);
    unknown->SetIcon("no_such_sprite", "", "", "");
    // The lookup happens at start, so without this frame the missing icon below would prove
    // nothing.
    engine::test::Step(1);
    EXPECT_FALSE(unknown->GetIcon());
    // This is the path a request would carry if the missing atlas name were turned into a bundle.
    // It is looked for among the queued, the loading and the loaded, so a request cannot slip by
    // because it has moved on a stage.
    const std::string nameless = framework::AssetPaths::BundlePath("", ui::widgets::kAtlasBundleFolder);
    EXPECT_EQ(loader.queued().count(nameless), 0u);
    for (const auto& request : loader.loading()) EXPECT_NE(request->path(), nameless);
    EXPECT_FALSE(loader.Loaded(nameless));
}

TEST_F(Icon, AnIconFromABundleLayersTheLabelsAndTheBadgeAboveIt) {
    auto cell = ui::UIFactory::AddChildComponent<ui::IconCell>(root->gameObject(), 0, 0, 0);
    // This name is not the shared key, so the cell has to wait for an atlas, and its label comes
    // into being before its icon.
    cell->SetIcon(ui::skin::kIconGem, "", "", "bundle_atlas");
    cell->SetDepth(5);
    cell->text = "caption";
    engine::test::Step(1);  // the label is made at start, the atlas still loading
    ASSERT_TRUE(cell->textLabel);
    ASSERT_FALSE(cell->GetIcon());
    // The test plays the loader's part. The result carries the atlas name as its path and the
    // sprite name as user data, and the skin's atlas stands in for the bundle's.
    framework::LoadParam loaded;
    loaded.path = "bundle_atlas";
    loaded.userData = engine::Value(std::string(ui::skin::kIconGem));
    loaded.atlas = engine::Handle<engine::Component>(ui::UIAssets::GetAtlasA());
    cell->OnAtlasLoaded(loaded);
    ASSERT_TRUE(cell->GetIcon());
    EXPECT_EQ(cell->GetIcon()->GetDepth(), 5);
    // The label sits two above the icon: 5 + 2 = 7. It was made first, so the icon's late arrival
    // must not leave it underneath.
    EXPECT_EQ(cell->textLabel->GetDepth(), 7);
}

// A count-down started after the icon shows, on a cell that shows or is
// still hidden, writes over the icon, never under it; a depth the owner
// gave the text holds.
TEST_F(Icon, AnIconsTextMadeAfterItsIconStandsOverIt) {
    for (bool hidden : {false, true}) {
        // A negative text depth means that the owner has set none. The label then goes two above
        // the icon's 5, at 7, while an explicit 9 is kept.
        for (int32_t textDepth : {-1, 9}) {
            SCOPED_TRACE(std::to_string(hidden) + " " + std::to_string(textDepth));
            auto cell = Cell("", "");
            cell->SetDepth(5);
            cell->SetTextDepth(textDepth);
            ASSERT_TRUE(cell->GetIcon());
            // Hiding comes before the count-down, so that in the hidden rounds the label is
            // created on an inactive object.
            cell->gameObject()->SetActive(!hidden);
            cell->StartCountdown(30);
            ASSERT_TRUE(cell->textLabel);
            EXPECT_EQ(cell->textLabel->GetDepth(), textDepth < 0 ? 7 : 9);
        }
    }
}

TEST_F(Icon, LabelColourAndDecoration) {
    auto cell = Cell("", "");
    // Empty text still gets its decoration, so the label holds just the opening and closing marks.
    cell->SetText("", true);
    EXPECT_EQ(cell->textLabel->GetText(), std::string(ui::widgets::kDecorOpen) + ui::widgets::kDecorClose);
    EXPECT_EQ(cell->textLabel->GetEffectStyle(), 2);
    // One value below 1 keeps effect style 2; only with all four at 1 does the style become 1.
    cell->SetPartColor(1, 0.5f, 1, 1);
    EXPECT_EQ(cell->textLabel->GetEffectStyle(), 2);
    cell->SetPartColor(1, 1, 1, 1);
    EXPECT_EQ(cell->textLabel->GetEffectStyle(), 1);
}

TEST_F(Icon, Countdowns) {
    // Expected strings come from the formatter itself, so the test pins down which value is shown
    // and when, not how a time is written.
    const auto& f = framework::DateTimeText::Instance();
    auto cell = Cell("", "");
    // Without this the label's text would carry the decoration marks and not equal the formatter's
    // output.
    cell->decorateText = false;
    // A count-down of zero does not even create the label, which is why this has to run before any
    // other count-down on the cell.
    cell->StartCountdown(0);
    EXPECT_FALSE(cell->textLabel);
    cell->StartCountdown(3);
    std::vector<std::string> shown{cell->textLabel->GetText()};
    engine::test::StepFor(0.5);  // sample between the once-a-second calls
    // With the half-second offset the samples fall at 1.5, 2.5, 3.5 and 4.5 seconds and read 2, 1,
    // 0 and blank. Zero is therefore shown for a second before the text clears.
    for (int second = 0; second < 4; ++second) {
        engine::test::StepFor(1.0);
        shown.push_back(cell->textLabel->GetText());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{f.FormatHourMinSec(3), f.FormatHourMinSec(2), f.FormatHourMinSec(1),
                                               f.FormatHourMinSec(0), ""}));
    // The repeating call must end by itself once the text is blank.
    EXPECT_FALSE(cell->IsInvoking(ui::IconCell::kCountdownMethod));
    // The label exists by now, so a prefixed count-down of zero shows as empty text, without even
    // the prefix.
    cell->StartPrefixedCountdown("剩余", 0);
    EXPECT_EQ(cell->textLabel->GetText(), "");
    cell->StartPrefixedCountdown("剩余", 2);
    EXPECT_EQ(cell->textLabel->GetText(), "剩余" + f.FormatMinSec(2));
}

TEST_F(Icon, HoldingRepeatsTheClick) {
    auto cell = ui::UIFactory::AddChildComponent<ui::IconCell>(root->gameObject(), 0, 0, 0);
    int clicks = 0;
    cell->holdRepeat = true;
    cell->clickHandler = uikit::UIObjectEventHandler::Callback([&](engine::GameObject*) { ++clicks; });
    cell->SetIcon(ui::skin::kIconGem, "", "", ui::widgets::kSharedAtlasKey);
    // Only the channels are ticked and no engine frame runs, so the hold is measured in channel
    // ticks, not in seconds.
    auto tick = [](int n) {
        for (int i = 0; i < n; ++i) framework::EventChannels::TickAll();
    };
    cell->OnHoldPress(nullptr, true);
    tick(15);
    EXPECT_EQ(clicks, 0);
    cell->OnHoldPress(nullptr, false);
    tick(40);
    EXPECT_EQ(clicks, 0);  // released before the repeat began
    cell->OnHoldPress(nullptr, true);
    // One unbroken hold of 37 ticks brings two clicks, where the 15 ticks above brought none.
    tick(16 + 1 + 10 + 10);
    EXPECT_EQ(clicks, 2);
    cell->OnHoldPress(nullptr, false);
    EXPECT_EQ(cell->holdTicks, 0);
    // Further ticks after the release must add no click.
    tick(30);
    EXPECT_EQ(clicks, 2);
}

}  // namespace

namespace {

TEST_F(Icon, EveryWidgetSpriteIsInTheBuiltSkin) {
    auto* atlas = ui::UIAssets::GetAtlasA();
    // A missing atlas ends the test here, before it is dereferenced. The checks that follow do not
    // stop at a failure, so one run names each missing sprite.
    ASSERT_NE(atlas, nullptr);
    for (const char* name : ui::widgets::kSkinSprites) EXPECT_TRUE(atlas->GetSprite(name)) << name;
    for (const char* name :
         {ui::widgets::kCellBackgroundSprite, ui::widgets::kScrollBarBackSprite, ui::widgets::kScrollBarFrontSprite,
          ui::widgets::kDropFrameSprite, ui::widgets::kDropListSprite, ui::widgets::kDropSeparatorSprite})
        EXPECT_TRUE(atlas->GetSprite(name)) << name;
}

}  // namespace
