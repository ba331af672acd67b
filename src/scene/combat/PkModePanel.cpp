/*
 * Builds and runs the selector of the PK mode: an icon for the current mode and a list of five
 * rows that folds out. Start loads the atlas, its callback builds the widgets, and Build ends in
 * Refresh, which places them and folds the list. A click on a row passes the map and level checks,
 * then either folds the list or posts the wanted mode, after a question if that is switched on.
 * The click itself does not change the current mode; Refresh applies one, and writes it to the
 * player data, the panel and the global route mode together.
 */
#include "scene/combat/PkModePanel.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Service.h"
#include "engine/scene/Physics.h"
#include "engine/scene/Transform.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Services.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/ConfigTables.h"
#include "framework/resources/ResourceLoader.h"
#include "framework/text/Texts.h"
#include "scene/combat/CombatNames.h"
#include "ui/UIFactory.h"
#include "ui/globals/GameGlobals.h"
#include "ui/popup/ConfirmDialog.h"
#include "ui/util/ConfigPath.h"
#include "ui/widgets/GroupedToggle.h"
#include "ui/window/WindowManager.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UISpriteAtlas.h"
#include "uikit/input/UIEventRelay.h"
#include "uikit/panel/UIRenderPanel.h"
#include "uikit/text/UILabel.h"

namespace scene {

using engine::Vector3;

namespace {

// Set by each Start, so the panel started last is the shared one.
engine::Handle<PkModePanel> g_shared;

framework::LocalPlayerData* Own() { return framework::DataManager::Instance().LocalPlayer.get(); }

}  // namespace

// Returns the index in kNames, which is also the mode's number, ignoring case; -1 for an unknown
// name. The row objects carry these names, so OnModeClick can turn a clicked object back into its
// mode.
int32_t PkMode::FromName(const std::string& name) {
    auto lower = [](std::string s) {
        // The unsigned char parameter matters: std::tolower is undefined for negative char values
        // other than EOF.
        std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
        return s;
    };
    for (std::size_t i = 0; i < kNames.size(); ++i)
        if (lower(kNames[i]) == lower(name)) return int32_t(i);
    return -1;
}

PkModePanel* PkModePanel::GetShared() { return g_shared.get(); }

void PkModePanel::ClearShared() { g_shared = {}; }

// False until the atlas has arrived and Build has run; Refresh may be called before that and then
// just stores the mode.
bool PkModePanel::IsBuilt() const { return modeRows_[0] && modeIcons_[0] && label_; }

void PkModePanel::Start() {
    g_shared = engine::Handle<PkModePanel>(this);
    std::string path = framework::AssetPaths::BundlePathMapped(kBundleName, "", kBundleFolder);
    // Every occurrence is cut out. The search starts from the beginning each time, so one formed
    // by joining the two remaining ends is removed as well. kPathRemoved must not be empty, or the
    // loop would not end.
    for (std::size_t at = path.find(kPathRemoved); at != std::string::npos; at = path.find(kPathRemoved))
        path.erase(at, std::char_traits<char>::length(kPathRemoved));
    framework::ResourceLoader::Instance().LoadAtlas(path, framework::LoadCallback(this, &PkModePanel::OnAtlasLoaded),
                                                    {}, {}, {}, 2);
}

void PkModePanel::OnAtlasLoaded(framework::LoadParam& asset) { Build(asset.atlas.get()); }

void PkModePanel::Build(engine::Component* atlasComponent) {
    auto* atlas = dynamic_cast<uikit::UISpriteAtlas*>(atlasComponent);
    engine::GameObject* root = gameObject();
    label_ = ui::UIFactory::CreateLabel(root, "", 0, 0, 100, 30, 20);
    label_->SetPivot(4);
    label_->transform()->SetLocalPosition(Vector3(55, -110, 0));
    label_->gameObject()->SetName(kLabelName);
    label_->SetDepth(3);
    label_->SetOverflowMethod(uikit::UILabel::Overflow::ShrinkContent);
    label_->SetDimensions(80, 35);
    // The label's text is kept empty, so the click area is given outright, with the same 80 by 35
    // as the label.
    auto box = label_->gameObject()->AddComponent<engine::BoxCollider>();
    box->SetSize(Vector3(80, 35, 0));
    box->SetCenter(Vector3(0, 0, 0));
    uikit::UIEventRelay::Get(label_->gameObject())->onClick +=
        uikit::UIObjectEventHandler::Callback(this, &PkModePanel::Toggle);
    label_->SetText("");
    currentIcon_ = ui::UIFactory::CreateButton(root, kCurrentIconSprite, 56, -109, nullptr, atlas);
    currentIcon_->SetDepth(4);
    background_ = ui::UIFactory::CreateButton(root, kBackgroundSprite, 195, -256, nullptr, atlas);
    background_->SetSpriteType(1);
    background_->SetDimensions(300, 246);
    root->AddComponent<uikit::UIRenderPanel>()->SetDepth(ui::WindowManager::NextDepth());
    for (int i = 0; i < 5; ++i) {
        auto& icon = modeIcons_[std::size_t(i)];
        icon = ui::UIFactory::CreateButton(root, kIconPrefix + std::to_string(i), 0, 0, nullptr, atlas);
        icon->SetDepth(ui::GameGlobals::NextPanelDepth());
        icon->transform()->SetLocalScale(Vector3(1, 1, 1));
        icon->gameObject()->SetName(PkMode::kNames[std::size_t(i)]);
    }
    for (int i = 0; i < 5; ++i) {
        auto& row = modeRows_[std::size_t(i)];
        row =
            ui::UIFactory::CreateButton(root, kRowPrefix + std::to_string(i), 0, 0,
                                        uikit::UIObjectEventHandler::Callback(this, &PkModePanel::OnModeClick), atlas);
        row->SetDepth(ui::GameGlobals::NextPanelDepth());
        row->transform()->SetLocalScale(Vector3(1, 1, 1));
        // This name is the row's link to its mode: OnModeClick reads it back through
        // PkMode::FromName, so renaming the object makes its clicks do nothing.
        row->gameObject()->SetName(PkMode::kNames[std::size_t(i)]);
        row->SetPivot(3);
        auto collider = row->gameObject()->GetComponent<engine::BoxCollider>();
        // A collider the button already has is reused, so that the row does not end up with two
        // click areas.
        if (!collider) collider = row->gameObject()->AddComponent<engine::BoxCollider>();
        collider->SetCenter(Vector3(53, 0, 0));
        collider->SetSize(Vector3(298, 38, 0));
    }
    for (auto& line : separators_) {
        line = ui::UIFactory::CreateButton(root, kSeparatorSprite, 0, 0);
        line->SetDimensions(269, 3);
        line->SetDepth(6);
    }
    // A mode set while the atlas was loading is not lost: Refresh has already put it in the player
    // data, or in mode_ when there is no player data.
    Refresh(Own() ? Own()->PkMode : mode_);
}

// The mode is stored before the check for widgets, so the values are right even when nothing can
// be drawn yet. Each call also folds the list.
void PkModePanel::Refresh(int32_t mode) {
    if (auto* own = Own()) own->PkMode = mode;
    mode_ = mode;
    // The shared mode the hostility rule reads on the free-fight map.
    ui::GameGlobals::RouteMode = mode;
    expanded_ = false;
    if (!IsBuilt()) return;
    // The panel names the mode by its icon: the label is emptied, not given
    // the mode's text.
    label_->SetText("");
    currentIcon_->SetSpriteName(kIconPrefix + std::to_string(mode));
    // Row i lies at rowOrigin_.y - i * rowSpacing_, and its separator 23 below it. With an origin
    // of -160 and a spacing of 46, row 2 would be at -252 and its line at -275. The last row has
    // no separator.
    float y = rowOrigin_.y;
    for (int i = 0; i < 5; ++i) {
        modeIcons_[std::size_t(i)]->transform()->SetLocalPosition(Vector3(rowOrigin_.x, y, rowOrigin_.z));
        modeRows_[std::size_t(i)]->transform()->SetLocalPosition(Vector3(145, y, rowOrigin_.z));
        modeIcons_[std::size_t(i)]->gameObject()->SetActive(false);
        modeRows_[std::size_t(i)]->gameObject()->SetActive(false);
        if (i < 4) {
            separators_[std::size_t(i)]->transform()->SetLocalPosition(Vector3(194, y - 23, rowOrigin_.z));
            separators_[std::size_t(i)]->gameObject()->SetActive(false);
        }
        background_->gameObject()->SetActive(false);
        y -= rowSpacing_;
    }
}

void PkModePanel::SetExpanded(bool expanded) {
    // Before the build the call is dropped without changing expanded_, so the flag does not claim
    // a list that is not there.
    if (expanded == expanded_ || !modeRows_[0] || !modeIcons_[0]) return;
    expanded_ = expanded;
    for (auto& icon : modeIcons_) icon->gameObject()->SetActive(expanded);
    for (auto& row : modeRows_) row->gameObject()->SetActive(expanded);
    for (auto& line : separators_) line->gameObject()->SetActive(expanded);
    background_->gameObject()->SetActive(expanded);
}

void PkModePanel::OnModeClick(engine::GameObject* clicked) {
    // The check comes before the row is looked at, so where changes are refused even a click on
    // the current mode shows the notice and leaves the list as it is.
    if (!clicked || !CanChangeMode()) return;
    const int32_t mode = PkMode::FromName(clicked->name());
    if (mode < 0) return;
    if (mode == mode_) SetExpanded(!expanded_);
    // The wanted mode is kept in a member because the confirm callback takes no argument:
    // GetModeText and SendModeChange both read it from here. A click on the current mode ends on
    // the next line, having only toggled the list.
    pendingMode_ = mode;
    if (pendingMode_ == mode_) return;
    // Changing to PkMode::None is sent without asking, whatever the setting.
    if (askBeforeChange && pendingMode_ != PkMode::None)
        Ask();
    else
        SendModeChange();
}

void PkModePanel::Ask() {
    // These are static values of the dialog class, not of this one question, and are set before
    // Show lays the message out.
    ui::ConfirmDialog::messageSpacingY = 10;
    ui::ConfirmDialog::messageOffsetY = 40;
    ui::ConfirmDialog::messageAlignment = 1;
    ui::ConfirmDialog::showSecondButton = true;
    const std::string message =
        std::string(kAskOpening) + GetModeText() + kAskJoining + framework::TextTable::GetTextById(kAskTextId);
    ui::ConfirmDialog* dialog = ui::ConfirmDialog::Instance();
    if (!dialog) return;
    // Only the confirm button gets a callback; the other one's is empty, so it sends nothing and
    // mode_ stays as it was.
    ui::DialogCallback confirm;
    confirm += engine::Callback<void()>(this, &PkModePanel::SendModeChange);
    dialog->Show(message, confirm, "", ui::DialogCallback(), 0, true, 21, 500, 250);
    engine::Handle<ui::GroupedToggle> box = ui::UIFactory::CreateGroupedToggle(
        dialog->gameObject(), framework::TextTable::GetTextById(kAskAgainTextId), 45, -155);
    if (!box) return;
    // The box shows the opposite of askBeforeChange: ticked means no further question.
    // OnAskAgainToggle turns it round the same way, and the two must stay in step.
    box->SetState(!askBeforeChange);
    box->clickHandler = uikit::UIObjectEventHandler::Callback(this, &PkModePanel::OnAskAgainToggle);
}

void PkModePanel::OnAskAgainToggle(engine::GameObject* clicked) {
    if (!clicked) return;
    if (auto box = clicked->GetComponent<ui::GroupedToggle>()) askBeforeChange = !box->GetState();
}

// Not a silent query: a refusal by map or by level also shows its notice. The map list is tested
// first, so on a listed map its notice appears whatever the level. Without player data the answer
// is no, with no notice.
bool PkModePanel::CanChangeMode() {
    const framework::LocalPlayerData* own = Own();
    if (!own) return false;
    auto table = framework::ConfigTables::Instance().Get(kConfigTable);
    const framework::JsonValue* maps = ui::ConfigPath::GetNode(table.get(), kFixedMapsPath);
    if (maps && maps->IsArray()) {
        const std::string map = std::to_string(own->MapId);
        for (const framework::JsonValue& entry : maps->AsArray()) {
            // Map ids are compared as text, so an entry must read exactly like the decimal id.
            if (entry.ToText() != map) continue;
            framework::services::ShowNotice(ui::ConfigPath::GetString(table.get(), kFixedMapsTextPath).value_or(""));
            return false;
        }
    }
    // Maps 60000 to 69999, both ends included, are exempt from the minimum level, but not from the
    // map list above.
    const bool band600 = own->MapId >= 60000 && own->MapId <= 69999;
    if (own->Level < kMinLevel && !band600) {
        framework::services::ShowNotice(framework::TextTable::GetTextById(kLowLevelTextId));
        return false;
    }
    return true;
}

std::string PkModePanel::GetModeText() const {
    // Modes 1 to 4 use texts 0 to 3; mode 0 and any value outside the range give an empty text,
    // which also keeps the index within the table.
    if (pendingMode_ < 1 || pendingMode_ > 4) return "";
    return framework::TextTable::GetTextById(kModeTextIds[std::size_t(pendingMode_ - 1)]);
}

void PkModePanel::SendModeChange() {
    // Only posts the wish. mode_ and the icon keep the old mode until Refresh is called with the
    // new one.
    framework::AppFacade::Instance().SendNotification(combat_names::kPkModeChangeNotification,
                                                      engine::Value(int32_t(pendingMode_)));
}

void PkModePanel::GuideStep() {
    auto* guide = engine::Service<IPkModeGuide>::Find();
    if (!guide) return;
    const int32_t counter = guide->StepCounter();
    // The counter is moved on before the step is chosen, so the next call takes the next step; the
    // branches below test the old value. From 2 on, nothing but the counter changes.
    guide->SetStepCounter(counter + 1);
    if (counter == 0 && mode_ != PkMode::Marked) {
        guide->SetStepKey(kGuideKey);
        guide->MarkTarget(label_ ? label_->gameObject() : nullptr, true, guide->MarkerDelay(), 0, 0, 0);
    } else if (counter == 0) {
        // With the mode already Marked there is nothing to point at. The increase is undone before
        // Continue, so the guide goes on with a counter of 0.
        guide->SetStepCounter(0);
        guide->Continue();
    } else if (counter == 1) {
        guide->MarkTarget(modeRows_[4] ? modeRows_[4]->gameObject() : nullptr, false, 0.01f, 30, 50, 280);
    }
}

}  // namespace scene
