/*
 * Builds and updates a page of four progress milestones, with a row of marks, the reward icons of
 * the chosen one and a claim button. OnInit creates the widgets and posts a request; Refresh
 * redraws from the progress, claimed list and table that Module99Data holds. A mark works out its
 * own state in SetIndex, and ShowMilestone then selects one mark and fills in its rewards, so
 * SetIndex has to run first. Clicks change no milestone state here: they post notes, and OnClaimed
 * later applies a claim through the static shownThreshold.
 */
#include "features/module99/Module99MilestonePanel.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/scene/Physics.h"
#include "engine/scene/Transform.h"
#include "features/config/LenientConfig.h"
#include "features/items/ItemRecords.h"
#include "features/items/WindowOpenHelper.h"
#include "features/module99/Module99Names.h"
#include "features/module99/Module99WindowKit.h"
#include "features/text/IndexedFormat.h"
#include "features/windows/FeatureNotice.h"
#include "framework/channels/EventChannel.h"
#include "framework/data/DataManager.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Services.h"
#include "framework/mvc/WindowCommands.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/ResourceLoader.h"
#include "framework/sound/SoundFacade.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg1014.h"
#include "net/messages/Msg1056.h"
#include "scene/entity/SceneEntity.h"
#include "scene/util/GameObjectUtil.h"
#include "tween/TweenEngine.h"
#include "ui/UIAssets.h"
#include "ui/UIFactory.h"
#include "ui/grid/ItemListView.h"
#include "ui/grid/ScrollGrid.h"
#include "ui/popup/ConfirmDialog.h"
#include "ui/popup/KeyedTipPopup.h"
#include "ui/skin/LiteralTable.h"
#include "ui/skin/SkinSprites.h"
#include "ui/util/ItemUtil.h"
#include "ui/widgets/GameSprite.h"
#include "ui/widgets/InputField.h"
#include "ui/widgets/ItemIconCell.h"
#include "ui/widgets/SpriteButton.h"
#include "ui/widgets/TwoStateToggle.h"
#include "ui/widgets/ValueBar.h"
#include "ui/widgets/WidgetNames.h"
#include "ui/window/DelayedWindowOpener.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UIPanelSpring.h"
#include "uikit/UITools.h"
#include "uikit/input/UICamera.h"
#include "uikit/input/UIEventRelay.h"
#include "uikit/interact/UILegacyDragPanel.h"
#include "uikit/interaction/UIGridLayout.h"
#include "uikit/panel/UIRenderPanel.h"
#include "uikit/panel/UISpriteFrameAnimation.h"
#include "uikit/text/UILabel.h"

namespace features {

namespace {

// Text id of the words that BuildMarkers puts before a mark's threshold number.
constexpr int32_t kTextThreshold = 101328;

// Gives the bare number. OnInit uses it as the label's first text, and Refresh wraps it in a
// prefix and a suffix.
std::string ProgressText() { return Dec(Module99Data::milestoneProgress); }

}  // namespace

// ================================================================ milestone cells

const std::array<std::string, 6>& Module99MilestoneMark::StatePaths() {
    // Built once, on the first call, and kept for the life of the program, so the returned
    // reference stays valid and all marks share one set of paths.
    static const std::array<std::string, 6> paths = [] {
        std::array<std::string, 6> p;
        // The order matters: 0 to 2 are locked, reached and claimed, and adding 3 gives the
        // selected picture of the same state. SetIndex relies on this, for example taking 1 and 4
        // for a reached mark.
        const char* sprites[6] = {n::kModule99MarkLockedSprite,          n::kModule99MarkReachedSprite,
                                  n::kModule99MarkClaimedSprite,         n::kModule99MarkLockedSelectedSprite,
                                  n::kModule99MarkReachedSelectedSprite, n::kModule99MarkClaimedSelectedSprite};
        for (size_t i = 0; i < 6; ++i)
            p[i] =
                framework::AssetPaths::BundlePathMapped(n::kModule99MilestoneTable, sprites[i], n::kModule99UiFolder);
        return p;
    }();
    return paths;
}

// Runs again on every SetIndex, so each part is created only if its handle is empty. The
// collider's check also covers the click handler, which is therefore attached together with it.
void Module99MilestoneMark::Build() {
    engine::GameObject* go = gameObject();
    if (!markCollider) {
        markCollider = uikit::UITools::AddBoxCollider(go);
        markCollider->SetSize(Vector3(70, 70, 0));
        uikit::UIEventRelay::Get(go)->onClick =
            uikit::UIObjectEventHandler::Callback(this, &Module99MilestoneMark::OnClick);
    }
    // Sprites start hidden, because all three sit on the same spot and SetIndex decides which one
    // is visible.
    auto sprite = [&](engine::Handle<ui::GameSprite>& s, size_t path, int32_t w, int32_t h) {
        if (s) return;
        s = UIFactory::CreateSprite(go, StatePaths()[path], 0, 0, 0, w, h);
        s->gameObject()->SetActive(false);
        s->SetDepth(2);
    };
    sprite(lockedSprite, 0, 69, 63);
    // Created at 2 by 2, and SetSelected gives it no other size, unlike the other two. The reached
    // state has the two effects to mark it as well.
    sprite(reachedSprite, 1, 2, 2);
    sprite(claimedSprite, 2, 69, 63);
}

// Derives the state afresh from Module99Data, so calling it again with the same index is how a
// mark picks up new progress or a new claim. It stores the picture paths but does not apply them;
// SetSelected does that.
void Module99MilestoneMark::SetIndex(int32_t index) {
    Build();
    markIndex = index;
    const int32_t threshold = Module99MilestonePanel::Threshold(index);
    const auto& claimed = Module99Data::milestoneClaimed;
    const auto& paths = StatePaths();
    // Compares pointers, so exactly the given sprite is active afterwards and the other two are
    // hidden.
    auto show = [&](ui::GameSprite* shown) {
        for (ui::GameSprite* s : {lockedSprite.get(), reachedSprite.get(), claimedSprite.get()})
            if (s) s->gameObject()->SetActive(s == shown);
    };
    // The claimed test comes first, so a claimed milestone stays claimed whatever the progress
    // says.
    if (std::find(claimed.begin(), claimed.end(), threshold) != claimed.end()) {
        normalSpritePath = paths[2];
        selectedSpritePath = paths[5];
        show(claimedSprite.get());
        // The strict comparison means that meeting the threshold is enough: with a threshold of
        // 50, progress 49 is locked and 50 is reached.
        stateKey = kClaimedKey;
    } else if (Module99Data::milestoneProgress < threshold) {
        normalSpritePath = paths[0];
        selectedSpritePath = paths[3];
        show(lockedSprite.get());
        stateKey = kLockedKey;
    } else {
        normalSpritePath = paths[1];
        selectedSpritePath = paths[4];
        show(reachedSprite.get());
        stateKey = kReachedKey;
    }
}

// Applies the normal or selected look of the state that SetIndex stored. Before the first SetIndex
// the key is empty and there is nothing to apply.
void Module99MilestoneMark::SetSelected(bool selected) {
    if (stateKey.empty()) return;
    const std::string& path = selected ? selectedSpritePath : normalSpritePath;
    if (stateKey == kClaimedKey || stateKey == kLockedKey) {
        ui::GameSprite* s = stateKey == kClaimedKey ? claimedSprite.get() : lockedSprite.get();
        if (s) {
            s->SetSpriteName(path);
            // A selected mark grows from 69 by 63, the size given in Build, to 74 by 70, and has
            // to be set back when the selection moves on.
            if (selected)
                s->SetSize(74, 70);
            else
                s->SetSize(69, 63);
        }
        // Effects belong to the reached state alone. SetIndex does not touch them, so a mark that
        // has just gone from reached to claimed loses them here.
        for (auto* e : {effectA.get(), effectB.get()})
            if (e) e->SetActive(false);
        return;
    }
    if (reachedSprite) reachedSprite->SetSpriteName(path);
    // Both effects are requested on each call, with opposite flags as user data: A is for the
    // unselected mark and B for the selected one. PlaceEffect reads the flag when the bundle
    // arrives.
    auto& loader = framework::ResourceLoader::Instance();
    loader.LoadBundle(framework::AssetPaths::BundlePath(n::kModule99MarkEffectA, n::kModule99EffectFolder),
                      framework::LoadCallback(this, &Module99MilestoneMark::OnEffectALoaded), engine::Value(!selected),
                      {}, {}, 2);
    loader.LoadBundle(framework::AssetPaths::BundlePath(n::kModule99MarkEffectB, n::kModule99EffectFolder),
                      framework::LoadCallback(this, &Module99MilestoneMark::OnEffectBLoaded), engine::Value(selected),
                      {}, {}, 2);
}

// Shared end of both loads. The first successful load fills the slot with a copy; later ones find
// it filled and only switch its visibility, so repeated selections do not pile up copies.
void Module99MilestoneMark::PlaceEffect(engine::Handle<engine::GameObject>& slot, framework::LoadParam& loaded,
                                        const char* name) {
    if (!slot) {
        // If no copy can be made the slot stays empty, and the next selection tries again.
        engine::Handle<engine::GameObject> copy = scene::InstantiateAsset(loaded.bundle, name);
        if (copy) {
            slot = copy;
            slot->transform()->SetParent(transform(), false);
            slot->transform()->SetLocalScale(Vector3(1, 1, 1));
            slot->SetName(n::kModule99EffectName);
            slot->transform()->SetLocalPosition(Vector3(0, 0, -1));
            scene::GameObjectUtil::RefreshShaders(slot->transform(), false);
        }
    }
    // Each selection loads the bundle once; its reference goes back here.
    framework::ResourceLoader::Instance().Release(loaded.path);
    // A missing flag, or one that is not a bool, hides the effect.
    const bool* visible = loaded.userData.TryAs<bool>();
    if (slot) slot->SetActive(visible && *visible);
}

void Module99MilestoneMark::OnEffectALoaded(framework::LoadParam& loaded) {
    PlaceEffect(effectA, loaded, n::kModule99MarkEffectA);
}
void Module99MilestoneMark::OnEffectBLoaded(framework::LoadParam& loaded) {
    PlaceEffect(effectB, loaded, n::kModule99MarkEffectB);
}

// Reports the index only. The mark does not select itself, since the other marks have to be
// deselected at the same time, which ShowMilestone does.
void Module99MilestoneMark::OnClick(engine::GameObject*) {
    framework::SoundFacade::PlayFixed2();
    Post(Module99Note::MilestoneMark, markIndex);
}

// Empties the handles after destroying the sprites, so a later Build would create them again. The
// collider and the effects are left to the destruction of the mark's own object.
void Module99MilestoneMark::Clear() {
    for (auto* s : {&lockedSprite, &reachedSprite, &claimedSprite}) {
        if (*s) engine::Object::Destroy((*s)->gameObject());
        *s = {};
    }
}

void Module99MilestoneMark::SetLocalPosition(int32_t x, int32_t y, int32_t z) {
    Place(this, float(x), float(y), float(z));
}

void Module99RewardIcon::Build() {
    // SetData calls Build each time, so this keeps a second icon from being created.
    if (itemIcon) return;
    itemIcon = IconCell(gameObject(), ui::ItemIconCell::kFrameSize, ui::ItemIconCell::kFrameSize, 0, 0);
    itemIcon->SetShowMode(3);
    itemIcon->SetContextKind(7);
}

// Null data leaves the icon and the stored item as they were; it does not clear them.
void Module99RewardIcon::SetData(const std::shared_ptr<framework::ItemData>& data) {
    Build();
    if (!data) return;
    item = data;
    itemIcon->SetOrClearData(data);
}

void Module99RewardIcon::SetLocalPosition(int32_t x, int32_t y, int32_t z) {
    Place(this, float(x), float(y), float(z));
}

void Module99RewardIcon::RequestSlot() { Post(Module99Note::SendBoardSlot); }

// Creates only the parts that are missing, so it can be repeated without doubling them. The base
// class Build runs last, when all the parts exist.
void Module99MilestoneCell::Build() {
    engine::GameObject* go = gameObject();
    if (!topLabel) {
        topLabel = UIFactory::CreateLabelStyled(go, n::kModule99CellTopLabelName, 70, -35, 100, 30, 20);
        topLabel->gameObject()->SetName(n::kModule99CellTopLabelName);
        topLabel->SetText("");
        topLabel->SetPivot(kPivotCentre);
        topLabel->transform()->SetLocalPosition(Vector3(70, -35, 0));
        topLabel->SetDepth(1);
    }
    if (!middleLabel) {
        middleLabel = UIFactory::CreateLabel(go, n::kModule99CellMiddleLabelName, 0, 0, 120, 30, 20);
        middleLabel->gameObject()->SetName(n::kModule99CellMiddleLabelName);
        middleLabel->SetText("");
        Place(middleLabel.get(), 70, -155, -1);
        middleLabel->SetPivot(kPivotCentre);
        // Placed a second time after the pivot is set, so the final position is (70, -155) even if
        // changing the pivot moves the label. The bottom label below is handled the same way.
        Place(middleLabel.get(), 70, -155, -1);
        middleLabel->SetAlignment(2);
        middleLabel->SetSpacingY(8);
        middleLabel->SetDepth(1);
    }
    if (!iconFrame) iconFrame = Sprite(go, n::kModule99CellSprite, 70, -85, 86, 81, 1);
    if (!iconSprite) iconSprite = Sprite(go, n::kModule99IconSprite, 70, -80, 60, 60, 2);
    if (!actionButton) {
        actionButton = UIFactory::CreateWidget(go, "", 0, -50, 100, 50, 24);
        actionButton->SetPosition(70, -200, -1);
        actionButton->SetText(TextTable::GetText(n::kModule99TextClaim));
        actionButton->onClick = uikit::UIObjectEventHandler::Callback(this, &Module99MilestoneCell::OnAction);
        actionButton->SetDepth(1);
        actionButton->gameObject()->SetName(n::kModule99CellActionName);
    }
    if (!bottomLabel) {
        bottomLabel = UIFactory::CreateLabel(go, "", 0, 0, 100, 30, 20);
        Place(bottomLabel.get(), 70, -200, -1);
        bottomLabel->SetPivot(kPivotCentre);
        Place(bottomLabel.get(), 70, -200, -1);
        bottomLabel->gameObject()->SetName(n::kModule99CellBottomLabelName);
        // Shares the position (70, -200) with the action button, so it starts hidden to leave the
        // button visible.
        bottomLabel->gameObject()->SetActive(false);
        bottomLabel->SetDepth(1);
    }
    if (!cellBackground) {
        cellBackground = UIFactory::CreateButton(go, n::kModule99PanelSprite, 70, -120);
        cellBackground->SetDimensions(140, 221);
    }
    ListCell::Build();
}

void Module99MilestoneCell::SetLocalPosition(int32_t x, int32_t y, int32_t z) {
    Place(this, float(x), float(y), float(z));
}

// ================================================================ milestone panel

Module99MilestonePanel::Module99MilestonePanel() = default;
// Defined here and not in the header because destroying the unique_ptr to ScrollGrid needs the
// complete type, which only this file includes.
Module99MilestonePanel::~Module99MilestonePanel() = default;

// Builds a dotted path from the thresholds key and the index, so milestone 2 is read from
// thresholds.2.
int32_t Module99MilestonePanel::Threshold(int32_t i) {
    return config::IntAt(Module99Data::MilestoneTable(), std::string(n::kModule99ThresholdsKey) + "." + Dec(i));
}

// Returns an index, not a threshold, and does not look at progress: with milestones 0 and 1
// claimed it gives 2 even if that one is still locked. The fallback of 0 gives ShowMilestone a
// valid index in every case.
int32_t Module99MilestonePanel::FirstUnclaimed() {
    const auto& claimed = Module99Data::milestoneClaimed;
    for (int32_t i = 0; i < 4; ++i)
        if (std::find(claimed.begin(), claimed.end(), Threshold(i)) == claimed.end()) return i;
    return 0;
}

// Widgets above the strip are created only if missing, while the strip, its panel and its grid are
// made anew on each call.
void Module99MilestonePanel::OnInit() {
    engine::GameObject* go = gameObject();
    if (!backdrop) {
        backdrop = UIFactory::CreateButton(go, n::kModule99PanelSprite, 480, -290);
        backdrop->SetDimensions(612, 438);
    }
    if (!iconSprite) iconSprite = Sprite(go, n::kModule99IconSprite, 220, -110, 62, 62, 1);
    if (!divider) divider = Sprite(go, n::kModule99BarSprite, 485, -163, 600, 2, 1);
    if (!progressBar) {
        progressBar = UIFactory::AddChildComponent<ui::ValueBar>(go, 0, 0, 0);
        // Both sprite names are filed under the style name before the bar receives that same name
        // as its prefix.
        ui::LiteralTable::Add(n::kModule99ProgressStyle, ui::widgets::kValueBarBackPart, ui::skin::kBarBackground);
        ui::LiteralTable::Add(n::kModule99ProgressStyle, ui::widgets::kValueBarFillPart, ui::skin::kBarFill);
        progressBar->spritePrefix = n::kModule99ProgressStyle;
        progressBar->gameObject()->SetName(n::kModule99ProgressBarName);
        progressBar->SetSize(438, 26);
        progressBar->SetPosition(260, -110);
        // Stays hidden until ShowProgress has a value to put in it.
        progressBar->gameObject()->SetActive(false);
    }
    if (!progressLabel) {
        progressLabel = UIFactory::CreateLabelStyled(go, ProgressText(), 220, -110, 100, 30, 20);
        progressLabel->gameObject()->SetName(n::kModule99ProgressLabelName);
        progressLabel->SetPivot(kPivotCentre);
        progressLabel->transform()->SetLocalPosition(Vector3(220, -110, 0));
        progressLabel->SetAlignment(2);
        progressLabel->SetDepth(2);
    }
    if (!claimButton) {
        claimButton = UIFactory::CreateWidget(go, TextTable::GetText(n::kModule99TextClaim), 700, -210, 97, 50, 24);
        claimButton->onClick = uikit::UIObjectEventHandler::Callback(this, &Module99MilestonePanel::OnClaimClicked);
        claimButton->SetDepth(2);
        claimButton->gameObject()->SetName(n::kModule99ClaimButtonName);
    }
    BuildMarkers();
    if (!hiddenGrid) {
        hiddenGrid = std::make_unique<ui::ScrollGrid>(go, ui::ScrollGrid::VERTICAL, n::kModule99MilestoneGridName, 0,
                                                      -75, 580, 240);
        hiddenGrid->SetupCells<Module99MilestoneCell>(240, 145, 1, 4, -72, 120);
        hiddenGrid->SetLayout(480, -290, 0);
        hiddenGrid->SetOffset(400, -485, 0, 30);
        hiddenGrid->SetDepth(Module99Data::windowDepth + 1);
        hiddenGrid->SetScrollBarVisible(false);
        // The grid gets its cells and layout here, but its root is switched off.
        hiddenGrid->SetRootActive(false);
    }
    stripRoot = UIFactory::AddChildAt(go, 775, -485, 0);
    stripRoot->SetName(n::kModule99StripRootName);
    auto drag = stripRoot->AddComponent<uikit::UILegacyDragPanel>();
    // Lets the strip move along x only.
    drag->axisScale = Vector3(1, 0, 0);
    stripPanel = stripRoot->GetComponent<uikit::UIRenderPanel>();
    // A render panel that is already on the object is reused, and one is added only when none is
    // found.
    if (!stripPanel) stripPanel = stripRoot->AddComponent<uikit::UIRenderPanel>();
    stripPanel->SetDepth(Module99Data::windowDepth + 1);
    stripPanel->SetClipping(3);
    // The clip is 580 wide, which is four grid cells of 145 and also the page step in
    // OnDragFinished. These three numbers have to change together.
    stripPanel->SetBaseClipRegion(engine::Vector4(-290, 120, 580, 240));
    stripPanel->SetClipSoftness(0, 0);
    stripGrid = UIFactory::AddChildAt(stripRoot.get(), 0, 0, 0);
    stripGrid->SetName(n::kModule99StripGridName);
    auto layout = stripGrid->AddComponent<uikit::UIGridLayout>();
    layout->cellWidth = 145;
    layout->cellHeight = 240;
    drag->dragFinished += engine::Callback<void()>(this, &Module99MilestonePanel::OnDragFinished);
    // Posted last, so the widgets that Refresh works on exist even if the answer is handled at
    // once.
    Post(Module99Note::RequestMilestones);
}

// Creates the four marks and their labels on the first call; once four marks exist it only runs
// SetIndex on them again. Call it after any change to the progress or the claimed list, and before
// ShowMilestone.
void Module99MilestonePanel::BuildMarkers() {
    for (int32_t j = 0; j < 4; ++j) {
        if (markers.size() == 4) {
            if (markers[size_t(j)]) markers[size_t(j)]->SetIndex(j);
            continue;
        }
        engine::Handle<engine::GameObject> go =
            UIFactory::AddChildAt(gameObject(), float(kMarkerPositions[j][0]), float(kMarkerPositions[j][1]), -1);
        go->SetName(n::kModule99MarkPrefix + Dec(j));
        auto mark = go->AddComponent<Module99MilestoneMark>();
        mark->SetIndex(j);
        markers.push_back(mark);
        // The label sits 42 below its mark, so mark 0 at (300, -140) has its label at (300, -182).
        // Its text is written only here, not when the marks are updated.
        auto label = UIFactory::CreateLabelStyled(gameObject(), Text(kTextThreshold) + Dec(Threshold(j)),
                                                  kMarkerPositions[j][0], kMarkerPositions[j][1] - 42, 100, 30, 20);
        label->SetDepth(1);
        label->SetPivot(kPivotCentre);
        thresholdLabels.push_back(label);
    }
}

// Selects one mark and deselects the rest, then rebuilds everything that depends on the choice. It
// also sets shownThreshold, which the claim handlers use.
void Module99MilestonePanel::ShowMilestone(int32_t index) {
    for (size_t j = 0; j < markers.size(); ++j)
        if (markers[j]) markers[j]->SetSelected(int32_t(j) == index);
    shownThreshold = Threshold(index);
    const auto& claimed = Module99Data::milestoneClaimed;
    // Claiming needs both conditions: not claimed yet, and progress at or above the threshold.
    const bool claimable = std::find(claimed.begin(), claimed.end(), shownThreshold) == claimed.end() &&
                           shownThreshold <= Module99Data::milestoneProgress;
    if (claimButton) claimButton->SetEnabled(claimable);
    // Old icons go before the reward list is looked up, so a milestone without a list shows none
    // instead of those of the previous one.
    for (auto& icon : rewardIcons)
        if (icon) engine::Object::Destroy(icon->gameObject());
    rewardIcons.clear();
    // Rewards are keyed by the threshold's value and not by the index: a threshold of 20 reads
    // rewards.20.
    const framework::JsonValue* rewards =
        config::NodeAt(Module99Data::MilestoneTable(), std::string(n::kModule99RewardsKey) + "." + Dec(shownThreshold));
    const framework::JsonArray* list = rewards ? rewards->TryArray() : nullptr;
    if (!list) return;
    // Stops at five, the number of entries in kRewardPositions; further rewards in the table are
    // not shown.
    for (size_t i = 0; i < list->size() && i < 5; ++i) {
        engine::Handle<engine::GameObject> go =
            UIFactory::AddChildAt(gameObject(), float(kRewardPositions[i][0]), float(kRewardPositions[i][1]), 0);
        go->SetName(n::kModule99RewardPrefix + Dec(int64_t(i)));
        auto icon = go->AddComponent<Module99RewardIcon>();
        icon->SetData(EntryItem((*list)[i]));
        rewardIcons.push_back(icon);
    }
}

// Sets the matching dot to state 1 and the others to 0. Empty handles and dots without a toggle
// are skipped, and with no dots this does nothing.
void Module99MilestonePanel::SetPage(int32_t page) {
    for (size_t j = 0; j < pageDots.size(); ++j)
        if (auto toggle = pageDots[j] ? pageDots[j]->GetComponent<ui::TwoStateToggle>() : nullptr)
            toggle->SetState(int32_t(j) == page ? 1 : 0);
}

// Turns the strip's position after a drag into a page, then springs the strip to that page's
// resting place.
void Module99MilestonePanel::OnDragFinished() {
    if (!stripRoot || !stripPanel) return;
    const float x = stripRoot->transform()->localPosition().x;
    // The strip rests at 775 - 580 * page, and the cast drops the fraction. Dragging left from
    // page 0 to x = 600 gives -175 / 580, so 0, and the step below makes it 1, resting at 195.
    // Dragging right from there to 400 gives -375 / 580, so 0, and it stays 0.
    int32_t page = std::abs(int32_t((x - 775) / 580));
    if (uikit::UICamera::currentPointer && uikit::UICamera::currentPointer->totalDelta.x < 0) page += 1;
    // This overrides the page worked out from the drag, so it has to come after the step for the
    // direction.
    if (stripPanel->GetBaseClipRegion().x <= 0) page = 0;
    // Limits the page to the last dot. With no dots the max keeps it at 0 instead of -1, and the
    // strip springs back to 775.
    if (page >= int32_t(pageDots.size())) page = std::max(int32_t(pageDots.size()) - 1, 0);
    uikit::UIPanelSpring::Begin(stripRoot.get(), Vector3(float(775 - 580 * page), -485, 0), 10);
    SetPage(page);
}

// Sends the threshold, not the index, and leaves the button and the claimed list alone; OnClaimed
// updates those.
void Module99MilestonePanel::OnClaimClicked(engine::GameObject*) {
    Post(Module99Note::ClearMilestoneBadge, shownThreshold);
}

// Takes shownThreshold as the milestone that was claimed. It must be in the list before the two
// calls below, which read it: with thresholds 10, 20, 30 and 40, 10 claimed and 20 shown, mark 1
// turns claimed and milestone 2 is shown next.
void Module99MilestonePanel::OnClaimed() {
    if (claimButton) claimButton->SetEnabled(false);
    Module99Data::milestoneClaimed.push_back(shownThreshold);
    BuildMarkers();
    ShowMilestone(FirstUnclaimed());
}

// Redraws the page from the current data. The marks are updated before one is selected, because
// selecting uses the state and paths they have just stored.
void Module99MilestonePanel::Refresh() {
    if (progressLabel)
        progressLabel->SetText(TextTable::GetText(n::kModule99TextProgressPrefix) + ProgressText() +
                               TextTable::GetText(n::kModule99TextProgressSuffix));
    BuildMarkers();
    ShowMilestone(FirstUnclaimed());
    // Destroys the objects and then empties both lists, so no handles to destroyed objects are
    // left behind.
    for (auto* list : {&pageDots, &gridCellObjects}) {
        for (auto& object : *list)
            if (object) engine::Object::Destroy(object.get());
        list->clear();
    }
    SetPage(0);
    ShowProgress();
}

void Module99MilestonePanel::ShowProgress() {
    if (!progressBar) return;
    progressBar->gameObject()->SetActive(true);
    // The bar runs to 100, so a progress of 40 fills two fifths of it, whatever the thresholds
    // are.
    progressBar->SetMax(100);
    progressBar->SetValue(Module99Data::milestoneProgress);
}

void Module99MilestonePanel::OnClose() {
    for (auto& mark : markers) {
        if (!mark) continue;
        // The mark's sprites are destroyed while the mark still exists, since Clear reaches them
        // through its handles.
        mark->Clear();
        engine::Object::Destroy(mark->gameObject());
    }
    markers.clear();
    for (auto& object : gridCellObjects)
        if (object) engine::Object::Destroy(object.get());
    gridCellObjects.clear();
    if (hiddenGrid) hiddenGrid->Destroy();
    // The base class closes last, after the page has let go of its own objects.
    SubView::OnClose();
}

}  // namespace features
