// A small panel under the panel root that shows one held item (icon, name,
// description and, for general items, a score line) with one action button
// and an optional close button. The action hands most items to the feature
// jump dispatcher; equipment goes out as the equip notification when a
// Module12 id list holds it, else as a use request. The action button can
// count down from five seconds and then act by itself, and it becomes the
// guide's target when the guide aims at this item.
//
//   EntryDetailPanel* p = EntryDetailPanel::CreateInstance();
//   p->Show(title, "213005", caption, nullptr, false, true, true);   // same frame
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "features/items/ItemRecords.h"
#include "features/names/FeatureNames.h"
#include "features/windows/SubView.h"
#include "framework/mvc/Notifications.h"

namespace framework {
class ItemData;
}
namespace uikit {
class UIAtlasSprite;
class UILabel;
}  // namespace uikit
namespace ui {
class ItemIconCell;
class SpriteButton;
}  // namespace ui

namespace features {

// The equip request of a panel's equipment: a table of the id text and the
// bag key.

class EntryDetailPanel : public SubView {
public:
    using Callback = std::function<void()>;

    static constexpr int32_t kCountdownSeconds = 5;
    static constexpr int32_t kConfirmTextId = 101210;
    static constexpr int32_t kScoreTextId = 102602;

    // The panel CreateInstance made last.
    static inline engine::Handle<EntryDetailPanel> Current;
    // The panels open now, oldest first.
    static inline std::vector<engine::Handle<EntryDetailPanel>> OpenPanels;
    // The item ids the guide has a panel up for.
    static inline std::set<std::string> DetailItemIds;

    static EntryDetailPanel* CreateInstance();
    // Closes every open panel.
    static void CloseAll();
    // Closes the open panels whose item the bag no longer holds (put on,
    // sold or used up elsewhere): a panel only ever offers a held item, as
    // Show does for one that is not held when it opens.
    static void CloseUnheld();
    // Whether the guide may offer the item: no held item, no; a general
    // item only up to the own character's level (taken modulo 1000).
    static bool CanUse(const std::string& itemId);
    // The open panel of the item id, or none.
    static EntryDetailPanel* FindOpen(const std::string& itemId);
    static void RegisterType();
    static void ResetForTests();

    // The title is kept and not shown.
    void Show(const std::string& title, const std::string& itemId, const std::string& caption, Callback onAction,
              bool showClose, bool autoAction, bool countIsOne);
    // Takes the item anew from the bag and refreshes.
    void Reload();
    void Refresh();
    void CountdownTick();
    void OnAction(engine::GameObject*);
    void OnCloseClick(engine::GameObject*);
    void OnClose() override { Close(); }
    void Close();
    // The action caption with the seconds left.
    std::string CountdownCaption() const;

    engine::Handle<uikit::UIAtlasSprite> background;
    engine::Handle<uikit::UILabel> titleLabel;
    std::string titleText;
    std::string actionCaption;
    engine::Handle<ui::ItemIconCell> iconCell;
    std::shared_ptr<framework::ItemData> item;
    engine::Handle<ui::SpriteButton> actionButton;
    Callback onAction;
    // Runs once when the panel closes without its action (its close button,
    // CloseAll, or an item that is not held), so a caller waiting for the
    // action is not left waiting.
    Callback onDismissed;
    engine::Handle<uikit::UILabel> scoreLabel;
    engine::Handle<ui::SpriteButton> closeButton;
    bool showClose = false;
    bool autoAction = true;
    int32_t countdownSeconds = kCountdownSeconds;
    int32_t secondsLeft = 0;
    engine::Handle<uikit::UILabel> descriptionLabel;
    engine::Handle<uikit::UILabel> nameLabel;
    std::string itemId;
    bool closed = false;

protected:
    void OnInit() override;

private:
    void BuildWidgets();
    void Layout();
    void StartCountdown();
};

}  // namespace features
