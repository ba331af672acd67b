/*
 * Turns a typed line into a developer command or into the arguments of a test button. Parsing is
 * strict and finishes before anything is sent or called. The buttons look their targets up through
 * services at each press, so a target may be installed after the window is built, and a press
 * without one does nothing. The developer setting is checked when the window opens and again when
 * a line is sent.
 */
#include "features/debug/DebugWindow.h"

#include <charconv>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/core/Service.h"
#include "engine/scene/Transform.h"
#include "features/debug/DebugNames.h"
#include "features/debug/PacketLogConsole.h"
#include "features/messages/MainConnection.h"
#include "framework/mvc/WindowCommands.h"
#include "net/messages/Msg0012.h"
#include "scene/dev/DeveloperTools.h"
#include "scene/main/SessionGlobals.h"
#include "ui/UIFactory.h"
#include "ui/globals/GameGlobals.h"
#include "ui/widgets/InputField.h"
#include "ui/widgets/SpriteButton.h"
#include "uikit/interaction/UIGridLayout.h"

namespace features {

namespace n = names;
using engine::Vector3;
using ui::UIFactory;

namespace {

// The whole text as a number of type T, or nothing when any of it is not one.
template <typename T>
std::optional<T> ParseWhole(std::string_view text) {
    T value{};
    const char* end = text.data() + text.size();
    if (text.empty()) return std::nullopt;
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // A number that overflows T sets ec, and trailing characters leave ptr short of end, so "12a"
    // is refused rather than read as 12. from_chars skips no leading space and takes no plus sign,
    // so " 12" and "+12" are refused too.
    if (ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

std::optional<float> ParseFloat(std::string_view text) { return ParseWhole<float>(text); }
std::optional<int32_t> ParseInt(std::string_view text) { return ParseWhole<int32_t>(text); }

// Every piece between the separators; empty pieces stay.
std::vector<std::string> SplitAt(const std::string& text, char separator) {
    std::vector<std::string> pieces;
    size_t start = 0;
    for (;;) {
        const size_t at = text.find(separator, start);
        // "a,,b" gives "a", "" and "b". Even an empty text gives one empty piece, so the result
        // always has a first element.
        pieces.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) return pieces;
        start = at + 1;
    }
}

IDebugCommandTargets* Targets() { return engine::Service<IDebugCommandTargets>::Find(); }

}  // namespace

// ---------------------------------------------------------------- panel

std::optional<std::vector<std::string>> DebugCommandPanel::SplitCommand(const std::string& text) {
    if (text.empty()) return std::nullopt;
    return SplitAt(text, ' ');
}

bool DebugCommandPanel::FillCommand(const std::string& text, net::Msg0012& out) {
    auto pieces = SplitCommand(text);
    if (!pieces) return false;
    // Points at the message's fields in argument order, so that the parsed values can be stored by
    // index.
    int32_t* arguments[] = {&out.argument1, &out.argument2, &out.argument3};
    std::vector<int32_t> values;
    // Piece 0 is the word. The limit of 3 matches the pointer array above: "go 5 2 9 8" sends 5, 2
    // and 9, and the 8 is not even parsed. A double space makes an empty piece, which fails as a
    // number.
    for (size_t i = 1; i < pieces->size() && i <= 3; ++i) {
        std::optional<int32_t> value = ParseInt((*pieces)[i]);
        if (!value) return false;
        values.push_back(*value);
    }
    // The message is written only after every argument has parsed, so a refused line leaves it
    // untouched.
    out.commandWord = (*pieces)[0];
    for (size_t i = 0; i < values.size(); ++i) *arguments[i] = values[i];
    return true;
}

std::optional<std::pair<int32_t, int32_t>> DebugCommandPanel::Coordinates(const std::string& text) {
    std::vector<std::string> pieces = SplitAt(text, ',');
    // Pieces after the second are ignored: "3,4,5" gives (3, 4). "3, 4" gives none, because the
    // space makes the second piece no number.
    if (pieces.size() < 2) return std::nullopt;
    auto x = ParseInt(pieces[0]), y = ParseInt(pieces[1]);
    if (!x || !y) return std::nullopt;
    return std::make_pair(*x, *y);
}

// Splits as Coordinates does but parses floats, so "1.5,2" gives (1.5, 2).
std::optional<std::pair<float, float>> DebugCommandPanel::Point(const std::string& text) {
    std::vector<std::string> pieces = SplitAt(text, ',');
    if (pieces.size() < 2) return std::nullopt;
    auto x = ParseFloat(pieces[0]), y = ParseFloat(pieces[1]);
    if (!x || !y) return std::nullopt;
    return std::make_pair(*x, *y);
}

void DebugCommandPanel::Build() {
    // Build is public and also runs from Start; without this guard a second call would add another
    // input and another set of buttons.
    if (built_) return;
    built_ = true;
    engine::GameObject* self = gameObject();
    transform()->SetLocalScale(Vector3(1, 1, 1));
    transform()->SetLocalPosition(Vector3(kX, kY, 0));
    commandInput = UIFactory::CreateInputField(self, 0, 0, 100, 30);
    commandInput->SetSize(kInputW, kInputH);
    commandInput->SetPosition(kInputX, 0, 0);
    auto send = UIFactory::CreateWidget(self, n::kDebugLabelSend, 0, 0, 100, 50, kFont);
    send->SetPosition(kSendX, kSendY, -10);
    send->onClick = uikit::UIObjectEventHandler::Callback(this, &DebugCommandPanel::OnSend);
    auto grid = UIFactory::AddChildAt(self, kGridX, kGridY, 0);
    auto layout = grid->AddComponent<uikit::UIGridLayout>();
    layout->cellWidth = kGridCellW;
    layout->cellHeight = kGridCellH;
    // Three to a row puts the eight buttons in rows of 3, 3 and 2. The cells are 130 by 60 for
    // buttons of 110 by 50, which leaves gaps of 20 and 10.
    layout->maxPerLine = 3;
    using Handler = void (DebugCommandPanel::*)(engine::GameObject*);
    // The labels are chosen once, here: the last one reflects the session flag at build time and
    // does not change when the button is pressed.
    const std::pair<const char*, Handler> buttons[] = {
        {n::kDebugLabelSpawn, &DebugCommandPanel::OnSpawn},
        {n::kDebugLabelCollect, &DebugCommandPanel::OnCollect},
        {n::kDebugLabelWalk, &DebugCommandPanel::OnWalkTo},
        {n::kDebugLabelIndicator, &DebugCommandPanel::OnShowIndicator},
        {n::kDebugLabelFilter1, &DebugCommandPanel::OnFilterMode1},
        {n::kDebugLabelFilter2, &DebugCommandPanel::OnFilterMode2},
        {n::kDebugLabelTestList, &DebugCommandPanel::OnTestList},
        {scene::SessionGlobals::GetText(1) ? n::kDebugLabelOpenAllDone : n::kDebugLabelOpenAll,
         &DebugCommandPanel::OnOpenAll},
    };
    for (const auto& [label, handler] : buttons) {
        auto button = UIFactory::CreateWidget(grid.get(), label, 0, 0, kButtonW, kButtonH, kFont);
        button->onClick = uikit::UIObjectEventHandler::Callback(this, handler);
    }
}

std::string DebugCommandPanel::Text() const { return commandInput ? commandInput->GetText() : std::string(); }

bool DebugCommandPanel::SendTyped(const std::string& text, std::string* why) {
    // Stores the reason if the caller wants one and returns false, so that each check can refuse
    // in a single return.
    auto refuse = [&](const char* reason) {
        if (why) *why = reason;
        return false;
    };
    if (!scene::DeveloperSettings::Enabled) return refuse("the developer command line needs the developer setting");
    // The whole line must equal the special word; with an argument after it, the line goes on to
    // the steps below.
    if (text == n::kDebugSpecialCommand) {
        ui::GameGlobals::SetFeatureOpen(n::kDebugSpecialFeature, true);
        return true;
    }
    // Local commands get the raw line before it is parsed and before a connection is looked for,
    // so they work offline and need not follow the word-and-numbers form.
    if (auto* local = engine::Service<ILocalDeveloperCommands>::Find(); local && local->Run(text)) return true;
    net::Msg0012 command;
    if (!FillCommand(text, command)) return refuse("a command is a word and up to three whole numbers");
    std::shared_ptr<framework::IConnection> connection = MainConnectionIfAny();
    if (!connection) return refuse("no game connection");
    connection->Send(command);
    return true;
}

// A refused line shows no reason here, since none is asked for.
void DebugCommandPanel::OnSend(engine::GameObject*) { SendTyped(Text(), nullptr); }

void DebugCommandPanel::OnSpawn(engine::GameObject*) {
    auto* targets = Targets();
    // Ids step by 100: the counter starts at 10, so the first object gets 1000 and the next 1100.
    // The counter moves on only when an object was placed, so a failed press uses the same id
    // again. Widening before multiplying keeps the product in 64 bits.
    if (targets && targets->SpawnTestObject(int64_t(spawnCounter) * 100)) ++spawnCounter;
}
void DebugCommandPanel::OnCollect(engine::GameObject*) {
    if (auto* targets = Targets()) targets->Collect();
}
void DebugCommandPanel::OnWalkTo(engine::GameObject*) {
    auto at = Coordinates(Text());
    // Needs both a target and a readable pair; otherwise the press does nothing.
    if (auto* targets = Targets(); targets && at) targets->WalkTo(at->first, at->second);
}
void DebugCommandPanel::OnShowIndicator(engine::GameObject*) {
    auto at = Point(Text());
    if (auto* targets = Targets(); targets && at) targets->ShowIndicator(at->first, at->second);
}
void DebugCommandPanel::OnFilterMode1(engine::GameObject*) {
    if (auto* filter = engine::Service<IEntityFilterMode>::Find()) filter->SetFilterMode(1);
}
void DebugCommandPanel::OnFilterMode2(engine::GameObject*) {
    if (auto* filter = engine::Service<IEntityFilterMode>::Find()) filter->SetFilterMode(2);
}
void DebugCommandPanel::OnTestList(engine::GameObject*) {
    if (auto* list = engine::Service<IModule67TestList>::Find()) list->ShowTestList();
}
void DebugCommandPanel::OnOpenAll(engine::GameObject*) {
    if (auto* features = engine::Service<IOpenAllFeatures>::Find()) features->OpenAll();
}

// ---------------------------------------------------------------- window

void DebugWindow::Open(int32_t argument) {
    // Returning before the base's Open keeps the window shut however it was asked for, by name or
    // by a direct call.
    if (!scene::DeveloperSettings::Enabled) {
        engine::Debug::Log("the debug window needs the developer setting (--developer)");
        return;
    }
    WindowBase::Open(argument);
}

void DebugWindow::OnBuilt() {
    gameObject()->SetName(n::kDebugWindowName);
    Init(kWidth, kHeight);
    tabs = UIFactory::CreateTabBar(contentRoot.get());
    tabs->AddPage<PacketLogConsole>();
    tabs->AddPage<DebugCommandPanel>();
    tabs->SetPosition(kTabsX, kTabsY);
    tabs->SetUnderlineSize(kTabsFrameW, kTabsFrameH);
    // Selects the second page added, the command panel, so the order of the AddPage calls above
    // matters.
    tabs->SetSelectedIndex(1);
}

void DebugWindow::Start() {
    WindowBase::Start();
    // The base's start places every window by its size; a window already
    // shown goes back to its own place.
    if (isOpen) PlaceShown();
}

void DebugWindow::Show() {
    WindowBase::Show();
    // Show can run before the window has its parts. Start then does the placing, because isOpen is
    // set by that time.
    if (!background) return;  // not built yet: Start places it
    Refresh();
    // Placing comes after the base's show and the refresh, so the window's own position is the one
    // that stays.
    PlaceShown();
}

void DebugWindow::PlaceShown() {
    transform()->SetLocalPosition(Vector3(kShownX, kShownY, 0));
    if (frameObject) frameObject->SetActive(true);
}

void RegisterDebugWindow() {
    framework::WindowNames::Provide(n::kDebugWindowName, "Debug");
    // The class is registered under the same name that is provided above and given to the built
    // object, so the three have to change together.
    engine::Class<DebugWindow>(n::kDebugWindowName).Base<ui::WindowBase>();
}

}  // namespace features
