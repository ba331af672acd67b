// Module95's status window: the window with its shortcut bar and a page
// container of one page, the panel, and the mediator that hands the
// status record to the panel and closes the window on the close-all
// notification. The panel loads its own atlas when first shown and builds
// either the full status view (the activity running) or a one-line empty
// view; every record refills the full view.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "features/windows/WindowMediator.h"
#include "ui/widgets/TabBar.h"
#include "ui/window/WindowBase.h"

namespace net {
class Msg0706;
}
namespace framework {
class ItemData;
class LoadParam;
}  // namespace framework
namespace uikit {
class UIAtlasSprite;
class UILabel;
class UISpriteAtlas;
}  // namespace uikit
namespace ui {
class ItemIconCell;
class RebuildWidget;
class SpriteButton;
class ValueBar;
class WindowShortcutBar;
}  // namespace ui

namespace features {

// What one record shows, worked out from the record, the level table and
// the own character (kept apart from the widgets so that it can be checked
// on its own).
struct Module95RecordView {
    int32_t nextLevel = 0;
    std::string requiredItemId;
    int32_t requiredCount = 0;
    int32_t requiredAmount = 0;
    int64_t heldAmount = 0;
    int64_t value = 0;
    int32_t heldCount = 0;
    std::string attributes[3];
    int32_t filledPips = 0;
    bool hasTitle = false;
    // The next title's sprite (empty when the record holds the last one) and
    // the text beside it.
    bool lastTitle = false;
    std::string nextTitleSprite;
    std::string nextTitleText;
    bool secondMiddleSprite = false;
    bool actionTwoEnabled = false;
    std::string header;
    std::string requirement;
    bool amountShort = false;
    std::string amount;
    std::string valueText;

    static Module95RecordView Of(const net::Msg0706& record);
};

class Module95Panel : public engine::MonoBehaviour, public ui::ITabPage {
public:
    static constexpr int32_t kPipCount = 10;

    std::shared_ptr<net::Msg0706> record;
    bool built = false;
    // The panel's atlas while it is loaded, and the path it was loaded under.
    engine::Handle<uikit::UISpriteAtlas> assets;
    std::string loadedPath;
    bool loading = false;
    engine::Handle<uikit::UIAtlasSprite> leftFrame, rightFrame;
    engine::Handle<uikit::UILabel> headerLabel;
    engine::Handle<uikit::UIAtlasSprite> ownIcon, partnerIcon, middleIcon;
    engine::Handle<uikit::UILabel> middleNumber;
    engine::Handle<uikit::UIAtlasSprite> titleSprite, nextTitleSprite;
    engine::Handle<uikit::UILabel> noTitleLabel, titleCaption, nextTitleLabel;
    engine::Handle<ui::SpriteButton> actionOne, actionTwo, actionThree, actionFour;
    int32_t counter = 1;
    engine::Handle<uikit::UIAtlasSprite> picture;
    engine::Handle<ui::ItemIconCell> itemIcon;
    engine::Handle<uikit::UILabel> itemName;
    std::vector<engine::Handle<uikit::UIAtlasSprite>> pips;
    std::vector<engine::Vector2> pipPositions;
    engine::Handle<ui::ValueBar> valueBar;
    engine::Handle<uikit::UILabel> requirementText;
    engine::Handle<ui::RebuildWidget> amountText;
    std::shared_ptr<framework::ItemData> requiredItem;
    engine::Handle<uikit::UILabel> levelLabel;
    engine::Handle<uikit::UILabel> emptyLabel;

    // ui::ITabPage
    void OnShow() override { Show(); }
    void OnHide() override { Release(); }
    bool IsAvailable() const override { return true; }
    std::string GetTitle() const override;
    std::string GetName() const override;

    void Show();
    void Load();
    void OnAssetsLoaded(framework::LoadParam& loaded);
    void Build();
    void BuildEmpty();
    void SetRecord(std::shared_ptr<net::Msg0706> value);
    // Gives the panel's atlas back (once per load); the panel stays built.
    virtual void Release();

    static void OnOwnIcon(engine::GameObject* sender);
    void OnPartnerIcon(engine::GameObject* sender);
    void OnMiddleIcon(engine::GameObject* sender);
    void OnActionOne(engine::GameObject* sender);
    void ConfirmActionOne();
    void OnOpenOther(engine::GameObject* sender);
    void OnActionTwo(engine::GameObject* sender);
    void OnJump(engine::GameObject* sender);
    void OnItemText(engine::GameObject* sender);

    // The bundle path the panel loads its atlas from.
    static std::string LoadPath();

protected:
    void Awake() override;
};

class Module95Window;

class Module95Mediator : public WindowMediator<Module95Window> {
public:
    static constexpr const char* NAME = "Module95Mediator";
    explicit Module95Mediator(Module95Window* window);
    Module95Window* GetWindow() const { return Window(); }
    std::vector<std::string> ListNotificationInterests() override;
    void HandleNotification(framework::INotification& notification) override;
};

class Module95Window : public ui::WindowBase {
public:
    static constexpr int32_t kWidth = 974, kHeight = 535;

    // The first window made; later ones do not replace it.
    static inline engine::Handle<Module95Window> Instance;

    std::shared_ptr<Module95Mediator> mediator;
    engine::Handle<ui::WindowShortcutBar> shortcutBar;
    engine::Handle<ui::TabBar> container;
    engine::Handle<Module95Panel> panel;
    void BuildContainer();
    void SetRecord(std::shared_ptr<net::Msg0706> value);
    void OnClose();
    void Close() override;

protected:
    void Awake() override;
    void OnBuilt() override;
    // Waits one frame after the start, then makes the container.
    engine::IEnumerator BuildRoutine();
};

void RegisterModule95Window();

}  // namespace features
