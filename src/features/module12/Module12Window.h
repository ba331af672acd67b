// Module12's window: the sideways entry list (Module12ListCell), the model
// area with the star digit, the info panel (score, stats, bonuses) and the
// detail panel that slides in over it (stats with the next level's
// increase, progress, costs for the x1/x10/x50 options, auto-buy and the
// upgrade button), and the value popups the server's Msg0990 starts.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/Object.h"
#include "features/module12/Module12Data.h"
#include "features/module12/Module12Names.h"
#include "features/windows/WindowMediator.h"
#include "framework/mvc/Facade.h"
#include "ui/grid/ListItemView.h"
#include "ui/window/WindowBase.h"

namespace framework {
class LoadParam;
}
namespace net {
class Msg0985;
class Msg0988;
class Msg0990;
}  // namespace net
namespace uikit {
class UIAtlasSprite;
class UILabel;
}  // namespace uikit
namespace ui {
class FillBar;
class GameSprite;
class GroupedToggle;
class RebuildWidget;
class ScalableView;
class ScrollGrid;
class SpriteButton;
class TextureView;
class ValueBar;
}  // namespace ui

namespace features {

class Module12Window;

class Module12InfoPanel : public engine::MonoBehaviour {
public:
    static inline int32_t maxValue = 0;  // M

    // The module-art sprites, released with the panel.
    std::vector<engine::Handle<ui::GameSprite>> sprites;
    engine::Handle<uikit::UILabel> scoreLabel, statsLabel, bonusLabel, captionLabel;
    engine::Handle<ui::SpriteButton> detailButton;
    engine::Handle<ui::ScalableView> effect;
    Module12Entry current;
    bool built = false;

    void Build();
    void Fill(const Module12Entry& e);
    static void ShowDetail(engine::GameObject*);

protected:
    void Start() override { Build(); }
    void OnDestroy() override;
};

class Module12DetailPanel : public engine::MonoBehaviour {
public:
    static inline int32_t maxLevel = 0;  // L
    static constexpr int32_t kOptionCounts[3] = {1, 10, 50};
    static constexpr int32_t kProgressMax = 1000;

    std::vector<engine::Handle<ui::GameSprite>> sprites;
    engine::Handle<uikit::UILabel> scoreLabel, statsLabel, increaseLabel, costLabel, levelLabel, hintLabel;
    // The currency cost and the price of what is missing: kind icons with
    // their amounts.
    engine::Handle<ui::RebuildWidget> currencyCost, priceDisplay;
    engine::Handle<ui::ValueBar> progressBar;
    engine::Handle<ui::ScalableView> effect;
    engine::Handle<ui::SpriteButton> upgradeButton;
    engine::Handle<ui::GroupedToggle> autoBuy;
    std::vector<engine::Handle<ui::GroupedToggle>> options;
    std::vector<engine::Handle<uikit::UIAtlasSprite>> markers;
    std::string costItemId;
    Module12Entry current;
    bool built = false;

    void Build();
    void Fill(const Module12Entry& e);
    int32_t SelectedCount() const;
    void RefreshCost();
    int32_t MissingPrice() const;
    // The pieces of the missing price: items short and currency short.
    static int32_t MissingPriceOf(int32_t itemCost, int32_t count, int32_t held, int64_t currencyCost,
                                  int64_t ownCurrency, int32_t unitPrice);
    void OnOptionClicked(engine::GameObject* clicked);
    void OnAutoBuyChanged(bool on);
    void OnUpgradeClicked(engine::GameObject*);
    void OnTipConfirmed();
    void SendUpgrade();
    void OpenCostItem(engine::GameObject*);
    void SetMarkersVisible(bool visible);

protected:
    void Start() override { Build(); }
    void OnDestroy() override;
};

class Module12ListCell : public ui::ListCell {
public:
    static inline engine::Handle<ui::GameSprite> selectionFrame;

    std::vector<engine::Handle<ui::GameSprite>> sprites;
    Module12Entry entry;
    engine::Handle<uikit::UIAtlasSprite> markerButton;

    void OnBuild() override { Build(); }
    void Build() override;
    void HookB(const engine::Value& element) override;
    void HookC() override;
    void OnClick(engine::GameObject*);
    void Select();
    void SetMarker(bool on);
};

class Module12ValuePopup : public engine::MonoBehaviour {
public:
    static constexpr const char* kHideMethod = "Hide";

    engine::Handle<engine::GameObject> root;
    engine::Handle<ui::GameSprite> firstDigit, secondDigit;
    std::vector<engine::Handle<ui::GameSprite>> sprites;

    void Build(int32_t value);
    void Show(int32_t value);
    void Hide();
    // The digit sprites' names of a value: n / 10 and n % 10 above 9, else n.
    static std::vector<std::string> DigitNames(int32_t value);
};

class Module12Window : public ui::WindowBase {
public:
    static constexpr const char* kSelectMethod = "SelectCurrentCell";
    static inline engine::Handle<Module12Window> instance;
    static inline int32_t preselectedId = 0;
    static inline int32_t popupCounter = 0;

    std::vector<engine::Handle<uikit::UIAtlasSprite>> sprites;
    engine::Handle<ui::GameSprite> starFrame, starDigit;
    engine::Handle<ui::TextureView> modelBackdrop;
    engine::Handle<engine::GameObject> model;
    engine::Handle<Module12InfoPanel> infoPanel;
    engine::Handle<Module12DetailPanel> detailPanel;
    std::unique_ptr<ui::ScrollGrid> grid;
    std::shared_ptr<net::Msg0985> list;
    int32_t currentId = 0;
    bool infoVisible = true;
    // The delays of the value popups started, in seconds (for tests).
    std::vector<float> popupDelays;

    static Module12Window* Instance();
    Module12Window();
    ~Module12Window() override;

    void ShowEntry(int32_t id);
    Module12Entry GetEntry(int32_t id) const;
    void SetOption(const Module12Entry& e);
    void ShowDetail(bool show);
    void HideDetail(engine::GameObject*) { ShowDetail(false); }
    void RestoreInfoPanel();
    void SelectCurrentCell();
    void OnListReceived(const std::shared_ptr<net::Msg0985>& m);
    void OnEntryChanged(const net::Msg0988* m);
    void OnValuePopup(const std::shared_ptr<net::Msg0990>& m);
    void OnModelLoaded(framework::LoadParam& loaded);
    static void OpenRelatedWindow(engine::GameObject*);
    static int32_t StarDigit(int32_t id);
    void Close() override;

protected:
    void Start() override;
    void OnBuilt() override;
    void OnUpdate() override { RestoreInfoPanel(); }

private:
    engine::IEnumerator PopupRoutine(std::shared_ptr<net::Msg0990> m, float delay);
    void SetStarDigit();
};

class Module12Mediator : public WindowMediator<Module12Window> {
public:
    static constexpr const char* NAME = names::kModule12MediatorName;

    explicit Module12Mediator(Module12Window* window);
    std::vector<std::string> ListNotificationInterests() override;
    void HandleNotification(framework::INotification& notification) override;
};

void RegisterModule12Windows();

}  // namespace features
