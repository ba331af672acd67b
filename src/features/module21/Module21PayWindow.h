// The top-up window: a grid of products from the product table, the own
// currency and a panel with the level digits and the progress towards the
// next level. A product's tap chooses it and sends Module25's product
// request; the payment starts only when Module98's reply to that request
// arrives while the window is open (the reply's text goes with it); closing
// the window keeps the choice for the next opening.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "features/module21/Module21Names.h"
#include "features/module21/Module21PayNotes.h"
#include "features/names/FeatureNames.h"
#include "features/windows/WindowMediator.h"
#include "framework/mvc/Facade.h"
#include "framework/resources/Json.h"
#include "ui/grid/ListItemView.h"
#include "ui/window/WindowBase.h"

namespace uikit {
class UIAtlasSprite;
class UILabel;
}  // namespace uikit
namespace ui {
class GameSprite;
class IconCell;
class ScrollGrid;
class SpriteButton;
class SpriteNumber;
class ValueBar;
}  // namespace ui

namespace features {

struct Module21ProductEntry {
    int32_t shownValue = 0;
    int32_t payAmount = 0;
    int32_t productNumber = 0;
};

// The products of the table, keyed "1" to the entry count; a value that is
// no decimal integer throws.
std::vector<Module21ProductEntry> Module21ProductsOf(const framework::JsonValue& table);

// The shown product: background, icon and tag, the pay amount (big) and the
// shown value (small) as numbers, and a label behind a switch.
class Module21ProductView : public engine::MonoBehaviour {
public:
    static inline bool LabelShown = false;
    engine::Handle<ui::GameSprite> background, icon, tag;
    engine::Handle<ui::SpriteNumber> bigNumber, smallNumber;
    engine::Handle<uikit::UILabel> label;
    Module21ProductEntry entry;
    bool layoutPending = false;

    void Build();
    void Show(const Module21ProductEntry& e);
    // The layout once the numbers are drawn: with n digits of the pay
    // amount, the big number at (14n - 48, -10), the icon at (12n + 17, -7)
    // and the small number at (25n - 132, 49).
    void ApplyLayout();

protected:
    void Update() override;
    void OnDestroy() override;
};

class Module21ProductCell : public ui::ListCell {
public:
    engine::Handle<Module21ProductView> view;
    void Build() override;
    void OnBuild() override { Build(); }
    void HookB(const engine::Value& item) override;
    void OnClick(engine::GameObject*);
};

class Module21PayWindow : public ui::WindowBase {
public:
    static constexpr const char* kWindowName = names::kModule21PayWindowName;
    static inline std::shared_ptr<const framework::JsonValue> products;
    static inline int32_t selectedPayAmount = 0;
    static inline int32_t selectedProductNumber = 0;
    // Set by a product's tap while the window is open; the next payment
    // start takes it.
    static inline bool choiceMade = false;

    std::unique_ptr<ui::ScrollGrid> grid;
    // The header, background and level panel pictures of the window's
    // bundles, cleaned up on close.
    std::vector<engine::Handle<ui::GameSprite>> sprites;
    engine::Handle<uikit::UILabel> currencyLabel, nextLevelLabel;
    engine::Handle<ui::ValueBar> progressBar;
    engine::Handle<uikit::UIAtlasSprite> firstDigit, secondDigit;
    engine::Handle<ui::SpriteButton> privilegesButton;
    engine::Handle<ui::IconCell> closeCell;
    std::string nextLevelText;
    std::string progressText;
    int32_t progressMax = 100, progressValue = 0;

    Module21PayWindow();
    ~Module21PayWindow() override;

    // The product table of the platform: A for the listed platforms, else B.
    static std::shared_ptr<const framework::JsonValue> LoadProducts();
    // The product chosen (a cell's tap): remembered, and Module25's request sent.
    static void Choose(const Module21ProductEntry& entry);
    void Pay(const std::string* text);
    void ShowCurrency();
    void ShowLevel();
    void ShowProgress(const PayLevelRecord& record);
    void SetProgress(int32_t max, int32_t value, const std::string& text);
    static void OpenPrivileges(engine::GameObject*);
    // The window's own close button: the click sound, then the close.
    void OnCloseCell(engine::GameObject*);
    void Close() override;

    static void ResetForTests();

protected:
    void Start() override;
    void OnBuilt() override;

private:
    void Build();
};

class Module21PayMediator : public WindowMediator<Module21PayWindow> {
public:
    static constexpr const char* NAME = names::kModule21PayMediatorName;
    explicit Module21PayMediator(Module21PayWindow* window);
    std::vector<std::string> ListNotificationInterests() override;
    void HandleNotification(framework::INotification& notification) override;
};

// The window classes and names of Module21.
void RegisterModule21Windows();

}  // namespace features
