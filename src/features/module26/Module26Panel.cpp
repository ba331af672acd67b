/*
 * Builds a tabbed window and its settings page, and carries changes between that page's widgets
 * and the shared GameSettings data. The panel makes one tab and one hidden or shown holder per
 * page, and a tab click swaps the active holder. Notifications reach the mediator, which hands
 * them to the panel, which passes them to the page at a fixed index. On the settings page a click
 * is matched to its setting by the clicked object's name, written to the shared data, applied to
 * the display filter or the sound, and then sent out to be saved. Close takes the pages down first
 * and then releases the art bundles.
 */
#include "features/module26/Module26Panel.h"

#include <string>

#include "boot/start/SDKInterface.h"
#include "engine/core/Reflection.h"
#include "engine/core/Time.h"
#include "engine/scene/Physics.h"
#include "engine/scene/Transform.h"
#include "features/module26/Module26.h"
#include "features/module26/Module26Names.h"
#include "features/names/FeatureNames.h"
#include "features/settings/EntityDisplayFilter.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/WindowCommands.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/ResourceLoader.h"
#include "framework/sound/SoundSettings.h"
#include "framework/text/Texts.h"
#include "scene/main/MainScene.h"
#include "scene/main/SessionGlobals.h"
#include "scene/map/MapTileStreamer.h"
#include "ui/UIAssets.h"
#include "ui/UIFactory.h"
#include "ui/globals/GameGlobals.h"
#include "ui/widgets/GameSprite.h"
#include "ui/widgets/GroupedToggle.h"
#include "ui/widgets/IconCell.h"
#include "ui/widgets/ItemIconCell.h"
#include "ui/widgets/SpriteButton.h"
#include "ui/widgets/WidgetNames.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/input/UIEventRelay.h"
#include "uikit/interact/UILegacyDragPanel.h"
#include "uikit/panel/UIRenderPanel.h"
#include "uikit/text/UILabel.h"

namespace features {

namespace n = names;
using engine::Vector3;
using framework::TextTable;
using ui::UIFactory;

namespace {

std::string PanelText(int32_t id) { return TextTable::GetTextById(id); }

// A page of the panel on its holder, at the page depth.
template <class Page>
engine::Handle<SubView> AddPage(engine::GameObject* holder, int32_t depth) {
    // The settings page takes the depths of its two render panels from this value, depth for the
    // page and depth + 1 for the options area.
    auto page = holder->AddComponent<Page>();
    page->depth = depth;
    return page;
}

// The click handlers call this last, after their changes are in the shared settings, because the
// notification carries that shared object and not a list of changes.
void SaveSettings() {
    framework::Send(framework::AppFacade::Instance(), GameSettingsNote::Save, GameSettings::Instance().Shared());
}

// ---- the panel's layout
constexpr int32_t kPanelW = 974, kPanelH = 535;
constexpr int32_t kParentDepth = 100;
constexpr int32_t kStartOffset = -450;
constexpr int32_t kRenderQueue = 3420;
// Tab i takes the text kTabText + i, so the tab captions must have consecutive ids.
constexpr int32_t kTabText = 107140, kCenterText = 107150;
constexpr float kTabX = 100, kTabY = -125, kTabStep = 75, kTabZ = -10;
constexpr int32_t kTabW = 125, kTabH = 60, kHighlightW = 136, kHighlightH = 73, kHighlightDepth = 10;

// ---- the settings page's layout (content root coordinates)
struct SwitchRow {
    // The case is also the index into switches and kSwitchFields and, from 4 up, the number at the
    // end of the switch's object name.
    int32_t switchCase;  // the case of the switch table; -1 for a mode switch
    int32_t mode;        // 0-3 for a mode switch
    int32_t textId;
    int32_t x, y;
};
// In creation order.
constexpr SwitchRow kOptionRows[] = {
    {4, -1, 107116, 106, -310},  {5, -1, 107117, 106, -349},  {6, -1, 107119, 106, -388},  {7, -1, 107118, 106, -428},
    {10, -1, 107130, 674, -467}, {11, -1, 107131, 106, -507}, {-1, 0, 107122, 389, -310},  {-1, 1, 107124, 389, -349},
    {-1, 2, 107125, 389, -388},  {-1, 3, 107126, 389, -428},  {14, -1, 107111, 106, -467}, {9, -1, 107121, 674, -310},
    {8, -1, 107120, 674, -349},  {13, -1, 107128, 674, -388}, {12, -1, 107129, 674, -428}, {15, -1, 107132, 389, -507},
    {16, -1, 107133, 674, -507},
};
constexpr int32_t kChannel1Text = 107102, kChannel1BarText = 107103, kChannel2Text = 107104, kChannel2BarText = 107105,
                  kLowPresetText = 107109, kSimpleModeText = 107127;
constexpr float kAreaColliderDelay = 0.5f;

// The settings field each switch case shows.
bool GameSettingsData::*const kSwitchFields[17] = {
    &GameSettingsData::Channel1On,        &GameSettingsData::Channel2On, &GameSettingsData::AutoLowPreset,
    &GameSettingsData::HideOwnKindEntity, &GameSettingsData::Option0,    &GameSettingsData::Option1,
    &GameSettingsData::Option3,           &GameSettingsData::Option2,    &GameSettingsData::Option4,
    &GameSettingsData::Option5,           &GameSettingsData::Option13,   &GameSettingsData::Option14,
    &GameSettingsData::Option12,          &GameSettingsData::Option11,   &GameSettingsData::Option10,
    &GameSettingsData::Option15,          &GameSettingsData::Option16};
// Indexed by mode, in the order modeSwitches is filled. Mode 0 is Option9, so the mode number and
// the option number do not match.
bool GameSettingsData::*const kModeFields[4] = {&GameSettingsData::Option9, &GameSettingsData::Option6,
                                                &GameSettingsData::Option7, &GameSettingsData::Option8};

}  // namespace

// ---------------------------------------------------------------- level bar

engine::Handle<Module26LevelBar> Module26LevelBar::Create(engine::GameObject* parent, const std::string& name,
                                                          const std::string& captionText, float x, float y,
                                                          float value) {
    auto go = UIFactory::AddChildAt(parent, x, y, 0);
    go->SetName(name);
    auto bar = go->AddComponent<Module26LevelBar>();
    // The widget's parts are children of one object, so destroying that object in Release takes
    // the caption and the marks with it.
    bar->caption = UIFactory::CreateLabelC(go.get(), captionText, -150, 0, 100, 30, 20);
    for (int32_t i = 0; i < kSteps; ++i) {
        bar->marks[size_t(i)] =
            UIFactory::CreateButton(go.get(), n::kModule26LevelStepOffSprite, float(-40 + 30 * i), 6);
        bar->marks[size_t(i)]->SetDimensions(24, 24);
        bar->marks[size_t(i)]->SetDepth(3);
    }
    // Assigned directly instead of through SetValue, since the marks exist by now and one Refresh
    // is enough.
    bar->value = value;
    bar->Refresh();
    return bar;
}

// The small addition keeps float rounding from losing a step: a product of 2.99999 counts as 3
// instead of being cut to 2. A bar that is off lights nothing, whatever its value.
int32_t Module26LevelBar::LitSteps() const { return onLook ? int32_t(value * float(kSteps) + 1e-4f) : 0; }

// Moves the level by whole steps and wraps to 0 past the last one, so repeated clicks run through
// all levels and then off. It starts from the stored value even while the bar is off: a dark bar
// holding two steps shows three after Step(1). Step(0) snaps the value to a whole step and derives
// onLook from it.
void Module26LevelBar::Step(int32_t delta) {
    int32_t s = int32_t(value * float(kSteps) + 1e-4f) + delta;
    if (s > kSteps || s == 0) s = 0;
    if (s < 0) s = 0;
    // Reaching step 0 also turns the look off, and any other step turns it on.
    onLook = s >= 1 && s <= kSteps;
    value = float(s) * GameSettingsData::kLevelStep;
    Refresh();
}

// Leaves onLook alone, so on a bar that is off the new value is stored but stays dark until
// SetOnLook(true).
void Module26LevelBar::SetValue(float v) {
    value = v;
    Refresh();
}

// The value is kept while the bar is off, so turning it on again brings the old level back.
void Module26LevelBar::SetOnLook(bool on) {
    onLook = on;
    Refresh();
}

void Module26LevelBar::Refresh() {
    const int32_t lit = onLook ? int32_t(value * float(kSteps) + 1e-4f) : 0;
    for (int32_t i = 0; i < kSteps; ++i)
        if (marks[size_t(i)])
            marks[size_t(i)]->SetSpriteName(i < lit ? n::kModule26LevelStepOnSprite : n::kModule26LevelStepOffSprite);
}

void Module26LevelBar::Release() { engine::Object::Destroy(gameObject()); }

// ---------------------------------------------------------------- settings page: names

const std::map<std::string, int32_t>& Module26SettingsPage::SwitchCases() {
    // The reverse of SwitchName, built from it once so the two cannot drift apart. OnSwitchClick
    // finds its case here by object name, so renaming a switch object after MakeSwitch would cut
    // it off from its setting.
    static const std::map<std::string, int32_t> table = [] {
        std::map<std::string, int32_t> t;
        for (int32_t i = 0; i < 17; ++i) t[SwitchName(i)] = i;
        return t;
    }();
    return table;
}

// Does for the mode switches what SwitchCases does for the others; the result is the mode, 0 to 3.
const std::map<std::string, int32_t>& Module26SettingsPage::ModeCases() {
    static const std::map<std::string, int32_t> table = [] {
        std::map<std::string, int32_t> t;
        for (int32_t i = 0; i < 4; ++i) t[ModeName(i)] = i;
        return t;
    }();
    return table;
}

// Gives the channel a bar belongs to, by the object name Build passes to Create.
const std::map<std::string, int32_t>& Module26SettingsPage::BarCases() {
    static const std::map<std::string, int32_t> table{{n::kModule26Channel1BarName, 0},
                                                      {n::kModule26Channel2BarName, 1}};
    return table;
}

// Cases 4 to 16 get the prefix and their number, so case 12 is "SwitchOption12". The names must
// stay distinct, or two switches would share one entry in SwitchCases.
std::string Module26SettingsPage::SwitchName(int32_t c) {
    switch (c) {
        case 0:
            return n::kModule26Channel1SwitchName;
        case 1:
            return n::kModule26Channel2SwitchName;
        case 2:
            return n::kModule26LowPresetSwitchName;
        case 3:
            return n::kModule26SimpleModeSwitchName;
        default:
            return n::kModule26OptionSwitchPrefix + std::to_string(c);
    }
}

std::string Module26SettingsPage::ModeName(int32_t mode) { return n::kModule26ModeSwitchPrefix + std::to_string(mode); }

// ---------------------------------------------------------------- settings page: build

void Module26SettingsPage::OnInit() {
    // Shifts the whole page up by 15; the coordinates used in Build are relative to this.
    transform()->SetLocalPosition(Vector3(0, 15, 0));
    Build();
}

engine::Handle<ui::GroupedToggle> Module26SettingsPage::MakeSwitch(engine::GameObject* parent, int32_t textId,
                                                                   int32_t x, int32_t y, const std::string& name,
                                                                   bool mode) {
    auto t = UIFactory::CreateGroupedToggle(parent, PanelText(textId), x, y);
    t->gameObject()->SetName(name);
    // The two kinds need different handlers: mode switches exclude one another, while the others
    // flip on their own.
    if (mode)
        t->toggleCallback.Add(ui::ToggleCallback::CallbackType(this, &Module26SettingsPage::OnModeToggle));
    else
        t->toggleCallback.Add(ui::ToggleCallback::CallbackType(this, &Module26SettingsPage::OnToggle));
    return t;
}

void Module26SettingsPage::Build() {
    // FillOptionsArea appends to this list, and its positions are read as mode numbers, so it must
    // start empty.
    modeSwitches.clear();
    panel = gameObject()->AddComponent<uikit::UIRenderPanel>();
    panel->SetDepth(depth);
    contentRoot = UIFactory::AddChildAt(gameObject(), 0, 0, -0.2f);
    contentRoot->SetName(n::kModule26ContentRootName);
    engine::GameObject* root = contentRoot.get();
    // Gives the bars their first levels; Show replaces them when settings arrive through SetData.
    const GameSettingsData& held = GameSettings::Instance().Data();

    backdrop = UIFactory::CreateButton(root, n::kModule26BackdropSprite, 570, -293);
    backdrop->SetDimensions(803, 470);
    backdrop->SetDepth(0);
    auto strip = [&](size_t i, float y, int32_t h) {
        strips[i] = UIFactory::CreateButton(root, n::kModule26SectionSprite, 570, y);
        strips[i]->SetDimensions(782, h);
        strips[i]->SetDepth(1);
    };
    auto heading = [&](size_t i, const char* image, float y, int32_t w, int32_t h) {
        headings[i] = UIFactory::CreateSprite(
            root, framework::AssetPaths::BundlePathMapped(n::kModule26ImageBundle, image, n::kModule26ImageFolder), 235,
            y, 0, w, h);
        headings[i]->SetDepth(1);
    };
    heading(0, n::kModule26HeadingImage1, -78, 101, 28);
    strip(0, -144, 97);
    // Build makes cases 0 to 3 itself, and the rows in kOptionRows supply 4 to 16, which together
    // fill the 17 places in switches.
    switches[0] = Channel1Switch = MakeSwitch(root, kChannel1Text, 208, -125, SwitchName(0), false);
    Channel1Bar = Module26LevelBar::Create(root, n::kModule26Channel1BarName, PanelText(kChannel1BarText), 730, -130,
                                           held.Channel1Level);
    switches[1] = Channel2Switch = MakeSwitch(root, kChannel2Text, 208, -168, SwitchName(1), false);
    Channel2Bar = Module26LevelBar::Create(root, n::kModule26Channel2BarName, PanelText(kChannel2BarText), 730, -172,
                                           held.Channel2Level);
    for (auto* bar : {&Channel1Bar, &Channel2Bar}) {
        // The collider sits on the bar's own object, so the relay hands OnLevelBarClick the object
        // that carries both the bar component and the name it looks up.
        auto box = (*bar)->gameObject()->AddComponent<engine::BoxCollider>();
        box->SetCenter(Vector3(20, 6, 0));
        box->SetSize(Vector3(160, 45, 0));
        uikit::UIEventRelay::Get((*bar)->gameObject())->onClick =
            uikit::UIObjectEventHandler::Callback(this, &Module26SettingsPage::OnLevelBarClick);
    }
    heading(1, n::kModule26HeadingImage2, -211, 102, 28);
    strip(1, -255, 52);
    auto marker = UIFactory::AddChildAt(root, 373, -335, -0.1f);
    marker->SetName(n::kModule26MarkerName);
    switches[2] = MakeSwitch(root, kLowPresetText, 208, -255, SwitchName(2), false);
    switches[3] = MakeSwitch(root, kSimpleModeText, 770, -255, SwitchName(3), false);
    heading(2, n::kModule26HeadingImage3, -299, 102, 27);
    strip(2, -420, 203);

    optionsArea = UIFactory::AddChildAt(root, 100, -33, 0);
    optionsArea->SetName(n::kModule26OptionsAreaName);
    optionsPanel = optionsArea->AddComponent<uikit::UIRenderPanel>();
    // One above the page's own panel, so the options have a panel of their own to clip and scroll.
    optionsPanel->SetDepth(depth + 1);
    optionsCollider = optionsArea->AddComponent<engine::BoxCollider>();
    // Same centre and size as the clip region set in FillOptionsArea, so the area that takes the
    // drag is the area that shows rows. Change both together.
    optionsCollider->SetCenter(Vector3(470, -390, 0));
    optionsCollider->SetSize(Vector3(782, 200, 0));
    // Dragged up and down it brings the rows below the region into view.
    auto drag = optionsArea->AddComponent<uikit::UILegacyDragPanel>();
    drag->axisScale = Vector3(0, 1, 0);
    optionsArea->AddComponent<uikit::UILegacyDragContents>()->dragPanel = drag;
    FillOptionsArea(optionsArea.get());
    // Sent at the end, when the switches and bars are there for the settings to show in.
    framework::Send(framework::AppFacade::Instance(), Module26Note::FetchSettings);
}

void Module26SettingsPage::FillOptionsArea(engine::GameObject* area) {
    engine::GameObject* parent = area;
    // Five rows show in the region; the sixth scrolls into it.
    if (optionsPanel) {
        optionsPanel->SetClipping(uikit::PanelClipping::SoftEdge);
        // The region runs from y -290 down to -490, so the row at -467 lies inside and the one at
        // -507 starts out below it.
        optionsPanel->SetBaseClipRegion(engine::Vector4(470, -390, 782, 200));
        optionsPanel->SetClipSoftness(1, 1);
    }
    for (const SwitchRow& row : kOptionRows) {
        const bool mode = row.switchCase < 0;
        auto t =
            MakeSwitch(parent, row.textId, row.x, row.y, mode ? ModeName(row.mode) : SwitchName(row.switchCase), mode);
        // The position in modeSwitches stands for the mode in Show, OnSwitchClick and OnModeClick,
        // so the mode rows in kOptionRows must stay in the order 0, 1, 2, 3.
        if (mode)
            modeSwitches.push_back(t);
        else
            switches[size_t(row.switchCase)] = t;
        // These are the rows of cases 10 and 15. A hidden switch keeps its place in switches, so
        // Show and simple mode go on setting its state.
        if (row.textId == 107130) t->gameObject()->SetActive(ui::GameGlobals::ShowSwitchEntryA);
        if (row.textId == 107132) t->gameObject()->SetActive(ui::GameGlobals::ShowSwitchEntryB);
    }
    // The area takes no drags at first. HookA turns the collider on once the delay has passed:
    // filled at 12.0 seconds, it is enabled on the first call at 12.5 or later.
    if (optionsCollider) optionsCollider->SetEnabled(false);
    areaColliderAt = engine::Time::realtimeSinceStartup() + kAreaColliderDelay;
    // Settings that arrived before the switches existed show now.
    if (settings) Show(*settings);
}

void Module26SettingsPage::EnableAreaCollider() {
    // A negative time means nothing is pending, which stops HookA from enabling the collider again
    // on later calls.
    areaColliderAt = -1;
    if (optionsCollider) optionsCollider->SetEnabled(true);
}

void Module26SettingsPage::HookA() {
    if (areaColliderAt >= 0 && engine::Time::realtimeSinceStartup() >= areaColliderAt) EnableAreaCollider();
}

// A value of another type or an empty pointer is ignored and the page keeps what it shows. The
// pointer is kept so that FillOptionsArea can show the settings too.
void Module26SettingsPage::SetData(const engine::Value& data) {
    const GameSettingsPtr* d = data.TryAs<GameSettingsPtr>();
    if (!d || !*d) return;
    settings = *d;
    Show(**d);
}

void Module26SettingsPage::Show(const GameSettingsData& d) {
    // The bars show the levels of the settings given, not those held when
    // the page was built.
    if (Channel1Bar) Channel1Bar->SetValue(d.Channel1Level);
    if (Channel2Bar) Channel2Bar->SetValue(d.Channel2Level);
    // The case is not the option number: case 6 shows Option3 and case 7 shows Option2. Go through
    // kSwitchFields and never compute one from the other.
    for (int32_t i = 0; i < 17; ++i) SetSwitch(i, d.*kSwitchFields[i]);
    // The look follows the on flag and not the level, so a channel that is off with a level of 0.6
    // shows no lit marks.
    if (Channel1Bar) Channel1Bar->SetOnLook(d.Channel1On);
    if (Channel2Bar) Channel2Bar->SetOnLook(d.Channel2On);
    // Bounded by both sizes, since the list is empty before the options area is filled and
    // kModeFields has four entries.
    for (size_t m = 0; m < modeSwitches.size() && m < 4; ++m)
        if (modeSwitches[m]) modeSwitches[m]->SetState(d.*kModeFields[m]);
}

void Module26SettingsPage::OnClose() {
    SubView::OnClose();
    panel = nullptr;
    // The heading pictures come from the module's art bundle, which the panel releases after the
    // pages have closed, so they are let go here first.
    for (auto& h : headings) {
        if (h) h->DestroySprite();
        h = nullptr;
    }
    // Loops over pointers to the members so that the members themselves are cleared, not copies of
    // the handles.
    for (auto* bar : {&Channel1Bar, &Channel2Bar}) {
        if (*bar) {
            (*bar)->Release();
            *bar = nullptr;
        }
    }
    for (auto& m : modeSwitches)
        if (m) engine::Object::Destroy(m->gameObject());
    modeSwitches.clear();
    backdrop = nullptr;
    for (auto& s : strips) s = nullptr;
}

// An index out of range or a switch not yet created is skipped, so callers need not check.
void Module26SettingsPage::SetSwitch(int32_t c, bool on) {
    if (c >= 0 && c < 17 && switches[size_t(c)]) switches[size_t(c)]->SetState(on);
}

// A missing switch or an index out of range counts as off.
bool Module26SettingsPage::SwitchState(int32_t c) const {
    return c >= 0 && c < 17 && switches[size_t(c)] && switches[size_t(c)]->GetState();
}

// ---------------------------------------------------------------- settings page: clicks

void Module26SettingsPage::OnToggle(ui::GroupedToggle* toggle, bool) {
    // The new state passed to the callback is dropped; OnSwitchClick reads it back from the
    // switch.
    OnSwitchClick(toggle ? toggle->gameObject() : nullptr);
}

void Module26SettingsPage::OnModeToggle(ui::GroupedToggle* toggle, bool) {
    OnModeClick(toggle ? toggle->gameObject() : nullptr);
}

// Called when an option that simple mode had forced on is changed by hand, because the combination
// no longer holds. The switch and the stored flag are cleared together.
void Module26SettingsPage::ClearSimpleMode() {
    if (!SwitchState(3)) return;
    SetSwitch(3, false);
    GameSettings::Instance().Data().HideOwnKindEntity = false;
}

void Module26SettingsPage::OnSwitchClick(engine::GameObject* clicked) {
    GameSettingsData& d = GameSettings::Instance().Data();
    EntityDisplayFilter& filter = EntityDisplayFilter::Instance();
    const auto& cases = SwitchCases();
    auto it = clicked ? cases.find(clicked->name()) : cases.end();
    if (it != cases.end()) {
        const int32_t c = it->second;
        // Read from the switch itself, which is why the toggle's callback must run after its state
        // has changed.
        const bool s = SwitchState(c);
        auto soundRow = [&](bool& on, float& level, engine::Handle<Module26LevelBar>& bar) {
            on = s;
            // A channel turned on at level 0 would be on but silent, so it gets 0.6. The bar takes
            // the value first, then Step(0) snaps it to a whole step and lights it.
            if (level == 0 && s) {
                level = 0.6f;
                if (bar) {
                    bar->SetValue(0.6f);
                    bar->Step(0);
                }
            }
            // Runs for both directions: turning a channel off darkens the bar but leaves its level
            // stored for the next time.
            if (bar) bar->SetOnLook(s);
        };
        switch (c) {
            case 0:
                framework::SoundSettings::SetMuted(!s);
                soundRow(d.Channel1On, d.Channel1Level, Channel1Bar);
                break;
            case 1:
                soundRow(d.Channel2On, d.Channel2Level, Channel2Bar);
                break;
            case 2:
                d.AutoLowPreset = s;
                break;
            case 3:
                d.HideOwnKindEntity = s;
                // Turning simple mode on forces a set of options, in the switches and in the data
                // alike. Turning it off changes its own flag alone and leaves those options as
                // they are.
                if (s) {
                    for (int32_t k : {4, 5, 6, 7}) {
                        SetSwitch(k, true);
                        d.*kSwitchFields[k] = true;
                    }
                    // Mode 0 alone stays on, which matches Option9 below and filter.Mode 1, since
                    // the filter counts modes from 1.
                    for (size_t m = 0; m < modeSwitches.size(); ++m)
                        if (modeSwitches[m]) modeSwitches[m]->SetState(m == 0);
                    d.Option9 = true;
                    d.Option6 = d.Option7 = d.Option8 = false;
                    filter.Mode = 1;
                    for (int32_t k : {13, 10, 11, 15, 16}) {
                        SetSwitch(k, true);
                        d.*kSwitchFields[k] = true;
                    }
                }
                break;
            case 4:
            case 5:
            case 6:
            case 7:
            case 10:
            case 11:
            case 13:
                // Changing one of these in either direction ends simple mode.
                d.*kSwitchFields[c] = s;
                ClearSimpleMode();
                break;
            case 12:
                // The ground switches between its tiles and the whole-map picture at once.
                d.Option12 = s;
                // With no current scene or no streamer the setting is still stored and saved, but
                // there is nothing to redraw.
                if (scene::MainScene* main = scene::MainScene::Current(); main && main->tileStreamer)
                    main->tileStreamer->ApplyDisplayMode();
                break;
            case 14:
                d.Option10 = s;
                // The filter holds its own copy of this option, so both are set before Apply runs.
                filter.RequireRoute = s;
                break;
            default:  // 8, 9, 15, 16
                d.*kSwitchFields[c] = s;
                break;
        }
    }
    // Runs after the switch so that Apply sees the finished settings and filter. These three calls
    // also run when the name matched no case.
    filter.Apply();
    GameSettings::ApplySoundSettings();
    SaveSettings();
}

void Module26SettingsPage::OnModeClick(engine::GameObject* clicked) {
    // Works like a radio group: all off, then the clicked one on. Clicking the mode that is
    // already on therefore leaves it on instead of leaving no mode chosen.
    for (auto& m : modeSwitches)
        if (m) m->SetState(false);
    if (clicked)
        if (auto own = clicked->GetComponent<ui::GroupedToggle>()) own->SetState(true);
    GameSettingsData& d = GameSettings::Instance().Data();
    EntityDisplayFilter& filter = EntityDisplayFilter::Instance();
    const auto& cases = ModeCases();
    auto it = clicked ? cases.find(clicked->name()) : cases.end();
    if (it != cases.end()) {
        // The filter counts from 1. A click on "SwitchMode2" gives filter.Mode 3, sets Option7,
        // clears Option9, Option6 and Option8, and ends simple mode.
        filter.Mode = it->second + 1;
        // Mode 0 is the one simple mode itself selects, so choosing it does not end simple mode.
        if (it->second > 0) {
            SetSwitch(3, false);
            d.HideOwnKindEntity = false;
        }
    }
    // All four flags are rewritten from the switches, so at most the clicked mode stays true; a
    // missing switch stores false.
    for (size_t m = 0; m < 4; ++m)
        d.*kModeFields[m] = m < modeSwitches.size() && modeSwitches[m] && modeSwitches[m]->GetState();
    filter.Apply();
    SaveSettings();
}

void Module26SettingsPage::OnLevelBarClick(engine::GameObject* clicked) {
    if (!clicked) return;
    auto bar = clicked->GetComponent<Module26LevelBar>();
    if (!bar) return;
    // The bar changes first, and the settings are then copied from it.
    bar->Step(1);
    GameSettingsData& d = GameSettings::Instance().Data();
    // Only the clicked channel is written back: the other bar may still
    // show a level the settings no longer hold.
    const auto& cases = BarCases();
    auto it = cases.find(clicked->name());
    if (it != cases.end()) {
        const int32_t c = it->second;
        float& level = c == 0 ? d.Channel1Level : d.Channel2Level;
        bool& on = c == 0 ? d.Channel1On : d.Channel2On;
        level = bar->value;
        // The level decides the switch: stepping past the top gives level 0 and turns the channel
        // off, and the next click turns it on at the first step. The flag is read back from the
        // switch, so the switch must be set first.
        SetSwitch(c, level > 0);
        on = SwitchState(c);
    }
    GameSettings::ApplySoundSettings();
    SaveSettings();
}

// ---------------------------------------------------------------- panel

bool Module26Panel::HasFifthTab() { return boot::SDKInterface::GetPlatformNumber() != 0; }

// Tells whether the last tab carries the center caption; Build asks this when it has made the
// tabs.
bool Module26Panel::HasCenterEntry() { return boot::SDKInterface::IsCenterEntryId(scene::SessionGlobals::GetInt26()); }

void Module26Panel::Start() {
    // The panel stands in front of the scene's models.
    zOffset = kStartOffset;
    WindowBase::Start();
}

void Module26Panel::Layout() {
    WindowBase::Layout();
    SetRenderQueue(kRenderQueue);
}

void Module26Panel::OnBuilt() {
    Init(kPanelW, kPanelH);
    // Registered before Build, because building the settings page sends a request and the mediator
    // has to be listening for the answer.
    framework::AppFacade::Instance().RegisterMediator(std::make_shared<Module26Mediator>(this));
    // Must come before Build, which derives the page depths from GetPanelDepth.
    ApplyPanelDepth(kParentDepth);
    Build();
}

void Module26Panel::Build() {
    GameSettingsData& d = GameSettings::Instance().Data();
    // A pending request opens the window on the announcement page, index 2. Close clears the flag,
    // so the next opening is not redirected.
    if (d.PanelRequested) CurrentTab = 2;
    // The extra tab has no page. Its place in pages stays null, so both lists have the same length
    // and share one index.
    const int32_t count = kPageCount + (HasFifthTab() ? 1 : 0);
    tabs.assign(size_t(count), nullptr);
    pages.assign(size_t(count), nullptr);
    const int32_t depth = GetPanelDepth();
    for (int32_t i = 0; i < count; ++i) {
        // The object's name is the tab's index as text, and OnTabClick reads it back from there.
        auto tab = UIFactory::CreateIconCell(
            gameObject(), std::to_string(i), n::kModule26TabSprite, n::kModule26TabSprite, "", int32_t(kTabX),
            int32_t(kTabY - kTabStep * float(i)),
            uikit::UIObjectEventHandler::Callback(this, &Module26Panel::OnTabClick), n::kModule26PanelAtlas, true);
        // Sets the position again with the depth offset the creation call does not take. Tab 2
        // ends at (100, -275, -10).
        tab->transform()->SetLocalPosition(Vector3(kTabX, kTabY - kTabStep * float(i), kTabZ));
        tab->SetText(PanelText(kTabText + i), true);
        tab->SetSize(kTabW, kTabH);
        tab->SetPartColor(1, 1, 1, 1);
        tab->SetPartPosition(0, 0, 0);
        tab->SetDepth(2);
        // The caption stays over the selected tab's highlight, also once the
        // tab's atlas has arrived.
        tab->SetTextDepth(kHighlightDepth + 1);
        tabs[size_t(i)] = tab;
        if (i >= kPageCount) continue;
        auto holder = UIFactory::AddChildAt(contentRoot.get(), 0, 0, 0);
        // Every page draws one above the panel.
        engine::Handle<SubView> page;
        switch (i) {
            case 0:
                page = AddPage<Module26SettingsPage>(holder.get(), depth + 1);
                break;
            case 1:
                page = AddPage<Module26CategoryPage>(holder.get(), depth + 1);
                break;
            case 2:
                page = AddPage<Module26AnnouncementPage>(holder.get(), depth + 1);
                break;
            default:
                page = AddPage<Module26AutoActionPage>(holder.get(), depth + 1);
                break;
        }
        pages[size_t(i)] = page;
        // All pages are built when the window opens, and those not selected are just switched off,
        // so ShowSettings and ShowAnnouncement can reach a page that is not on view.
        if (i != CurrentTab) holder->SetActive(false);
    }
    if (HasCenterEntry() && !tabs.empty()) tabs.back()->SetText(PanelText(kCenterText), true);
    for (auto& tab : tabs)
        if (tab) tab->SetTextDepth(kHighlightDepth + 1);
    if (CurrentTab >= 0 && CurrentTab < count && tabs[size_t(CurrentTab)])
        SetTabHighlight(tabs[size_t(CurrentTab)]->gameObject(), true, 0);
}

void Module26Panel::OnTabClick(engine::GameObject* tab) {
    if (!tab) return;
    int32_t i = 0;
    // stoi throws on a name that is not a number; such a click is ignored.
    try {
        i = std::stoi(tab->name());
    } catch (const std::exception&) {
        return;
    }
    // The extra tab opens the center and returns early, so CurrentTab, the highlight and the
    // visible page stay as they were.
    if (HasFifthTab() && i == kPageCount) {
        boot::SDKInterface::ShowCenter();
        return;
    }
    if (i < 0 || i >= int32_t(pages.size()) || i >= kPageCount) return;
    SetTabHighlight(tab, true, 0);
    // Clicking the open tab again only refreshes the highlight; without this return the page would
    // be hidden and shown again.
    if (i == CurrentTab) return;
    if (CurrentTab >= 0 && CurrentTab < int32_t(pages.size()) && pages[size_t(CurrentTab)])
        pages[size_t(CurrentTab)]->gameObject()->SetActive(false);
    CurrentTab = i;
    if (pages[size_t(i)]) pages[size_t(i)]->gameObject()->SetActive(true);
}

// One highlight serves all tabs. It is created on the first showing and afterwards moved under the
// chosen tab, so no other tab needs clearing.
void Module26Panel::SetTabHighlight(engine::GameObject* tab, bool show, int32_t z) {
    if (!show) {
        if (highlight) highlight->gameObject()->SetActive(false);
        return;
    }
    if (!tab) return;
    if (!highlight) {
        highlight = UIFactory::CreateButton(tab, n::kModule26HighlightSprite, 0, 0);
        highlight->SetDimensions(kHighlightW, kHighlightH);
        highlight->gameObject()->SetName(n::kModule26HighlightName);
    } else {
        highlight->gameObject()->SetActive(true);
    }
    highlight->transform()->SetParent(tab->transform(), false);
    highlight->transform()->SetLocalPosition(Vector3(0, 0, float(z)));
    // Depth 10 lies above the tab's 2 and below its caption's 11, so the highlight covers the tab
    // picture but not the text.
    highlight->SetDepth(kHighlightDepth);
}

void Module26Panel::ShowSettings() {
    // Index 0 is the settings page, as created in Build. Before Build or after Close the list is
    // empty and the call does nothing.
    if (!pages.empty() && pages[0]) pages[0]->SetData(engine::Value(GameSettings::Instance().Shared()));
}

void Module26Panel::ShowAnnouncement(const std::shared_ptr<Module26Announcement>& table) {
    if (pages.size() > 2 && pages[2]) pages[2]->SetData(engine::Value(table));
}

void Module26Panel::OnClaimed() {
    if (pages.size() > 2 && pages[2])
        if (auto* page = dynamic_cast<Module26AnnouncementPage*>(pages[2].get())) page->MarkClaimed();
}

void Module26Panel::Close() {
    CurrentTab = 0;
    for (auto& tab : tabs) {
        if (tab) tab->DestroyCell();
        tab = nullptr;
    }
    // Pages close before the bundles below are released, since their sprites use those bundles.
    for (auto& page : pages) {
        if (page) page->OnClose();
        page = nullptr;
    }
    tabs.clear();
    pages.clear();
    GameSettings::Instance().Data().PanelRequested = false;
    auto& loader = framework::ResourceLoader::Instance();
    // The bundle and folder must be the ones the tabs and headings were loaded with, or the
    // release would name a different bundle.
    loader.Release(framework::AssetPaths::BundlePath(n::kModule26PanelAtlas, ui::widgets::kAtlasBundleFolder));
    loader.Release(framework::AssetPaths::BundlePath(n::kModule26ImageBundle, n::kModule26ImageFolder));
    loader.UnloadUnused();
    // The mediator was given this panel when it was registered, so it is removed before the window
    // itself closes.
    framework::AppFacade::Instance().RemoveMediator(Module26Mediator::NAME);
    WindowBase::Close();
}

// A notification handled below must also be listed here, or it is never delivered to this
// mediator.
std::vector<std::string> Module26Mediator::ListNotificationInterests() {
    return {GameSettingsNote::Loaded.Name(), Module26Note::Announcement.Name(), Module26Note::Claimed.Name()};
}

void Module26Mediator::HandleNotification(framework::INotification& notification) {
    Module26Panel* panel = Panel();
    if (!panel) return;
    if (GameSettingsNote::Loaded.Matches(notification)) {
        panel->ShowSettings();
    } else if (Module26Note::Announcement.Matches(notification)) {
        // A notification without a body of the expected type is dropped, and the page keeps its
        // current content.
        if (const auto* a = framework::BodyOf(Module26Note::Announcement, notification)) panel->ShowAnnouncement(*a);
    } else if (Module26Note::Claimed.Matches(notification)) {
        panel->OnClaimed();
    }
}

void RegisterModule26Panel() {
    // The name and the class are registered under the same constant, which ties the window name to
    // the type to create; keep the two calls in step.
    framework::WindowNames::Provide(n::kModule26PanelName, "Module26");
    engine::Class<Module26Panel>(n::kModule26PanelName).Base<ui::WindowBase>();
}

}  // namespace features
