/*
 * Builds and runs the window that both upgrade tracks share, with the subclass supplying texts,
 * requests and the final gates. Build creates the widgets once; lists, updates and results then
 * arrive through the mediator and end in SetEntry, which redraws the details from the entry and
 * the configuration tables. The entry objects are shared between the stored list and its cells, so
 * changes are written into them in place. The current entry, the previewed level and the name of
 * the main button's object hold the state that clicks act on. Close undoes Build and clears the
 * selection kept outside the window.
 */
#include "features/module31/Module31EntryWindow.h"

#include <cstdlib>

#include "engine/core/GameObject.h"
#include "engine/scene/Physics.h"
#include "engine/scene/Transform.h"
#include "features/items/StatKeys.h"
#include "features/items/WindowOpenHelper.h"
#include "features/module31/Module31ModelView.h"
#include "features/module31/Module31Names.h"
#include "features/names/FeatureNames.h"
#include "framework/data/DataManager.h"
#include "framework/mvc/AppFacade.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/ResourceLoader.h"
#include "framework/sound/SoundFacade.h"
#include "framework/text/Texts.h"
#include "ui/UIFactory.h"
#include "ui/grid/ItemListView.h"
#include "ui/grid/ScrollGrid.h"
#include "ui/util/GameObjectUtil.h"
#include "ui/util/ItemUtil.h"
#include "ui/widgets/SpriteButton.h"
#include "ui/window/WindowManager.h"
#include "ui/window/WindowShortcutBar.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/input/UIEventRelay.h"
#include "uikit/text/UILabel.h"

namespace features {

namespace {

namespace n = names;
using engine::Vector3;
using framework::TextTable;
using ui::UIFactory;
using Cfg = Module29UpgradeConfig;

std::string Dec(int64_t v) { return std::to_string(v); }

// The coordinates are cut to whole numbers for creation. Labels that get another pivot are placed
// again afterwards, so that the position applies to the new pivot.
engine::Handle<uikit::UILabel> Label(engine::GameObject* parent, const std::string& text, float x, float y,
                                     int32_t depth, int32_t size = 20) {
    auto l = UIFactory::CreateLabel(parent, text, int(x), int(y), 100, 30, 20);
    l->SetFontSize(size);
    l->SetDepth(depth);
    return l;
}

engine::Handle<uikit::UIAtlasSprite> Sprite(engine::GameObject* parent, const char* sprite, float x, float y, int32_t w,
                                            int32_t h, int32_t depth) {
    auto s = UIFactory::CreateButton(parent, sprite, x, y);
    // A width of 0 keeps the size the sprite was created with; the height is then ignored as well.
    if (w > 0) s->SetDimensions(w, h);
    s->SetDepth(depth);
    return s;
}

// The entry the own character shows (0: none).
int64_t ShownEntryOf(const framework::LocalPlayerData& own) {
    const auto it = own.Values.Values.find(n::kModule29OwnShownEntryKey);
    return it == own.Values.Values.end() ? 0 : it->second;
}

// The skill's sprite in the skill icon bundle.
std::string SkillIconPath(const std::string& sprite) {
    return framework::AssetPaths::BundlePathMapped(n::kModule29SkillIconBundle, sprite, n::kModule29SkillIconFolder);
}

// The skill id itself serves as the sprite name.
std::string SkillIconPath(int32_t skillId) { return SkillIconPath(std::to_string(skillId)); }

// A picture of the family's image bundle.
std::string FamilyImage(const std::string& sprite) {
    return framework::AssetPaths::BundlePathMapped(n::kModule29ImageBundle, sprite, n::kModule29ImageFolder);
}

// Accepts null because some widgets exist on one track only and others are gone after Close.
void SetActive(engine::Component* c, bool on) {
    if (c && c->gameObject()) c->gameObject()->SetActive(on);
}

void Place(engine::Component* c, float x, float y) {
    if (c) c->transform()->SetLocalPosition(Vector3(x, y, 0));
}

}  // namespace

Module31EntryWindow::Module31EntryWindow() = default;
Module31EntryWindow::~Module31EntryWindow() = default;

// Works out which level the model preview shows after an arrow click; an empty result means there
// is nothing further that way. Step 0 just snaps the level to its tier. From a snapped level of 40
// a step back gives 20, and a step forward gives 60 if the cap allows it.
std::optional<int32_t> Module31EntryWindow::StepPreview(int32_t level, int32_t step) {
    // The first tier reached wins, so kTiers has to run from high to low for this to find the
    // nearest one below. A level under all tiers stays as it is.
    for (int32_t tier : kTiers)
        if (level >= tier) {
            level = tier;
            break;
        }
    if (step < 0) {
        // Below 20 a step back lands on 0, and from 0 there is no step back at all.
        if (level < 20 && level < 1) return std::nullopt;
        return level < 20 ? 0 : level - 20;
    }
    if (step > 0) {
        // Tested before adding, so levels within 10 of the cap have no further preview.
        if (level >= Cfg::CapA - 10) return std::nullopt;
        return level + 20;
    }
    return level;
}

// Creates the widgets in their hidden or empty state; SetEntry fills them later. It reads trackA
// and the virtual text getters, so the subclass constructor has to have finished.
void Module31EntryWindow::Build() {
    // Comes first because the content root used as parent below belongs to the initialised window.
    Init(974, 535);
    engine::GameObject* root = contentRoot.get();
    auto bar = engine::GameObject::Create(ui::WindowShortcutBar::kObjectName);
    // The bar is created as a bare object, so it takes the root's layer by hand to be drawn with
    // the window.
    bar->SetLayer(root->layer());
    bar->transform()->SetParent(root->transform(), false);
    bar->AddComponent<ui::WindowShortcutBar>()->SetTarget(kShortcutGroup, WindowName());
    background =
        UIFactory::CreateTextureView(root, framework::AssetPaths::SimplePath(BackgroundTexture()), 500, -277, 0, 0, 0);
    background->SetDepth(0);
    background->gameObject()->SetName(BackgroundText());
    entryList =
        std::make_unique<ui::ScrollGrid>(root, ui::ScrollGrid::VERTICAL, n::kModule29EntryListName, 32, -181, 330, 456);
    entryList->SetupCells<Module29UpgradeCell>(90, 250, 1, 1, 0, 0);
    entryList->SetLayout(165, -100, -1);
    entryList->SetScrollBarVisible(false);
    entryList->SetDepth(ui::WindowManager::NextDepth());
    // An empty label serves as the click area over the model. Its collider is 300 by 300, and z
    // -10 brings it in front of the picture.
    auto touch = Label(root, "", 535, -260, 1);
    touch->gameObject()->SetName(n::kModule29TouchAreaName);
    touch->SetPivot(uikit::UIElementPivot::Center);
    touch->transform()->SetLocalPosition(Vector3(535, -260, -10));
    touch->gameObject()->AddComponent<engine::BoxCollider>()->SetSize(Vector3(300, 300, 0));
    uikit::UIEventRelay::Get(touch->gameObject())->onClick =
        uikit::UIObjectEventHandler::Callback(this, &Module31EntryWindow::OnModelClick);
    // ShowLevel tells the arrows apart by the clicked object's name, which it compares with these
    // sprite names, so changing a sprite affects the direction test too.
    auto arrow = [&](const char* sprite, int x) {
        auto a = UIFactory::CreateIconCell(root, sprite, sprite, sprite, sprite, x, -230,
                                           uikit::UIObjectEventHandler::Callback(this, &Module31EntryWindow::ShowLevel),
                                           n::kModule29ArrowBundle, true);
        a->SetSize(33, 56);
        a->SetDepth(2);
        return a;
    };
    previousArrow = arrow(n::kModule29PreviousArrowSprite, 385);
    gradeLabel = Label(gameObject(), "", 510, -115, 2, 24);
    gradeLabel->gameObject()->SetName(n::kModule29GradeLabelName);
    gradeLabel->SetPivot(uikit::UIElementPivot::Center);
    Place(gradeLabel.get(), 510, -115);
    modelView = UIFactory::AddChildComponent<Module31ModelView>(root, 0, 0, 0);
    modelView->gameObject()->SetName(n::kModule29ModelViewName);
    nextArrow = arrow(n::kModule29NextArrowSprite, 655);
    auto hint = UIFactory::CreateLabelStyled(root, TextTable::GetText(HintText()), trackA ? 368 : 415, -495, 100, 30,
                                             trackA ? 20 : 22);
    hint->SetEffectStyle(2);
    hint->SetDepth(1);
    hint->gameObject()->SetName(n::kModule29HintName);
    mainButton = UIFactory::CreateWidget(root, TextTable::GetText(n::kModule29TextActivate), 510, -450, 125, 60, 24);
    mainButton->SetDepth(2);
    // The object's name doubles as the button's state: activate, show or hide. OnActionClick reads
    // it to choose the request.
    mainButton->gameObject()->SetName(n::kModule29ActivateState);
    mainButton->onClick = uikit::UIObjectEventHandler::Callback(this, &Module31EntryWindow::OnActionClick);
    mainButton->gameObject()->SetActive(false);
    // This label exists on track B only and stays null on track A, so shared code must not use it
    // without a check.
    if (!trackA) {
        lockedLabel = Label(root, TextTable::GetText(n::kModule29TextLocked), 445, -450, 1, 22);
        lockedLabel->SetColor(engine::Color(1, 0, 0, 1));
        lockedLabel->gameObject()->SetName(n::kModule29LockedLabelName);
        lockedLabel->gameObject()->SetActive(false);
    }
    // Groups the detail widgets under one object, so that opening the upgrade panel can hide them
    // together.
    rightColumn = UIFactory::AddChildAt(root, 0, 0, 0);
    rightColumn->SetName(n::kModule29RightColumnName);
    engine::GameObject* rc = rightColumn.get();
    nameImage = UIFactory::CreateSprite(rc, "", 850, -70, 0, 198, 37);
    nameImage->SetDepth(1);
    nameImage->gameObject()->SetName(n::kModule29NameImageName);
    titleImage = UIFactory::CreateSprite(rc, FamilyImage(n::kModule29TitleImage), 790, -110, 0, 70, 30);
    titleImage->SetDepth(1);
    titleImage->gameObject()->SetName(n::kModule29TitleImageName);
    scoreLabel = Label(rc, "", 830, -113, 1, 28);
    scoreLabel->gameObject()->SetName(n::kModule29ScoreLabelName);
    scoreLabel->SetSpacingX(2);
    scoreLabel->SetGradient(true);
    scoreLabel->SetGradientTop(engine::Color(240 / 255.0f, 232 / 255.0f, 85 / 255.0f, 1));
    scoreLabel->SetGradientBottom(engine::Color(218 / 255.0f, 141 / 255.0f, 30 / 255.0f, 1));
    // The lambda below counts across both parents, which keeps the object names distinct: the
    // stats header gets 1, the group header 2 and the source header 3.
    int32_t headers = 0;
    auto header = [&](engine::GameObject* parent, const char* text, float y) {
        ++headers;
        Sprite(parent, "dev_title_bar", 830, y, 190, 35, 1)
            ->gameObject()
            ->SetName(n::kModule29HeaderBarPrefix + Dec(headers));
        auto l = Label(parent, TextTable::GetText(text), 830, y, 2, 22);
        l->gameObject()->SetName(n::kModule29HeaderLabelPrefix + Dec(headers));
        l->SetPivot(uikit::UIElementPivot::Center);
        Place(l.get(), 830, y);
        l->SetEffectStyle(2);
    };
    header(rc, n::kModule29TextStatsTitle, -150);
    statsLabel = Label(rc, "", 725, -175, 1);
    statsLabel->gameObject()->SetName(n::kModule29StatsLabelName);
    statsLabel->SetPivot(uikit::UIElementPivot::TopLeft);
    Place(statsLabel.get(), 725, -175);
    statsLabel->SetSpacingY(2);
    // Four arrows, 22 apart, run down from y -182 to -248 beside the first four lines of gains.
    for (int32_t i = 1; i <= 4; ++i) {
        auto a = Sprite(rc, n::kModule29GainArrowSprite, 890, -182 - 22 * float(i - 1), 20, 22, 3);
        a->gameObject()->SetName(n::kModule29ArrowPrefix + Dec(i));
        a->gameObject()->SetActive(false);
        gainArrows.push_back(a);
    }
    gainsLabel = Label(rc, "", 900, -175, 1);
    gainsLabel->gameObject()->SetName(n::kModule29GainsLabelName);
    gainsLabel->SetPivot(uikit::UIElementPivot::TopLeft);
    Place(gainsLabel.get(), 900, -175);
    gainsLabel->SetSpacingY(2);
    header(rc, n::kModule29TextGroupTitle, -280);
    skillFrame = UIFactory::CreateSprite(rc, SkillIconPath(n::kModule29SkillFrameSprite), 735, -345, 0, 85, 85);
    skillFrame->SetDepth(1);
    skillFrame->gameObject()->SetName(n::kModule29SkillFrameName);
    skillIcon = UIFactory::CreateSprite(rc, "", 735, -345, 0, 70, 70);
    skillIcon->SetDepth(2);
    skillIcon->gameObject()->SetName(n::kModule29SkillIconName);
    skillLevelLabel = Label(rc, "", 720, -370, 3);
    skillLevelLabel->gameObject()->SetName(n::kModule29SkillLevelName);
    skillTextLabel = Label(rc, "", 780, -305, 1);
    skillTextLabel->gameObject()->SetName(n::kModule29SkillTextName);
    skillTextLabel->SetPivot(uikit::UIElementPivot::TopLeft);
    Place(skillTextLabel.get(), 780, -305);
    skillTextLabel->SetDimensions(185, 90);
    skillTextLabel->SetOverflowMethod(0);
    // Track A alone has this hint, and its ApplyGates decides when to show it.
    if (trackA) {
        firstStageHint = Label(rc, TextTable::GetText(n::kModule29TextFirstStage), 757, -410, 1, 22);
        firstStageHint->gameObject()->SetActive(false);
        firstStageHint->gameObject()->SetName(n::kModule29FirstStageHintName);
    }
    // Hangs on the root and not on the right column, so its visibility is governed by ownership
    // alone.
    notOwnedPanel = UIFactory::AddChildAt(root, 0, 0, 0);
    notOwnedPanel->SetName(n::kModule29NotOwnedPanelName);
    header(notOwnedPanel.get(), n::kModule29TextSourceTitle, -420);
    Label(notOwnedPanel.get(), TextTable::GetText(n::kModule29TextSource), 710, -455, 1)
        ->gameObject()
        ->SetName(n::kModule29SourceLabelName);
    itemLink = Label(notOwnedPanel.get(), "", 845, -485, 1);
    itemLink->SetPivot(uikit::UIElementPivot::Center);
    itemLink->SetEffectStyle(0);
    Place(itemLink.get(), 845, -485);
    itemLink->gameObject()->AddComponent<engine::BoxCollider>()->SetSize(Vector3(180, 40, 0));
    uikit::UIEventRelay::Get(itemLink->gameObject())->onClick =
        uikit::UIObjectEventHandler::Callback(this, &Module31EntryWindow::OnItemClick);
    notOwnedPanel->SetActive(false);
    upgradeButton =
        UIFactory::CreateWidget(rc, TextTable::GetText(UpgradeText()), 845, trackA ? -460 : -450, 125, 60, 24);
    upgradeButton->SetDepth(2);
    upgradeButton->gameObject()->SetName(n::kModule29UpgradeButtonName);
    upgradeButton->onClick = uikit::UIObjectEventHandler::Callback(this, &Module31EntryWindow::OnUpgradeClick);
    upgradeButton->gameObject()->SetActive(false);
    maxLabel = Label(rc, TextTable::GetText(n::kModule29TextMax), 800, -450, 1, 22);
    maxLabel->SetColor(engine::Color(1, 0, 0, 1));
    maxLabel->gameObject()->SetName(n::kModule29MaxLabelName);
    maxLabel->gameObject()->SetActive(false);
    // The panel starts at its outside position and slides in on request. It is given the right
    // column as the object to restore, the counterpart of the hiding in OnUpgradeClick.
    upgradePanel = UIFactory::AddChildComponent<Module29UpgradePanel>(root, Module29UpgradePanel::kOutX, 0,
                                                                      Module29UpgradePanel::kZ);
    upgradePanel->RestoreObject = rightColumn;
    upgradePanel->gameObject()->SetName(n::kModule29UpgradePanelName);
    upgradePanel->TrackA = trackA;
}

// Stores the entries and gives the same shared pointers to the cells, so a later in-place update
// reaches both. The current entry is left alone.
void Module31EntryWindow::SetList(const std::vector<Module29EntryPtr>& list) {
    entries = list;
    std::vector<engine::Value> values;
    for (const auto& e : list) values.emplace_back(e);
    if (entryList) {
        entryList->Reload(std::move(values));
        // Dragging is switched on from the sixth entry; up to five the list stays fixed.
        entryList->EnableDragArea(list.size() > 5);
    }
}

// Redraws the details for one entry. Configured values are filled in first, then the model, stats,
// skill and ownership parts, and ApplyGates comes after them because it overrides some of their
// settings.
void Module31EntryWindow::SetEntry(const Module29EntryPtr& entry) {
    // Stored before the checks, so a null entry really clears the selection although the widgets
    // keep their last contents.
    current = entry;
    if (!entry || !statsLabel) return;
    const framework::JsonValue* table = Cfg::GetTable();
    const std::string id = Dec(entry->Id);
    statsLabel->SetText("");
    gainsLabel->SetText("");
    previewedLevel = entry->LevelA;
    // The configuration decides the group, replacing the id that came with the server record.
    entry->GroupId = Cfg::IntAt(table, id + n::kModule29GroupSuffix);
    entry->ModelName = Cfg::TextAt(table, id + n::kModule29ModelInfix + Dec(entry->TierA));
    const std::string pos = id + n::kModule29PositionInfix + Dec(entry->TierA) + n::kModule29PathSeparator;
    const Vector3 position(float(Cfg::IntAt(table, pos + "x")), float(Cfg::IntAt(table, pos + "y")),
                           float(Cfg::IntAt(table, pos + "z")));
    // The model is rebuilt only when its name changes, so a stats update within the same tier does
    // not reload it or throw away the level being previewed in the view.
    if (entry->ModelName != currentModelName) {
        currentModelName = entry->ModelName;
        ShowLevel(nullptr);
        // Set after ShowLevel, so the configured position is the one that stays.
        modelView->transform()->SetLocalPosition(position);
    }
    mainButton->gameObject()->SetActive(true);
    const framework::JsonValue* stats = Cfg::NodeAt(Cfg::TrackNode(entry->Id, trackA), n::kModule29StatsKey);
    for (auto& a : gainArrows) SetActive(a.get(), false);
    const std::vector<std::string> keys = Cfg::StatKeysOf(stats);
    // Levels index the stat arrays from 0, so the highest level is the length less one: 61 values
    // allow level 60. The first stat's array speaks for the others, and without stats the maximum
    // is 0.
    maxLevel = 0;
    if (!keys.empty()) {
        const framework::JsonValue* first = stats->Find(keys[0]);
        maxLevel = first && first->IsArray() ? int32_t(first->AsArray().size()) - 1 : 0;
    }
    // LevelOf supplies the level used for the stats, which lets the same loop serve both tracks.
    const int32_t level = LevelOf(*entry);
    const std::string sep = TextTable::GetText(n::kModule29TextValueSeparator);
    const std::string line = TextTable::GetText(n::kModule29TextLineSeparator);
    std::string statsText, gainsText;
    for (size_t i = 0; i < keys.size(); ++i) {
        const int32_t value = Cfg::StatAt(stats, keys[i], level);
        statsText += ui::GameObjectUtil::BuildTextList(StatKeys::NameOf(keys[i]) + n::kModule29NameSeparator,
                                                       n::kModule29StatColour) +
                     sep + Dec(value) + line;
        // One gain arrow a stats line; a configuration with more lines than
        // arrows shows the further gains without one.
        if (entry->State == 1 && level < maxLevel) {
            // The gain is the difference to the next level: 120 now and 150 next shows 30. The
            // test above keeps level + 1 inside the table and leaves out entries not owned.
            const int32_t next = Cfg::StatAt(stats, keys[i], level + 1);
            if (i < gainArrows.size()) SetActive(gainArrows[i].get(), true);
            gainsText += ui::GameObjectUtil::BuildTextList(sep + Dec(next - value) + line, n::kModule29StatColour);
        }
    }
    statsLabel->SetText(statsText);
    gainsLabel->SetText(gainsText);
    // Ranks count from 1 and the table from 0, so rank 3 reads index 2. Rank 0 falls back to index
    // 0: the first rank's text appears, but the level label stays empty.
    const int32_t index = entry->GroupRank != 0 ? entry->GroupRank - 1 : 0;
    skillLevelLabel->SetText(entry->GroupRank != 0 ? n::kModule29SkillLevelPrefix + Dec(entry->GroupRank) : "");
    const framework::JsonValue* groups = Cfg::GetGroupTable();
    const std::string g = Dec(entry->GroupId);
    const std::string rank = g + n::kModule29PathSeparator + Dec(index);
    // The sign is dropped because the text shows amounts; a configured -15 reads as 15.
    const int32_t one = std::abs(Cfg::IntAt(groups, rank + n::kModule29GroupValueA));
    const int32_t two = std::abs(Cfg::IntAt(groups, rank + n::kModule29GroupValueB));
    skillTextLabel->SetText(
        Cfg::SafeFormat(Cfg::TextAt(groups, g + n::kModule29GroupFormatSuffix),
                        {std::string(n::kModule29GroupValuePrefix) + Dec(one) + n::kModule29GroupSuffixA,
                         std::string(n::kModule29GroupValuePrefix) + Dec(two) + n::kModule29ClosingCode}));
    skillIcon->SetSpriteName(SkillIconPath(entry->GroupId));
    nameImage->SetSpriteName(FamilyImage(n::kModule29NameImagePrefix + id));
    scoreLabel->SetText(std::string(n::kModule29ScoreColour) + Dec(Cfg::Score(entry.get())) + n::kModule29ClosingCode);
    const bool owned = entry->State == 1;
    notOwnedPanel->SetActive(!owned);
    SetActive(upgradeButton.get(), owned);
    if (owned) {
        const auto& own = framework::DataManager::Instance().LocalPlayer;
        // Without local player data the entry counts as not shown, so the button offers to show
        // it.
        SetShown(own && ShownEntryOf(*own) == entry->Id);
        Place(statsLabel.get(), 725, -175);
    } else {
        mainButton->gameObject()->SetName(n::kModule29ActivateState);
        mainButton->SetText(TextTable::GetText(n::kModule29TextActivate));
        // An entry not owned has no gains beside its stats, so they move 60 to the right.
        Place(statsLabel.get(), 785, -175);
        const std::string source = Cfg::TextAt(table, id + n::kModule29SourceSuffix);
        itemLink->SetText(std::string(n::kModule29LinkColour) + ui::ItemUtil::ColoredNameById(source) +
                          n::kModule29ClosingCode);
        // The link's object name carries the source item's id, which OnItemClick reads back; no
        // other member holds it.
        itemLink->gameObject()->SetName(source);
    }
    // Has to follow the placing and the visibility changes above, or they would undo the track's
    // own rules.
    ApplyGates(*entry);
    // The panel is refreshed with the entry even while it is out of view, so it is up to date when
    // it slides in.
    if (upgradePanel) upgradePanel->Show(engine::Value(entry), entryList.get());
}

// Serves both as click handler and, called with null, as a plain refresh at the snapped level. The
// actual entry is not changed by previewing.
void Module31EntryWindow::ShowLevel(engine::GameObject* clicked) {
    if (!current) return;
    int32_t step = 0;
    if (clicked && clicked->name() == n::kModule29PreviousArrowSprite) step = -1;
    if (clicked && clicked->name() == n::kModule29NextArrowSprite) step = 1;
    const std::optional<int32_t> level = StepPreview(previewedLevel, step);
    // At either end the previous preview simply stays.
    if (!level) return;
    previewedLevel = *level;
    // A temporary entry carries just the fields set here to the model view; the other members keep
    // their defaults.
    Module29UpgradeEntry preview;
    preview.Id = current->Id;
    preview.LevelA = previewedLevel;
    preview.UsesTrackA = current->UsesTrackA;
    UpdateArrows();
    // A level already reached is previewed as owned. For an entry at level 25, previewing 20 sets
    // the state, while previewing 40 leaves the default.
    if (preview.LevelA <= current->LevelA) preview.State = 1;
    if (modelView) modelView->Show(preview, gradeLabel.get());
}

// The selected state marks the directions that can still be taken: at 0 just the next arrow, at 40
// both, at 60 just the previous one.
void Module31EntryWindow::UpdateArrows() {
    if (previousArrow) previousArrow->SetSelected(previewedLevel >= 20);
    if (nextArrow) nextArrow->SetSelected(previewedLevel < 60);
}

// Brings new data into the list and the details together. An id that is not in the list is
// displayed but not added.
void Module31EntryWindow::UpdateEntry(const Module29EntryPtr& entry) {
    if (!entry) return;
    for (auto& e : entries)
        if (e && e->Id == entry->Id) {
            *e = *entry;
            // The listed object becomes the current one, so the next upgrade result is applied to
            // the entry the list also holds. SetEntry then refills the configured fields that the
            // copy has overwritten.
            SetEntry(e);
            if (entryList && entryList->GetList())
                for (auto& cell : entryList->GetList()->GetComponentsInChildren<Module29UpgradeCell>())
                    if (cell->entry && cell->entry->Id == entry->Id) {
                        // The pointer is the same as before, but the cell has to be given it again
                        // to redraw. One cell stands for one id, so the search ends here.
                        cell->SetData(engine::Value(e));
                        break;
                    }
            return;
        }
    SetEntry(entry);
}

// Applies a result to the current entry only. If another one has been selected in the meantime,
// the ids differ and the result is dropped.
void Module31EntryWindow::ApplyUpgrade(const Module29KeyTable& table) {
    auto it = table.find(n::kModule29KeyId);
    const int32_t* id = it == table.end() ? nullptr : it->second.TryAs<int32_t>();
    if (!current || !id || *id != current->Id) return;
    ApplyResult(*current, table);
    // The current entry is usually the listed object itself, so the copy inside is then a
    // self-assignment and the call serves to redraw.
    UpdateEntry(current);
}

// The button names the action still possible, not the present state: a shown entry gets the hide
// name and text.
void Module31EntryWindow::SetShown(bool shown) {
    if (!mainButton) return;
    mainButton->gameObject()->SetName(shown ? n::kModule29HideState : n::kModule29ShowState);
    mainButton->SetText(TextTable::GetText(shown ? n::kModule29TextHide : n::kModule29TextShow));
}

void Module31EntryWindow::OnActionClick(engine::GameObject* clicked) {
    if (!clicked || !current) return;
    const std::string& name = clicked->name();
    if (name == n::kModule29ActivateState) {
        SendActivate(current->Id);
    } else if (name == n::kModule29ShowState || name == n::kModule29HideState) {
        Module29KeyTable table;
        table[n::kModule29KeyId] = engine::Value(current->Id);
        // The name says what the click should do, so the show state sends true and the hide state
        // false. The button keeps its label until the reply brings the Shown notification.
        table[n::kModule29KeyShow] = engine::Value(name == n::kModule29ShowState);
        framework::Send(framework::AppFacade::Instance(), Module29EntryNote::ShowRequest, table);
    }
}

void Module31EntryWindow::OnItemClick(engine::GameObject* clicked) {
    framework::SoundFacade::PlayClick();
    if (!clicked) return;
    // A name that leads to no item data opens nothing.
    if (auto item = ui::ItemUtil::GetItemDataFor(clicked->name())) WindowOpenHelper::OpenForItem(12, item);
}

// The column makes way before the panel slides in; bringing it back is left to the panel, which
// holds it as its restore object.
void Module31EntryWindow::OnUpgradeClick(engine::GameObject*) {
    if (!upgradePanel) return;
    if (rightColumn) rightColumn->SetActive(false);
    upgradePanel->Slide(true);
}

// Takes the window apart. Handles are reset as their objects go, which lets the null checks in
// other methods hold for notifications that still come in.
void Module31EntryWindow::Close() {
    WindowBase::Close();
    if (background) background->Clear();
    background = {};
    if (entryList) entryList->Destroy();
    entryList.reset();
    for (auto* sprite : {&nameImage, &titleImage, &skillIcon, &skillFrame}) {
        if (*sprite) (*sprite)->DestroySprite();
        *sprite = {};
    }
    if (upgradePanel) upgradePanel->OnClose();
    upgradePanel = {};
    // The selected cell is kept in the family's configuration class and would outlive this window,
    // so it is released and the reference cleared.
    if (Module29UpgradeCell* selected = Cfg::Selected()) selected->Release();
    Cfg::SelectedCell = {};
    if (modelView) modelView->Clear();
    modelView = {};
    for (auto* arrow : {&previousArrow, &nextArrow}) {
        if (*arrow) (*arrow)->DestroyCell();
        *arrow = {};
    }
    // The name comes from the subclass, so each track removes its own mediator.
    framework::AppFacade::Instance().RemoveMediator(MediatorName());
    // Comes after the sprites that show pictures from this bundle have been destroyed.
    framework::ResourceLoader::Instance().Release(
        framework::AssetPaths::BundlePath(n::kModule29ImageBundle, n::kModule29ImageFolder));
}

}  // namespace features
