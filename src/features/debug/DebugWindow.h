// The developer's debug window: two pages, the packet log console and the
// command panel (a command line sent to the server as a command message,
// and eight test buttons). It opens only while the developer setting is on
// (the client's --developer option); a normal run never shows it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "features/debug/DebugNames.h"
#include "ui/widgets/TabBar.h"
#include "ui/window/WindowBase.h"

namespace net {
class Msg0012;
}
namespace ui {
class InputField;
class SpriteButton;
}  // namespace ui

namespace features {

// What the test buttons reach in the scene, one interface for each other
// module they reach. Fallback: nothing happens.
class IDebugCommandTargets {
public:
    static constexpr const char* kServiceName = "features::IDebugCommandTargets";
    virtual ~IDebugCommandTargets() = default;
    // A test object of the id next to the local player; false when none was
    // placed (no local player).
    virtual bool SpawnTestObject(int64_t id) = 0;
    virtual void Collect() = 0;
    virtual void WalkTo(int32_t x, int32_t y) = 0;
    virtual void ShowIndicator(float x, float y) = 0;
};
// The frame-rate and memory monitor that the device command shows above
// the windows (Module82 installs it). Fallback: nothing shows.
class IPerformanceMonitorView {
public:
    static constexpr const char* kServiceName = "features::IPerformanceMonitorView";
    virtual ~IPerformanceMonitorView() = default;
    virtual void ShowMonitor() = 0;
};
// The entity display filter's mode.
class IEntityFilterMode {
public:
    static constexpr const char* kServiceName = "features::IEntityFilterMode";
    virtual ~IEntityFilterMode() = default;
    virtual void SetFilterMode(int32_t mode) = 0;
};
// Module67's list filled with twenty test entries, its window toggled.
class IModule67TestList {
public:
    static constexpr const char* kServiceName = "features::IModule67TestList";
    virtual ~IModule67TestList() = default;
    virtual void ShowTestList() = 0;
};
// Every feature opened, and the main screen's entries refreshed.
class IOpenAllFeatures {
public:
    static constexpr const char* kServiceName = "features::IOpenAllFeatures";
    virtual ~IOpenAllFeatures() = default;
    virtual void OpenAll() = 0;
};

// Developer command words the client answers by itself, for what no server
// message brings (Module82 installs it). Fallback: every word goes to the
// server.
class ILocalDeveloperCommands {
public:
    static constexpr const char* kServiceName = "features::ILocalDeveloperCommands";
    virtual ~ILocalDeveloperCommands() = default;
    // True when the word is one of its own and has been run.
    virtual bool Run(const std::string& word) = 0;
};

class DebugCommandPanel : public engine::MonoBehaviour, public ui::ITabPage {
public:
    static constexpr float kX = 50, kY = -20;
    static constexpr int32_t kInputW = 250, kInputH = 25, kInputX = -40;
    static constexpr int32_t kSendX = 270, kSendY = -17;
    static constexpr float kGridX = 12, kGridY = -70;
    static constexpr float kGridCellW = 130, kGridCellH = 60;
    static constexpr int32_t kButtonW = 110, kButtonH = 50, kFont = 24;

    engine::Handle<ui::InputField> commandInput;
    int32_t spawnCounter = 10;

    // The command message of a typed line: the word and up to three
    // decimal arguments (more are dropped); none for an empty line or an
    // argument that is no number.
    static std::optional<std::vector<std::string>> SplitCommand(const std::string& text);
    static bool FillCommand(const std::string& text, net::Msg0012& out);
    // What the send button does with a typed line: the special word opens
    // its feature here, any other line goes to the game server as a command
    // message. False, with the reason, when nothing was done (the developer
    // setting off, a line that is no command, no game connection).
    static bool SendTyped(const std::string& text, std::string* why);
    // Two comma-separated whole numbers; none otherwise.
    static std::optional<std::pair<int32_t, int32_t>> Coordinates(const std::string& text);
    // Two comma-separated numbers, fractions allowed; none otherwise.
    static std::optional<std::pair<float, float>> Point(const std::string& text);

    void Build();
    void OnSend(engine::GameObject*);
    void OnSpawn(engine::GameObject*);
    void OnCollect(engine::GameObject*);
    void OnWalkTo(engine::GameObject*);
    void OnShowIndicator(engine::GameObject*);
    void OnFilterMode1(engine::GameObject*);
    void OnFilterMode2(engine::GameObject*);
    void OnTestList(engine::GameObject*);
    void OnOpenAll(engine::GameObject*);
    // The command line's text (empty before the build).
    std::string Text() const;

    // ui::ITabPage
    void OnShow() override {}
    void OnHide() override {}
    bool IsAvailable() const override { return true; }
    std::string GetTitle() const override { return names::kDebugWindowTitle; }
    std::string GetName() const override { return "DebugCommandPanel"; }

protected:
    void Start() override { Build(); }

private:
    bool built_ = false;
};

class DebugWindow : public ui::WindowBase {
public:
    static constexpr int32_t kWidth = 420, kHeight = 580;
    static constexpr int32_t kTabsX = 18, kTabsY = -6;
    static constexpr int32_t kTabsFrameW = 390, kTabsFrameH = 470;
    static constexpr float kShownX = -190, kShownY = 280;

    // Touches pass through to the game behind, and the window keeps its
    // design size whatever the screen.
    DebugWindow() {
        blocksTouches = false;
        fitToScreen = false;
    }

    // Refused while the developer setting is off.
    void Open(int32_t argument) override;
    // The base's show, its depth and size refreshed, then the window at its
    // own place with its frame shown.
    void Show() override;

    engine::Handle<ui::TabBar> tabs;

protected:
    void Start() override;
    void OnBuilt() override;

private:
    void PlaceShown();
};

void RegisterDebugWindow();
// The test buttons' targets in the scene.
void InstallDebugServices();
// Registers its test scenes (client --scene list names them).
void RegisterDebugScenes();

}  // namespace features
