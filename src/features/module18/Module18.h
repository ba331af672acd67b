// Module18, the reward ring: two windows of one layout (kind 0 and kind 1)
// for two server-side instances. An action sends the window's kind and the
// pressed button; the reply names the winning cells and a pointer spins over
// the ring of eight to the last of them. The proxy pushes every reply into
// the open window of its kind (no mediator). Its data, notifications, proxy,
// command, windows and panels.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "features/module18/Module18Names.h"
#include "framework/mvc/Facade.h"
#include "framework/mvc/Notifications.h"
#include "ui/window/WindowBase.h"

namespace framework {
class IConnection;
class LoadParam;
class NetPacket;
}  // namespace framework
namespace net {
class Msg0898;
class Msg0900;
class Msg0901;
class Msg0903;
class Msg1047;
}  // namespace net
namespace uikit {
class UIAtlasSprite;
class UILabel;
}  // namespace uikit
namespace ui {
class GroupedToggle;
class ItemIconCell;
class SpriteButton;
class IconCell;
class TextureView;
class WindowShortcutBar;
}  // namespace ui

namespace features {

struct Module18Data {
    static inline std::string WindowNameA = names::kModule18WindowAName;
    static inline std::string WindowNameB = names::kModule18WindowBName;
    static inline std::vector<int32_t> Flags;
    static inline bool Ready = true;
    // A when kind 0 is available, else B (also before any flags arrived).
    static std::string GetOpenWindowName();
    // 0 both available, 1 only kind 0, 2 kind 0 not available.
    static int32_t GetShortcutState();
    static int32_t Flag(size_t i) { return i < Flags.size() ? Flags[i] : 0; }
    static void Reset();
};

struct Module18Action {
    int32_t kind = 0;
    int32_t index = 0;
};

struct Module18Notes {
    static constexpr framework::NotificationDef<int32_t> Query{"Module18Note.Query"};
    static constexpr framework::NotificationDef<Module18Action> Action{"Module18Note.Action"};
    static constexpr framework::NotificationDef<> PlainRequest{"Module18Note.PlainRequest"};
    static constexpr framework::NotificationDef<std::vector<int32_t>> FlagsUpdated{"Module18Note.FlagsUpdated"};
};

class Module18Window;

class Module18Proxy : public framework::Proxy {
public:
    static constexpr const char* NAME = names::kModule18ProxyName;
    Module18Proxy();
    void RequestPlain();
    void SendQuery(int32_t kind);
    void SendAction(const Module18Action& action);
    // The open window of the kind, or null.
    static Module18Window* GetWindow(int32_t kind);
    void OnInfo(const net::Msg0900& m);
    void OnResult(const net::Msg0901& m, const framework::NetPacket& packet);
    void OnLog(const net::Msg0898& m);
    void OnFlags(const net::Msg0903& m);

private:
    std::shared_ptr<framework::IConnection> connection_;
};

class Module18Command : public framework::Command {
public:
    void Execute(framework::INotification& notification) override;
    std::shared_ptr<Module18Proxy> proxy;
};

class Module18RewardCell : public engine::MonoBehaviour {
public:
    engine::Handle<ui::ItemIconCell> itemCell;
    // The highlight effect, none until its bundle has come.
    engine::Handle<engine::GameObject> highlight;
    // The last highlight asked for.
    bool lit = false;
    std::string idText;
    void Build();
    void OnEffectLoaded(framework::LoadParam& loaded);
    void SetData(int32_t itemId, int32_t first, int32_t second);
    void SetHighlight(bool on);
    bool IsHighlighted() const;
};

class Module18MainPanel : public engine::MonoBehaviour {
public:
    engine::Handle<engine::GameObject> rotor, ringRoot, cellRoot;
    std::vector<engine::Handle<Module18RewardCell>> cells;
    std::vector<engine::Handle<ui::SpriteButton>> buttons;
    engine::Handle<ui::GroupedToggle> skipToggle;
    engine::Handle<uikit::UILabel> infoLabel;
    bool animate = true;
    int32_t kind = 0;
    int32_t current = 2;
    float spinAngle = 0;
    std::vector<int32_t> pendingResult;

    // Sectors from the pointer's cell to the target with `turns` full turns more.
    static int32_t SpinSteps(int32_t current, int32_t target, int32_t turns);
    // The cell under the pointer at the rotor's z angle.
    static int32_t PointedCell(float z);

    void Build();
    void SetWindowName(const std::string& name);
    void OnSkipToggled(bool checked);
    void OnActionClick(engine::GameObject* sender);
    void SetItems(const std::vector<std::array<int32_t, 3>>& entries, const std::vector<int32_t>& values,
                  int32_t number);
    void ApplyButtonValues(const std::vector<int32_t>& values);
    // One frame after a value: the badge at the right end of the button's label.
    engine::IEnumerator BadgeRoutine(engine::Handle<uikit::UILabel> label);
    void PlayResult(const std::vector<int32_t>& indices);
    void OnSpinStep();
    void OnSpinDone();
    void HighlightResults(const std::vector<int32_t>& indices);
};

class Module18TimePanel : public engine::MonoBehaviour {
public:
    engine::Handle<uikit::UILabel> dateLabel, countdownLabel;
    int32_t remaining = 0;
    void Build();
    void SetHeader(const std::string& windowName);
    void SetTimes(int64_t start, int64_t end, int64_t remainingSeconds);
    void OnTick();

protected:
    void OnDestroy() override;
};

class Module18RecordPanel : public engine::MonoBehaviour {
public:
    engine::Handle<uikit::UILabel> countLabel, logLabel;
    engine::Handle<ui::SpriteButton> openButton;
    void Build();
    void SetCount(int32_t n);
    // The received log entries, newest last: shown newest first, each as
    // Module36's second record line.
    void SetLog(std::vector<const net::Msg1047*> entries);
    static void OnOpenClick(engine::GameObject*);
};

class Module18Window : public ui::WindowBase {
public:
    engine::Handle<Module18MainPanel> mainPanel;
    engine::Handle<Module18RecordPanel> recordPanel;
    engine::Handle<Module18TimePanel> timePanel;
    engine::Handle<ui::WindowShortcutBar> shortcutBar;
    engine::Handle<ui::TextureView> titlePicture;
    engine::Handle<ui::IconCell> closeCell;

    virtual std::string RegistryName() const { return ""; }
    // The bar's entries: a kind's entry is on while its availability flag is 1.
    void RefreshShortcuts();
    // The window's own close button: the base close (the kinds' close, which
    // forgets the open window, runs only through a window-open request).
    void OnCloseClick(engine::GameObject*);
    void ApplyInfo(const net::Msg0900& m);
    void ApplyResult(const net::Msg0901& m);
    void ApplyLog(const net::Msg0898& m);
    // The base layout, then the window's own place.
    void Layout() override;

protected:
    void OnBuilt() override;
};

class Module18WindowA : public Module18Window {
public:
    static inline engine::Handle<Module18WindowA> Instance;
    static bool InstanceAlive() { return bool(Instance); }
    std::string RegistryName() const override { return Module18Data::WindowNameA; }
    void Close() override;

protected:
    void Awake() override;
};

class Module18WindowB : public Module18Window {
public:
    static inline engine::Handle<Module18WindowB> Instance;
    static bool InstanceAlive() { return bool(Instance); }
    std::string RegistryName() const override { return Module18Data::WindowNameB; }
    void Close() override;

protected:
    void Awake() override;
};

void RegisterModule18();
// Registers its test scenes (client --scene list names them).
void RegisterModule18Scenes();

}  // namespace features
