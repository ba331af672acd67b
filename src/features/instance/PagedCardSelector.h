// A selector of item records shown four at a time as tall portrait cards
// over a page picture, with two page dots and a two-frame arrow for each
// way. A horizontal swipe of 10 units or more turns the page (over 6
// main-channel ticks: the first arrow frame at once, the second at tick 3,
// the page at tick 6); a tap on a card highlights it and tells the owner.
// Each card shows a portrait by its place, up to three stars and a marker,
// read from its record's star and marker keys. Everything is built in
// Start; the cards build themselves in theirs.
//
//   auto selector = UIFactory::AddChildComponent<PagedCardSelector>(parent, 0, 0, 0);
//   selector->SetItems(records);              // at least four a page
//   selector->selectionCallback = UIObjectEventHandler::Callback(this, &Owner::OnCard);
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "uikit/input/UIEventRelay.h"

namespace framework {
class JsonValue;
}
namespace uikit {
class UIAtlasSprite;
}
namespace ui {
class CellGroupView;
class GameSprite;
}  // namespace ui

namespace features {

// A record of the selector: a string-keyed object, as configuration rows are.
using SelectorItem = std::shared_ptr<const framework::JsonValue>;

class SelectorCard : public engine::MonoBehaviour {
public:
    static constexpr float kDimmedAlpha = 0.1f;

    uikit::UIObjectEventHandler clickHandler;
    engine::Vector3 mirror{1, 1, 1};
    engine::Handle<ui::GameSprite> star1, star2, star3, marker, portrait;
    int32_t starX = 0, starY = 0, markerY = 0;
    SelectorItem item;
    bool ready = false;
    std::string portraitName;

    void SetLayout(int32_t x, int32_t y, int32_t markerAt);
    void SetHighlight(bool on);
    void SetData(SelectorItem record);
    void Refresh();

protected:
    void Start() override;
};

class PagedCardSelector : public engine::MonoBehaviour {
public:
    static constexpr int32_t kCardsPerPage = 4;
    static constexpr int32_t kPageCount = 2;
    static constexpr float kSwipeDistance = 10;
    static constexpr int32_t kSecondFrameTicks = 3, kTurnTicks = 6;

    // The image bundle's sprite of that name, as CreateSprite takes it.
    static std::string ImagePath(const char* sprite);
    // The page picture of a 0-based page.
    static std::string PicturePath(int32_t page);

    uikit::UIObjectEventHandler selectionCallback;
    engine::Handle<ui::CellGroupView> pagePicture;
    engine::Handle<ui::GameSprite> arrowNextA, arrowNextB;
    engine::Handle<engine::GameObject> arrowPrevA, arrowPrevB;
    std::vector<engine::Handle<SelectorCard>> cards;
    std::vector<engine::Handle<uikit::UIAtlasSprite>> pageDots;
    std::vector<SelectorItem> items;
    int32_t selectedIndex = 0;
    int32_t currentPage = 0;
    bool swiped = false;
    int32_t direction = 0;
    // No press yet: the first press measures from where it starts.
    float touchStartX = -1;

    void SetItems(std::vector<SelectorItem> list) { items = std::move(list); }
    SelectorItem SelectedItem() const;
    int32_t SelectedIndex() const { return selectedIndex; }
    void SetSelectedIndex(int32_t index);
    void SelectPage(engine::GameObject* dot);
    void SelectItem(engine::GameObject* card);
    void StartPageTurn();
    void ArrowSecondFrame();
    void FinishPageTurn();

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;
};

}  // namespace features
