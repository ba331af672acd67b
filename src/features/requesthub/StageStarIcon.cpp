/*
 * Draws a stage icon and keeps track of which icon is selected. The setters store what the owner
 * gives and update the parts that exist; Start creates the parts and then replays the stored
 * record, requirement and selection, so the setters may be called before or after it. The category
 * name is matched against the text table to choose both the category sprite and the requirement
 * wording. One slot shared by all icons holds the icon clicked last, and OnClicked uses it to turn
 * off the previous frame.
 */
#include "features/requesthub/StageStarIcon.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/scene/Transform.h"
#include "features/requesthub/RequestHubNames.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/text/IndexedFormat.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg1086.h"
#include "ui/UIFactory.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UISpriteAtlas.h"
#include "uikit/text/UILabel.h"

namespace features {

namespace {

namespace n = names;
using framework::TextTable;

constexpr int32_t kRequirementFont = 17;
constexpr int32_t kMarkerX = -24, kMarkerY = -22;
constexpr int32_t kStarSize = 30;
// The centres lie 30 apart and each star is 30 wide, so the three touch without overlapping.
constexpr std::array<float, 3> kStarX = {-30, 0, 30};
constexpr float kStarY = -27;
constexpr float kCategoryY = 29;

// A function-local static is created on first use, and the returned reference lets callers both
// read and replace the selection.
engine::Handle<StageStarIcon>& SelectedSlot() {
    static engine::Handle<StageStarIcon> slot;
    return slot;
}

// Gives 0 when there is no local player, so any positive requirement then counts as unmet.
int32_t OwnLevel() {
    auto own = framework::DataManager::Instance().LocalPlayer;
    return own ? own->Level : 0;
}

}  // namespace

StageStarIcon* StageStarIcon::Selected() { return SelectedSlot().get(); }

void StageStarIcon::Start() {
    engine::GameObject* go = gameObject();
    uikit::UISpriteAtlas* a = atlas.get();
    button = ui::UIFactory::CreateButton(go, n::kStageStarButtonSprite, 0, 0,
                                         uikit::UIObjectEventHandler::Callback(this, &StageStarIcon::OnClicked), a);
    if (button) button->SetDimensions(kSize, kSize);
    requirementLabel = ui::UIFactory::CreateLabel(go, "", 0, 0, 100, 30, 20);
    requirementLabel->SetPivot(4);
    requirementLabel->SetColor(engine::Color{1, 1, 1, 1});
    requirementLabel->transform()->SetLocalPosition(engine::Vector3(0, 0, 0));
    requirementLabel->SetFontSize(kRequirementFont);
    markerLabel = ui::UIFactory::CreateLabel(go, "", kMarkerX, kMarkerY, 100, 30, 20);
    markerLabel->SetColor(engine::Color{1, 0, 0, 1});
    markerLabel->gameObject()->SetActive(false);
    requirementLabel->SetEffectStyle(0);
    markerLabel->SetEffectStyle(0);
    for (size_t k = 0; k < stars.size(); ++k) {
        stars[k] = ui::UIFactory::CreateButton(go, n::kStageStarEmptySprite, kStarX[k], kStarY, nullptr, a);
        if (stars[k]) stars[k]->SetDimensions(kStarSize, kStarSize);
    }
    // Starts as category 1 in its unmet look and keeps that sprite until SetRequirement finds a
    // matching category.
    categoryIcon = ui::UIFactory::CreateButton(
        go, std::string(n::kStageStarCategorySprite) + "1" + n::kStageStarUnmetSuffix, 0, kCategoryY, nullptr, a);
    selectionFrame = ui::UIFactory::CreateButton(go, n::kStageStarFrameSprite, 0, 0);
    if (selectionFrame) {
        selectionFrame->SetDimensions(kSize, kSize);
        selectionFrame->SetDepth(5);
        selectionFrame->SetSpriteType(1);
        // SetSelected may have been called before the frame existed, so the stored state decides
        // whether it shows.
        selectionFrame->gameObject()->SetActive(selected_);
    }
    // Replays what came before the parts existed. The flags tell "nothing given yet" from a real
    // record or code of zero.
    if (recordGiven_) ShowRecord();
    if (requirementGiven_) SetRequirement(requirementCode);
}

// Clamps at both ends: 5 gives 3 and -1 gives 0.
int32_t StageStarIcon::LitStars(int32_t result) { return std::clamp(result, 0, kStars); }

// The two values needed are copied, so the message does not have to outlive the call. A null
// record only hides the icon; the values stored earlier stay.
void StageStarIcon::SetRecord(const net::Msg1086* record) {
    if (!record) {
        gameObject()->SetActive(false);
        return;
    }
    gameObject()->SetActive(true);
    recordGiven_ = true;
    recordStars_ = record->stars;
    recordCleared_ = record->cleared;
    ShowRecord();
}

void StageStarIcon::ShowRecord() {
    // A result above three lights the three stars there are.
    const int32_t lit = LitStars(recordStars_);
    // Stars fill from the left: a result of 2 lights the ones at x = -30 and 0. Before Start the
    // handles are empty and the loop changes nothing.
    for (int32_t k = 0; k < kStars; ++k)
        if (auto& star = stars[size_t(k)])
            star->SetSpriteName(k < lit ? n::kStageStarLitSprite : n::kStageStarEmptySprite);
    if (markerLabel) markerLabel->gameObject()->SetActive(recordCleared_ == 0);
}

// Compares categoryName with the table's texts, so the owner must supply the same wording as the
// table holds, not a key or a number. The first match wins.
int32_t StageStarIcon::CategoryIndex() const {
    for (int32_t i = 1; i <= kCategories; ++i)
        if (categoryName == TextTable::GetText(n::kStageStarCategoryKey + std::to_string(i))) return i;
    return 0;
}

std::string StageStarIcon::GetCategoryText() const {
    const int32_t index = CategoryIndex();
    // An unmatched name uses the text after the last category, number 5.
    return TextTable::GetText(n::kStageStarCategoryText + std::to_string(index == 0 ? kCategories + 1 : index));
}

// A code of 1000 or more packs two numbers: 2015 splits into tier 2 and plain 15, while 45 has
// only the plain part. The level is compared with the whole code, so it must be packed the same
// way: 2016 meets 2015, but 1090 does not.
std::string StageStarIcon::RequirementText(int32_t code, int32_t level, const std::string& categoryText) {
    const bool tiered = code >= kTierCode;
    const std::string tier = std::to_string(code / kTierCode), plain = std::to_string(code % kTierCode);
    if (level >= code)
        return tiered ? framework::FormatIndexedSafe(TextTable::GetText(n::kStageStarMetTierFormat),
                                                     {categoryText, tier, plain})
                      : framework::FormatIndexedSafe(TextTable::GetText(n::kStageStarMetFormat), {categoryText, plain});
    return tiered ? framework::FormatIndexedSafe(TextTable::GetText(n::kStageStarUnmetTierFormat), {tier, plain})
                  : framework::FormatIndexedSafe(TextTable::GetText(n::kStageStarUnmetFormat), {plain});
}

// The player's level is read at call time and not watched, so a level change shows only after
// another call. The same holds for categoryName.
void StageStarIcon::SetRequirement(int32_t code) {
    requirementCode = code;
    requirementGiven_ = true;
    const int32_t level = OwnLevel();
    const int32_t category = CategoryIndex();
    if (categoryIcon && category != 0)
        categoryIcon->SetSpriteName(std::string(n::kStageStarCategorySprite) + std::to_string(category) +
                                    (level >= code ? "" : n::kStageStarUnmetSuffix));
    if (requirementLabel) requirementLabel->SetText(RequirementText(code, level, GetCategoryText()));
}

// Changes this icon's frame only; the shared slot is set in OnClicked and emptied in OnDestroy.
void StageStarIcon::SetSelected(bool selected) {
    selected_ = selected;
    if (selectionFrame) selectionFrame->gameObject()->SetActive(selected);
}

// The slot is updated after the callback, so Selected() still returns the previous icon while the
// owner's code runs. A second click on the same icon keeps its frame and calls the owner again.
void StageStarIcon::OnClicked(engine::GameObject*) {
    SetSelected(true);
    StageStarIcon* previous = Selected();
    if (previous && previous != this) previous->SetSelected(false);
    if (clickCallback) clickCallback(gameObject());
    SelectedSlot() = engine::Handle<StageStarIcon>(this);
}

void StageStarIcon::OnDestroy() {
    // Another icon may have been selected since, and its entry must survive this one's end.
    if (SelectedSlot().get() == this) SelectedSlot() = {};
}

}  // namespace features
