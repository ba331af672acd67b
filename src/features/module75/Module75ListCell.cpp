/*
 * Draws one row of a player list and turns taps on it into notifications. Build makes the widgets,
 * Refresh then fills them from a Module75Record and chooses the extras by
 * Module75Helper::currentPage, so the page must be set before a cell is refreshed. The record
 * stays in the cell's data, where the tap handlers read it back. Cells share the search selection
 * through Module75Helper and the highlighted cell through Module75Window, so that a tap on one
 * cell can remove the highlight from another.
 */
#include "features/module75/Module75ListCell.h"

#include <cmath>

#include "engine/core/Reflection.h"
#include "engine/scene/Physics.h"
#include "engine/scene/Transform.h"
#include "features/module75/Module75Names.h"
#include "features/module75/Module75Window.h"
#include "features/names/FeatureNames.h"
#include "features/text/TextFormat.h"
#include "framework/data/DataManager.h"
#include "framework/data/SceneMath.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/WindowCommands.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/ConfigTables.h"
#include "framework/sound/SoundFacade.h"
#include "framework/text/Texts.h"
#include "scene/entity/LocalPlayer.h"
#include "scene/map/MapBounds.h"
#include "ui/UIFactory.h"
#include "ui/globals/GameGlobals.h"
#include "ui/popup/PositionedPopup.h"
#include "ui/util/ConfigPath.h"
#include "ui/util/ItemUtil.h"
#include "ui/widgets/GameSprite.h"
#include "ui/widgets/GroupedToggle.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UITools.h"
#include "uikit/input/EventDelegate.h"
#include "uikit/input/UIEventRelay.h"
#include "uikit/interact/UIButtons.h"
#include "uikit/text/UILabel.h"

namespace features {

namespace {

namespace n = names;
using engine::Vector3;
using framework::TextTable;

// Layout of a cell (local to the cell).
constexpr float kBackgroundX = 182;
constexpr int32_t kBackgroundWidth = 428, kBackgroundHeight = 95;
constexpr float kPortraitX = 13;
constexpr int32_t kPortraitSize = 78;
constexpr float kNameX = 61.3f, kNameY = 15;
constexpr int32_t kNameWidth = 220, kNameFontSize = 22;
constexpr float kLevelX = 68, kLevelY = -18;
constexpr int32_t kLevelWidth = 150, kLevelFontSize = 20;
constexpr int32_t kLabelHeight = 30, kLabelInitialFontSize = 20;
// The info label starts at kInfoX; Refresh moves it to kInfoPlaceX on the page that shows a place.
constexpr float kInfoX = 275, kInfoPlaceX = 200;
constexpr int32_t kInfoWidth = 190, kInfoHeight = 20;
constexpr float kHelpX = 222;
// Also the first size of an icon's hit area, so the two agree from the start.
constexpr int32_t kIconWidth = 72, kIconHeight = 60;
constexpr float kValueX = 190;
constexpr int32_t kValueWidth = 58, kValueHeight = 18;
constexpr float kProfileX = 292, kActionX = 352, kIconScale = 1.3f;
constexpr float kCheckBoxX = 280;
constexpr float kCellZ = -10;
// The level counts in thousands above this.
constexpr int32_t kLevelStep = 1000;
// The help popup.
constexpr int32_t kHelpText = 107900, kHelpWidth = 425, kHelpHeight = 325, kHelpFontSize = 18;
// Level texts: the unit after a plain level, the thousands format.
constexpr int32_t kLevelUnitText = 100363, kLevelThousandsText = 100362;
// The first rank value of the name colours.
constexpr int32_t kFirstRankValue = 98;
const engine::Color kWhite{1, 1, 1, 1};
const engine::Color kGrey{0.5f, 0.5f, 0.5f, 1};
const engine::Color kInactivePortrait{0, 1, 1, 1};

std::string ImagePath(const char* image) {
    return framework::AssetPaths::BundlePathMapped(n::kModule75ImageBundle, image, n::kModule75ImageFolder);
}

// An icon with its own hit area: a box collider that follows the sprite's
// size and a push button.
engine::Handle<ui::GameSprite> IconButton(engine::GameObject* parent, const char* image, float x, const char* name) {
    // No click handler is attached here: Build adds a UIPushButton to the help and profile icons
    // and a UIEventRelay handler to the action icon.
    auto icon = ui::UIFactory::CreateSprite(parent, ImagePath(image), x, 0, 0, kIconWidth, kIconHeight);
    icon->SetDepth(uikit::UITools::NextWidgetDepth(parent));
    icon->gameObject()->SetName(name);
    auto box = icon->gameObject()->AddComponent<engine::BoxCollider>();
    box->SetSize(Vector3(float(kIconWidth), float(kIconHeight), 0));
    // Lets the hit area follow later size changes, such as MakePixelPerfect in Build.
    icon->autoResizeBoxCollider = true;
    return icon;
}

// Used together with greying, so that an icon that looks disabled takes no taps either. A null
// object or one without a box collider is left alone.
void SetColliderEnabled(engine::GameObject* go, bool enabled) {
    if (!go) return;
    if (auto box = go->GetComponent<engine::BoxCollider>()) box->SetEnabled(enabled);
}

}  // namespace

// Each widget is made only while its handle is empty, so a repeated call adds just what is
// missing. The order of the blocks matters: each widget takes the next free depth under the cell,
// which puts the background lowest and later widgets above it.
void Module75ListCell::Build() {
    clickHandler = uikit::UIObjectEventHandler::Callback(this, &Module75ListCell::OnTap);
    engine::GameObject* go = gameObject();
    auto next = [go] { return uikit::UITools::NextWidgetDepth(go); };
    if (!background) {
        background = ui::UIFactory::CreateButton(go, n::kModule75CellSprite, kBackgroundX, 0);
        background->SetDimensions(kBackgroundWidth, kBackgroundHeight);
        background->SetDepth(next());
        background->gameObject()->SetName(n::kModule75CellBackgroundName);
    }
    if (!portrait) {
        portrait = ui::UIFactory::CreateButton(go, n::kModule75PortraitSprite, kPortraitX, 0);
        portrait->SetDimensions(kPortraitSize, kPortraitSize);
        uikit::UIEventRelay::Get(portrait->gameObject())->onClick =
            uikit::UIObjectEventHandler::Callback(this, &Module75ListCell::OnPortraitTap);
        portrait->SetDepth(next());
        portrait->gameObject()->SetName(n::kModule75PortraitName);
    }
    auto label = [&](engine::Handle<uikit::UILabel>& field, float x, float y, int32_t width, int32_t height,
                     const char* name) {
        field = ui::UIFactory::CreateLabel(go, "", 0, 0, 100, kLabelHeight, kLabelInitialFontSize);
        // The position is set through the transform with floats, so a fraction such as the 61.3 of
        // the name is kept.
        field->transform()->SetLocalPosition(Vector3(x, y, 0));
        field->SetDimensions(width, height);
        field->SetDepth(next());
        field->gameObject()->SetName(name);
    };
    if (!nameLabel) {
        label(nameLabel, kNameX, kNameY, kNameWidth, kLabelHeight, n::kModule75CellNameName);
        nameLabel->SetFontSize(kNameFontSize);
    }
    if (!levelLabel) {
        label(levelLabel, kLevelX, kLevelY, kLevelWidth, kLabelHeight, n::kModule75CellLevelName);
        levelLabel->SetFontSize(kLevelFontSize);
    }
    if (!infoLabel) {
        label(infoLabel, kInfoX, 0, kInfoWidth, kInfoHeight, n::kModule75CellInfoName);
        infoLabel->SetOverflowMethod(1);
        // Hidden until Refresh has a distance or a place to show.
        infoLabel->gameObject()->SetActive(false);
    }
    if (!helpIcon) {
        helpIcon = IconButton(go, n::kModule75HelpImage, kHelpX, n::kModule75CellHelpName);
        helpIcon->SetSpriteType(3);
        helpIcon->SetFillDirection(1);
        auto push = helpIcon->gameObject()->AddComponent<uikit::UIPushButton>();
        // One static handler serves every cell, because ShowHelp is static and needs no cell. The
        // profile handler below is bound to its own cell and so is made per cell.
        static const uikit::EventCallback helpHandler(engine::Callback<void()>(&Module75ListCell::ShowHelp),
                                                      n::kModule75HelpMethod);
        uikit::EventDelegate::Add(&push->clickCallbacks, helpHandler);
    }
    if (!valueLabel) {
        valueLabel = ui::UIFactory::CreateLabel(go, n::kModule75ValuePlaceholder, int(kValueX), 0, 100, kLabelHeight,
                                                kLabelInitialFontSize);
        valueLabel->transform()->SetLocalPosition(Vector3(kValueX, 0, 0));
        valueLabel->SetDimensions(kValueWidth, kValueHeight);
        valueLabel->SetOverflowMethod(0);
        valueLabel->SetAlignment(2);
        // Read once and given to both labels: asking again after the value label has its depth
        // could give a higher number. The name label exists by now, since its block comes earlier.
        const int32_t depth = next();
        valueLabel->SetDepth(depth);
        nameLabel->SetDepth(depth);
        valueLabel->gameObject()->SetName(n::kModule75CellValueName);
    }
    // showProfileButton is read here only, so it must be set before Build for the button to
    // appear.
    if (!profileButton && showProfileButton) {
        profileButton = IconButton(go, n::kModule75ProfileImage, kProfileX, n::kModule75CellProfileName);
        // Sizes the sprite to its image first, then the scale enlarges that: an image 60 wide
        // shows 78 wide at 1.3.
        profileButton->MakePixelPerfect();
        profileButton->SetLocalScale(kIconScale, kIconScale, kIconScale);
        auto push = profileButton->gameObject()->AddComponent<uikit::UIPushButton>();
        uikit::EventDelegate::Add(
            &push->clickCallbacks,
            uikit::EventCallback(engine::Callback<void()>(this, &Module75ListCell::OnProfileButton),
                                 n::kModule75ProfileMethod));
    }
    // With the switch off the handle stays empty, which is why Refresh and OnActionButton test it
    // before use.
    if (!actionButton && ui::GameGlobals::Switch23) {
        actionButton = IconButton(go, n::kModule75ActionImage, kActionX, n::kModule75CellActionName);
        actionButton->MakePixelPerfect();
        actionButton->SetLocalScale(kIconScale, kIconScale, kIconScale);
        uikit::UIEventRelay::Get(actionButton->gameObject())->onClick =
            uikit::UIObjectEventHandler::Callback(this, &Module75ListCell::OnActionButton);
    }
    // Only z changes; the x and y the cell already has are kept.
    const Vector3 p = transform()->localPosition();
    transform()->SetLocalPosition(Vector3(p.x, p.y, kCellZ));
    ui::ListCell::Build();
}

// Null both when the cell has no data yet and when its data holds another type, so callers need a
// single test.
Module75Record Module75ListCell::Record() const {
    const Module75Record* record = data.TryAs<Module75Record>();
    return record ? *record : nullptr;
}

// A level of exactly 1000 still shows plainly with its unit. 1001 gives the format the parts 1 and
// 1, and 2350 gives 2 and 350. The remainder has no leading zeros: 1005 gives 1 and 5.
std::string Module75ListCell::LevelText(int32_t level) {
    if (level <= kLevelStep) return std::to_string(level) + TextTable::GetTextById(kLevelUnitText);
    return TextFormat(TextTable::GetTextById(kLevelThousandsText),
                      {std::to_string(level / kLevelStep), std::to_string(level % kLevelStep)});
}

// The value 98 takes the first colour of the table and 100 the third; 97, or a value past the
// table's end, gives white. The 64-bit subtraction can't overflow, even for the lowest int32
// value.
engine::Color Module75ListCell::NameColour(int32_t value18) {
    const auto& colours = ui::ItemUtil::ColorTable();
    const int64_t index = int64_t(value18) - kFirstRankValue;
    if (index < 0 || index >= int64_t(colours.size())) return kWhite;
    return colours[size_t(index)];
}

// The straight distance in whole cells, rounded down: with a cell width of 50, offsets of 90 and
// 120 make 150 and so 3 cells, while 149 would make 2. A result of 0 means less than one cell, or
// a cell width that is not positive, which must not be divided by.
int32_t Module75ListCell::GridDistance(const engine::Vector3& a, const engine::Vector3& b) {
    const double dx = double(a.x) - b.x, dy = double(a.y) - b.y, dz = double(a.z) - b.z;
    const double unit = framework::SceneMath::CellWidth;
    if (unit <= 0) return 0;
    return int32_t(std::trunc(std::sqrt(dx * dx + dy * dy + dz * dz) / unit));
}

void Module75ListCell::Refresh(const engine::Value& value) {
    const Module75Record* held = value.TryAs<Module75Record>();
    // An empty or foreign value leaves the cell as it was, including the record that taps act on.
    if (!held || !*held) return;
    data = value;
    const framework::Module75Data& r = **held;
    if (actionButton) {
        // The button works only while Value19 is 1. Look and collider are set together on each
        // refresh, which also replaces the lock OnActionButton may have set.
        actionButton->SetGrey(r.Value19 != 1);
        SetColliderEnabled(actionButton->gameObject(), r.Value19 == 1);
    }
    if (nameLabel) nameLabel->SetText(r.Name);
    if (levelLabel) levelLabel->SetText(LevelText(r.Level));
    if (portrait) {
        // IconIndex counts from 1 but the sprite names from 0, so index 1 uses the sprite numbered
        // 0.
        portrait->SetSpriteName(std::string(n::kModule75PortraitPrefix) + std::to_string(r.IconIndex - 1) +
                                n::kModule75PortraitSuffix);
        portrait->SetColor(r.Active ? kWhite : kInactivePortrait);
    }
    if (valueLabel) valueLabel->SetText(std::to_string(r.Value12));
    SetBackgroundGrey(!r.Active);
    const int32_t page = Module75Helper::currentPage;
    if (page != Module75Helper::page0Index && actionButton) actionButton->gameObject()->SetActive(false);
    if (page == Module75Helper::page5Index) {
        // The check box is made on the first refresh on this page. Its presence makes OnTap flip
        // the tick instead of selecting the cell.
        if (!checkBox) {
            checkBox = ui::UIFactory::CreateGroupedToggle(gameObject(), "", 0, 0);
            checkBox->gameObject()->SetName(n::kModule75CheckBoxName);
            checkBox->SetPosition(int32_t(kCheckBoxX), 0, 0);
            checkBox->SetText("");
            checkBox->gameObject()->SetActive(true);
        }
        // Each refresh clears the tick, so a cell given another record doesn't carry over the
        // choice made for the last one.
        checkBox->SetState(false);
    } else if (checkBox) {
        checkBox->SetState(false);
        checkBox->gameObject()->SetActive(false);
    }
    if (page == Module75Helper::page1Index && infoLabel) {
        infoLabel->gameObject()->SetActive(true);
        // A position within the map bounds gets the near text at once, and no distance is worked
        // out.
        if (scene::MapBounds::Contains(float(r.PosX), float(r.PosY))) {
            infoLabel->SetText(TextTable::GetText(n::kModule75TextNear));
        } else {
            Vector3 own(0, 0, 0);
            // The player in the scene gives the current position; without one the stored map
            // position serves, and without an own character the distance is measured from the
            // origin.
            if (const scene::LocalPlayer* player = scene::LocalPlayer::Instance()) {
                const engine::Vector2 p = player->GetPosition();
                own = Vector3(p.x, p.y, 0);
            } else if (const auto& data = framework::DataManager::Instance().LocalPlayer) {
                own = Vector3(float(data->MapX), float(data->MapY), 0);
            }
            const int32_t d = GridDistance(own, Vector3(float(r.PosX), float(r.PosY), 0));
            // A distance under one cell would read as 0, so it gets the near text instead.
            infoLabel->SetText(d == 0 ? TextTable::GetText(n::kModule75TextNear)
                                      : TextFormat(TextTable::GetText(n::kModule75TextDistance), {std::to_string(d)}));
        }
    }
    // The place text starts further left, at x 200 instead of 275, where the help icon (222) and
    // the value label (190) sit, so both are hidden first.
    if (page == Module75Helper::page3Index) {
        if (helpIcon) helpIcon->gameObject()->SetActive(false);
        if (valueLabel) valueLabel->gameObject()->SetActive(false);
        if (infoLabel) {
            infoLabel->transform()->SetLocalPosition(Vector3(kInfoPlaceX, 0, 0));
            infoLabel->gameObject()->SetActive(true);
            std::string place;
            // An inactive player gets an empty text. For an active one the key is the map id plus
            // a suffix, and a map without an entry in the table shows the prefix alone.
            if (r.Active) {
                const auto table = framework::ConfigTables::Instance().Get(n::kModule75PlaceTable);
                place = TextTable::GetText(n::kModule75TextPlacePrefix) +
                        ui::ConfigPath::GetString(table.get(), std::to_string(r.MapId) + n::kModule75PlaceSuffix)
                            .value_or("");
            }
            infoLabel->SetText(place);
        }
        if (nameLabel) nameLabel->SetColor(NameColour(r.Value18));
    }
}

// Drops two handles only; the other widgets keep theirs. Until Build makes the two again,
// SetSelected and SetBackgroundGrey do nothing.
void Module75ListCell::Release() {
    portrait = {};
    background = {};
}

void Module75ListCell::OnTap(engine::GameObject*) {
    framework::SoundFacade::PlayFixed2();
    // With a check box a tap only flips the tick: no RecordTapped goes out and the window's
    // selected cell stays as it is.
    if (checkBox) {
        SetChecked(!GetChecked());
        SetSelected(false);
        return;
    }
    Module75Record record = Record();
    if (!record) return;
    if (Module75Helper::currentPage == Module75Helper::page4Index) {
        // Stored before RecordTapped goes out, so its handlers already find the new selection. The
        // kind is written into the shared record object, so every holder of that record sees it.
        Module75Helper::searchSelection = record;
        record->Kind = Module75Helper::searchKind;
    }
    framework::Send(framework::AppFacade::Instance(), Module75Note::RecordTapped, record);
    if (Module75Window* window = Module75Window::Instance) {
        // The old cell loses its highlight before this one gains it. When the same cell is tapped
        // twice both are one cell, and the reverse order would leave it without a highlight.
        if (window->selectedCell) window->selectedCell->SetSelected(false);
        window->selectedCell = engine::Handle<Module75ListCell>(this);
        SetSelected(true);
    }
}

// The portrait has its own click handler, so it hands the tap on to OnTap, and tapping it has the
// same effect as tapping the cell.
void Module75ListCell::OnPortraitTap(engine::GameObject* target) {
    framework::SoundFacade::PlayFixed2();
    OnTap(target);
}

// 0 stands for a cell without a record; the profile and action handlers pass it on unchanged.
int64_t Module75ListCell::GetRecordId() const {
    Module75Record record = Record();
    return record ? record->Id : 0;
}

// False as well when the cell has no check box, so callers needn't know which page it is on.
bool Module75ListCell::GetChecked() const { return checkBox && checkBox->GetState(); }

void Module75ListCell::SetChecked(bool checked) {
    if (checkBox) checkBox->SetState(checked);
}

// Selection changes the sprite, while SetBackgroundGrey changes the colour, so a cell can be
// selected and grey at once.
void Module75ListCell::SetSelected(bool selected) {
    if (background) background->SetSpriteName(selected ? n::kModule75CellSelectedSprite : n::kModule75CellSprite);
}

void Module75ListCell::SetBackgroundGrey(bool grey) {
    if (background) background->SetColor(grey ? kGrey : kWhite);
}

void Module75ListCell::SetHelpSprite(const std::string& name) {
    // The qualified name calls the UIAtlasSprite version directly, even if GameSprite has a
    // SetSpriteName of its own.
    if (helpIcon) helpIcon->uikit::UIAtlasSprite::SetSpriteName(name);
}

void Module75ListCell::OnProfileButton() {
    // Set before the open request goes out, so the window can read the id as soon as it opens.
    Module75ProfileTarget::targetId = GetRecordId();
    framework::Send(framework::AppFacade::Instance(), framework::kWindowOpen,
                    framework::WindowOpenRequest{n::kModule95TargetWindowName, 0, 0, {}});
}

void Module75ListCell::OnActionButton(engine::GameObject*) {
    // With a status other than 0 the button is locked before the request goes out, so a second tap
    // can't send another. With 0 it stays usable. The next Refresh sets it from Value19 again.
    if (Module75Status::Instance().value != 0 && actionButton) {
        actionButton->SetGrey(true);
        SetColliderEnabled(actionButton->gameObject(), false);
    }
    framework::Send(framework::AppFacade::Instance(), Module75Note::Send0880, GetRecordId());
}

void Module75ListCell::ShowHelp() {
    // Without a popup instance the tap on the help icon does nothing.
    if (ui::PositionedPopup* popup = ui::PositionedPopup::Instance())
        popup->Show(TextTable::GetTextById(kHelpText), "", kHelpWidth, kHelpHeight, kHelpFontSize, 0, 0, true);
}

// Registers the cell under its name with ListCell as its base in the engine's reflection.
void RegisterModule75ListCell() { engine::Class<Module75ListCell>("Module75ListCell").Base<ui::ListCell>(); }

}  // namespace features
