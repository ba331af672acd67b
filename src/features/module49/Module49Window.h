// Module49's windows: the main window (two columns of ten values, two status
// lines, a header value, the current id's icon and the action button), the
// list window with its entry rows (an item, its name and cost, a choose
// button) and the info window with the info data it shows.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "ui/window/WindowBase.h"

namespace engine {
class GameObject;
}
namespace net {
class Msg0658;
class Msg0659;
class Msg0660;
class Msg0661;
class Msg0663;
}  // namespace net
namespace uikit {
class UIAtlasSprite;
class UIEventRelay;
class UILabel;
}  // namespace uikit
namespace ui {
class GameSprite;
class ItemIconCell;
class SpriteButton;
}  // namespace ui

namespace features {

class Module49Mediator;

// The details of the current state id: filled by every state message and
// the module's configuration table, shown by the info window.
struct Module49InfoData {
    int32_t id = 0;
    std::string name, kind, count, value, description;
    static Module49InfoData& Instance();
};

class Module49Window : public ui::WindowBase {
public:
    static Module49Window* Instance();

    std::shared_ptr<Module49Mediator> mediator;
    engine::Handle<uikit::UILabel> headerCaption, headerValue, leftCaption, rightCaption, statusLine1, statusLine2,
        leftValues, rightValues, iconCaption, helpLink, listLink;
    engine::Handle<ui::SpriteButton> actionButton;
    engine::Handle<ui::GameSprite> iconSprite, iconFrame;
    engine::Handle<uikit::UIAtlasSprite> leftFrame, rightFrame, headerBar, background, middlePlate, leftPlate,
        rightPlate;
    // The state id of the last state shown.
    int32_t lastStateId = 0;
    // The success effect of the last accepted action (not tracked further).
    int32_t effectsShown = 0;

    void ShowState(const net::Msg0658& state);
    void ShowActionResult(const net::Msg0659& result);
    void DelayedCheck();
    void OnActionClick(engine::GameObject*);
    static void OnIconClick(engine::GameObject*);
    static void OnHelpClick(engine::GameObject*);
    static void OnListClick(engine::GameObject*);
    void Close() override;

    // The first status line's text id by (F1, F5, F6).
    static int32_t StatusLine1Text(int32_t f1, int32_t f5, int32_t f6);
    // The ten arguments of the right column, in format order.
    static std::vector<std::string> RightArguments(const net::Msg0658& state);

protected:
    void OnBuilt() override;
};

// One entry of the list window: a plain object that builds its own widgets
// under the window's content root.
class Module49ListRow {
public:
    Module49ListRow(int32_t x, int32_t y, engine::GameObject* parent, const std::string& entryIdText,
                    const std::string& costText);

    void OnClick(engine::GameObject*);
    // The dialog's callbacks; they use nothing of the row, which may be gone
    // by the time the player answers.
    static void OnConfirmOk();
    static void OnConfirmCancel() {}
    void SetTexts(const std::string& name, const std::string& cost);

    engine::Handle<engine::GameObject> row;
    engine::Handle<uikit::UIAtlasSprite> rowBackground, costIcon;
    engine::Handle<uikit::UILabel> nameLabel, costLabel;
    engine::Handle<ui::SpriteButton> chooseButton;
    engine::Handle<ui::ItemIconCell> icon;
    std::string entryIdText;
    int32_t cost = 0;
};

class Module49ListWindow : public ui::WindowBase {
public:
    // The window; a new one when the last one no longer exists.
    static Module49ListWindow* Instance();
    static Module49ListWindow* Existing();
    // The available amount the server last reported; every row reads it.
    static inline int32_t availableAmount = 0;

    engine::Handle<uikit::UILabel> titleLabel, subtitleLabel, valueLine, amountLine, sectionLabel, limitLine, countLine,
        actionInfo, footerLabel;
    engine::Handle<ui::SpriteButton> actionButton;
    engine::Handle<uikit::UIAtlasSprite> headerBar, background, upperPlate, lowerPlate, upperLine, lowerLine,
        cornerIcon;
    int64_t threshold = 0;
    std::vector<std::unique_ptr<Module49ListRow>> rows;

    void ShowList(const net::Msg0661& list);
    void ShowListActionResult(const net::Msg0660& result);
    void ShowEntryResult(const net::Msg0663& result);
    void OnActionClick(engine::GameObject*);
    void Close() override;

    // Text 107525 when the threshold is above the value, else 107524.
    static int32_t ValueLineText(int64_t threshold, int64_t value);

protected:
    void OnBuilt() override;
};

class Module49InfoWindow : public ui::WindowBase {
public:
    static Module49InfoWindow* Instance();

    engine::Handle<ui::GameSprite> icon, iconFrame;
    engine::Handle<uikit::UILabel> infoName, infoKind, infoCount, infoValue, infoDescription;
    engine::Handle<uikit::UIEventRelay> backgroundRelay;

    void Refresh();
    void OnBackgroundClick(engine::GameObject*);

    // Text 107503 for a kind of 1, else 107504 (a text that is no number
    // counts as 0).
    static int32_t KindText(const std::string& kind);

protected:
    void OnBuilt() override;
};

}  // namespace features
