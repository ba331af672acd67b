// Module13's windows: the main window (the chapter's stage path on the left
// with its paging arrows, title and level digits, the info panel on the
// right, the four reward nodes below) with its mediator, the node window
// (one node's reward now and next, its cost and the claim), and the reward
// list window that Module14's main window opens (a row of configured item
// icons; it talks to no server).
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Object.h"
#include "features/module13/Module13Names.h"
#include "features/windows/WindowMediator.h"
#include "framework/mvc/Facade.h"
#include "ui/grid/ListItemView.h"
#include "ui/window/WindowBase.h"

namespace engine {
class BoxCollider;
}
namespace framework {
class ItemData;
}
namespace net {
class Msg0922;
class Msg0923;
}  // namespace net
namespace uikit {
class UIAtlasSprite;
class UILabel;
}  // namespace uikit
namespace ui {
class GameSprite;
class GroupedToggle;
class IconCell;
class ItemIconCell;
class RebuildWidget;
class ScalableView;
class ScrollGrid;
class SpriteButton;
class TextureView;
class ValueBar;
}  // namespace ui

namespace features {

using Module13State = std::shared_ptr<const net::Msg0922>;

// The path to a module sprite (the module's art folder) and to a frame
// sprite (the second art folder).
std::string Module13Sprite(const std::string& name);
std::string Module13FrameSprite(const std::string& name);

// ---------------------------------------------------------------- stage path

class Module13StagePath : public engine::MonoBehaviour {
public:
    enum class Marker { Ahead, Current, Done };
    // The four chapters whose tenth position shows the end marker.
    static constexpr std::array<int32_t, 4> kSpecialChapters{2, 4, 6, 7};

    // Step i of the chapter for s completed steps.
    static Marker StateOf(int32_t steps, int32_t chapter, int32_t i);
    // The end marker's sprite name in the chapter for s completed steps.
    static std::string EndMarkerName(int32_t steps, int32_t chapter);

    std::vector<engine::Handle<ui::GameSprite>> sprites;
    std::vector<engine::Handle<ui::GameSprite>> markers;
    engine::Handle<ui::GameSprite> endMarker;
    engine::Handle<ui::GameSprite> glow;
    engine::Handle<ui::TextureView> picture;
    int32_t lastChapter = 0;

    void Build();
    void Show(Module13State state, int32_t chapter);
    engine::IEnumerator AnimateRoutine(Module13State state, int32_t chapter, bool animate);
    void Release();

protected:
    void Start() override { Build(); }
    void OnDestroy() override { Release(); }
};

// ---------------------------------------------------------------- info panel

using Module13Stats = std::map<std::string, int32_t>;

class Module13InfoPanel : public engine::MonoBehaviour {
public:
    static inline int32_t MaxLevel = 0;

    // The seven stat keys S2 .. S8.
    static const std::vector<std::string>& StatKeys();
    static Module13Stats SumStats(int32_t level);
    static std::string FormatStats(const Module13Stats& table);
    static std::string StatName(int32_t n);
    // With the two score coefficients of the own character.
    static int32_t Score(const Module13Stats& table);
    static int32_t Score(const Module13Stats& table, double p1, double p2);
    // Premium currency for what the next step lacks: missing currency per
    // 1000 (rounded up) plus the cost item's price for each missing item.
    static int32_t TopUpCost(int32_t missingCurrency, int32_t unitPrice, int32_t missingItems);
    int32_t TopUpCost() const;

    std::vector<engine::Handle<ui::GameSprite>> sprites;
    engine::Handle<uikit::UILabel> scoreLabel, statsLabel, gainLabel, costLabel, hintLabel;
    engine::Handle<ui::RebuildWidget> currencyCost, priceDisplay;
    engine::Handle<ui::SpriteButton> upgradeButton;
    engine::Handle<ui::ValueBar> progressBar;
    std::vector<engine::Handle<uikit::UIAtlasSprite>> pips;
    engine::Handle<uikit::UIAtlasSprite> nextStatMarker;
    engine::Handle<ui::GroupedToggle> autoBuy;
    Module13State state;
    engine::Handle<engine::BoxCollider> costCollider;
    engine::Handle<ui::ScalableView> effect;
    int32_t previousLevel = 0;
    bool built = false;

    void Build();
    void Fill(Module13State state, bool changed);
    void Refresh() {}
    void ShowNextStatMarker(int32_t steps);
    void OnUpgrade(engine::GameObject*);
    void OnTipConfirmed();
    void SendUpgrade();
    void SetCostMode(bool on);
    void ShowCostItem(engine::GameObject*);
    void HideEffect();
    void Release();

protected:
    void Start() override { Build(); }
    void OnDestroy() override { Release(); }
};

// ---------------------------------------------------------------- node window

class Module13NodeWindow : public ui::WindowBase {
public:
    static inline engine::Handle<Module13NodeWindow> instance;
    static Module13NodeWindow* Instance();

    std::vector<engine::Handle<ui::GameSprite>> sprites;
    std::vector<int32_t> rewardIds;
    int32_t nodeIndex = 0;
    bool claimed = false;
    engine::Handle<uikit::UILabel> currentLevelLabel, nextLevelLabel, costLabel, currentTextLabel, nextTextLabel;
    engine::Handle<ui::SpriteButton> claimButton;
    engine::Handle<ui::GameSprite> leftIcon, rightIcon, lockedPicture;
    engine::Handle<engine::BoxCollider> costCollider;
    bool built = false;

    Module13NodeWindow();
    using ui::WindowBase::Open;
    using ui::WindowBase::Show;
    void Open(int32_t index, bool isClaimed);
    void Build();
    void Show(const net::Msg0923& m);
    void ShowDefault();
    void OnClaim(engine::GameObject*);
    void ShowCostItem(engine::GameObject*);
    void SizeCostCollider();
    void Close() override;

protected:
    void OnBuilt() override { Build(); }
    void OnDestroy() override;
};

// ---------------------------------------------------------------- main window

class Module13Window;

class Module13Node {
public:
    Module13Node(engine::GameObject* parent, int32_t x, int32_t index);

    int32_t index = 0;
    std::vector<engine::Handle<ui::GameSprite>> sprites;
    engine::Handle<ui::GameSprite> base, number, locked, reward;
    bool claimed = false;
    engine::Handle<uikit::UIAtlasSprite> badge;
    engine::Handle<uikit::UILabel> caption;

    void OnClick(engine::GameObject*);
    void SetClaimed(bool flag);
    void SetBadge(bool hidden);
    void Release();
};

class Module13Mediator : public WindowMediator<Module13Window> {
public:
    static constexpr const char* NAME = names::kModule13MediatorName;

    explicit Module13Mediator(Module13Window* window);
    std::vector<std::string> ListNotificationInterests() override;
    void HandleNotification(framework::INotification& notification) override;
};

class Module13Window : public ui::WindowBase {
public:
    // The shown chapter for a state: s / 10 + 1, but the seventh when the
    // last level is reached at 70.
    static int32_t ChapterOf(const net::Msg0922& state);
    // The chapter and step digits' sprite names.
    static std::pair<std::string, std::string> LevelDigits(const net::Msg0922& state);

    static inline Module13State currentState;

    std::vector<engine::Handle<ui::GameSprite>> sprites;
    engine::Handle<ui::TextureView> picture;
    engine::Handle<ui::GameSprite> chapterTitle, chapterDigit, stepDigit;
    engine::Handle<ui::IconCell> leftArrow, rightArrow;
    std::vector<std::unique_ptr<Module13Node>> nodes;
    engine::Handle<Module13InfoPanel> infoPanel;
    engine::Handle<Module13StagePath> stagePath;
    int32_t chapter = 1;
    int32_t previousLevel = -1;

    void Build();
    void OnInfo(Module13State state);
    void ShowNode(const net::Msg0923& m);
    void OnActionDone();
    void OnArrow(engine::GameObject* clicked);
    void RefreshHeader();
    void RefreshLevelDigits();
    void RefreshClaimed();
    void RefreshBadges();
    void Close() override;

protected:
    void Start() override;
    void OnBuilt() override;
};

// ---------------------------------------------------------------- reward list

struct Module13RewardEntry {
    std::string Id;
    int32_t RowValue1 = 0;
    int32_t RowValue4 = 0;
};

class Module13RewardListWindow;

class Module13RewardListMediator : public WindowMediator<Module13RewardListWindow> {
public:
    static constexpr const char* NAME = names::kModule13RewardListMediatorName;

    explicit Module13RewardListMediator(Module13RewardListWindow* window);
    std::vector<std::string> ListNotificationInterests() override;
    void HandleNotification(framework::INotification&) override {}
};

class Module13RewardListCell : public ui::ListCell {
public:
    engine::Handle<ui::ItemIconCell> icon;
    std::shared_ptr<framework::ItemData> item;
    std::optional<Module13RewardEntry> entry;

    void OnBuild() override { Build(); }
    void Build() override;
    void HookB(const engine::Value& data) override { SetEntry(data); }
    void SetEntry(const engine::Value& data);
    void OnClick(engine::GameObject*);
};

class Module13RewardListWindow : public ui::WindowBase {
public:
    // The entries of the reward table, in its id list's order.
    static std::vector<Module13RewardEntry> ReadEntries();

    engine::Handle<uikit::UIAtlasSprite> titleBar, background;
    engine::Handle<uikit::UILabel> titleLabel;
    std::unique_ptr<ui::ScrollGrid> list;
    std::vector<Module13RewardEntry> entries;

    Module13RewardListWindow();
    ~Module13RewardListWindow() override;
    void BuildList();
    void Fill();
    void Close() override;

protected:
    void Start() override;
    void OnBuilt() override { BuildList(); }
};

// The window classes by name and their routines.
void RegisterModule13Windows();

}  // namespace features
