// Module26's automatic-play page: the two thresholds and the two extra
// thresholds as sliders, the source choice, switches A-C, the extra
// switches and the target choice. The page writes every change straight
// into the automatic-play settings and saves them when it closes.
#include <cmath>
#include <exception>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/scene/Physics.h"
#include "engine/scene/Transform.h"
#include "features/module26/Module26Names.h"
#include "features/module26/Module26Panel.h"
#include "features/names/FeatureNames.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Services.h"
#include "framework/mvc/WindowCommands.h"
#include "framework/text/Texts.h"
#include "ui/UIFactory.h"
#include "ui/autoplay/PeriodicActionService.h"
#include "ui/notice/NoticeManager.h"
#include "ui/widgets/GroupedToggle.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UITools.h"
#include "uikit/input/EventDelegate.h"
#include "uikit/input/UIEventRelay.h"
#include "uikit/interact/UIProgressMeter.h"
#include "uikit/text/UILabel.h"

namespace features {

namespace {

namespace n = names;
using engine::Vector3;
using framework::TextTable;
using ui::PeriodicActionSettings;
using ui::UIFactory;

std::string Text(int32_t id) { return TextTable::GetTextById(id); }

// Fills each "{0}" in the text with the decimal value. With value 50, "{0}% {0}" becomes "50% {0}"
// after the first pass and "50% 50" after the second; a text without the mark comes back
// unchanged.
std::string FormatOne(int32_t id, int32_t value) {
    std::string format = Text(id);
    const std::string mark = "{0}";
    const std::string v = std::to_string(value);
    // The search resumes just behind the inserted digits, so inserted text is not scanned again
    // and the loop ends.
    for (size_t at = format.find(mark); at != std::string::npos; at = format.find(mark, at + v.size()))
        format.replace(at, mark.size(), v);
    return format;
}

// The index a source or target switch carries as its name; -1 for none.
int32_t IndexOf(const ui::GroupedToggle* toggle) {
    // A null toggle takes the same -1 as a bad name, so the handlers need one range test for both.
    if (!toggle) return -1;
    try {
        size_t used = 0;
        const int32_t i = std::stoi(toggle->gameObject()->name(), &used);
        // std::stoi stops at the first character that is not a digit, so the length test turns
        // down a name like "2x", where only one of two characters was used. Names with no number
        // or one out of range throw and end in the catch.
        return used == toggle->gameObject()->name().size() ? i : -1;
    } catch (const std::exception&) {
        return -1;
    }
}

// Four of these ids are bases to which an index is added: kThresholdText and kExtraText cover two
// ids each, kSourceText three (101804 to 101806) and kTargetText four (101812 to 101815). A new id
// must stay out of those runs.
constexpr int32_t kAutoActionPageHeadingText = 101801, kThresholdText = 101802, kSourceText = 101804,
                  kSwitchAText = 101807, kSecondHeadingText = 101808, kSwitchBText = 101809, kSwitchCText = 101810,
                  kTargetHeadingText = 101811, kTargetText = 101812, kNoValueText = 101816, kExtraText = 101820,
                  kExtraHeadingText = 101822;
constexpr int32_t kSliderW = 351, kSliderH = 9;

}  // namespace

// Links the object names that OnInit gives the switches to the case numbers in OnSwitchToggle. A
// switch renamed in one place only would no longer be found, and its clicks would change nothing.
const std::map<std::string, int32_t>& Module26AutoActionPage::SwitchCases() {
    static const std::map<std::string, int32_t> table{{n::kModule26AutoSwitchAName, 0},
                                                      {n::kModule26AutoSwitchBName, 1},
                                                      {n::kModule26AutoSwitchCName, 2},
                                                      {std::string(n::kModule26AutoExtraPrefix) + "0", 3},
                                                      {std::string(n::kModule26AutoExtraPrefix) + "1", 4}};
    return table;
}

// Maps a setting to a slider position by its share of the allowed range: with bounds 10 and 90,
// the value 30 gives 20 / 80 = 0.25. Nothing is clamped, so a value outside the bounds gives a
// position outside 0 to 1.
float Module26AutoActionPage::PositionOf(int32_t value) {
    const int32_t lo = PeriodicActionSettings::PercentBounds[0], hi = PeriodicActionSettings::PercentBounds[1];
    // An empty or reversed range would divide by zero or flip the slider, so it gives the start
    // position.
    if (hi <= lo) return 0;
    return float(value - lo) / float(hi - lo);
}

// The inverse of PositionOf: with bounds 10 and 90, position 0.25 gives 80 * 0.25 + 10 = 30. With
// bounds 0 and 5, position 0.5 gives 2.5, which rounds to 2.
int32_t Module26AutoActionPage::ValueAt(float position) {
    const int32_t lo = PeriodicActionSettings::PercentBounds[0], hi = PeriodicActionSettings::PercentBounds[1];
    // The default rounding mode takes halves to the even neighbour.
    return int32_t(std::nearbyint(float(hi - lo) * position)) + lo;
}

// The name matters beyond display: the toggle handlers know a switch only by it. A text id of 0 or
// less makes a switch with empty text, for callers that fill it in later.
engine::Handle<ui::GroupedToggle> Module26AutoActionPage::MakeSwitch(engine::GameObject* parent, int32_t textId,
                                                                     int32_t x, int32_t y, const std::string& name) {
    auto t = UIFactory::CreateGroupedToggle(parent, textId > 0 ? Text(textId) : std::string(), x, y);
    t->gameObject()->SetName(name);
    return t;
}

// Builds the left panel, then the right one, and only then attaches the handlers. Switches A to C,
// the extra switches and the sliders get their stored values before that point, so loading them
// cannot write back through this page's handlers.
void Module26AutoActionPage::OnInit() {
    transform()->SetLocalPosition(Vector3(175, -40, 0));
    engine::GameObject* page = gameObject();
    auto sprite = [](engine::GameObject* parent, const char* name, float x, float y, int32_t w, int32_t h, int32_t d) {
        auto s = UIFactory::CreateButton(parent, name, x, y);
        s->SetDimensions(w, h);
        // A depth of 0 means the depth from the factory is kept, not that 0 is set.
        if (d != 0) s->SetDepth(d);
        return s;
    };
    auto headingBar = [&](engine::GameObject* parent, float y, int32_t textId) {
        auto bar = sprite(parent, n::kModule26AutoBarSprite, 0, y, 354, 33, 1);
        auto label = UIFactory::CreateLabel(bar->gameObject(), Text(textId), 0, 0, 100, 30, 20);
        label->SetPivot(uikit::UIElementPivot::Center);
        // Placed after the pivot is centred, so that the middle of the text, not a corner, lies on
        // the bar's origin.
        label->transform()->SetLocalPosition(Vector3(0, 0, 0));
        label->SetDepth(2);
    };
    // Slots 0 and 1 of sliders hold the two thresholds, slots 2 and 3 the extra thresholds. The
    // change handlers and the callback loop below count on this layout.
    auto slider = [&](engine::GameObject* parent, size_t i, int32_t y, int32_t value) {
        sliders[i] = UIFactory::CreateSlider(parent, 0, y, kSliderW, kSliderH, n::kModule26SliderTrackSprite,
                                             n::kModule26SliderThumbSprite, PositionOf(value));
    };

    sprite(page, n::kModule26BackdropSprite, 400, -240, 803, 470, -1);
    auto left = sprite(page, n::kModule26AutoPanelSprite, 200, -242, 393, 450, 0)->gameObject();
    headingBar(left, 200, kAutoActionPageHeadingText);
    // Each threshold takes 65 units of height: the labels sit at 165 and 100, their sliders 30
    // lower at 135 and 70. The label starts with the raw text, and OnThresholdSliderChange puts
    // the number in.
    for (size_t i = 0; i < 2; ++i) {
        thresholdLabels[i] =
            UIFactory::CreateLabel(left, Text(kThresholdText + int32_t(i)), 0, 165 - 65 * int32_t(i), 100, 30, 20);
        thresholdLabels[i]->SetPivot(uikit::UIElementPivot::Center);
        thresholdLabels[i]->transform()->SetLocalPosition(Vector3(0, float(165 - 65 * int32_t(i)), 0));
        slider(left, i, 135 - 65 * int32_t(i), PeriodicActionSettings::FirstPair[i]);
    }
    sprite(left, n::kModule26AutoDividerSprite, 0, 45, 365, 3, 0);
    // The names "0" to "2" are what IndexOf reads back in OnSourceToggle. Switch 0 turns the
    // feature on and off; 1 and 2 are the choices below it, indented by 30.
    sourceSwitches[0] = MakeSwitch(left, kSourceText, -167, 15, "0");
    sourceSwitches[1] = MakeSwitch(left, kSourceText + 1, -137, -15, "1");
    sourceSwitches[2] = MakeSwitch(left, kSourceText + 2, -137, -45, "2");
    switchA = MakeSwitch(left, kSwitchAText, -167, -77, n::kModule26AutoSwitchAName);
    switchA->SetState(PeriodicActionSettings::FlagOne);
    headingBar(left, -120, kSecondHeadingText);
    switchB = MakeSwitch(left, kSwitchBText, -167, -160, n::kModule26AutoSwitchBName);
    switchB->SetState(PeriodicActionSettings::FlagTwo);
    switchC = MakeSwitch(left, kSwitchCText, -167, -200, n::kModule26AutoSwitchCName);
    switchC->SetState(PeriodicActionSettings::FlagThree);

    auto right = sprite(page, n::kModule26AutoPanelSprite, 600, -242, 393, 450, 0)->gameObject();
    headingBar(right, 200, kExtraHeadingText);
    for (size_t i = 0; i < 2; ++i) {
        // Created without text because the caption carries the slider's value; OnExtraSliderChange
        // writes it.
        extraSwitches[i] =
            MakeSwitch(right, 0, -167, i == 0 ? 165 : 60, std::string(n::kModule26AutoExtraPrefix) + std::to_string(i));
        extraSwitches[i]->SetLabelSize(345, 100);
        extraSwitches[i]->SetState(PeriodicActionSettings::Switches[i]);
        slider(right, 2 + i, i == 0 ? 115 : 20, PeriodicActionSettings::SecondPair[i]);
    }
    // The fitting needs the switch's label and gives up without one, so it is handed over as the
    // built callback instead of being called here.
    extraSwitches[0]->builtCallback = engine::Callback<void()>(this, &Module26AutoActionPage::FitFirstExtraSwitch);
    headingBar(right, -15, kTargetHeadingText);
    // Lays the targets out two by two: i = 3 lands in the second column at x = 175 - 167 = 8 and
    // the second row at y = -70 - 70 = -140. The name is the value stored as the minimum quality.
    for (int32_t i = 0; i < 4; ++i)
        targetSwitches[size_t(i)] =
            MakeSwitch(right, kTargetText + i, (i % 2) * 175 - 167, (i / 2) * -70 - 70, std::to_string(i));

    for (auto& t : sourceSwitches)
        t->toggleCallback.Add(ui::ToggleCallback::CallbackType(this, &Module26AutoActionPage::OnSourceToggle));
    for (auto* t : {&switchA, &switchB, &switchC, &extraSwitches[0], &extraSwitches[1]})
        (*t)->toggleCallback.Add(ui::ToggleCallback::CallbackType(this, &Module26AutoActionPage::OnSwitchToggle));
    for (auto& t : targetSwitches)
        t->toggleCallback.Add(ui::ToggleCallback::CallbackType(this, &Module26AutoActionPage::OnTargetToggle));
    for (size_t i = 0; i < kSliders; ++i) {
        // Each handler serves a pair of sliders, so the split at 2 must match the slots used when
        // the sliders were made.
        auto fn = i < 2 ? engine::Callback<void()>(this, &Module26AutoActionPage::OnThresholdSliderChange)
                        : engine::Callback<void()>(this, &Module26AutoActionPage::OnExtraSliderChange);
        uikit::EventDelegate::Add(&sliders[i]->onChange, uikit::EventCallback(fn));
    }

    // Initial states.
    const int32_t source = PeriodicActionSettings::Value;
    // A stored 1 or 2 shows the first switch on together with the chosen source.
    if (source == 1 || source == 2) {
        rememberedSource = source;
        sourceSwitches[0]->SetState(true);
        sourceSwitches[size_t(source)]->SetState(true);
    } else {
        // Off (0), and a value the page has no switch for, show as off.
        rememberedSource = 1;
        // Source 1 is marked even while off, so the greyed pair still shows a choice.
        sourceSwitches[1]->SetState(true);
        sourceSwitches[1]->SetGreyed(true);
        sourceSwitches[2]->SetGreyed(true);
    }
    const int32_t target = PeriodicActionSettings::MinimumDropQuality;
    // A stored value outside 0 to 3 has no switch and would index past the array, so no target is
    // marked.
    if (target >= 0 && target < 4) targetSwitches[size_t(target)]->SetState(true);
}

// The callback does not say which slider moved, so both are read again and both settings and
// labels rewritten; the one that did not move just yields its value anew. A missing slider leaves
// its setting as it was.
void Module26AutoActionPage::OnThresholdSliderChange() {
    for (size_t i = 0; i < 2; ++i) {
        if (!sliders[i]) continue;
        PeriodicActionSettings::FirstPair[i] = ValueAt(sliders[i]->GetValue());
        if (thresholdLabels[i])
            thresholdLabels[i]->SetText(FormatOne(kThresholdText + int32_t(i), PeriodicActionSettings::FirstPair[i]));
    }
}

// Works like OnThresholdSliderChange for the second pair, whose sliders start at slot 2. The
// number is shown in the caption of the matching extra switch, as these sliders have no label of
// their own.
void Module26AutoActionPage::OnExtraSliderChange() {
    for (size_t i = 0; i < 2; ++i) {
        if (!sliders[2 + i]) continue;
        PeriodicActionSettings::SecondPair[i] = ValueAt(sliders[2 + i]->GetValue());
        if (extraSwitches[i])
            extraSwitches[i]->SetText(FormatOne(kExtraText + int32_t(i), PeriodicActionSettings::SecondPair[i]));
    }
}

void Module26AutoActionPage::OnSourceToggle(ui::GroupedToggle* toggle, bool state) {
    const int32_t index = IndexOf(toggle);
    if (index == 1 || index == 2) {
        // Forced on whatever the click did, so clicking the chosen source again cannot leave both
        // off.
        sourceSwitches[size_t(index)]->SetState(true);
        // 3 - index is the other source: 1 gives 2 and 2 gives 1.
        sourceSwitches[size_t(3 - index)]->SetState(false);
        PeriodicActionSettings::Value = index;
    } else if (index == 0) {
        // The first switch governs the other two: off greys them and stores 0 as the source.
        sourceSwitches[1]->SetGreyed(!state);
        sourceSwitches[2]->SetGreyed(!state);
        PeriodicActionSettings::Value = state ? rememberedSource : 0;
    }
}

// Keeps the four targets a single choice. With target 1 chosen, a click on 3 switches 1 off and
// stores 3. The new state is ignored because the outcome depends only on which switch was clicked.
void Module26AutoActionPage::OnTargetToggle(ui::GroupedToggle* toggle, bool) {
    const int32_t index = IndexOf(toggle);
    if (index < 0 || index > 3) return;
    // A reference to the setting itself, so the assignment at the end is what stores the choice.
    int32_t& chosen = PeriodicActionSettings::MinimumDropQuality;
    if (index == chosen) {
        // A chosen target cannot be switched off.
        targetSwitches[size_t(index)]->SetState(true);
        return;
    }
    // The old value may lie outside the four switches, as OnInit allows for, and then there is
    // nothing to switch off.
    if (chosen >= 0 && chosen < 4) targetSwitches[size_t(chosen)]->SetState(false);
    chosen = index;
}

// One handler for five switches, told apart by object name through SwitchCases; a name not in the
// table is ignored.
void Module26AutoActionPage::OnSwitchToggle(ui::GroupedToggle* toggle, bool state) {
    if (!toggle) return;
    const auto& cases = SwitchCases();
    auto it = cases.find(toggle->gameObject()->name());
    if (it == cases.end()) return;
    switch (it->second) {
        case 0: {
            const auto& own = framework::DataManager::Instance().LocalPlayer;
            // Switch A can be turned on only with a local player whose Field21 is at least 1.
            // Otherwise a notice is shown and both the switch and the flag go back to off. Turning
            // it off is not tested.
            if (state && (!own || own->Field21 < 1)) {
                ui::NoticeManager::Instance().Show(Text(kNoValueText));
                toggle->SetState(false);
                PeriodicActionSettings::FlagOne = false;
                return;
            }
            PeriodicActionSettings::FlagOne = state;
            break;
        }
        case 1:
            PeriodicActionSettings::FlagTwo = state;
            break;
        case 2:
            PeriodicActionSettings::FlagThree = state;
            break;
        case 3:
            PeriodicActionSettings::Switches[0] = state;
            break;
        // Stands for table value 4, the second extra switch. A new entry in SwitchCases needs its
        // own case above, or it would land here.
        default:
            PeriodicActionSettings::Switches[1] = state;
            break;
    }
}

// Gives the first extra switch's label a click area of its own. It reads the label's width, so it
// has to run once the label exists.
void Module26AutoActionPage::FitFirstExtraSwitch() {
    if (!extraSwitches[0] || !extraSwitches[0]->label) return;
    uikit::UILabel* label = extraSwitches[0]->label.get();
    engine::GameObject* go = label->gameObject();
    auto box = go->GetComponent<engine::BoxCollider>();
    // An existing collider is reused, so running this again resizes the box instead of adding
    // another.
    if (!box) box = go->AddComponent<engine::BoxCollider>();
    const float w = float(label->GetWidth());
    box->SetSize(Vector3(w, 40, 0));
    // The centre lies half the size from the label's origin, so the box reaches right and down
    // from it: a width of 300 gives the centre (150, -20), covering x from 0 to 300 and y from 0
    // to -40.
    box->SetCenter(Vector3(w / 2, -20, 0));
    // The label's top lines click the switch as its box does.
    uikit::UIEventRelay::Get(go)->onClick =
        uikit::UIObjectEventHandler::Callback(extraSwitches[0].get(), &ui::GroupedToggle::OnClick);
}

// The handlers change the settings in memory only; this is where the page saves them.
void Module26AutoActionPage::OnClose() {
    PeriodicActionSettings::Save();
    // The running service picks up again what the new minimum quality lets
    // it take.
    if (framework::SceneContext::PeriodicActionRunning) ui::PeriodicActionService::Instance().SetPickupEnabled(true);
}

void Module26AutoActionPage::StartAutoAction() {
    // Parameter -1 with mode 2 is the same request for the panel that an entry's go button sends
    // last.
    framework::Send(framework::AppFacade::Instance(), framework::kWindowOpen,
                    framework::WindowOpenRequest{n::kModule26PanelName, -1, 2, {}});
    // The reset comes before Start, so the service starts from the reset state.
    ui::PeriodicActionService::Instance().ResetState(false);
    ui::PeriodicActionService::Instance().Start();
}

}  // namespace features
