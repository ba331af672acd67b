// Module95's choice window: the option taps and the confirm's refusals,
// reports and dialog; a card filled and selected before its build; a
// rebuild that replaces the cards; the window's image.
#include "features/module95/Module95.h"

#include <memory>
#include <string>
#include <vector>

#include "../../support/FacadeRecorders.h"
#include "../../support/Golden.h"
#include "../support/ModuleWindowFixture.h"
#include "engine/core/GameObject.h"
#include "engine/scene/Transform.h"
#include "features/items/ItemRecords.h"
#include "features/module95/Module95ChoiceWindow.h"
#include "features/module95/Module95Names.h"
#include "features/module95/Module95Notes.h"
#include "features/module96/Module96State.h"
#include "features/names/FeatureNames.h"
#include "features/text/IndexedFormat.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "ui/popup/ConfirmDialog.h"
#include "ui/util/ItemUtil.h"
#include "ui/widgets/SpriteButton.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/text/UILabel.h"

using namespace features;
using framework::TextTable;
namespace n = features::names;

namespace {

// Answers the party question from a plain field, so a case can switch the leader on or off between
// two windows without registering a new service.
struct Party : IModule95Neighbours {
    bool leader = true;
    bool PartyFlag() const override { return leader; }
};

// The fixture runs the window without a server: notes are caught by recorders and balances are set
// through a test helper. Members are destroyed in reverse order, so partySlot_ lets go of party_
// before party_ itself is gone; keep party_ declared first.
class Module95Views : public features::test::ModuleWindowTest {
protected:
    std::vector<std::string> Tables() const override { return {ui::ItemUtil::kItemTable}; }
    void Register() override {
        RegisterModule95();
        // The mode and the open flag are statics that outlive a test, so they are set here and
        // again in Unregister; otherwise a mode of 1 left by one test would make the next one ask
        // instead of report.
        Module95State::mode = 0;
        Module95ChoiceWindow::openFlag = false;
        own_ = std::make_shared<framework::LocalPlayerData>();
        framework::DataManager::Instance().LocalPlayer = own_;
    }
    void RegisterProxies() override {}
    void Unregister() override {
        ui::ConfirmDialog::ResetOptions();
        Module95State::mode = 0;
        Module95ChoiceWindow::openFlag = false;
        Module95ChoiceWindow::Instance = {};
        framework::DataManager::Instance().LocalPlayer.reset();
    }
    // A window of its own under a new holder under the UI root (a close
    // hides the holder), built.
    Module95ChoiceWindow* NewWindow() {
        // A fresh holder per window matters because a closed window leaves its holder hidden, and
        // a later window placed under the same holder would be hidden with it.
        auto holder = engine::GameObject::Create("Module95Holder");
        holder->transform()->SetParent(root_->transform());
        auto go = engine::GameObject::Create("Module95Test");
        go->transform()->SetParent(holder->transform());
        auto window = go->AddComponent<Module95ChoiceWindow>();
        Pump(2);
        return window.get();
    }
    // The first two balances stay 0 in these cases; the confirm is tested against the third and
    // fourth.
    static void SetBalances(int32_t value3, int32_t value4) { test::ServerSendsBalances(0, 0, value3, value4); }
    static std::string Text(int32_t id) { return TextTable::GetTextById(id); }

    Party party_;
    engine::ScopedService<IModule95Neighbours> partySlot_{&party_};
    std::shared_ptr<framework::LocalPlayerData> own_;
};

}  // namespace

TEST_P(Module95Views, TheConfirmRefusesReportsOrAsksByOptionFlagBalancesAndMode) {
    // One row is one window: the taps are made in order on a window that opens on option 1, then
    // Confirm is pressed once. A row expects exactly one outcome: a notice, a choice reported at
    // once, or a dialog.
    struct Case {
        const char* what;
        std::vector<int32_t> taps;
        bool leader;
        int32_t value3, value4, mode;
        int32_t notice;  // 0: none
        int32_t chosen;  // 0: nothing reported at once
        bool asks;
    };
    // The minimum is reached by both balances together: 49000 + 999 = 49999 is refused with
    // 110293, while 49000 + 1000 = 50000 passes. Options 2 and 3 pass with 0 and 0, so the minimum
    // belongs to option 1. The row with mode 1 and a balance of 10 shows that the refusal comes
    // before the question.
    const Case cases[] = {
        {"not the party's leader", {}, false, 90000, 0, 0, 110291, 0, false},
        {"option 1 tapped again clears the choice", {1}, true, 90000, 0, 0, 110292, 0, false},
        {"option 1 one short of the minimum", {}, true, 49000, 999, 0, 110293, 0, false},
        {"option 1 with the minimum", {}, true, 49000, 1000, 0, 0, 1, false},
        {"option 2 without balances", {2}, true, 0, 0, 0, 0, 2, false},
        {"option 3 after option 2", {2, 3}, true, 0, 0, 0, 0, 3, false},
        {"option 1 short while asking", {}, true, 10, 0, 1, 110293, 0, false},
        {"option 3 while the mode asks", {3}, true, 0, 0, 1, 0, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        party_.leader = c.leader;
        SetBalances(c.value3, c.value4);
        Module95State::mode = c.mode;
        // Both recorders are made anew for each row and before the window, so they start empty and
        // would also catch something sent while the window is built.
        support::NoticeLog notices;
        support::NotificationRecorder reports({Module96Note::Choice.Name(), Module95Note::OptionConfirmed.Name()});
        Module95ChoiceWindow* window = NewWindow();
        ASSERT_TRUE(window->option1 && window->option2 && window->option3);
        EXPECT_EQ(window->selection, 1) << "opens on option 1";
        for (int32_t tap : c.taps) {
            // Raised again before each tap, because the tap before it has already cleared the flag
            // and the check below would then prove nothing.
            Module95ChoiceWindow::openFlag = true;
            Module95OptionItem* card = tap == 1   ? window->option1.get()
                                       : tap == 2 ? window->option2.get()
                                                  : window->option3.get();
            card->OnClick(nullptr);
            EXPECT_FALSE(Module95ChoiceWindow::openFlag) << "a tap clears the open flag";
        }
        // Each card must agree with the window's selection. After the taps 2 and 3 this means that
        // card 3 is lit and card 2 has lost its mark.
        for (auto* card : {window->option1.get(), window->option2.get(), window->option3.get()})
            EXPECT_EQ(card->selected, card->GetIndex() == window->selection) << card->GetIndex();

        window->Confirm(nullptr);
        if (c.notice != 0)
            EXPECT_EQ(notices.shown, std::vector<std::string>{Text(c.notice)});
        else
            EXPECT_TRUE(notices.shown.empty());
        if (c.chosen != 0) {
            EXPECT_EQ(reports.Names(), std::vector<std::string>{Module96Note::Choice.Name()});
            // This has to be an ASSERT, since the next line dereferences the pointer.
            ASSERT_NE(reports.Last<int32_t>(Module96Note::Choice.Name()), nullptr);
            EXPECT_EQ(*reports.Last<int32_t>(Module96Note::Choice.Name()), c.chosen);
            EXPECT_FALSE(Module95ChoiceWindow::Instance) << "the window closes after it reports";
        } else if (!c.asks) {
            EXPECT_TRUE(reports.entries.empty());
            EXPECT_EQ(Module95ChoiceWindow::Instance.get(), window) << "a refusal keeps the window";
        }
        EXPECT_EQ(ui::ConfirmDialog::isShowing, c.asks);
        if (c.asks) {
            // The text table holds an item id under 107908, which is then looked up in the item
            // table. An empty name would let the message comparison pass without showing that the
            // item was found.
            const std::string item = ui::ItemUtil::GetItemData(Text(107908))->itemName;
            ASSERT_FALSE(item.empty());
            EXPECT_EQ(ui::ConfirmDialog::message, FormatIndexedSafe(Text(110294), {Text(107917), item}));
            EXPECT_TRUE(reports.entries.empty()) << "nothing before the answer";
            // The first button is the accepting one. This path reports OptionConfirmed, not the
            // Choice note that a confirm without a question sends.
            ui::ConfirmDialog::Instance()->OnFirstButton(nullptr);
            EXPECT_EQ(reports.Names(), std::vector<std::string>{Module95Note::OptionConfirmed.Name()});
            ASSERT_NE(reports.Last<int32_t>(Module95Note::OptionConfirmed.Name()), nullptr);
            // The 3 is fixed because the one asking row taps option 3; an asking row with another
            // option would need its own expected value.
            EXPECT_EQ(*reports.Last<int32_t>(Module95Note::OptionConfirmed.Name()), 3);
            EXPECT_FALSE(Module95ChoiceWindow::Instance);
        }
        // Rows that reported have already closed their window, so only a refused one is closed
        // here.
        if (Module95ChoiceWindow::Instance) window->Close();
        // The raw window pointer is still good after a close, because closing hides the holder and
        // does not destroy it. Destroying the holder removes the window with it.
        engine::Object::Destroy(window->transform()->parent()->gameObject());
        Pump(2);
    }
}

TEST_P(Module95Views, ACardFilledAndSelectedBeforeItsBuildShowsBothOnceBuilt) {
    auto go = engine::GameObject::Create("Card");
    // Deactivated before the component is added, so the card is not built yet and the calls below
    // have to be remembered until it is.
    go->SetActive(false);
    go->transform()->SetParent(root_->transform());
    auto card = go->AddComponent<Module95OptionItem>();
    EXPECT_EQ(card->GetIndex(), -1);
    card->SetSelected(true);
    card->SetData(Module95OptionText{n::kModule95OptionPicture1, "200002", "说明"});
    EXPECT_FALSE(card->built);
    EXPECT_FALSE(card->selectionFrame);
    // Activation builds the card within this call: no frame is pumped before the checks that
    // follow.
    go->SetActive(true);
    ASSERT_TRUE(card->built);
    EXPECT_EQ(go->name(), n::kModule95OptionName);
    ASSERT_TRUE(card->selectionFrame);
    EXPECT_TRUE(card->selectionFrame->gameObject()->activeSelf());
    ASSERT_TRUE(card->titleLabel && card->textLabel);
    EXPECT_EQ(card->titleLabel->GetText(), Text(110296) + ui::ItemUtil::GetItemData("200002")->itemName);
    EXPECT_EQ(card->textLabel->GetText(), Text(110297) + "说明");
    card->SetSelected(false);
    EXPECT_FALSE(card->selectionFrame->gameObject()->activeSelf());
}

TEST_P(Module95Views, ARebuildReplacesTheCardsAndSelectsOptionOneAgain) {
    Module95ChoiceWindow* window = NewWindow();
    // Moves away from the default first; otherwise a rebuild that kept the old selection would
    // look the same as one that resets it.
    window->Select(3);
    // Kept for comparing addresses and not dereferenced, since the rebuild removes this card.
    Module95OptionItem* first = window->option1.get();
    window->Build();
    Pump(2);
    int32_t cards = 0;
    engine::Transform* t = window->transform();
    // The window has other children as well, so cards are recognised by the name they take when
    // built.
    for (int32_t i = 0; i < t->childCount(); ++i)
        if (t->GetChild(i)->gameObject()->name() == n::kModule95OptionName) ++cards;
    EXPECT_EQ(cards, 3) << "the old cards are gone";
    EXPECT_NE(window->option1.get(), first);
    EXPECT_EQ(window->selection, 1);
    EXPECT_TRUE(window->option1->selected);
    EXPECT_FALSE(window->option3->selected);
    window->Close();
}

TEST_P(Module95Views, TheWindowsImage) {
    // Opened by its registered name, which takes the ordinary opening route that NewWindow skips.
    auto* window = OpenWindow<Module95ChoiceWindow>(n::kModule95ChoiceWindowName);
    ASSERT_NE(window, nullptr);
    Pump(6);
    ASSERT_TRUE(window->descriptionLabel);
    EXPECT_FALSE(window->closeButton->gameObject()->activeSelf()) << "the frame's close button is hidden";
    support::CompareWithGolden(GoldenDir(), "module95_choice_window", {8, 0.01}, support::GoldenWriter::SoftwareOnly);
    window->CloseWindow(nullptr);
    window->Close();
}

INSTANTIATE_TEST_SUITE_P(Backends, Module95Views, backendtest::BothBackends(), backendtest::BackendName);
