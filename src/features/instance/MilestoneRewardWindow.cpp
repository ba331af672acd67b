/*
 * Runs the milestone reward window, where the player picks a category tab, sees progress toward
 * its milestones and claims their rewards. Opening it registers the mediator and sends a request;
 * the mediator turns the notes that come back into calls that build tabs, select one or show a
 * category's state. Selecting a tab sends Msg0550 for that category, and a Msg0551 body then fills
 * the counter, bar and claimed marks and refreshes the reward cells through SlotClicked. A claim
 * sends Msg0552, and an acknowledgement requests the category again. Drawing and claiming share
 * currentKind, counter, selectedSlot and the slot sprites, whose names record which slots are
 * claimed.
 */
#include "features/instance/MilestoneRewardWindow.h"

#include <algorithm>
#include <charconv>
#include <random>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/OutsideNumbers.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/io/Resources.h"
#include "engine/render/Texture.h"
#include "engine/scene/Physics.h"
#include "engine/scene/Transform.h"
#include "features/guidance/GuideSession.h"
#include "features/instance/InstancePanelKit.h"
#include "features/instance/InstanceWindow.h"
#include "features/items/FeatureJumpDispatcher.h"
#include "features/items/ItemCatalog.h"
#include "features/messages/MessageCopy.h"
#include "features/notes/SharedNotes.h"
#include "features/requesthub/HubNotes.h"
#include "features/requesthub/HubReplyNotes.h"
#include "features/requesthub/HubSceneViews.h"
#include "features/requesthub/MapResultWindow.h"
#include "features/text/IndexedFormat.h"
#include "features/windows/FeatureNotice.h"
#include "features/windows/TextPopup.h"
#include "features/windows/WindowWidgets.h"
#include "framework/channels/EventChannel.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/data/SceneMath.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Services.h"
#include "framework/mvc/WindowCommands.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/ConfigTables.h"
#include "framework/resources/ResourceLoader.h"
#include "framework/sound/SoundFacade.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg0228.h"
#include "net/messages/Msg0229.h"
#include "net/messages/Msg0241.h"
#include "net/messages/Msg0551.h"
#include "net/messages/Msg0984.h"
#include "scene/entity/LocalPlayer.h"
#include "scene/entity/SceneEntity.h"
#include "scene/state/SceneMapRecord.h"
#include "scene/state/SceneState.h"
#include "ui/UIAssets.h"
#include "ui/UIFactory.h"
#include "ui/autoplay/PeriodicActionService.h"
#include "ui/globals/GameGlobals.h"
#include "ui/popup/ConfirmDialog.h"
#include "ui/skin/LiteralTable.h"
#include "ui/skin/SkinSprites.h"
#include "ui/util/ConfigPath.h"
#include "ui/util/EntityRegistry.h"
#include "ui/util/ItemUtil.h"
#include "ui/widgets/ItemIconCell.h"
#include "ui/widgets/ScalableView.h"
#include "ui/widgets/SpriteButton.h"
#include "ui/widgets/SpriteNumber.h"
#include "ui/widgets/TextureView.h"
#include "ui/widgets/WidgetNames.h"
#include "ui/window/ComponentRegistry.h"
#include "ui/window/WindowManager.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UIMathUtil.h"
#include "uikit/UISpriteAtlas.h"
#include "uikit/input/UIEventRelay.h"
#include "uikit/interact/UILegacyDragPanel.h"
#include "uikit/panel/UIRenderPanel.h"
#include "uikit/text/UILabel.h"

namespace features {

namespace {

// The window that Instance() hands out: the constructor and Awake set it, Close clears it.
engine::Handle<engine::Object> gMilestone;
}  // namespace

// ---------------------------------------------------------------- milestone window

Feature52MediatorA::Feature52MediatorA(MilestoneRewardWindow* window) : WindowMediator(NAME, window) {}

// Each name listed here has its branch in HandleNotification, so a new note needs an entry in both
// places.
std::vector<std::string> Feature52MediatorA::ListNotificationInterests() {
    return {HubReplyNote::StageMapMsg0551.Name(), HubReplyNote::AckReceived.Name(),
            HubReplyNote::StageMapMsg0401.Name(), InstanceNote::MilestoneSelectTab.Name()};
}

void Feature52MediatorA::HandleNotification(framework::INotification& notification) {
    MilestoneRewardWindow* window = View();
    if (!window) return;
    if (HubReplyNote::StageMapMsg0551.Matches(notification)) {
        const auto* m = framework::BodyOf(HubReplyNote::StageMapMsg0551, notification);
        // The body is a pointer to a smart pointer, so both levels are tested before the message
        // is taken. A missing message goes on as null, which ShowState ignores.
        window->ShowState(m && *m ? m->get() : nullptr);
    } else if (HubReplyNote::AckReceived.Matches(notification)) {
        // The acknowledgement's body is not read: whatever it confirms, the shown category is
        // requested again.
        window->OnClaimed();
    } else if (HubReplyNote::StageMapMsg0401.Matches(notification)) {
        if (const int32_t* count = framework::BodyOf(HubReplyNote::StageMapMsg0401, notification))
            window->BuildTabs(*count);
    } else if (InstanceNote::MilestoneSelectTab.Matches(notification)) {
        if (const int32_t* index = framework::BodyOf(InstanceNote::MilestoneSelectTab, notification))
            window->SelectTab(*index);
    }
}

// Gives null while nothing is held, because dynamic_cast of a null pointer is null, so callers
// have to test the result.
MilestoneRewardWindow* MilestoneRewardWindow::Instance() {
    return dynamic_cast<MilestoneRewardWindow*>(gMilestone.get());
}

MilestoneRewardWindow::MilestoneRewardWindow() { gMilestone = engine::Handle<engine::Object>(this); }

// The engine knows the component from its Awake on.
void MilestoneRewardWindow::Awake() { gMilestone = engine::Handle<engine::Object>(this); }

MilestoneRewardWindow::~MilestoneRewardWindow() = default;

// Pads a single digit to two places: 7 becomes "07" and 0 becomes "00", while 12 stays "12".
std::string MilestoneRewardWindow::CounterText(int32_t value) {
    return value > 9 ? std::to_string(value) : "0" + std::to_string(value);
}

std::string MilestoneRewardWindow::PicturePath(const std::string& sprite) {
    return framework::AssetPaths::BundlePathMapped(n::kMilestoneImageBundle, sprite, n::kMilestoneImageFolder);
}

std::string MilestoneRewardWindow::BundlePath() {
    return framework::AssetPaths::BundlePath(n::kMilestoneImageBundle, n::kMilestoneImageFolder);
}

// Joins the category and the slot's level, not the slot's index, into a config path. Category 2
// and a slot of level L give the prefix followed by "2.L".
std::string MilestoneRewardWindow::RewardListPath(int32_t kind, int32_t slot) {
    return std::string(n::kMilestoneRewardPrefix) + std::to_string(kind) + "." + std::to_string(LevelOf(slot));
}

// Goes one step deeper than RewardListPath, to one row of the list. Category 2, level L, reward 1
// gives the prefix, then "2.L.1", then the suffix; rewards count from 0, and an empty suffix names
// the whole row.
std::string MilestoneRewardWindow::RewardPath(int32_t kind, int32_t slot, int32_t reward, const char* suffix) {
    return RewardListPath(kind, slot) + "." + std::to_string(reward) + suffix;
}

void MilestoneRewardWindow::OnBuilt() {
    Init(490, 480);
    // The mediator has to be registered before the request below goes out, or a reply would find
    // nobody listening. The window keeps its own reference, so the mediator survives its removal
    // in Close and can be registered again.
    mediator = std::make_shared<Feature52MediatorA>(this);
    AppFacade::Instance().RegisterMediator(mediator);
    framework::Send(AppFacade::Instance(), HubNote::Command10400911);
    SetBackgroundSprite(n::kMilestoneFrameSprite);
    engine::GameObject* root = contentRoot.get();
    SizedSprite(root, n::kInstanceBackSprite, 245, -167, 466, 410, 0);
    SizedSprite(root, n::kInstanceMenuSprite, 245, -283, 440, 150, 1);
    // One row per decoration. The loop below is bounded by the size of the decorations member, so
    // that array must not grow beyond the rows given here.
    const struct {
        const char* sprite;
        float x, y;
    } decorationsAt[] = {{n::kMilestoneDecorationA, 243, -45},
                         {n::kMilestoneDecorationB, 250, -124},
                         {n::kMilestoneDecorationC, 252, -232}};
    for (size_t i = 0; i < decorations.size(); ++i) {
        decorations[i] = UIFactory::CreateSprite(root, PicturePath(decorationsAt[i].sprite), decorationsAt[i].x,
                                                 decorationsAt[i].y, 0, 1, 1);
        decorations[i]->SetDepth(1);
    }
    claimButton = UIFactory::CreateWidget(root, TextTable::GetTextById(110314), 252, -397, 104, 47, 24);
    claimButton->onClick = uikit::UIObjectEventHandler::Callback(this, &MilestoneRewardWindow::ClaimClicked);
    counterLabel = UIFactory::CreateLabelStyled(root, "", 269, -127, 100, 30, 20);
    counterLabel->SetFontSize(22);
    counterLabel->SetDepth(3);
    // The bar's style: the skin's bar pictures.
    ui::LiteralTable::Add(n::kMilestoneBarStyle, ui::widgets::kValueBarBackPart, ui::skin::kBarBackground);
    ui::LiteralTable::Add(n::kMilestoneBarStyle, ui::widgets::kValueBarFillPart, ui::skin::kBarFill);
    progressBar = UIFactory::AddChildComponent<ui::ValueBar>(root, 0, 0, 0);
    progressBar->gameObject()->SetName(n::kMilestoneBarName);
    progressBar->SetPosition(39, -163);
    progressBar->SetSize(410, 28);
    // Ties the bar to the two pictures entered under this style name above.
    progressBar->spritePrefix = n::kMilestoneBarStyle;
    progressBar->SetMax(48);
    progressBar->SetValue(0);
    for (int32_t i = 0; i < kSlots; ++i) {
        // Slots stand 95 apart: slot 0 at 140, slot 1 at 235, slot 2 at 330. The level picture
        // below each slot uses the same x.
        const float x = 140.0f + 95.0f * float(i);
        auto slot = UIFactory::CreateSprite(root, PicturePath(n::kMilestoneSlotSprite), x, -161, 0, 40, 34);
        slot->SetDepth(3);
        slot->gameObject()->SetName("MilestoneSlot" + std::to_string(i));
        auto effect = UIFactory::CreateScaledChild(
            slot->gameObject(), framework::AssetPaths::BundlePath(n::kMilestoneEffectBundle, n::kMilestoneEffectFolder),
            0, 0, 0);
        // The effect stays hidden until ShowState finds the slot among the claimed ones.
        effect->gameObject()->SetActive(false);
        slotEffects[size_t(i)] = engine::Handle<engine::GameObject>(effect->gameObject());
        // The collider receives the clicks for the sprite. At 50 by 40 it is a little larger than
        // the 40 by 34 the sprite is created with, so a near miss still counts.
        slot->gameObject()->AddComponent<engine::BoxCollider>()->SetSize(Vector3(50, 40, 0));
        uikit::UIEventRelay::Get(slot->gameObject())->onClick +=
            uikit::UIObjectEventHandler::Callback(this, &MilestoneRewardWindow::SlotClicked);
        slotSprites[size_t(i)] = slot;
        // The picture's name ends in the slot's level, so a change to LevelOf needs a picture for
        // each new level.
        levelImages[size_t(i)] = UIFactory::CreateSprite(
            root, PicturePath(n::kMilestoneLevelPrefix + std::to_string(LevelOf(i))), x, -190, 0, 1, 1);
        levelImages[size_t(i)]->SetDepth(3);
    }
}

void MilestoneRewardWindow::Open(int32_t argument) {
    // OnBuilt makes the mediator, so having one means the window was built before. This is read
    // ahead of the base call, since a first build done within that call would otherwise look like
    // a reopening and send the request twice.
    const bool again = mediator != nullptr;
    ui::RegisteredView::Open(argument);
    RefreshDepth();
    if (!again) return;
    // Close removed the mediator, so a reopened window puts it back before it asks for its data
    // again.
    AppFacade::Instance().RegisterMediator(mediator);
    framework::Send(AppFacade::Instance(), HubNote::Command10400911);
}

void MilestoneRewardWindow::BuildTabs(int32_t count) {
    // Five tab texts: a larger count is cut to five. The window is opened
    // again with the tabs it has, and the server sends the count again then:
    // only the tabs beyond those are made.
    const int32_t n = std::clamp(count, 0, kMaxTabs);
    // With three tabs present and a count of 7, n is 5 and the loop makes tabs 3 and 4, at y -242
    // and -322 with texts 4 and 5. A count below the number of tabs present makes none and removes
    // none.
    for (int32_t k = int32_t(tabButtons.size()); k < n; ++k) {
        auto tab = UIFactory::CreateWidget(contentRoot.get(),
                                           Text(std::string(n::kInstanceTextMilestoneTab) + std::to_string(k + 1)), -38,
                                           -2 - 80 * k, 80, 70, 24);
        tab->SetLabelEffect(0, 0, 0, 0, 1);
        tab->spriteName = n::kMilestoneTabSprite;
        tab->SetGroupName(n::kMilestoneTabGroup);
        tab->labelColor = engine::Color(0, 0, 0, 1);
        tab->onClick = uikit::UIObjectEventHandler::Callback(this, &MilestoneRewardWindow::TabClicked);
        tabButtons.push_back(tab);
    }
    framework::EventChannels::Get(framework::kMainChannelName)
        ->AddListener(1, 1, framework::ChannelListener(this, &MilestoneRewardWindow::AlignTabLabels));
}

// Shifts the labels when the main channel calls back, not while the tabs are being built; a tab or
// label that is absent then is passed over.
void MilestoneRewardWindow::AlignTabLabels() {
    for (auto& tab : tabButtons)
        if (tab && tab->label) tab->label->transform()->SetLocalPosition(Vector3(5, -3, 0));
}

// Gives one tab the selected look and the rest the plain one, then loads its category. An index
// without a tab is ignored, so a selection that arrives before BuildTabs has no effect.
void MilestoneRewardWindow::SelectTab(int32_t index) {
    if (index < 0 || index >= int32_t(tabButtons.size())) return;
    for (size_t k = 0; k < tabButtons.size(); ++k) {
        ui::SpriteButton* tab = tabButtons[k].get();
        const bool on = int32_t(k) == index;
        tab->SetSingleSprite(on);
        tab->SetSize(on ? 115 : 80, 70);
        tab->SetFontSize(on ? 28 : 24);
        // The wider selected tab also moves 13 to the left; y is read back from the transform so
        // that each tab keeps its row.
        tab->SetPosition(on ? -51 : -38, int32_t(tab->transform()->localPosition().y), -10);
    }
    // The tab's single sprite flag is already set at this point, so TabClicked goes on to the
    // request. Calling it before the loop would send it back here without end.
    TabClicked(tabButtons[size_t(index)]->gameObject());
}

void MilestoneRewardWindow::ShowSlot(int32_t slot, const char* sprite) {
    ui::GameSprite* s = slotSprites[size_t(slot)].get();
    // The sprite's path follows its name, so that a bundle still on its way
    // shows the last name asked for when it arrives.
    s->SetSpriteName(PicturePath(sprite));
    // The base class's setter is named explicitly to store the bare name after the path was set.
    // Claimed compares with that bare name, so this call must stay last of the two.
    s->uikit::UIAtlasSprite::SetSpriteName(sprite);
    s->MakePixelPerfect();
}

// Serves both the player's click and SelectTab. A tab that is not yet selected is handed to
// SelectTab, which comes back here once the look is right; clicking the selected tab again simply
// requests its category again.
void MilestoneRewardWindow::TabClicked(engine::GameObject* tab) {
    int32_t index = -1;
    for (size_t k = 0; k < tabButtons.size(); ++k)
        if (tabButtons[k] && tabButtons[k]->gameObject() == tab) index = int32_t(k);
    if (index < 0) return;
    if (!tabButtons[size_t(index)]->GetSingleSprite()) {
        SelectTab(index);
        return;
    }
    // Categories count from 1 while tabs count from 0, so tab 0 asks for category 1. The reward
    // paths and the claim both read this value.
    currentKind = index + 1;
    framework::Send(AppFacade::Instance(), HubNote::Msg0550, index + 1);
    // ShowState only adds claimed marks and never takes one away, so the slots have to return to
    // the plain picture when the category changes.
    for (int32_t i = 0; i < kSlots; ++i) ShowSlot(i, n::kMilestoneSlotSprite);
    // The effects of the category shown before go with its claimed marks.
    for (auto& effect : slotEffects) effect->SetActive(false);
}

// The sprite's name is the only record of a claim, so changing a slot's picture also changes what
// can be claimed. An index out of range counts as not claimed.
bool MilestoneRewardWindow::Claimed(int32_t slot) const {
    return slot >= 0 && slot < kSlots && slotSprites[size_t(slot)]->GetSpriteName() == n::kMilestoneClaimedSlotSprite;
}

// Does nothing without a message or before OnBuilt has made the counter label.
void MilestoneRewardWindow::ShowState(const net::Msg0551* m) {
    if (!m || !counterLabel) return;
    counter = m->starTotal;
    counterLabel->SetText(CounterText(counter));
    // The bar shows the category's counter against the last milestone (its
    // maximum, 48): a fixed value of 12 would show every category a quarter
    // full beside a counter of 0 or 48 alike.
    progressBar->SetValue(counter);
    progressBar->SetText("");
    // The message lists levels, not slot indexes, so each value is matched through LevelOf. A
    // level that no slot has is skipped, and a repeated one just sets the same mark again.
    for (int32_t v : m->claimed)
        for (int32_t i = 0; i < kSlots; ++i)
            if (LevelOf(i) == v) {
                ShowSlot(i, n::kMilestoneClaimedSlotSprite);
                slotEffects[size_t(i)]->SetActive(true);
            }
    // Selects the first slot again after each update. It has to come last, because SlotClicked
    // reads the counter and the claimed marks set above to decide on the claim button.
    SlotClicked(slotSprites[0]->gameObject());
}

// Selects a slot, sets the claim button for it and rebuilds the reward cells from the config
// table. ShowState calls it as well, so the cells also follow a change of category.
void MilestoneRewardWindow::SlotClicked(engine::GameObject* slot) {
    int32_t index = -1;
    for (int32_t i = 0; i < kSlots; ++i)
        if (slotSprites[size_t(i)]->gameObject() == slot) index = i;
    if (index < 0) return;
    selectedSlot = index;
    if (Claimed(selectedSlot)) {
        claimButton->SetEnabled(false);
        claimButton->SetText(TextTable::GetTextById(110315));
    } else {
        claimButton->SetText(TextTable::GetTextById(110314));
        // Reaching the level exactly is enough: a counter equal to the slot's level enables the
        // button, one less leaves it disabled.
        claimButton->SetEnabled(LevelOf(selectedSlot) <= counter);
    }
    // The cells are children of this container, so destroying it removes the previous slot's
    // rewards in one go; the list of cells is emptied below for the same reason.
    if (rewardContainer) engine::Object::Destroy(rewardContainer.get());
    rewardContainer = UIFactory::AddChildAt(contentRoot.get(), 111, -305, 0);
    const std::shared_ptr<const JsonValue> table = framework::ConfigTables::Instance().Get(n::kMilestoneRewardTable);
    // A milestone has up to four rewards: the cells beyond its list stay empty.
    const JsonValue* rewards = ConfigPath::GetNode(table.get(), RewardListPath(currentKind, selectedSlot));
    // A missing node or one that is not an array counts as an empty list, which clears every cell
    // instead of failing.
    const size_t listed = rewards && rewards->IsArray() ? rewards->AsArray().size() : 0;
    rewardCells.clear();
    for (int32_t r = 0; r < kRewards; ++r) {
        auto cell = UIFactory::AddChildComponent<ui::ItemIconCell>(rewardContainer.get(), 90.0f * float(r), 0, 0);
        cell->SetSize(FeatureJumpDispatcher::slotCellWidth, FeatureJumpDispatcher::slotCellHeight);
        cell->SetContextKind(12);
        cell->SetShowMode(3);
        const auto path = [&](const char* suffix) { return RewardPath(currentKind, selectedSlot, r, suffix); };
        std::shared_ptr<framework::ItemData> item;
        // With two rewards listed, cells 0 and 1 look up their rows while the others keep a null
        // item and are cleared below.
        if (size_t(r) < listed) {
            // A reward row of the wrong form shows as an empty cell, logged.
            try {
                const std::string id =
                    ConfigPath::GetString(table.get(), path(n::kMilestoneRewardIdSuffix)).value_or("");
                if (!id.empty()) item = ui::ItemUtil::GetItemData(id);
                if (item) {
                    item->count = ConfigPath::GetInt(table.get(), path(n::kMilestoneRewardCountSuffix));
                    item->State = ConfigPath::GetInt(table.get(), path(n::kMilestoneRewardStateSuffix));
                }
            } catch (const std::exception& e) {
                engine::Debug::LogWarning("milestone reward " + path("") + ": " + e.what());
                // The error may come after the item was found, for instance while its count is
                // read, so the half-filled item is dropped here.
                item = nullptr;
            }
        }
        cell->SetOrClearData(item);
        rewardCells.push_back(cell);
    }
    // One pass enlarges the clicked slot and brings the others back to normal size, so the
    // previous selection need not be remembered.
    for (auto& s : slotSprites)
        s->transform()->SetLocalScale(s->gameObject() == slot ? Vector3(1.2f, 1.2f, 1) : Vector3(1, 1, 1));
}

// Sends one claim per click, for the first slot in index order that is unclaimed and whose level
// the counter has reached; selectedSlot is not consulted. If slot 0 is claimed and slots 1 and 2
// are reached, slot 1 is sent. With nothing to claim, nothing is sent.
void MilestoneRewardWindow::ClaimClicked(engine::GameObject*) {
    for (int32_t i = 0; i < kSlots; ++i) {
        if (!Claimed(i) && LevelOf(i) <= counter) {
            framework::Send(AppFacade::Instance(), HubNote::Msg0552, std::vector<int32_t>{currentKind, LevelOf(i)});
            return;
        }
    }
}

// Marks nothing itself: the new claimed mark appears when the requested state arrives and passes
// through ShowState.
void MilestoneRewardWindow::OnClaimed() { framework::Send(AppFacade::Instance(), HubNote::Msg0550, currentKind); }

void MilestoneRewardWindow::Close() {
    WindowBase::Close();
    framework::ResourceLoader::Instance().Release(BundlePath());
    // The mediator stays with the window: opened again, it registers it again.
    AppFacade::Instance().RemoveMediator(Feature52MediatorA::NAME);
    // Cleared before the next window opens, so Instance() already gives null while that one is
    // being set up.
    gMilestone = {};
    OpenByName(n::kInstanceSpecialWindow);
}

}  // namespace features
