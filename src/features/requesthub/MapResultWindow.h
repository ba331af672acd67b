// The map result window: the server's result record of one map (Msg0383)
// as three totals counted up from zero over 60 ticks of the main event
// channel and a grid of item icons, five to a row, faded in one after
// another (more than ten items go into a clipped, draggable area). A cell is
// made when the reveal comes within ten cells of it, so a record of any
// length costs ten cells at once and one more per cell faded in. It asks
// for the record when it shows (not on maps 22000-22999) and again from its
// request button; closing returns to the stage map window after map 20300
// and to the scene-instance window otherwise. Its mediator hands it the
// records the hub proxy relays.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "features/requesthub/RequestHubNames.h"
#include "features/windows/WindowMediator.h"
#include "ui/window/WindowBase.h"

namespace net {
class Msg0383;
}
namespace uikit {
class UILabel;
class UIRenderPanel;
}  // namespace uikit
namespace ui {
class ScrollBox;
class SpriteButton;
}  // namespace ui

namespace features {

class MapResultWindow;

class Module76SecondMediator : public WindowMediator<MapResultWindow> {
public:
    static constexpr const char* NAME = names::kHubMapResultMediatorName;
    explicit Module76SecondMediator(MapResultWindow* window);
    MapResultWindow* GetWindow() const { return Window(); }
    std::vector<std::string> ListNotificationInterests() override;
    void HandleNotification(framework::INotification& notification) override;
};

class MapResultWindow : public ui::WindowBase {
public:
    static constexpr int32_t kWidth = 520, kHeight = 475;
    static constexpr int32_t kCountTicks = 60;
    // The maps whose results are not asked for when the window shows.
    static constexpr int32_t kQuietFirstMap = 22000, kQuietLastMap = 22999;
    // More items than this go into the scroll area.
    static constexpr int32_t kDirectItems = 10;
    static constexpr int32_t kItemsPerRow = 5;
    static constexpr float kItemStepX = 90, kItemStepY = -82;
    static constexpr float kRevealStep = 0.06f;
    // The cells made ahead of the one being faded in (all of a record of at
    // most this many at once).
    static constexpr int32_t kItemsAhead = kDirectItems;
    static constexpr float kResetScrollDelay = 0.1f;
    static constexpr float kResetClipX = -36, kResetClipY = 33;

    // The map whose result the window shows; set by the openers.
    static inline int32_t CurrentMapId = 0;

    engine::Handle<ui::ScrollBox> scrollArea;
    std::array<engine::Handle<uikit::UILabel>, 3> totalLabels;
    engine::Handle<ui::SpriteButton> closeButton, requestButton;
    engine::Handle<engine::GameObject> itemRoot;
    std::vector<engine::Handle<uikit::UIRenderPanel>> itemPanels;
    bool revealing = false;
    int32_t revealIndex = 0;
    // The cells of the record made so far (itemPanels holds an entry for
    // every item; those from here on are empty until made).
    int32_t builtItems = 0;
    std::shared_ptr<Module76SecondMediator> mediator;
    std::shared_ptr<const net::Msg0383> record;
    bool built = false;
    std::array<float, 3> steps{};
    std::array<float, 3> running{};

    // The three exact totals of a record: field 2, field 3's fourth field, field 12.
    static std::array<int32_t, 3> Totals(const net::Msg0383& m);
    // A running total as the label shows it (whole numbers: the digits).
    static std::string RunningText(float value);
    // The local position of item i of the grid.
    static engine::Vector3 ItemPosition(int32_t index);

    void Build(engine::GameObject*);
    // A null record changes nothing.
    void SetResult(const std::shared_ptr<const net::Msg0383>& m);
    void Show() override;
    void Close() override;
    void OnCloseButton(engine::GameObject*);
    void OnRequestButton(engine::GameObject*);
    void CountStep();
    void CountDone();
    void RevealStep();
    void ResetScroll();

protected:
    void OnBuilt() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    void RequestResult();
    // Makes the cells of the current record up to (not including) `end`.
    void BuildItemsUpTo(int32_t end);
};

void RegisterMapResultWindow();

}  // namespace features
