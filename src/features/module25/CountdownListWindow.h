// The countdown list: a server list of item rows in horizontal pages of
// three (CountdownListCell each), one countdown for the whole list, the own
// counter, and a button to the top-up window. The rows come from Module25's
// list reply, which Feature58Mediator hands to the window.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "features/windows/WindowMediator.h"
#include "ui/grid/ListItemView.h"
#include "ui/window/WindowBase.h"

namespace net {
class Msg0607;
class Msg1104;
}  // namespace net
namespace uikit {
class UILabel;
}
namespace ui {
class ItemIconCell;
class ScrollGrid;
class TextSlot;
}  // namespace ui

namespace features {

class CountdownListWindow;

class CountdownListCell : public ui::ListCell {
public:
    static constexpr int32_t kFormatText = 110359, kLinkText = 110358, kIconContext = 12, kIconShowMode = 2;

    engine::Handle<uikit::UILabel> nameLabel, firstValue, secondValue, thirdValue, fourthValue, link;
    engine::Handle<ui::ItemIconCell> icon;
    std::shared_ptr<net::Msg1104> row;

    void OnBuild() override { Build(); }
    void Build() override;
    void HookB(const engine::Value& data) override { SetData(data); }
    void SetData(const engine::Value& data);
    // The item goes to the count window with a shop record that hands the
    // count back; the window fills itself 0.1 s later.
    void OnItemClick(engine::GameObject*);
};

class Feature58Mediator : public WindowMediator<CountdownListWindow> {
public:
    explicit Feature58Mediator(CountdownListWindow* window);
    CountdownListWindow* View() const;
    std::vector<std::string> ListNotificationInterests() override;
    void HandleNotification(framework::INotification& notification) override;
};

class CountdownListWindow : public ui::WindowBase {
public:
    static constexpr int32_t kOpenText = 110360, kPerPage = 3, kPageWidth = 910, kSwipeDistance = 25;

    engine::Handle<ui::TextSlot> openButton;
    std::shared_ptr<Feature58Mediator> mediator;
    engine::Handle<uikit::UILabel> countdownLabel, counterLabel;
    std::unique_ptr<ui::ScrollGrid> grid;
    std::vector<engine::Handle<engine::GameObject>> pageDots;
    int32_t pageCount = 0;
    int32_t currentPage = 0;
    int32_t remainingSeconds = 0;
    int32_t shownCounter = 0;
    size_t shownRows = 0;

    CountdownListWindow();
    ~CountdownListWindow() override;

    static int32_t PageCount(int32_t rows) { return (rows + 2) / kPerPage; }
    // The page a drag of that distance in x turns to; none for a drag
    // shorter than the swipe distance, which turns nothing.
    static std::optional<int32_t> PageAfterDrag(int32_t page, float distance, int32_t pageCount);
    // The own counter (the first value of the own balances; 0 without a player).
    static int32_t OwnCounter();

    void Build();
    void SetData(const std::shared_ptr<net::Msg0607>& list);
    void Tick();
    void OnDragFinished();
    void BuildPageDots();
    void GoToPage(int32_t page, bool updateDots);
    void UpdatePageDots();
    void OnOpenButton(engine::GameObject*);
    void OnCloseButton(engine::GameObject*);
    void Close() override;

protected:
    void OnBuilt() override;
};

void RegisterCountdownList();

}  // namespace features
