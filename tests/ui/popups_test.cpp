// The keyed tip popup, the countdown action popup, the revive popup and the
// entity prompt (the requests they send are checked against the server in
// e2e_popups.cpp).
#include <algorithm>

#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "engine/scene/Transform.h"
#include "ui/UIFactory.h"
#include "ui/popup/CountdownActionPopup.h"
#include "ui/popup/PopupNames.h"
#include "ui/widgets/GroupedToggle.h"
#include "ui/widgets/ItemIconCell.h"
#include "ui/widgets/SceneConstants.h"
#include "ui/widgets/SpriteButton.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/panel/UISpriteFrameAnimation.h"
#include "uikit/text/UILabel.h"

using ui::KeyedTipPopup;
using ui::TipCallback;

namespace {

// Adds two helpers to the shared popup fixture: a callback that counts its calls, and a way to
// open a keyed tip with fixed texts. The tests read the tip's static members (instance, answers,
// the widgets) directly, so each step must leave the tip open or closed as the next one expects.
class Popups : public ui::test::PopupTest {
protected:
    // The callback holds a reference to the counter, so the int must outlive each popup that may
    // still call it. Several tips can share one counter; the tests then read the total over all of
    // them.
    static TipCallback Counting(int& slot) {
        TipCallback c;
        c += engine::Callback<void()>([&slot] { ++slot; });
        return c;
    }
    // The fourth argument, the cancel action, stays empty. A remembered answer makes Show return
    // with no tip on screen, so callers check KeyedTipPopup::instance before they touch its
    // widgets.
    static void ShowTip(const std::string& key, TipCallback confirm) {
        KeyedTipPopup::SetVisible(true);
        KeyedTipPopup::Show(key, "要继续吗？", std::move(confirm), {}, std::string("不再提示"), "提示");
        Frame(3);
    }
};

TEST_F(Popups, ATipConfirmedWithTheBoxTickedIsNotAskedAgain) {
    int confirmed = 0;
    ShowTip("buy", Counting(confirmed));
    ASSERT_TRUE(KeyedTipPopup::instance);
    EXPECT_TRUE(KeyedTipPopup::dontShowToggle->gameObject()->activeSelf());
    EXPECT_EQ(KeyedTipPopup::messageLabel->GetText(), "要继续吗？");
    // The box is ticked before the press because the press both answers and closes: right after it
    // the instance is gone and the tick has already been read.
    KeyedTipPopup::dontShowToggle->SetState(true);
    Press(KeyedTipPopup::confirmButton->gameObject());
    EXPECT_EQ(confirmed, 1);
    EXPECT_FALSE(KeyedTipPopup::instance);
    Frame();

    // The answer stored for "buy" is now true, so Show itself runs the action: the counter goes
    // from 1 to 2 without a press.
    ShowTip("buy", Counting(confirmed));
    EXPECT_EQ(confirmed, 2) << "answered at once";
    EXPECT_FALSE(KeyedTipPopup::instance) << "nothing shown";
    ShowTip("Buy", Counting(confirmed));
    EXPECT_TRUE(KeyedTipPopup::instance) << "keys are exact strings";
}

TEST_F(Popups, ATipConfirmedUntickedOrWithoutActionIsAskedAgain) {
    int confirmed = 0;
    ShowTip("sell", Counting(confirmed));
    Press(KeyedTipPopup::confirmButton->gameObject());
    // An unticked confirm is stored too, as false. Having an entry is therefore not enough to skip
    // the question, its value must be true; the next Show of "sell" opens the tip and the counter
    // stays at 1.
    EXPECT_EQ(KeyedTipPopup::answers.at("sell"), false);
    Frame();
    ShowTip("sell", Counting(confirmed));
    EXPECT_TRUE(KeyedTipPopup::instance);
    EXPECT_EQ(confirmed, 1);
    KeyedTipPopup::instance->Close();
    Frame();

    // With an empty action even a ticked confirm stores nothing, so the key is absent here, where
    // "sell" had an entry holding false.
    ShowTip("plain", {});
    KeyedTipPopup::dontShowToggle->SetState(true);
    Press(KeyedTipPopup::confirmButton->gameObject());
    EXPECT_EQ(KeyedTipPopup::answers.count("plain"), 0u) << "no action, no answer";
    // ShowTip passed its own caption for the toggle. The caption outlives the single tip, so
    // without this reset a later tip would start with the words of an earlier one.
    EXPECT_EQ(KeyedTipPopup::ToggleCaption(), framework::TextTable::GetText(ui::popup::kTipToggleTextKey))
        << "the close restores the default caption";
}

TEST_F(Popups, TheCountdownPopupCountsDownOnceASecond) {
    engine::Handle<ui::CountdownActionPopup> popup(ui::CountdownActionPopup::Instance());
    popup->SetSecondButton(false);
    popup->Show(3);
    // Two frames are far shorter than a tick, so the label still shows the starting 3; the full
    // second below brings it to 2.
    Frame(2);
    EXPECT_EQ(popup->label->GetText(), "3秒后自动复活");
    EXPECT_FALSE(popup->actionButton->gameObject()->activeSelf()) << "the action button is never shown";
    Seconds(1);
    EXPECT_EQ(popup->label->GetText(), "2秒后自动复活");
    popup->Show(5);  // a second Show resets the count, not the tick
    EXPECT_EQ(popup->label->GetText(), "5秒后自动复活");
    EXPECT_TRUE(popup->IsInvoking(ui::popup::kTickMethod));
}

TEST_F(Popups, ZeroSecondsSchedulesNothingAndMap40004AddsItsSuffixOnce) {
    engine::Handle<ui::CountdownActionPopup> popup(ui::CountdownActionPopup::Instance());
    // A zero count starts no tick, and the action at the end of the countdown depends on the tick.
    // Three seconds later the popup is therefore still open instead of having acted at once.
    popup->Show(0);
    Frame(2);
    EXPECT_EQ(popup->countdown, 0);
    EXPECT_FALSE(popup->IsInvoking(ui::popup::kTickMethod));
    Seconds(3);
    EXPECT_TRUE(popup->isOpen) << "no action without a countdown";
    popup->Close();
    Frame();

    // The map is set before the new popup is fetched and shown, because the line's text depends on
    // it. Show(9) followed by Show(8) must rebuild the line from its base text; appending to the
    // shown text would give the suffix twice.
    SetMap(40004);
    engine::Handle<ui::CountdownActionPopup> again(ui::CountdownActionPopup::Instance());
    again->Show(9);
    again->Show(8);
    Frame(2);
    EXPECT_EQ(again->label->GetText(), "8秒后自动复活（副本）") << "one suffix for two Shows";
}

TEST_F(Popups, TheSecondButtonAsksThroughTheTipWhenNoReviveItemIsLeft) {
    ui::test::FakeGameServices game;
    auto log = ui::test::NotificationLog::Watch({ui::popup::kHubMsg0444Notification});
    engine::Handle<ui::CountdownActionPopup> popup(ui::CountdownActionPopup::Instance());
    popup->Show(15);
    Frame(3);
    ASSERT_TRUE(popup->secondButton->gameObject()->activeSelf());
    // This press sends nothing yet: it opens the tip, and the notification goes out when the tip
    // is confirmed. That is why the log is expected to hold exactly one entry, with the value 2,
    // after the second press.
    Press(popup->secondButton->gameObject());
    ASSERT_TRUE(KeyedTipPopup::instance) << "asked first";
    Frame(3);
    Press(KeyedTipPopup::confirmButton->gameObject());
    ASSERT_EQ(log->received.size(), 1u);
    EXPECT_EQ(log->received[0].second.As<int32_t>(), 2);
    EXPECT_TRUE(popup->isOpen) << "only the countdown's end closes it";
    // The log is registered as a mediator on the shared facade, so it is taken out by name at the
    // end; otherwise it would stay registered there after the test is done with it.
    framework::Facade::InstanceBase().RemoveMediator(log->MediatorName());
}

TEST_F(Popups, TheReviveCounterShowsThreeTwoOneThenNothing) {
    ui::test::FakeGameServices game;
    engine::Handle<ui::ConfigDetailPopup> popup(ui::ConfigDetailPopup::Instance());
    popup->Show(5, 5);
    Frame(2);
    EXPECT_TRUE(popup->counterLabel->gameObject()->activeSelf());
    const std::string prefix = framework::TextTable::GetText(ui::popup::kReviveCounterKey);
    // Each pass waits a second before it compares, so "3" is due after one second, "1" after three
    // and the empty text after four. For the last entry *shown is the terminating zero, which
    // makes the expected text wholly empty and not the bare prefix.
    for (const char* shown : {"3", "2", "1", ""}) {
        Seconds(1);
        EXPECT_EQ(popup->counterLabel->GetText(), *shown ? prefix + shown : std::string()) << shown;
    }
    Seconds(0.5);
    EXPECT_TRUE(popup->messageLabel->gameObject()->activeSelf());
    EXPECT_NE(popup->messageLabel->GetText().find(ui::popup::kReviveSeparator), std::string::npos);
}

// A death during automatic play is looked at again a few seconds later: the
// windows close (the popup with them) and the popup of the map opens anew,
// its line shown as the first time, whether the first had shown it yet or
// not.
TEST_F(Popups, TheRevivePopupOpenedAgainAfterTheWindowsCloseShowsItsLine) {
    ui::test::FakeGameServices game;
    // The popup opened second gets one second to show its line. Against that, 0.2 closes the first
    // popup before its line is due and 2.0 well after, so state left behind by either stage would
    // show up here.
    for (double firstFor : {0.2, 2.0}) {
        ui::ConfigDetailPopup::Instance()->Show(15, 6);
        Frame(2);
        Seconds(firstFor);
        ui::WindowManager::Close();
        Frame(2);
        engine::Handle<ui::ConfigDetailPopup> popup(ui::ConfigDetailPopup::Instance());
        popup->Show(15, 6);
        Frame(2);
        Seconds(1);
        ASSERT_TRUE(popup && popup->messageLabel) << firstFor;
        EXPECT_TRUE(popup->messageLabel->gameObject()->activeInHierarchy()) << firstFor;
        EXPECT_NE(popup->messageLabel->GetText().find(ui::popup::kReviveSeparator), std::string::npos) << firstFor;
        popup->Close();
        Frame(2);
    }
}

// The windows closed while the character is still down (the second look
// at a death during automatic play): the popup shown anew still names the
// killer and offers the revive point; once the character is up, the next
// death's popup starts without them.
TEST_F(Popups, TheRevivePopupShownAgainForTheSameDeathKeepsTheKillerAndTheRevivePoint) {
    ui::test::FakeGameServices game;
    auto killer = std::make_shared<ui::ConfigDetailPopup::Killer>();
    killer->name = "山魈王";
    // The killer is a static member, not part of one popup object, which is how a popup built
    // after the windows close can still name it.
    ui::ConfigDetailPopup::killer = killer;
    ui::ConfigDetailPopup::Instance()->Show(15, 3);
    Frame(2);
    ui::WindowManager::Close();
    Frame(2);
    engine::Handle<ui::ConfigDetailPopup> popup(ui::ConfigDetailPopup::Instance());
    popup->Show(15, 3);
    Frame(2);
    Seconds(1);
    ASSERT_TRUE(popup && popup->revivePointButton);
    EXPECT_TRUE(popup->revivePointButton->gameObject()->activeSelf()) << "回城复活 still on offer";
    EXPECT_NE(popup->messageLabel->GetText().find("山魈王"), std::string::npos) << popup->messageLabel->GetText();
    // The flag must change before Close, because the close looks at it. The earlier
    // WindowManager::Close ran with the character down and kept the killer; this one runs with the
    // character up and drops it.
    game.revived = true;
    popup->Close();
    Frame(2);
    EXPECT_FALSE(ui::ConfigDetailPopup::killer) << "the death is over";
    // The character is down again before the next popup opens, so that popup belongs to a new
    // death and is not closed for a player who is already up.
    game.revived = false;
    engine::Handle<ui::ConfigDetailPopup> next(ui::ConfigDetailPopup::Instance());
    next->Show(15, 3);
    Frame(2);
    EXPECT_FALSE(next->revivePointButton->gameObject()->activeSelf()) << "a death nobody is named for";
    next->Close();
    // The popup above was closed with the character still down, a close that keeps the death's
    // static state, so that state is dropped by hand for the tests that follow.
    ui::ConfigDetailPopup::ForgetDeath();
    Frame(2);
}

TEST_F(Popups, TheRevivePopupClosesOnceThePlayerIsUpAndAsksBeforeAPaidRevive) {
    ui::test::FakeGameServices game;
    // The fake's fields steer the popup while it is open. With no free revive left, the button
    // takes the paid path and has to ask first.
    game.freeRevives = 0;
    auto log = ui::test::NotificationLog::Watch({ui::popup::kHubMsg0444Notification});
    engine::Handle<ui::ConfigDetailPopup> popup(ui::ConfigDetailPopup::Instance());
    popup->Show(30, 2);
    Frame(3);
    // No item, no free revive: the paid-revive question, remembered once ticked.
    Press(popup->reviveHereButton->gameObject());
    ASSERT_TRUE(KeyedTipPopup::instance);
    Frame(3);
    KeyedTipPopup::dontShowToggle->SetState(true);
    Press(KeyedTipPopup::confirmButton->gameObject());
    // The ticked answer is stored by now, so this press sends its notification directly: one from
    // the confirmed tip and one from here make two.
    Press(popup->reviveHereButton->gameObject());
    EXPECT_EQ(log->received.size(), 2u) << "the second time without a question";
    EXPECT_EQ(game.freeRevives, 0) << "never below zero";

    // After four seconds with the player down the popup must still stand. The flag then changes,
    // and the further 1.5 seconds bring the total to about 5.5, just past the start of the check
    // at 5.
    Seconds(4);
    EXPECT_TRUE(popup);
    game.revived = true;
    Seconds(1.5);
    EXPECT_FALSE(popup) << "the check from 5 seconds after the build closes it";
    framework::Facade::InstanceBase().RemoveMediator(log->MediatorName());
}

// The paid revive's question left open closes with the popup once the
// player is up (the countdown's revival at the entry): nothing of the
// death stays over the map.
TEST_F(Popups, ThePaidRevivesQuestionClosesWithThePopupWhenThePlayerIsUp) {
    // A remembered tick would send the paid revive at once, and the question this test needs to
    // leave open would never appear.
    KeyedTipPopup::ResetForTests();  // no answer remembered from before
    ui::test::FakeGameServices game;
    game.freeRevives = 0;
    engine::Handle<ui::ConfigDetailPopup> popup(ui::ConfigDetailPopup::Instance());
    popup->Show(30, 2);
    Frame(3);
    Press(popup->reviveHereButton->gameObject());
    ASSERT_TRUE(KeyedTipPopup::instance) << "asked";
    Frame(3);
    game.revived = true;
    Seconds(6);
    EXPECT_FALSE(popup);
    EXPECT_FALSE(KeyedTipPopup::instance) << "the question went with it";
}

// The two layouts' places on the content object (which stays where the
// window puts it, under the frame's header): one button on the panel's
// lower row, or two stacked, with the price inside the first button, the
// item's count inside its cell and every text shown inside the frame. The
// words are the development world's.
TEST_F(Popups, TheReviveLayoutsPlaceTheButtonsAndThePriceInsideTheirBoxes) {
    // The edges are in the content object's local space, where y grows upward: top is the larger
    // value, and places under the header have negative y.
    struct Box {
        float left, right, top, bottom;
    };
    // Filled in anew for each case below. boxOf captures the variable by reference, so it may be
    // called only after content has been set for the current popup.
    engine::Transform* content = nullptr;
    // Corners 0 and 2 lie diagonally opposite, so these two are enough for the box, and min and
    // max put the edges in order. Converting to content space lets widgets with different parents
    // be compared.
    auto boxOf = [&content](uikit::UIElement* e) {
        const engine::Vector3* c = e->GetWorldCorners();
        const engine::Vector3 a = content->InverseTransformPoint(c[0]), b = content->InverseTransformPoint(c[2]);
        return Box{std::min(a.x, b.x), std::max(a.x, b.x), std::max(a.y, b.y), std::min(a.y, b.y)};
    };
    auto inside = [](const Box& a, const Box& outer) {
        return a.left >= outer.left && a.right <= outer.right && a.top <= outer.top && a.bottom >= outer.bottom;
    };
    // Two boxes are apart when they are separated along at least one axis. Touching edges count as
    // apart: a right edge at 10 and a left edge at 10 do not overlap.
    auto apart = [](const Box& a, const Box& b) {
        return a.right <= b.left || b.right <= a.left || a.bottom >= b.top || b.bottom >= a.top;
    };
    auto at = [](const auto& part) {
        const engine::Vector3 p = part->transform()->localPosition();
        return std::make_pair(p.x, p.y);
    };
    using Place = std::pair<float, float>;
    // Loaded before a popup is built, because the measured boxes depend on the words. The loops
    // below also find the hint and the link by these exact texts, so a change here must be made
    // there too.
    framework::TextTable::Load(
        "revive_title=复活\nrevive_line2=自动复活倒计时：\nrevive_default=你已阵亡\nrevive_pay=复活\n"
        "revive_price=×\nrevive_hint=回城不耗道具\nrevive_point=回城复活\nrevive_link=获取道具\n");
    // Mode 3 has the single button, mode 4 the stacked pair: the first button at y -137 and the
    // second, checked below, at -201, which is 64 lower.
    const struct {
        int32_t mode;
        Place here, price;
        bool pointShown;
    } cases[] = {{3, {289, -164}, {315, -149}, false}, {4, {304, -137}, {245, -150}, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE("mode " + std::to_string(c.mode));
        ui::test::FakeGameServices game;
        game.freeRevives = 0;
        engine::Handle<ui::ConfigDetailPopup> popup(ui::ConfigDetailPopup::Instance());
        popup->Show(15, c.mode);
        Frame(3);
        // The offer comes after Show, as a separate step, and the price is checked only after it.
        // The frames that follow let the widgets settle before their boxes are measured.
        popup->SetReviveOffer(ui::ConfigDetailPopup::ReviveOffer{3, 1});
        Frame(3);
        content = popup->contentRoot->transform();
        EXPECT_EQ(content->localPosition().y, -float(popup->headerHeight));
        EXPECT_EQ(at(popup->reviveHereButton), c.here);
        EXPECT_EQ(at(popup->priceLabel), c.price);
        ASSERT_EQ(popup->revivePointButton->gameObject()->activeSelf(), c.pointShown);
        for (const auto* b : {&popup->reviveHereButton, &popup->revivePointButton}) EXPECT_EQ((*b)->GetWidth(), 288);
        const Box here = boxOf(popup->reviveHereButton->background.get());
        ASSERT_TRUE(popup->priceLabel->gameObject()->activeSelf());
        const Box price = boxOf(popup->priceLabel.get());
        if (c.pointShown) {
            // Stacked: the price left of the first caption, the hint left of
            // the second button.
            EXPECT_EQ(at(popup->revivePointButton), (Place{304, -201}));
            const Box point = boxOf(popup->revivePointButton->background.get());
            EXPECT_TRUE(apart(here, point));
            EXPECT_TRUE(apart(price, boxOf(popup->reviveHereButton->label.get())));
            for (int i = 0; i < content->childCount(); ++i)
                if (auto l = content->GetChild(i)->gameObject()->GetComponent<uikit::UILabel>();
                    l && l->GetText() == "回城不耗道具")
                    EXPECT_TRUE(apart(boxOf(l.get()), point));
        }
        EXPECT_TRUE(inside(price, here)) << "the price from x " << price.left << " to " << price.right << ", y "
                                         << price.top << " to " << price.bottom << " in a button from " << here.left
                                         << " to " << here.right << ", y " << here.top << " to " << here.bottom;
        // The catalogue's count is the one label the popup adds to the icon.
        uikit::UILabel* count = nullptr;
        // The count is found by its text among the icon's children; "0" is right because the fake
        // player holds none of the item. The pointer stays null when nothing matches, and the
        // assertion stops before it is used.
        engine::Transform* icon = popup->itemIcon->transform();
        for (int i = 0; i < icon->childCount(); ++i)
            if (auto l = icon->GetChild(i)->gameObject()->GetComponent<uikit::UILabel>(); l && l->GetText() == "0")
                count = l.get();
        ASSERT_NE(count, nullptr);
        const engine::Vector3 cell = icon->localPosition();
        // The cell is centred on the icon's position, so its box reaches half a frame size each
        // way, with the top at y plus half because y grows upward.
        const float half = ui::ItemIconCell::kFrameSize / 2.0f;
        EXPECT_TRUE(inside(boxOf(count), Box{cell.x - half, cell.x + half, cell.y + half, cell.y - half}));
        // The two hidden hints are centred on their points.
        for (const auto& [hint, y] :
             {std::make_pair(popup->hintLabel1, -175.0f), std::make_pair(popup->hintLabel2, -235.0f)}) {
            const Box b = boxOf(hint.get());
            EXPECT_NEAR((b.left + b.right) / 2, 400, 1) << hint->GetText();
            EXPECT_NEAR((b.top + b.bottom) / 2, y, 1) << hint->GetText();
        }
        // Every text shown stands inside the frame (the link's box reaches
        // down to its bottom edge).
        const Box frame = boxOf(popup->background.get());
        for (int i = 0; i < content->childCount(); ++i) {
            auto l = content->GetChild(i)->gameObject()->GetComponent<uikit::UILabel>();
            if (!l || !l->gameObject()->activeSelf() || l->GetText().empty()) continue;
            const Box b = boxOf(l.get());
            EXPECT_TRUE(inside(b, frame))
                << l->GetText() << " from x " << b.left << " to " << b.right << ", y " << b.top << " to " << b.bottom;
            // The link keeps the plain label's colour (it is no hint).
            if (l->GetText() == "获取道具") {
                // An empty label from the same factory serves as the colour reference, so the
                // check follows the factory's default and needs no fixed colour value.
                auto plain = ui::UIFactory::CreateLabelB(root->gameObject(), "", 0, 0, 100, 30, 23);
                EXPECT_EQ(l->GetColor(), plain->GetColor());
            }
        }
        // Instance() hands out one shared popup, so it is closed and given frames to go away
        // before the next mode asks for its own.
        popup->Close();
        Frame(2);
    }
}

TEST_F(Popups, TheEntityPromptShowsItsRecordAndGoesToTheEntity) {
    ui::test::FakeGameServices game;
    net::Msg0855 record;
    record.name = "商人";
    record.entityId = 42;
    record.kind = 1;
    ui::EntityPromptView* prompt = ui::EntityPromptView::Present(root->gameObject(), record);
    Frame();
    EXPECT_EQ(prompt->icon->GetSpriteName(), "dev_prompt_0") << "kind 1 is icon 0";
    // The handler is called directly, without a sender. Entity 42 is not in the fake's list yet,
    // so nothing is recorded; once it is listed, the same click records 42, and the single entry
    // shows that the first click left no trace.
    prompt->OnClick(nullptr);
    EXPECT_TRUE(game.wentTo.empty()) << "an entity that is not there";
    game.entities = {42};
    prompt->OnClick(nullptr);
    EXPECT_EQ(game.wentTo, (std::vector<int64_t>{42}));

    record.name = "铁匠";
    EXPECT_EQ(ui::EntityPromptView::Present(root->gameObject(), record), prompt) << "the same prompt";
    EXPECT_EQ(prompt->nameLabel->GetText(), "铁匠");
    record.entityId = 0;
    // The handle is taken while the prompt still exists: it turns false when the object is
    // removed, whereas the plain pointer would dangle. The name is therefore read through the
    // pointer before the wait, and afterwards only the handle is looked at.
    engine::Handle<ui::EntityPromptView> held(prompt);
    ui::EntityPromptView::Present(root->gameObject(), record);
    EXPECT_EQ(prompt->nameLabel->GetText(), "铁匠") << "an empty record leaves the prompt as it was";
    Seconds(2.2);
    EXPECT_FALSE(held) << "and the next check removes it";
    EXPECT_EQ(ui::SceneConstants::defaultIds[0], 100000001) << "the first character type's basic attack";
}

}  // namespace
