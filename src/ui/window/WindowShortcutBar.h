// The column of shortcut buttons a feature window puts beside itself: each
// button names a related window of a fixed group, the button of the window
// showing is highlighted, and a press either asks the group's page host to
// show that page or opens the window through the window-open notification.
// Buttons show a badge when their window's badge flag is set and are greyed
// while their feature is closed.
//
// The 18 groups (label -> window registry name) are one table built anew by
// every bar's start, since some entries depend on server-set switches;
// HasWindow tells the view base whether two windows switch together.
//
//   auto bar = UIFactory::AddChildComponent<WindowShortcutBar>(content, 0, 0, 0);
//   bar->SetPosition(-133, -51, 0);
//   bar->SetTarget(3, shortcut::kP47[0]);      // before the engine starts it
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "ui/globals/GlobalsNames.h"

namespace ui {

class SpriteButton;

// The window registry names the shortcut table refers to. They are the
// feature modules' window names: the modules take them from here.
namespace shortcut {
inline constexpr const char* kM18[2] = {"Module18Window", "Module18SecondWindow"};
inline constexpr const char* kP47[3] = {"PagedWindow47Page1", "PagedWindow47Page2", "PagedWindow47Page3"};
inline constexpr const char* kHV[5] = {"HubView1", "HubView2", "HubView3", "HubView4", "HubView5"};
// Module92's shop keys in their order, with the one further slot the shop
// never sets (13th): the shop window's bar names its pages by shop key.
inline constexpr const char* kM92[14] = {"10", "11", "12", "13", "14", "15",    "16",
                                         "17", "18", "19", "20", "2",  nullptr, "1"};
inline constexpr const char* kM20[8] = {"Module20Page1", "Module20Page2", "Module20Page3", "Module20Page4",
                                        "Module20Page5", "Module20Page6", "Module20Page7", "Module20Page8"};
// The page hosts.
inline constexpr const char* kHostP47 = "PagedWindow47";
inline constexpr const char* kHostP52 = "PagedWindow52";
inline constexpr const char* kHostM05 = "Module05Window";
inline constexpr const char* kHostM92 = "Module92Window";
inline constexpr const char* kHostM20 = "Module20Window";
// Group 13's host is Module65's points shop; its one entry is the shop's
// default tab (a key of the shop's table).
inline constexpr const char* kHostP44 = "Module65ShopWindow";
inline constexpr const char* kP44Tab = "points";
}  // namespace shortcut

// A page-switching host window (implemented by the hosts).
class IPagedWindow {
public:
    virtual ~IPagedWindow() = default;
    virtual void ShowPage(const std::string& window) = 0;
};

// What the bar reads of the feature code: the guide's input switch
// (GuideSession.InputEnabled) and whether ItemCatalog's id set A (0) or B
// (1) holds 1 (none without the set). The features install it; the game
// globals' switches, open features, click time and the feature badges the
// bar reads itself.
class IShortcutBarServices {
public:
    static constexpr const char* kServiceName = "ui::IShortcutBarServices";
    virtual ~IShortcutBarServices() = default;
    virtual bool GuideInputEnabled() const = 0;
    virtual std::optional<bool> CatalogSetHoldsOne(int32_t set) const = 0;
};

class WindowShortcutBar : public engine::MonoBehaviour {
public:
    using Group = std::vector<std::pair<std::string, std::string>>;  // label -> window, in order
    using GameDelegate = engine::Callback<void()>;

    static constexpr const char* kObjectName = "WindowShortcutBar";
    static constexpr const char* kRootName = "Entries";
    static constexpr const char* kPlaceholder = "Entry";
    static constexpr const char* kDefaultSkin = "shortcut_tab";
    // Handled by the main screen's command, which reports the id to the server.
    static constexpr int32_t kGroupCount = 18;
    static constexpr float kDebounceSeconds = 0.5f;

    static inline int32_t barWidth = 63;
    static std::optional<std::vector<Group>> groups;
    static engine::Handle<WindowShortcutBar> current;

    // The shortcut table with the labels and switches of this moment.
    static void BuildTable();
    static bool HasWindow(const std::string& window);
    static bool CheckEntryA();
    static bool CheckEntryB();
    static void ResetStatics();

    void SetPosition(float px, float py, float pz);
    void SetTarget(int32_t group, const std::string& window);
    void SetSkin(const std::string& skin) { skinName = skin; }
    void BuildEntries();
    void Layout();
    void OnEntryClick(engine::GameObject* o);
    void OpenTarget();
    void RefreshTints();
    SpriteButton* FindChildComponent(const std::string& window) const;
    void Refresh() {}

    engine::Handle<engine::GameObject> root;
    std::vector<engine::Handle<SpriteButton>> entries;
    int32_t groupIndex = -1;
    std::string currentWindow;
    std::string previousWindow;
    GameDelegate onBuilt;
    float x = -133;
    float y = -80;
    std::string skinName = kDefaultSkin;

protected:
    void Awake() override;
    void Start() override;
};

}  // namespace ui
