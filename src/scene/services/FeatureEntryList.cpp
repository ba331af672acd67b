/*
 * Walks an ordered list of configured features and shows a hint for one of them at a time. index_
 * marks the current entry and currentName_ tells whether it has been taken up for showing: with no
 * name the list waits for a level, with a name it waits for that feature to open. The constructor
 * finds the starting entry, OnLevelChanged takes up a waiting one, and OnFeatureOpened moves on
 * through Next. ShowEntry fills the view, which is built on first use, and the host service
 * supplies the parent, icons, switches and mask.
 */
#include "scene/services/FeatureEntryList.h"

#include <memory>

#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "engine/scene/Physics.h"
#include "engine/scene/Transform.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/data/SceneMath.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/ConfigTables.h"
#include "framework/text/IndexedFormat.h"
#include "framework/text/Texts.h"
#include "ui/UIFactory.h"
#include "ui/globals/GameGlobals.h"
#include "ui/util/ConfigPath.h"
#include "ui/widgets/TextureCells.h"
#include "ui/window/WindowManager.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/panel/UIRenderPanel.h"
#include "uikit/text/UILabel.h"

namespace scene {

using engine::Vector3;

namespace {

std::unique_ptr<FeatureEntryList>& Slot() {
    static std::unique_ptr<FeatureEntryList> instance;
    return instance;
}

IFeatureEntryHost& Host() {
    // Stands in when no host is registered, so callers can use the result without a null test. The
    // service is looked up on each call, so a host registered later is picked up.
    static IFeatureEntryHost none;
    if (auto* host = engine::Service<IFeatureEntryHost>::Find()) return *host;
    return none;
}

const framework::LocalPlayerData* Own() { return framework::DataManager::Instance().LocalPlayer.get(); }

int32_t OwnAttachment() { return Host().AttachmentValue(); }

}  // namespace

FeatureEntryList& FeatureEntryList::Instance() {
    // The constructor is private, so std::make_unique could not call it. The slot is filled only
    // after the constructor has returned, and that may already have built the view.
    if (!Slot()) Slot().reset(new FeatureEntryList());
    return *Slot();
}

void FeatureEntryList::ResetInstance() {
    Slot().reset();
    ready = false;
}

// Inserts commas from the right, so earlier insertions do not shift the positions still to come:
// 1234567 becomes "1234,567" at position 4 and "1,234,567" at position 1. The sign is put in front
// afterwards, so it is not counted as a digit and -123456 gives "-123,456".
std::string FeatureEntryList::FormatThousands(int64_t value) {
    std::string digits = std::to_string(value < 0 ? -value : value);
    for (int i = int(digits.size()) - 3; i > 0; i -= 3) digits.insert(std::size_t(i), ",");
    return value < 0 ? "-" + digits : digits;
}

// Stops at the first entry that is above the character's level or whose feature is still closed.
// In the first case index_ stays on that entry without a name, which is the state OnLevelChanged
// continues from. If every feature is open, index_ ends equal to Count. Without a local player the
// level counts as 0.
FeatureEntryList::FeatureEntryList() {
    table_ = framework::ConfigTables::Instance().Get(kTable);
    const framework::JsonValue* list = ui::ConfigPath::GetNode(table_.get(), kTable);
    // Points into the document held by table_, so table_ must be kept as long as entries_ is used.
    entries_ = list && list->IsArray() ? list : nullptr;
    if (Own() && Own()->MapId == kEmptyMap) return;
    const int32_t level = Own() ? Own()->Level : 0;
    for (index_ = 0; index_ < Count(); ++index_) {
        const framework::JsonValue* entry = Entry(index_);
        if (level < ui::ConfigPath::GetInt(entry, kLevelKey)) return;
        if (!ui::GameGlobals::IsFeatureOpen(ui::ConfigPath::GetString(entry, kNameKey).value_or(""), false)) {
            ShowEntry();
            return;
        }
    }
}

int32_t FeatureEntryList::Count() const { return entries_ ? int32_t(entries_->AsArray().size()) : 0; }

const framework::JsonValue* FeatureEntryList::Entry(int32_t i) const {
    return i >= 0 && i < Count() ? &entries_->AsArray()[std::size_t(i)] : nullptr;
}

// The loop repeats in one case only: the "Attachment" entry is passed over when the own attachment
// value is not 0. Every other path ends in a return.
void FeatureEntryList::ShowEntry() {
    while (true) {
        if (!view_) BuildView();
        const framework::JsonValue* entry = Entry(index_);
        if (!entry) return;  // a passed-over last entry leaves nothing to show
        // Set before the icon is looked up, so OnFeatureOpened can move past this entry even when
        // one of the early returns below is taken.
        currentName_ = ui::ConfigPath::GetString(entry, kNameKey);
        std::optional<std::string> icon = currentName_ ? Host().FeatureIcon(*currentName_) : std::nullopt;
        if (icon) {
            // Keeps the part before the first underscore: "bag_on" becomes "bag" and the picture
            // "feature_bag_icon". A name without an underscore is kept whole.
            icon = icon->substr(0, icon->find('_'));
        } else {
            int32_t kind = -1;
            for (std::size_t k = 0; k < kSpecialNames.size(); ++k)
                if (currentName_ && *currentName_ == kSpecialNames[k]) kind = int32_t(k);
            if (kind < 0) {
                engine::Debug::Log(kUnknownFeatureLog + currentName_.value_or(""));
                return;
            }
            if (kind == 0) {
                icon = kAttachmentIcon;
                if (OwnAttachment() != 0) {
                    ++index_;
                    continue;
                }
            } else if (kind == 1) {
                icon = kGiftIcon;
            } else if (!Host().FeatureSwitch(kind - 2)) {
                // Kinds 2 and 3 ask the host for switches 0 and 1; a switch that is off ends here,
                // before the picture and label are touched.
                return;
            }
        }
        if (picture_)
            picture_->SetTextureName(
                framework::AssetPaths::SimplePath(std::string(kPicturePrefix) + icon.value_or("") + kPictureSuffix));
        if (label_)
            label_->SetText(
                framework::FormatIndexedSafe(framework::TextTable::GetTextById(kLabelTextId),
                                             {Host().FormatThousands(ui::ConfigPath::GetInt(entry, kAmountKey)),
                                              ui::ConfigPath::GetString(entry, kCaptionKey).value_or("")}));
        if (view_) view_->SetActive(true);
        return;
    }
}

void FeatureEntryList::BuildView() {
    view_ = ui::UIFactory::AddChildAt(Host().ViewParent(), 200, 125, 0);
    view_->SetName(kObjectName);
    // Kept hidden until ShowEntry has set the picture and the text.
    view_->SetActive(false);
    picture_ = ui::UIFactory::AddChildComponent<ui::CellGroupView>(view_.get(), 0, 0, 0);
    picture_->SetSize(50, 50);
    picture_->clickHandler = uikit::UIObjectEventHandler::Callback(this, &FeatureEntryList::ShowTip);
    label_ = ui::UIFactory::CreateLabelStyled(view_.get(), "", 0, 0, 100, 30, 20);
    label_->SetFontSize(18);
    label_->SetPivot(4);
    label_->transform()->SetLocalPosition(Vector3(0, -25, 0));
    label_->SetDepth(1);
}

void FeatureEntryList::OnLevelChanged(int32_t newLevel) {
    // The first test also protects the next line, as there is no entry at Count. A name means an
    // entry has already been taken up. Otherwise an entry with level 12 starts showing when
    // newLevel reaches 12.
    if (index_ == Count() || currentName_) return;
    if (ui::ConfigPath::GetInt(Entry(index_), kLevelKey) <= newLevel) ShowEntry();
}

void FeatureEntryList::OnFeatureOpened(const std::string& name) {
    if (name.empty() || !currentName_ || name != *currentName_) return;
    Next();
}

void FeatureEntryList::Next() {
    ++index_;
    // Only the one following entry is tried. If its level is too high or its feature is already
    // open, the view is hidden.
    if (CanShowCurrent()) {
        ShowEntry();
        return;
    }
    // Without this reset OnLevelChanged would take the list as still showing an entry and would
    // return at once.
    currentName_.reset();
    if (picture_) picture_->SetTextureName("");
    if (view_) view_->SetActive(false);
}

bool FeatureEntryList::CanShowCurrent() const {
    const framework::JsonValue* entry = Entry(index_);
    if (!entry) return false;
    const int32_t level = Own() ? Own()->Level : 0;
    return ui::ConfigPath::GetInt(entry, kLevelKey) <= level &&
           !ui::GameGlobals::IsFeatureOpen(ui::ConfigPath::GetString(entry, kNameKey).value_or(""), false);
}

void FeatureEntryList::ShowTip(engine::GameObject*) {
    Host().SetMask(true);
    // The tip is built on the first tap and afterwards only switched on again, so it keeps its
    // panel and collider.
    if (tip_) {
        tip_->gameObject()->SetActive(true);
    } else {
        tip_ = ui::UIFactory::CreateButton(view_.get(), kTipSprite, 275, -40,
                                           uikit::UIObjectEventHandler::Callback(this, &FeatureEntryList::HideTip));
        tip_->SetDimensions(400, 100);
        auto panel = tip_->gameObject()->AddComponent<uikit::UIRenderPanel>();
        panel->SetDepth(ui::WindowManager::NextDepth());
        panel->renderQueueAssignment = 1;
        panel->startingRenderQueue = 3410;
        tipLabel_ = ui::UIFactory::CreateLabel(tip_->gameObject(), "", 0, 0, 100, 30, 20);
        tipLabel_->SetEffectStyle(0);
        tipLabel_->SetColor(engine::Color(0, 0, 0, 1));
        tipLabel_->SetSpacingY(5);
        tipLabel_->SetOverflowMethod(3);
        tipLabel_->SetDimensions(350, 100);
        tipLabel_->transform()->SetLocalPosition(Vector3(-175, -4, 0));
        auto box = tip_->gameObject()->GetComponent<engine::BoxCollider>();
        if (!box) box = tip_->gameObject()->AddComponent<engine::BoxCollider>();
        // The collider is sized to the screen, far beyond the 400 by 100 sprite, so a tap beside
        // the tip can reach HideTip too.
        box->SetSize(Vector3(float(framework::SceneMath::ScreenWidth), float(framework::SceneMath::ScreenHeight), 0));
    }
    // Set on every showing, because index_ may have moved on since the tip was built.
    if (tipLabel_) tipLabel_->SetText(ui::ConfigPath::GetString(Entry(index_), kTipKey).value_or(""));
}

void FeatureEntryList::HideTip(engine::GameObject*) {
    // Undoes the SetMask(true) of ShowTip; the two calls have to stay paired or the mask would
    // remain.
    Host().SetMask(false);
    if (tip_) tip_->gameObject()->SetActive(false);
}

}  // namespace scene
