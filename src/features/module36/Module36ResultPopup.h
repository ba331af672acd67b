// The result popup of Module36's runs: an intro of three effects, one
// effect flying along a path to each result's cell, the cells revealed one
// by one, then three repeat buttons (each sends its run request and closes
// the popup) and the close button. Mode 1 shows one result, mode 2 ten,
// mode 3 fifty (ten cells, then a list of five rows of ten). A reply with
// fewer results than its mode expects shows the results it has.
//
// ClickGuard keeps a button from firing twice within 0.4 s (one flag shared
// by every guarded button); Module36ItemRowCell is a list row of ten icons.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "framework/data/EntityData.h"
#include "net/MessageList.h"
#include "ui/grid/ListItemView.h"
#include "ui/window/WindowBase.h"
#include "uikit/input/UIEventRelay.h"

namespace net {
class Msg1014;
}
namespace uikit {
class UILabel;
}
namespace ui {
class GameSprite;
class ItemIconCell;
class ScrollGrid;
class SpriteButton;
}  // namespace ui

namespace features {

// One result of a run reply: the item, its fourth value and its stat lines
// (stat id, value 1, value 3, value 4 of the detail record).
struct Module36Result {
    struct StatLine {
        int32_t first = 0, statId = 0, third = 0, fourth = 0;
    };
    int32_t itemId = 0;
    int32_t state = 0;
    std::vector<StatLine> stats;

    static std::vector<Module36Result> ListOf(const net::MessageList<net::Msg1014>& results);
};

class ClickGuard : public engine::MonoBehaviour {
public:
    static constexpr double kPause = 0.4;
    // Game time of the last click passed on (-1: none yet).
    static inline double lastPass = -1;

    uikit::UIObjectEventHandler kept;
    void OnClick(engine::GameObject* sender);
    static bool Open();

protected:
    void Start() override;
};

class Module36ItemRowCell : public ui::ListCell {
public:
    std::vector<engine::Handle<ui::ItemIconCell>> cells;
    void OnBuild() override;
    void HookB(const engine::Value& row) override;
};

class Module36ResultPopup : public ui::WindowBase {
public:
    static constexpr int32_t kCellCount = 10;
    static constexpr int32_t kRowCount = 5;

    // The popup, made on first use.
    static Module36ResultPopup* Instance();
    static Module36ResultPopup* Existing();

    bool open = false;
    int32_t mode = 1;
    std::vector<Module36Result> results;
    std::vector<std::shared_ptr<framework::ItemData>> entries;
    std::vector<engine::Handle<ui::ItemIconCell>> resultCells;
    std::vector<engine::Handle<engine::GameObject>> flights;
    std::array<engine::Handle<engine::GameObject>, 3> effects;
    engine::Handle<uikit::UILabel> titleText, costLabelA, costLabelB;
    engine::Handle<engine::GameObject> centre, costGroup;
    std::array<engine::Handle<ui::SpriteButton>, 3> repeatButtons;
    std::array<engine::Handle<uikit::UILabel>, 3> repeatLabels, priceLabels;
    engine::Handle<uikit::UILabel> firstNote;
    // The pictures of the module's art the popup made: the three of the cost
    // group and the repeat buttons' faces.
    std::vector<engine::Handle<ui::GameSprite>> sprites;
    std::unique_ptr<ui::ScrollGrid> grid;
    // The pauses of the last flight sequence (at most two).
    int32_t pauses = 0;

    Module36ResultPopup();
    ~Module36ResultPopup() override;

    using WindowBase::Show;
    // Keeps the results and the mode and brings the popup to the front.
    void Show(std::vector<Module36Result> list, int32_t shownMode);
    void OnFirstButtonClick(engine::GameObject*);
    void OnSecondButtonClick(engine::GameObject*);
    void OnThirdButtonClick(engine::GameObject*);
    void OnCloseClick(engine::GameObject*);
    void RequestClose();
    void StartGuideStep();
    void Close() override;
    // The window's layout, with the frame's close button kept at its place
    // from the popup's centre.
    void Layout() override;
    // The entry's stat list from the result's stat lines and the stat table.
    static void FillItemStats(framework::GeneralItemData& entry, const Module36Result& result);
    // How many cells and flights the mode shows with this many results.
    static int32_t ShownCells(int32_t mode, size_t count);

    static constexpr const char* kStartStepMethod = "StartGuideStep";

protected:
    void Start() override;
    void OnBuilt() override;

private:
    void Build();
    void ShowButtons(int32_t y);
    void PlaceCloseButton();
    engine::IEnumerator IntroSequence();
    engine::IEnumerator MainSequence();
    engine::IEnumerator FlightSequence();
    engine::IEnumerator Reveal(int32_t index);
    engine::Handle<engine::GameObject> Launch(const std::vector<engine::Vector3>& path);
};

void RegisterModule36PopupTypes();

}  // namespace features
