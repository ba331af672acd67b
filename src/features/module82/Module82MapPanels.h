// The holder of the map-dependent side panels of the main screen: the
// progress or score panel of the feature that owns the entered map, made
// (as a component of its registered class) under one root at its fixed
// place, destroyed when hidden, all hidden at once when the map tab is not
// shown. The tab panel (Module82Ui) owns one and drives it.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace features {

// What the panels' extra steps need of the modules below (Module01's list,
// Module03's panel). Fallback: nothing.
class IModule82MapPanelHooks {
public:
    static constexpr const char* kServiceName = "features::IModule82MapPanelHooks";
    virtual ~IModule82MapPanelHooks() = default;
    // Module01's id list holds the map.
    virtual bool Module01Listed(int32_t) { return false; }
    // Module03's side panel gives back what it took in, hides its list view
    // and tears down, before it goes.
    virtual void CleanUpModule03Panel(engine::GameObject*) {}
    // Module03's side panel builds its own frame on this map (its kind is
    // one of the two with a list), so it takes the menu's place.
    virtual bool Module03PanelHasFrame(int32_t) { return true; }
};

// The request hub's views that come and go with its map panels: the
// action bar, made with the first hub panel of a map, and (with the bar)
// the hub's stats panel and map countdown label, taken down when the
// panels are all hidden. Installed by InstallModule82Services.
// Fallback: no bar, nothing to take down.
class IModule82HubViews {
public:
    static constexpr const char* kServiceName = "features::IModule82HubViews";
    virtual ~IModule82HubViews() = default;
    virtual void ShowActionBar() {}
    virtual void HideHubViews() {}
};

class Module82MapPanels {
public:
    enum Panel : int32_t {
        HubViewA,
        Module71Panel,
        HubPanelA,
        HubPanelB,
        HubPanelC,
        HubPanelD,
        HubPanelE,
        HubViewB,
        Module22PanelA,
        Module22PanelB,
        Module70Panel,
        SceneModelPanel,
        Module14Panel,
        HubPanelF,
        HubPanelG,
        HubPanelH,
        InfoPanel,
        Module03Panel,
        HubViewC,
        Module43Panel,
        Module01Panel,
        HubPanelI,
        HubViewD,
        Module32Panel,
        Module24Panel,
        kPanelCount
    };
    struct Row {
        const char* className;
        engine::Vector3 at;
        const char* objectName;  // none: the class's object name is kept
    };
    static const std::array<Row, kPanelCount> kRows;
    static inline Module82MapPanels* instance = nullptr;

    // What one map shows: a panel, and (two rules) one hidden first.
    struct Rule {
        std::optional<Panel> show;
        std::optional<Panel> hide;
        bool map40005 = false;
        bool module69Counter = false;
    };
    // The first rule that matches the map m (the current map for the rules
    // that test it); none: nothing.
    static Rule RuleFor(int32_t m, int32_t current, bool module01Listed);
    // The rows of the request hub's panels and views.
    static bool IsHubPanel(Panel panel);

    explicit Module82MapPanels(engine::GameObject* parent);
    ~Module82MapPanels();
    void SetPosition(int32_t x, int32_t y, int32_t z);
    void SetVisible(bool visible);
    void ShowForMap(int32_t mapId);
    void HideAll();
    void Toggle(Panel panel, bool show);
    void SetMap40005Panel(bool show);
    // The request hub's stats panel shown in the quest list's place (the
    // list's object inactive meanwhile), or taken away and the list back.
    static void SwapHubPanel(bool show);
    bool Shown(Panel panel) const;
    engine::GameObject* Root() const { return root.get(); }

    engine::Handle<engine::GameObject> root;
    std::array<engine::Handle<engine::Component>, kPanelCount> panels{};
    engine::Vector3 savedMenuPosition{0, 0, 0};
    // The menu was moved away for Module03's panel and is to come back.
    bool menuMoved = false;
};

}  // namespace features
