// Module70's bracket window: 27 entrant cells in nine groups of three, the
// connectors and lines of the winners' paths, match buttons and markers of
// the current stage, the title, countdown and champion at the top and five
// click areas along the bottom. ShowState draws a state record (Msg0926).
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "features/module70/Module70Names.h"
#include "features/windows/WindowMediator.h"
#include "ui/window/WindowBase.h"

namespace net {
class Msg0926;
class Msg1144;
}  // namespace net
namespace uikit {
class UIAtlasSprite;
class UILabel;
}  // namespace uikit
namespace ui {
class GameSprite;
class ScalableView;
class TextureView;
}  // namespace ui

namespace features {

class Module70Window;
using Module70Entrant = std::shared_ptr<net::Msg1144>;

class Module70Mediator : public WindowMediator<Module70Window> {
public:
    static constexpr const char* NAME = names::kModule70MediatorName;
    explicit Module70Mediator(Module70Window* window) : WindowMediator(NAME, window) {}
    std::vector<std::string> ListNotificationInterests() override;
    void HandleNotification(framework::INotification& notification) override;
};

// One name plate of the bracket with the connector joining it to the tree.
class Module70EntrantCell : public engine::MonoBehaviour {
public:
    engine::Handle<uikit::UILabel> nameLabel;
    engine::Handle<ui::GameSprite> connector;
    int32_t index = 0;
    Module70Entrant entry;

    void Start() override;
    // A null entrant shows as an empty place.
    void SetEntrant(Module70Entrant e);
    void OnNameClick(engine::GameObject* go);
};

class Module70Window : public ui::WindowBase {
public:
    using Point = std::pair<float, float>;

    engine::Handle<ui::GameSprite> stageSprite;
    engine::Handle<ui::GameSprite> background;
    engine::Handle<ui::TextureView> backgroundTexture;
    engine::Handle<ui::GameSprite> rewardIcon;
    engine::Handle<uikit::UILabel> countdownLabel;
    engine::Handle<uikit::UILabel> championLabel;
    engine::Handle<ui::ScalableView> rewardGlow;
    std::vector<engine::Handle<uikit::UILabel>> bottomAreas;
    std::vector<engine::Handle<Module70EntrantCell>> cells;
    std::vector<engine::Handle<uikit::UIAtlasSprite>> matchButtons;
    std::vector<engine::Handle<ui::GameSprite>> connectors;
    // Left, right and bottom lines.
    std::vector<engine::Handle<ui::GameSprite>> lines;
    std::vector<engine::Handle<ui::GameSprite>> finalConnectors;
    std::map<Point, engine::Handle<ui::GameSprite>> markers;
    std::shared_ptr<Module70Mediator> mediator;
    std::shared_ptr<net::Msg0926> state;
    // The state's 27 entrants, a missing one as an empty place.
    std::vector<Module70Entrant> entrants;
    bool built = false;
    std::vector<Module70Entrant> stageTwo;
    std::vector<Module70Entrant> stageThree;
    std::vector<Point> matchPositions{{251, -81},  {251, -217}, {251, -351}, {888, -81}, {888, -217},
                                      {888, -351}, {395, -390}, {571, -390}, {748, -390}};
    std::vector<Point> finalPositions{{345, -218}, {795, -218}, {571, -350}};
    int32_t secondsLeft = 0;
    int32_t selectedMatch = 0;

    // The window base's layout, the close button then at the top right corner.
    void Layout() override;
    void Close() override;
    void ShowState(std::shared_ptr<net::Msg0926> record);
    int32_t FindMatchSlot(int32_t stage) const;

    void OnDeferredBuild();
    // The background picture's load: builds the layout unless already built.
    void OnBackgroundLoaded(const std::string& path);
    void BuildLayout();
    void PlaceCloseButton();
    void OnBottomAreaClick(engine::GameObject* go);
    void OnChampionClick(engine::GameObject* go);
    void OnMatchButtonClick(engine::GameObject* go);
    void SendMatchEntrants();
    void TickCountdown();
    void AddMarker(const std::string& name, Point position);
    void OnMarkerClick(engine::GameObject* go);

    // The entrant's result of a stage (0 for one it does not carry).
    static int32_t ResultOf(const net::Msg1144& e, size_t stage);
    // The entrants a match or a marker of the stage picks from.
    const std::vector<Module70Entrant>& EntrantsOfStage(int32_t stage) const;

protected:
    void OnBuilt() override;

private:
    static int32_t IndexIn(const std::vector<Module70Entrant>& list, const Module70Entrant& e);
    void ShowMatchButtons(int32_t stage, int32_t phase, int64_t champion);
    void ShowMarkers(int32_t stage, int32_t phase, int64_t champion);
    void ShowPaths(int32_t stage, const Module70Entrant& champion);
};

// Toggles the summary window and asks for the clicked entrant's entry.
void Module70RequestEntrySummary(engine::GameObject* clicked);

}  // namespace features
