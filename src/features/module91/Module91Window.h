// Module91's views: the window with its page art and result effects, the
// page selector (five page icons on an arc, and the slot sprites), the
// offer panel (page text, reward, prices, counts, the two purchase buttons)
// and the rules popup.
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "features/module91/Module91.h"
#include "framework/mvc/GameDelegates.h"
#include "ui/window/WindowBase.h"

namespace framework {
class LoadParam;
}
namespace uikit {
class UIAtlasSprite;
class UILabel;
}  // namespace uikit
namespace ui {
class GameSprite;
class ItemIconCell;
class RebuildWidget;
class SpriteButton;
class TextSlot;
}  // namespace ui

namespace features {

class Module91PageSelector : public engine::MonoBehaviour {
public:
    static constexpr int32_t kPages = 5;
    // The four places of the non-current slots (x, y pairs).
    static constexpr float kSlotPositions[8] = {120, -470, 320, -470, 680, -470, 880, -470};

    std::vector<engine::Handle<ui::GameSprite>> icons;   // 0-4
    std::vector<engine::Handle<ui::GameSprite>> plates;  // 0-4
    std::vector<engine::Handle<engine::GameObject>> slots;
    engine::Handle<engine::GameObject> effect;
    int32_t index = -1;

    // The image names of page k: its plate (also its key text), its normal
    // and its selected icon.
    static std::string PlateImage(int32_t page);
    static std::string IconImage(int32_t page, bool selected);
    static std::string ImagePath(const std::string& image);

    void Init();
    void Teardown();
    void SetIndex(int32_t k);
    int32_t GetIndex() const { return index; }
    void AnnouncePage();
    void Previous();
    void Next();
    void BuildSlots();
    void LayoutSlots();
    void SetSlotScale(engine::GameObject* slot, bool small);
    void OnIconClick(engine::GameObject* clicked);
    void OnSlotClick(engine::GameObject* clicked);
    void ResetIcon(int32_t i);
    // The selector's effect, loaded by Init, stands beside the icons.
    void OnEffectLoaded(framework::LoadParam& loaded);
};

class Module91OfferPanel : public engine::MonoBehaviour {
public:
    static constexpr int32_t kCountText = 102200, kPageText = 102201, kRulesTitle = 102202, kFirstButtonText = 102203,
                             kSecondButtonText = 102204, kRulesFirst = 102210, kRulesLast = 102214, kCoverText = 102215,
                             kCoverButton = 102216, kTipFirstButton = 100205, kShortText = 102217,
                             kDialogFirst = 101909, kDialogSecond = 101910, kClosedText = 102219;

    engine::Handle<ui::GameSprite> background;
    engine::Handle<uikit::UIAtlasSprite> firstButton;
    engine::Handle<ui::TextSlot> secondButton;
    engine::Handle<ui::GameSprite> leftOrnament, rightOrnament;
    engine::Handle<uikit::UILabel> firstCountLabel, secondCountLabel, pageLabel;
    engine::Handle<ui::RebuildWidget> firstPriceView, secondPriceView;
    engine::Handle<ui::GameSprite> rulesButton;
    engine::Handle<ui::ItemIconCell> rewardIcon;
    framework::GameCallbackE pageProvider;

    void Build();
    void Refresh();
    int32_t Page() const { return pageProvider ? pageProvider.Invoke() : 0; }
    void OnBuyClick(engine::GameObject*);
    void BuyWithFirstPrice();
    void BuyWithSecondPrice(engine::GameObject*);
    void OpenRecharge();
    void ShowRules(engine::GameObject*);
    void Clear();

    // The rules text: the five texts joined by the separator.
    static std::string RulesText();

private:
    void SendPurchase(int32_t mode);
};

class Module91RulesPopup : public ui::WindowBase {
public:
    static constexpr int32_t kWidth = 400, kHeight = 371, kDefaultButtonText = 110364;
    static constexpr int32_t kPanelDepth = 3400;
    static inline engine::Multicast<void()> callback;
    static inline engine::Handle<Module91RulesPopup> instance;
    static inline std::string content;
    static inline std::string title;

    engine::Handle<uikit::UILabel> titleLabel, contentLabel;
    engine::Handle<ui::SpriteButton> button;

    static Module91RulesPopup* Instance();
    using WindowBase::Show;
    void Show(const std::string& titleText, const std::string& contentText, engine::Multicast<void()> onButton);
    void BuildContents();
    void OnButton(engine::GameObject*);

protected:
    void OnBuilt() override { BuildContents(); }
};

class Module91Window : public ui::WindowBase {
public:
    static constexpr int32_t kWidth = 974, kHeight = 535;
    static constexpr float kResultDelay = 3.0f;

    engine::Handle<Module91PageSelector> pageSelector;
    engine::Handle<Module91OfferPanel> offerPanel;
    // Page or effect name to the name of its effect asset, in order.
    std::vector<std::pair<std::string, std::string>> pageTable;
    std::deque<engine::Handle<engine::GameObject>> effectList;
    std::map<std::string, engine::Handle<engine::GameObject>> pageEffects;  // pages, extra and companion
    engine::Handle<engine::GameObject> currentPageEffect;
    std::shared_ptr<Module91Mediator> mediator;

    void BuildContents();
    void ShowPage(const std::string& name);
    void OnPageAssetLoaded(framework::LoadParam& loaded);
    // Places a loaded effect copy for the page name (the load callback's
    // second half; tests hand it objects directly).
    void PlaceEffect(const std::string& pageName, engine::Handle<engine::GameObject> copy);
    void RemoveOldestEffect();
    int32_t CurrentPage() const;
    void RefreshPanel();
    void RequestCurrentOffer();
    void Close() override;

    static bool IsResultEffect(const std::string& name);

protected:
    void OnBuilt() override;

private:
    void Load(const std::string& name);
};

}  // namespace features
