/*
 * Runs the skill window: a paged list of skill cells, a row of bar slots beneath it, and a detail
 * panel for the selected skill. One cell class serves both the list and the bar, told apart by the
 * slot index: 0 in the list, 1 and up on the bar. A press sends a note that comes back through the
 * mediator to SelectSkill, which moves the marker and feeds the panel; a drag ends in OnIconDrop,
 * which writes the bar's contents to Module93Data. Cells and panel finish building after their
 * creator has already given them data, so early values are stored and applied again once their
 * parts exist. Cells drag under the RootTransform and at the DragDepth that OnBuilt sets.
 */
#include "features/module93/Module93Window.h"

#include <algorithm>
#include <sstream>
#include <string>

#include "engine/core/Reflection.h"
#include "engine/core/Service.h"
#include "engine/input/Screen.h"
#include "engine/scene/Physics.h"
#include "engine/scene/Transform.h"
#include "features/config/LenientConfig.h"
#include "features/guidance/GuideSession.h"
#include "features/module93/Module93.h"
#include "features/module93/Module93Data.h"
#include "features/module93/Module93Names.h"
#include "features/module93/Module93SlotView.h"
#include "features/text/IndexedFormat.h"
#include "features/windows/FeatureNotice.h"
#include "framework/data/DataManager.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Services.h"
#include "framework/mvc/WindowCommands.h"
#include "framework/resources/AssetPaths.h"
#include "framework/text/Texts.h"
#include "scene/combat/SkillRules.h"
#include "tween/TweenEngine.h"
#include "ui/UIFactory.h"
#include "ui/autoplay/PeriodicActionService.h"
#include "ui/widgets/GameSprite.h"
#include "ui/widgets/IconCell.h"
#include "ui/widgets/ScalableView.h"
#include "ui/widgets/SpriteButton.h"
#include "ui/widgets/WidgetNames.h"
#include "ui/window/WindowShortcutBar.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UITools.h"
#include "uikit/input/UIEventRelay.h"
#include "uikit/interaction/UIGridLayout.h"
#include "uikit/panel/UIRenderPanel.h"
#include "uikit/text/UILabel.h"

namespace features {

namespace {

namespace n = names;
using engine::Vector3;

constexpr int32_t kBarCaptionText = 101719;
constexpr int kMarkSize = 24;
// The page arrows fit the narrow gaps between the outer columns of cells and
// the list's clip edges.
constexpr float kCellColumnStep = 140, kCellRowStep = 123, kCellFirstX = -270, kCellFirstY = 373;
// DragStep scales by screen height above the aspect 1.5 and by width otherwise; exactly 1.5 still
// goes by width.
constexpr float kDesignHeight = 640, kDesignWidth = 1136, kWideAspect = 1.5f;

std::string Text(int32_t id) { return framework::TextTable::GetTextById(id); }

// Looks the service up on every call, so hooks installed later are picked up at once. Until then
// the static fallback answers, and callers need no null test.
IModule93Hooks& WindowHooks() {
    static IModule93Hooks fallback;
    IModule93Hooks* installed = engine::Service<IModule93Hooks>::Find();
    return installed ? *installed : fallback;
}

// May be null while there is no local player; callers then count the level, or the kind, as 0. The
// shared pointer keeps the data alive while the caller reads it.
std::shared_ptr<framework::LocalPlayerData> Own() { return framework::DataManager::Instance().LocalPlayer; }

const framework::JsonValue* Row(int32_t id) { return config::NodeAt(Module93Table::Get(), std::to_string(id)); }

// The suffix is joined straight to the id's digits, so it must bring along any separator the table
// path needs. A missing node gives an empty string.
std::string RowString(int32_t id, const std::string& suffix) {
    const framework::JsonValue* node = config::NodeAt(Module93Table::Get(), std::to_string(id) + suffix);
    return node ? ui::ConfigPath::TextOf(*node) : std::string();
}

// Needed after the dragged icon changes parent or its temporary panel goes: every element below it
// is told, not just the top one.
void Renotify(engine::GameObject* go) {
    for (const auto& element : go->GetComponentsInChildren<uikit::UIElement>()) element->ParentHasChanged();
}

}  // namespace

// ---------------------------------------------------------------- skill cell

std::string IconFolderSprite(const char* name) { return Module93SlotView::IconFolderPath(name); }

// First half of the cell's construction. The slot view builds itself when the engine starts it, so
// everything that hangs on the icon waits for OnSlotBuilt. The view's own frame is switched off
// because the cell draws one itself.
void Module93SkillCell::Init() {
    Frame = ui::UIFactory::CreateSprite(gameObject(), "", 0, 0, 0, 1, 1);
    Frame->SetSpriteName(IconFolderSprite(n::kModule93FrameSprite));
    IconSlot = ui::UIFactory::AddChildComponent<Module93SlotView>(gameObject(), 0, 0, 0);
    IconSlot->FrameSpriteName.reset();
    IconSlot->BuiltCallback = engine::Callback<void()>(this, &Module93SkillCell::OnSlotBuilt);
}

// The index is kept in the slot view. Without a view the answer is 0, the same as for a list cell.
int32_t Module93SkillCell::GetSlotIndex() const { return IconSlot ? IconSlot->SlotIndex : 0; }
// Has to be called before OnSlotBuilt, which reads the index to decide which children the cell
// gets.
void Module93SkillCell::SetSlotIndex(int32_t index) {
    if (IconSlot) IconSlot->SlotIndex = index;
}
int32_t Module93SkillCell::SkillId() const { return IconSlot ? IconSlot->SkillId : 0; }

// Second half of the construction. KindMark is made here first, and SetSkill and Refresh take its
// existence as the sign that the cell is built.
void Module93SkillCell::OnSlotBuilt() {
    engine::GameObject* icon = IconSlot->gameObject();
    KindMark = ui::UIFactory::CreateSprite(icon, "", -35, 30, 0, 1, 1);
    KindMark->gameObject()->SetName(n::kModule93KindMarkName);
    KindMark->gameObject()->SetActive(false);
    // Only list cells carry the on-bar mark, the name and the level. In bar cells these handles
    // stay null, so shared code must test them or the slot index first.
    if (GetSlotIndex() == 0) {
        OnBarMark = ui::UIFactory::CreateButton(gameObject(), n::kModule93WindowOnBarSprite, 30, 30);
        OnBarMark->SetDimensions(kMarkSize, kMarkSize);
        OnBarMark->gameObject()->SetActive(false);
        NameLabel = ui::UIFactory::CreateLabel(gameObject(), "", 0, 0, 100, 30, 20);
        NameLabel->transform()->SetLocalPosition(Vector3(0, -60, 0));
        NameLabel->SetPivot(4);
        // Placed a second time because SetPivot moves the label; the level label below needs the
        // same.
        NameLabel->transform()->SetLocalPosition(Vector3(0, -60, 0));
        LevelLabel = ui::UIFactory::CreateLabel(gameObject(), "", 0, 0, 200, 50, 18);
        LevelLabel->transform()->SetLocalPosition(Vector3(0, -35, 0));
        LevelLabel->SetPivot(7);
        LevelLabel->transform()->SetLocalPosition(Vector3(0, -35, 0));
        LevelLabel->SetOverflowMethod(3);
    }
    SetDepth(IconSlot->Depth);
    // A skill set before this point reached the icon but not the marks, texts or handlers, as
    // SetSkill stops while KindMark is null. Running it again supplies them.
    if (IconSlot->SkillId >= 1) SetSkill(IconSlot->SkillId);
    // Without skill data every list cell would read as not learned, so the level texts wait;
    // RefreshAll fills them in when the list arrives.
    if (Module93Data::HasSkills()) Refresh();
    // A trigger reports what it overlaps, which the view keeps in Touching for OnIconDrop. The box
    // is only 2 deep, so two icons meet only when their z positions nearly agree; see OnIconDrag.
    if (IconSlot->Collider) {
        IconSlot->Collider->SetTrigger(true);
        IconSlot->Collider->SetSize(Vector3(87, 87, 2));
    }
}

// Marks lie above the icon: with d = 2 the icon and frame get 2, the kind mark 4, the on-bar mark
// and level text 5. Parts not made yet are passed over, which is why OnSlotBuilt calls this again.
void Module93SkillCell::SetDepth(int32_t d) {
    if (IconSlot) IconSlot->SetDepth(d);
    if (Frame) Frame->SetDepth(d);
    if (KindMark) KindMark->SetDepth(d + 2);
    if (OnBarMark) OnBarMark->SetDepth(d + 3);
    if (NameLabel) NameLabel->SetDepth(d);
    if (LevelLabel) LevelLabel->SetDepth(d + 3);
}

// Shows a skill in this cell and sets the press and drag handlers to match; an id below 1 empties
// the cell. It changes the display only: the bar's stored contents are written by OnIconDrop.
void Module93SkillCell::SetSkill(int32_t id, bool) {
    IconSlot->SetData(id);
    if (!KindMark) return;
    uikit::UIEventRelay* relay = uikit::UIEventRelay::Get(IconSlot->gameObject());
    if (id >= 1) {
        // Kept for SetDraggable, which must know the kind when no new skill is being set.
        Kind2 = scene::MapIdRules::IsIn20MillionBand(id);
        KindMark->gameObject()->SetActive(true);
        KindMark->SetSpriteName(IconFolderSprite(Kind2                                     ? n::kModule93KindMarkKind2
                                                 : scene::MapIdRules::IsBand100InGroup(id) ? n::kModule93KindMarkA
                                                                                           : n::kModule93KindMarkB));
        // A filled bar slot can be dragged at once. A list cell gets its drag handler from
        // SetDraggable instead, once Refresh finds the skill among the learned ones.
        if (GetSlotIndex() != 0) {
            relay->onDrag = uikit::UIVectorEventHandler::Callback(this, &Module93SkillCell::OnIconDrag);
        } else {
            Frame->SetSpriteName(IconFolderSprite(Kind2 ? n::kModule93Kind2FrameSprite : n::kModule93FrameSprite));
            NameLabel->SetText(RowString(id, n::kModule93NameSuffix));
        }
        relay->onPress = uikit::UIBoolEventHandler::Callback(this, &Module93SkillCell::OnIconPress);
        return;
    }
    // Without handlers an empty slot can be neither selected nor dragged.
    relay->onPress = nullptr;
    relay->onDrag = nullptr;
    // An emptied slot hides the mark: refreshed only, it would go on showing
    // the kind of the skill that left.
    KindMark->gameObject()->SetActive(false);
    if (NameLabel) NameLabel->SetText("");
}

// Updates the texts and marks of a list cell from the current skill data. Bar cells, cells with id
// 0 and cells not built yet are left alone, since they lack the labels used here.
void Module93SkillCell::Refresh() {
    const int32_t id = SkillId();
    if (GetSlotIndex() != 0 || id == 0 || !KindMark) return;
    // A learned skill shows its level, may be dragged and may get the upgrade mark; one not
    // learned falls through to the level it requires.
    if (auto it = Module93Data::Skills.find(id); it != Module93Data::Skills.end()) {
        SetDraggable(Module93Data::IsInSlots(id));
        LevelLabel->SetText(FormatIndexedSafe(Text(kLevelText), {std::to_string(it->second.Level)}));
        UpdateUpgradeMark(it->second);
        return;
    }
    const int32_t required = config::IntAt(Module93Table::Get(), std::to_string(id) + n::kModule93NeedLevelSuffix);
    // From 1000 up the level is shown in two parts: 1250 gives 1 and 250. The second part is not
    // padded, so 2005 gives 2 and 5.
    if (required <= 999) {
        LevelLabel->SetText(FormatIndexedSafe(Text(kRequiredText), {std::to_string(required)}));
    } else {
        LevelLabel->SetDimensions(70, 50);
        LevelLabel->SetText(FormatIndexedSafe(Text(kRequiredThousandsText),
                                              {std::to_string(required / 1000), std::to_string(required % 1000)}));
    }
}

// The argument says whether the skill is already on the bar, so true turns dragging off and shows
// the mark. False allows dragging except for a Kind2 skill, whose relay is left as it is.
void Module93SkillCell::SetDraggable(bool onBar) {
    if (OnBarMark) OnBarMark->gameObject()->SetActive(onBar);
    uikit::UIEventRelay* relay = uikit::UIEventRelay::Get(IconSlot->gameObject());
    if (onBar)
        relay->onDrag = nullptr;
    else if (!Kind2)
        relay->onDrag = uikit::UIVectorEventHandler::Callback(this, &Module93SkillCell::OnIconDrag);
}

// Marks a list cell whose skill can be raised now. The requirements are stored per current level:
// a skill at level 3 reads the keys ending in 3. All three must be met, and equality is enough.
void Module93SkillCell::UpdateUpgradeMark(const Module93Skill& skill) {
    if (GetSlotIndex() != 0 || skill.IsMaxLevel()) return;
    const framework::JsonValue* row = Row(skill.Id);
    const std::string level = std::to_string(skill.Level);
    const int32_t needA = config::IntAt(row, n::kModule93NeedAPrefix + level);
    const int32_t needPoints = config::IntAt(row, n::kModule93NeedPointsPrefix + level);
    const int32_t needLevel = config::IntAt(row, n::kModule93UpgradeLevelPrefix + level);
    const auto own = Own();
    const bool wanted = WindowHooks().RequirementAmounts().second >= needA && Module93Data::Points >= needPoints &&
                        (own ? own->Level : 0) >= needLevel;
    // The mark is made the first time it is wanted and afterwards only shown or hidden, so
    // repeated refreshes do not pile up buttons.
    if (wanted && !UpgradeMark) {
        UpgradeMark = ui::UIFactory::CreateButton(gameObject(), n::kModule93WindowUpgradeSprite, 30, -30);
        UpgradeMark->SetDimensions(kMarkSize, kMarkSize);
        UpgradeMark->SetDepth(IconSlot->Depth + 2);
    } else if (UpgradeMark) {
        UpgradeMark->gameObject()->SetActive(wanted);
    }
}

// A press selects the skill through the mediator; a release ends a drag, if OnIconDrag started
// one. A plain click therefore has nothing to undo on release.
void Module93SkillCell::OnIconPress(engine::GameObject*, bool pressed) {
    if (pressed) {
        framework::Send(framework::AppFacade::Instance(), Module93Note::SkillSelected, SkillId());
        return;
    }
    if (!Dragged) return;
    // The icon returns to its cell but keeps its place on screen, so its local y now tells how far
    // it was lifted. OnIconDrop needs that number, so the reset to zero must come after it.
    Dragged->SetParent(transform(), true);
    // The panel existed just for the drag. Once it is gone the icon's elements are notified, so
    // that they draw with the cell's panel again.
    if (DragPanel) engine::Object::Destroy(DragPanel.get());
    DragPanel = nullptr;
    Renotify(IconSlot->gameObject());
    OnIconDrop(Dragged->localPosition().y);
    Dragged->SetLocalPosition(Vector3(0, 0, 0));
    Dragged = nullptr;
}

// Turns a movement in screen pixels into the window's design units, so the icon keeps up with the
// pointer. On 1920x1080 the aspect is about 1.78, so 27 pixels become 27 / 1080 * 640 = 16; on
// 1024x768 it is 1.33, so 64 pixels become 64 / 1024 * 1136 = 71.
Vector3 Module93SkillCell::DragStep(engine::Vector2 delta, float screenWidth, float screenHeight) {
    if (screenWidth / screenHeight > kWideAspect) return Vector3(delta.x, delta.y, 0) / screenHeight * kDesignHeight;
    return Vector3(delta.x, delta.y, 0) / screenWidth * kDesignWidth;
}

void Module93SkillCell::OnIconDrag(engine::GameObject*, engine::Vector2 delta) {
    // Dragged is null until the first movement, so the setup runs once per drag; OnIconPress
    // clears it on release.
    if (!Dragged) {
        Dragged = IconSlot->transform();
        // Bar cells stand at z -5 and list cells at 0. With colliders 2 deep, a list icon left at
        // 0 would pass the bar icons without touching them. A bar icon is already at the right
        // depth.
        if (GetSlotIndex() == 0) Dragged->SetLocalPosition(Vector3(0, 0, -5));
        // Under the window root, and with a panel of its own, the icon escapes the list's clipping
        // and can be seen over the bar. The new parent must not move it, so its place is kept.
        if (Module93Window::RootTransform) Dragged->SetParent(Module93Window::RootTransform.get(), true);
        DragPanel = IconSlot->gameObject()->AddComponent<uikit::UIRenderPanel>();
        DragPanel->SetDepth(Module93Table::DragDepth);
        Renotify(IconSlot->gameObject());
    }
    Dragged->SetLocalPosition(Dragged->localPosition() + DragStep(delta, static_cast<float>(engine::Screen::width()),
                                                                  static_cast<float>(engine::Screen::height())));
}

// Decides what a release means. A bar icon lifted beyond kEmptyingLift empties its slot, and this
// is tested first, so it wins even while another icon is touched. Otherwise the touched bar slot
// takes the skill, and with no valid target nothing changes.
void Module93SkillCell::OnIconDrop(float lift) {
    const int32_t slot = GetSlotIndex();
    if (slot != 0 && lift > kEmptyingLift) {
        SetSkill(0);
        Module93Data::SetSlot(slot, 0);
        return;
    }
    // Touching holds the other icon's object, while the cell is a component of that icon's parent,
    // so both levels are checked. Anything else the collider meets is ignored.
    engine::GameObject* target = IconSlot->Touching.get();
    if (!target) return;
    auto targetIcon = target->GetComponent<Module93SlotView>();
    engine::Transform* parent = target->transform()->parent();
    if (!targetIcon || !parent) return;
    auto targetCell = parent->gameObject()->GetComponent<Module93SkillCell>();
    // Dropping an icon on its own cell is no move, and the test for slot 0 below keeps list cells
    // from being overwritten.
    if (!targetCell || targetCell.get() == this) return;
    const int32_t targetSlot = targetCell->GetSlotIndex();
    if (targetSlot == 0) return;
    const int32_t dragged = SkillId();
    if (slot != 0) {
        // The target's skill must be read before it is overwritten. Dragging skill 11 from slot 1
        // onto skill 22 in slot 3 leaves 22 in slot 1 and 11 in slot 3; if slot 3 was empty, slot
        // 1 ends up empty.
        const int32_t old = targetCell->SkillId();
        targetCell->SetSkill(dragged);
        SetSkill(old);
        Module93Data::SwapSlots(slot, targetSlot);
        return;
    }
    // From the list the skill is copied: the list cell keeps it, and whatever the target slot held
    // is replaced.
    targetCell->SetSkill(dragged);
    Module93Data::SetSlot(targetSlot, dragged);
}

void Module93SkillCell::OnDestroy() {
    if (KindMark) KindMark->DestroySprite();
    if (Frame) Frame->DestroySprite();
    KindMark = nullptr;
    Frame = nullptr;
}

// ---------------------------------------------------------------- detail panel

void Module93DetailPanel::Start() {
    // The window selects a skill while it is being built, which can be before this runs. SetSkill
    // then just stores the id, and it is applied here. Built has to be set first, or SetSkill
    // would return early again.
    Build();
    Built = 1;
    if (SkillId >= 1) SetSkill(SkillId);
    StartGuide();
}

// Takes part only when a guidance session is already active; the session is pointed at the upgrade
// button and ended by its callback. It runs after Build because the button must exist.
void Module93DetailPanel::StartGuide() {
    if (GuideSession::IsActive() && UpgradeButton)
        GuideSession::Start(
            UpgradeButton->gameObject(), [] { GuideSession::End(); }, 1, 0.01f);
}

// Creates the panel's parts once, with empty or placeholder texts; Refresh fills them for the
// current skill.
void Module93DetailPanel::Build() {
    engine::GameObject* self = gameObject();
    IconSlot = ui::UIFactory::AddChildComponent<Module93SlotView>(self, -100, 17, 0);
    auto label = [&](int x, int y, int size, const char* name) {
        auto l = ui::UIFactory::CreateLabel(self, "", x, y, 100, 30, size);
        l->SetDepth(1);
        l->gameObject()->SetName(name);
        return l;
    };
    NameLabel = label(-45, 40, 24, "SkillName");
    LevelLabel = label(-45, 12, 20, "SkillLevel");
    StatusLabel = label(-45, -14, 20, "SkillStatus");
    SectionLabel = ui::UIFactory::CreateLabel(self, "", 0, 0, 100, 30, 24);
    SectionLabel->transform()->SetLocalPosition(Vector3(0, -55, 0));
    SectionLabel->SetPivot(4);
    SectionLabel->transform()->SetLocalPosition(Vector3(0, -55, 0));
    SectionLabel->gameObject()->SetName(n::kModule93SectionLabelName);
    auto bar = ui::UIFactory::CreateButton(SectionLabel->gameObject(), n::kModule93WindowBackdropB, 0, 0);
    bar->SetDimensions(300, 20);
    // Two lines with a separator below each: Refresh writes the current level's effect into the
    // first and the next level's into the second.
    for (int i = 0; i < 2; ++i) {
        EffectLines[size_t(i)] =
            ui::UIFactory::CreateLabel(self, Text(kInitialEffectText), -147, i ? -179 : -92, 300, 4, 18);
        EffectLines[size_t(i)]->SetPivot(0);
        EffectLines[size_t(i)]->SetOverflowMethod(3);
        EffectLines[size_t(i)]->SetDimensions(300, 4);
        // The pivot change moved the line to keep its old box: its top-left
        // goes back to the line's place, under the cost line.
        EffectLines[size_t(i)]->transform()->SetLocalPosition(Vector3(-147, i ? -179 : -92, 0));
        EffectLines[size_t(i)]->gameObject()->SetName("EffectLine" + std::to_string(i));
        Separators[size_t(i)] = ui::UIFactory::CreateButton(self, n::kModule93WindowBackdropB, 0, i ? -256 : -170);
        Separators[size_t(i)]->SetDimensions(297, 4);
        Separators[size_t(i)]->gameObject()->SetName("Separator" + std::to_string(i));
    }
    CostLabel = ui::UIFactory::CreateLabel(self, "", 0, 0, 100, 30, 18);
    CostLabel->transform()->SetLocalPosition(Vector3(-147, -79, 0));
    CostLabel->gameObject()->SetName(n::kModule93CostLabelName);
    // This label is also the parent of the requirement caption, the upgrade button, both marks and
    // both amounts, so hiding it at the maximum level hides them all.
    UpgradeRow = ui::UIFactory::CreateLabel(self, "", -147, -263, 100, 30, 20);
    UpgradeRow->SetPivot(0);
    // As for the effect lines: the row's top-left goes back to its place.
    UpgradeRow->transform()->SetLocalPosition(Vector3(-147, -263, 0));
    engine::GameObject* row = UpgradeRow->gameObject();
    auto caption = ui::UIFactory::CreateLabelB(row, Text(kRequirementText), -2, -90, 100, 30, 18);
    caption->SetOverflowMethod(2);
    if (!UpgradeButton) {
        UpgradeButton = ui::UIFactory::CreateWidget(row, Text(kUpgradeText), 0, 0, 125, 60, 24);
        UpgradeButton->gameObject()->SetName("UpgradeButton");
        UpgradeButton->SetPosition(239, -97, 0);
        UpgradeButton->SetSize(120, 50);
        UpgradeButton->onClick = uikit::UIObjectEventHandler::Callback(this, &Module93DetailPanel::OnUpgradeClick);
        UpgradeButton->SetDepth(uikit::UITools::NextWidgetDepth(self));
        UpgradeButton->SetLabelEffect(2, 0.3764706f, 0.14117648f, 0, 1);
    }
    ui::UIFactory::CreateButton(row, n::kModule93WindowMarkA, 102, -32)->SetDimensions(kMarkSize, kMarkSize);
    ui::UIFactory::CreateButton(row, n::kModule93WindowMarkB, 100, -57)->SetDimensions(kMarkSize, kMarkSize);
    AmountLabel = ui::UIFactory::CreateLabel(row, "", 120, -32, 100, 30, 18);
    PointsLabel = ui::UIFactory::CreateLabel(row, "", 120, -57, 100, 30, 18);
}

// The id is stored even before the panel is built, so that Start can pick it up.
void Module93DetailPanel::SetSkill(int32_t id) {
    SkillId = id;
    if (!Built) return;
    IconSlot->SetData(id);
    Refresh(false);
}

// Being on the bar takes precedence over being learned. It stands apart from Refresh so that the
// window can update this one line when just the bar has changed.
void Module93DetailPanel::ShowStatus(bool onBar) {
    const bool known = Module93Data::Skills.contains(SkillId);
    StatusLabel->SetText(Text(onBar ? kOnBarText : known ? kKnownText : kNotKnownText));
}

void Module93DetailPanel::Refresh(bool playEffect) {
    if (!Built) return;
    if (playEffect) {
        if (Effect) {
            // Switching the object off and on restarts the effect that is already there, so one
            // instance serves every level gain.
            Effect->gameObject()->SetActive(false);
            Effect->gameObject()->SetActive(true);
        } else {
            Effect = ui::UIFactory::CreateScaledChild(
                gameObject(),
                framework::AssetPaths::BundlePath(n::kModule93DetailEffect, n::kModule93DetailEffectFolder), 75, 15, 0);
        }
    }
    const framework::JsonValue* row = Row(SkillId);
    const bool known = Module93Data::Skills.contains(SkillId);
    // A skill not learned yet gets a default record with just its id, so the code below can treat
    // both cases alike.
    Module93Skill skill = known ? Module93Data::Skills.at(SkillId) : Module93Skill{};
    if (!known) skill.Id = SkillId;
    ShowStatus(known && Module93Data::IsInSlots(SkillId));
    LevelLabel->SetText(FormatIndexedSafe(Text(kLevelText), {std::to_string(skill.Level)}));
    // Kind2 skills have no cost line, so the label is hidden and its text left untouched.
    const bool kind2 = scene::MapIdRules::IsIn20MillionBand(SkillId);
    CostLabel->gameObject()->SetActive(!kind2);
    if (!kind2) CostLabel->SetText(FormatIndexedSafe(Text(kCostText), {std::to_string(skill.Cost)}));
    NameLabel->SetText(n::kModule93WindowNameStart + RowString(SkillId, n::kModule93NameSuffix) +
                       n::kModule93WindowColourEnd);
    const std::string description = RowString(SkillId, n::kModule93FormatSuffix);
    // The effect entries count from 0 while levels count from 1. A skill at level 3 reads entry 2
    // for its current effect and entry 3 for the next; one not learned reads 0 and 1, the effects
    // of levels 1 and 2.
    const int32_t first = known ? skill.Level : 1;
    static constexpr const char* kLineColours[] = {n::kModule93LineColourA, n::kModule93LineColourB};
    for (int i = 0; i < 2; ++i) {
        // At the maximum level there is no next effect to read, so a fixed text takes the second
        // line.
        if (i == 1 && skill.IsMaxLevel()) {
            EffectLines[1]->SetText(Text(kMaxLevelText));
            break;
        }
        const std::string node = n::kModule93EffectPrefix + std::to_string(first - 1 + i);
        // A stream writes 2.0 as 2 and 1.5 as 1.5, where std::to_string would add trailing zeros.
        std::ostringstream value;
        value << config::FloatAt(row, node + n::kModule93EffectValueSuffix);
        const std::string a = kLineColours[i] + value.str() + n::kModule93ValueSuffix;
        const std::string b = kLineColours[i] +
                              std::to_string(config::IntAt(row, node + n::kModule93EffectCountSuffix)) +
                              n::kModule93WindowColourEnd;
        // Formats twice: the coloured values go into the skill's description, and the result goes
        // into the line's own text. The two line texts must have consecutive ids, as i is added to
        // the first.
        EffectLines[size_t(i)]->SetText(
            FormatIndexedSafe(Text(kEffectText + i), {FormatIndexedSafe(description, {a, b})}));
    }
    SectionLabel->SetText(Text(kind2 ? kKind2HeaderText : kHeaderText));
    const auto own = Own();
    const int32_t ownLevel = own ? own->Level : 0;
    // Kept for OnUpgradeClick, and worked out before the early return below so that it always
    // belongs to the skill on show.
    RequirementMet = ownLevel >= config::IntAt(row, n::kModule93MinLevelKey);
    UpgradeRow->gameObject()->SetActive(!skill.IsMaxLevel());
    if (skill.IsMaxLevel()) return;
    const std::string level = std::to_string(skill.Level);
    // Colours the owned number only when it falls short. With 5 needed and 4 owned the label reads
    // 5/4 with the 4 in the warning colour; with 5 owned it stays plain.
    auto warn = [](int32_t owned, int32_t needed) {
        const std::string text = std::to_string(owned);
        return owned < needed ? n::kModule93WindowWarnStart + text + n::kModule93WindowColourEnd : text;
    };
    const auto [amountA, amountB] = WindowHooks().RequirementAmounts();
    const int32_t needA = config::IntAt(row, n::kModule93NeedAPrefix + level);
    AmountLabel->SetText(std::to_string(needA) + "/" + warn(amountA + amountB, needA));
    const int32_t needPoints = config::IntAt(row, n::kModule93NeedPointsPrefix + level);
    PointsLabel->SetText(std::to_string(needPoints) + "/" + warn(Module93Data::Points, needPoints));
    const int32_t needLevel = config::IntAt(row, n::kModule93UpgradeLevelPrefix + level);
    const std::string levelText = FormatIndexedSafe(Text(kNeedLevelText), {WindowHooks().FormatLevel(needLevel)});
    UpgradeRow->SetText(ownLevel < needLevel ? n::kModule93WindowWarnStart + levelText + n::kModule93WindowColourEnd
                                             : levelText);
}

// Goes by the level test that the last Refresh stored. Points and amounts that fall short are
// shown in the warning colour but do not hold the note back.
void Module93DetailPanel::OnUpgradeClick(engine::GameObject*) {
    if (RequirementMet)
        framework::Send(framework::AppFacade::Instance(), Module93Note::Upgrade, SkillId);
    else
        ShowNotice(Text(kTooLowText));
}

// ---------------------------------------------------------------- mediator

Module93Mediator::Module93Mediator(Module93Window* window) : WindowMediator(NAME, window) {}

// Must stay in step with HandleNotification: a note handled there but not listed here would never
// be delivered.
std::vector<std::string> Module93Mediator::ListNotificationInterests() {
    using N = Module93Note;
    return {N::SkillListUpdated.Name(), N::SlotsUpdated.Name(), N::SkillChanged.Name(), N::SkillSelected.Name(),
            N::SkillLevelChanged.Name()};
}

// TryBodyOf gives null for any other note, so the chain runs on until a name matches. The notes
// without a body are compared by name.
void Module93Mediator::HandleNotification(framework::INotification& notification) {
    Module93Window* window = Window();
    if (!window) return;
    using N = Module93Note;
    if (N::SkillListUpdated.Matches(notification)) {
        window->RefreshAll();
    } else if (N::SlotsUpdated.Matches(notification)) {
        window->ShowBar(nullptr);
    } else if (const int32_t* changed = framework::TryBodyOf(N::SkillChanged, notification)) {
        window->OnSkillChanged(*changed);
    } else if (const int32_t* selected = framework::TryBodyOf(N::SkillSelected, notification)) {
        // Not forced, so pressing the skill that is already selected does not refill the panel.
        window->SelectSkill(*selected, false);
    } else if (const int32_t* level = framework::TryBodyOf(N::SkillLevelChanged, notification)) {
        window->OnSkillLevel(*level);
    }
}

// ---------------------------------------------------------------- window

void Module93Window::RegisterType() {
    // Later calls return here, so the class is registered once.
    static bool done = false;
    if (done) return;
    done = true;
    engine::Class<Module93Window>(kRegistryName).Base<ui::WindowBase>();
}

// The order matters. The root and the drag depth are set before any icon can be dragged, the
// detail panel and marker exist before FillSkillList selects a skill, and the mediator is
// registered before the skills are requested, so that the answer finds a listener.
void Module93Window::OnBuilt() {
    WindowBase::OnBuilt();
    Init(974, 535);
    gameObject()->SetName(kRegistryName);
    engine::GameObject* root = contentRoot.get();
    RootTransform = root->transform();
    Cells.clear();
    BuildBackdrop();
    DetailPanel = ui::UIFactory::AddChildComponent<Module93DetailPanel>(gameObject(), 800, -168, 0);
    DetailPanel->gameObject()->SetName(n::kModule93WindowDetailName);
    {
        auto go = engine::GameObject::Create(n::kModule93WindowShortcutBarName);
        go->SetLayer(root->layer());
        go->transform()->SetParent(root->transform(), false);
        go->transform()->SetLocalPosition(Vector3(-140, 30, 0));
        ShortcutBar = go->AddComponent<ui::WindowShortcutBar>();
        ShortcutBar->SetTarget(n::kModule93WindowShortcutGroup, kRegistryName);
    }
    ListRoot = ui::UIFactory::AddChildAt(root, 412, -450, 0);
    ListRoot->SetName("Module93List");
    ListPanel = ListRoot->AddComponent<uikit::UIRenderPanel>();
    ListPanel->clipping = uikit::PanelClipping::SoftEdge;
    // Centre and size: the list shows x from -380 to 200 and y from 125 to 395 in its own space.
    // The arrows at -360 and 185 lie just inside these edges.
    ListPanel->baseClipRegion = engine::Vector4(-90, 260, 580, 270);
    ListPanel->clipSoftness = engine::Vector2(0, 0);
    ListPanel->SetDepth(GetPanelDepth() + 1);
    // One above the list's panel, so a dragged icon is drawn over the list it came from.
    Module93Table::DragDepth = GetPanelDepth() + 2;
    PageStrip = ui::UIFactory::AddChildAt(ListRoot.get(), -25, -40, 0);
    PageStrip->SetName("Module93Pages");
    auto grid = PageStrip->AddComponent<uikit::UIGridLayout>();
    // The grid sets the pages side by side at this width, and ScrollToPage moves by the same
    // amount; the two must agree.
    grid->cellWidth = static_cast<float>(PageWidth);
    grid->cellHeight = 300;
    SelectionMarker = ui::UIFactory::CreateSprite(ListRoot.get(), "", 0, 0, 0, 1, 1);
    SelectionMarker->SetSpriteName(framework::AssetPaths::BundlePathMapped(
        n::kModule93ModuleKey, n::kModule93MarkerPicture, n::kModule93MarkerFolder));
    FillSkillList();
    BuildBarRow();
    BuildArrows();
    mediator = std::make_shared<Module93Mediator>(this);
    framework::AppFacade::Instance().RegisterMediator(mediator);
    framework::Send(framework::AppFacade::Instance(), Module93Note::RequestSkills);
}

void Module93Window::BuildBackdrop() {
    struct Piece {
        const char* sprite;
        float x, y;
        int w, h, depth;
    };
    // The last two pieces lie at depth 0 over the third at -1, and together they back the detail
    // panel at the same x of 800.
    static constexpr Piece kPieces[] = {{n::kModule93WindowBackdropA, 325, -241, 591, 291, -1},
                                        {n::kModule93WindowBackdropA, 328, -484, 591, 178, -1},
                                        {n::kModule93WindowBackdropB, 800, -332, 325, 467, -1},
                                        {n::kModule93WindowBackdropC, 800, -152, 308, 92, 0},
                                        {n::kModule93WindowBackdropD, 800, -380, 308, 353, 0}};
    int i = 0;
    // The backdrop root is the window's own object (the content root sits
    // below its header).
    for (const Piece& p : kPieces) {
        auto sprite = ui::UIFactory::CreateButton(gameObject(), p.sprite, p.x, p.y);
        sprite->SetDimensions(p.w, p.h);
        sprite->SetDepth(p.depth);
        sprite->gameObject()->SetName("Backdrop" + std::to_string(++i));
    }
}

// Builds one cell for each skill id that the table lists for the player's kind, starting a new
// page every kPerPage cells. Without a list it returns with no pages and no selection.
void Module93Window::FillSkillList() {
    const auto own = Own();
    const framework::JsonValue* list =
        config::NodeAt(Module93Table::Get(),
                       n::kModule93KindListPrefix + std::to_string(own ? own->Kind : 0) + n::kModule93KindListSuffix);
    if (!list || !list->IsArray()) return;
    const auto& items = list->AsArray();
    engine::GameObject* page = nullptr;
    int32_t firstId = 0;
    for (size_t i = 0; i < items.size(); ++i) {
        // This is the position within the page, not a grid column: the remainder by 4 gives the
        // column and the quotient the row.
        const int32_t column = static_cast<int32_t>(i % kPerPage);
        if (column == 0) {
            ++PageCount;
            page = ui::UIFactory::AddChildAt(PageStrip.get(), 0, 0, 0).get();
            page->SetName("Page" + std::to_string(PageCount));
        }
        const int32_t id =
            static_cast<int32_t>(ui::ConfigPath::ParseInteger(ui::ConfigPath::TextOf(items[i]), 0, INT32_MAX));
        // Position 5 is column 1 of row 1: x = 140 - 270 = -130 and y = 373 - 123 = 250.
        auto cell = ui::UIFactory::AddChildComponent<Module93SkillCell>(
            page, (column % 4) * kCellColumnStep + kCellFirstX, kCellFirstY - (column / 4) * kCellRowStep, 0);
        cell->gameObject()->SetName(std::to_string(i));
        cell->SetSkill(id);
        // Keyed by skill id, so the table should name an id once per list; of two equal ids only
        // the later cell would be found and refreshed.
        Cells[id] = cell;
        if (i == 0) firstId = id;
    }
    if (SelectedSkillId == 0) SelectedSkillId = firstId;
    // Forced, because the id already equals SelectedSkillId and would otherwise count as no
    // change.
    SelectSkill(SelectedSkillId, true);
    if (CurrentPage >= 2) ScrollToPage();
}

void Module93Window::BuildBarRow() {
    BarRow = ui::UIFactory::AddChildAt(contentRoot.get(), 0, 0, 0);
    BarRow->SetName("Module93Bar");
    BarRow->transform()->SetLocalPosition(Vector3(116, -484, 0));
    auto caption = ui::UIFactory::CreateButton(BarRow.get(), n::kModule93WindowBackdropB, 210, 112);
    caption->SetDimensions(211, 32);
    auto label = ui::UIFactory::CreateLabel(caption->gameObject(), Text(kBarCaptionText), 0, 0, 100, 30, 20);
    label->SetPivot(4);
    label->transform()->SetLocalPosition(Vector3(0, 0, 0));
    for (int32_t i = 0; i < kBarSlots; ++i) {
        auto frame =
            ui::UIFactory::CreateButton(BarRow.get(), n::kModule93WindowBarFrameSprite, i * kCellColumnStep, 31);
        frame->SetDimensions(130, 118);
        frame->SetDepth(1);
        // The z of -5 matches the one OnIconDrag gives to list icons; change both together, or
        // drops on the bar stop being noticed.
        auto cell = ui::UIFactory::AddChildComponent<Module93SkillCell>(BarRow.get(), i * kCellColumnStep, 31, -5);
        cell->SetDepth(2);
        // Bar slots count from 1 because 0 marks a list cell. The index is set right after
        // creation, before the cell builds its parts.
        cell->SetSlotIndex(i + 1);
        cell->gameObject()->SetName(std::to_string(i));
        BarCells[size_t(i)] = cell;
    }
    ShowBar(nullptr);
}

void Module93Window::BuildArrows() {
    // The arrows draw from the module's own atlas; their teardown on close
    // releases it.
    auto arrow = [&](const char* name, const char* sprite, int x) {
        auto cell = ui::UIFactory::CreateIconCell(
            ListRoot.get(), name, sprite, n::kModule93WindowArrowSecondSprite, "", x, 260,
            uikit::UIObjectEventHandler::Callback(this, &Module93Window::OnArrowClick), n::kModule93ModuleKey, true);
        if (cell) cell->SetDepth(2);
        return cell;
    };
    // The names given here are what OnArrowClick uses to tell the two arrows apart.
    NextArrow = arrow(n::kModule93WindowNextArrowName, n::kModule93WindowNextArrowSprite, 185);
    PrevArrow = arrow(n::kModule93WindowPrevArrowName, n::kModule93WindowPrevArrowSprite, -360);
}

void Module93Window::RefreshAll() {
    for (auto& [id, cell] : Cells)
        if (cell) cell->Refresh();
    ShowBar(nullptr);
    if (DetailPanel) DetailPanel->Refresh(false);
}

// Null means the slots currently stored in Module93Data. Entry 0 is not shown: the list {0, 11,
// 22} puts 11 in the first bar cell and 22 in the second. Cells beyond the end of a short list
// keep what they show.
void Module93Window::ShowBar(const std::vector<int32_t>* slots) {
    const std::vector<int32_t>& list = slots ? *slots : *Module93Data::Slots;
    if (list.size() < 2) return;
    for (int32_t i = 0; i < kBarSlots && static_cast<size_t>(i + 1) < list.size(); ++i)
        if (BarCells[size_t(i)]) BarCells[size_t(i)]->SetSkill(list[size_t(i + 1)]);
}

// Bar membership affects the mark, the dragging and the status line, so nothing else is refreshed.
// Built is tested because ShowStatus uses its label without a check.
void Module93Window::OnSkillChanged(int32_t id) {
    const bool on = Module93Data::IsInSlots(id);
    if (auto it = Cells.find(id); it != Cells.end() && it->second) it->second->SetDraggable(on);
    if (id == SelectedSkillId && DetailPanel && DetailPanel->Built) DetailPanel->ShowStatus(on);
}

// Without force, a repeated selection is ignored. An id with no list cell is still remembered, but
// the marker and the panel stay on the previous skill.
void Module93Window::SelectSkill(int32_t id, bool force) {
    if (id == SelectedSkillId && !force) return;
    SelectedSkillId = id;
    auto it = Cells.find(id);
    if (it == Cells.end() || !it->second) return;
    if (SelectionMarker) {
        // As a child of the cell, the marker scrolls along with its page.
        SelectionMarker->transform()->SetParent(it->second->transform(), false);
        SelectionMarker->transform()->SetLocalPosition(Vector3(0, 0, 0));
    }
    if (DetailPanel) DetailPanel->SetSkill(id);
}

// Every cell is refreshed, not just the one that changed, because their upgrade marks depend on
// the points and amounts all skills share. The effect plays only when the changed skill is the one
// on show.
void Module93Window::OnSkillLevel(int32_t id) {
    for (auto& [cellId, cell] : Cells)
        if (cell) cell->Refresh();
    if (id == SelectedSkillId && DetailPanel) DetailPanel->Refresh(true);
}

// Page 1 lies at x = -30 and each later page one PageWidth further left, so page 3 needs -30 - 2 *
// PageWidth. The position is local to the list.
void Module93Window::ScrollToPage() {
    tween::TweenEngine::StartMove(
        PageStrip, tween::TweenEngine::BuildArgs({"position", Vector3(-30.0f - (CurrentPage - 1) * PageWidth, -40, 0),
                                                  "duration", 0.4f, "local", true}));
}

// Serves both arrows and keeps CurrentPage between 1 and PageCount; a click at either end does
// nothing.
void Module93Window::OnArrowClick(engine::GameObject* clicked) {
    if (!clicked) return;
    if (clicked->name() == n::kModule93WindowNextArrowName) {
        if (CurrentPage < PageCount) {
            ++CurrentPage;
            ScrollToPage();
        }
    } else if (clicked->name() == n::kModule93WindowPrevArrowName) {
        if (CurrentPage >= 2) {
            --CurrentPage;
            ScrollToPage();
        }
    }
}

void Module93Window::Close() {
    // 0 stands for no selection and makes FillSkillList fall back to the first skill of the list.
    SelectedSkillId = 0;
    for (auto* arrow : {&PrevArrow, &NextArrow}) {
        // The cell releases its image and ends its parts and its object.
        if (*arrow) (*arrow)->DestroyCell();
        *arrow = nullptr;
    }
    for (auto& [id, cell] : Cells)
        if (cell) engine::Object::Destroy(cell->gameObject());
    Cells.clear();
    // Removed before the base class closes the window, so that later notes no longer reach it
    // through the mediator.
    framework::AppFacade::Instance().RemoveMediator(Module93Mediator::NAME);
    mediator.reset();
    // The automatic play picks up the changed bar.
    if (framework::SceneContext::PeriodicActionRunning) {
        ui::PeriodicActionService::Instance().Stop();
        ui::PeriodicActionService::Instance().Start();
    }
    WindowBase::Close();
}

// Supplies the window's name and registers its class under the same registry name, so both must be
// done before the window is created by that name.
void RegisterModule93Windows() {
    framework::WindowNames::Provide(Module93Window::kRegistryName, "Module93");
    Module93Window::RegisterType();
}

}  // namespace features
