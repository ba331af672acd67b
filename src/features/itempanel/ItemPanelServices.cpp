/*
 * Connects two service interfaces, the guide's item panels and Module12's item offer, to the entry
 * detail panel. Both make a panel with CreateInstance and then call Show on it. The guide's way
 * first records the item id in DetailItemIds, while the offer's way sets a dismissal callback
 * instead. InstallItemPanelServices puts both in place and leaves an implementation that is
 * already installed as it is.
 */
#include "features/itempanel/ItemPanelServices.h"

#include <functional>
#include <optional>
#include <string>

#include "engine/core/Service.h"
#include "features/guidance/GuideSession.h"
#include "features/itempanel/EntryDetailPanel.h"
#include "features/items/ItemCatalog.h"
#include "framework/text/Texts.h"

namespace features {

namespace {

constexpr int32_t kGuidedTitleId = 106001;

// The guide's item panels: the item hooks of the guide session raise the
// item detail panel.
class GuideItemPanels final : public IGuideItemPanels {
public:
    void Show(const std::string& id, const std::string& text, bool showClose, bool autoAction,
              bool countIsOne) override {
        // This form has no title of its own, so the caption text is passed as the title too.
        Open(text, id, text, nullptr, showClose, autoAction, countIsOne);
    }
    void ShowTitled(const std::string& title, const std::string& id, const std::string& text, bool showClose,
                    bool autoAction, bool countIsOne) override {
        Open(title, id, text, nullptr, showClose, autoAction, countIsOne);
    }
    void ShowGuided(const std::string& id, const std::string& text, std::function<void()> done, bool showClose,
                    bool autoAction, bool countIsOne) override {
        Open(framework::TextTable::GetTextById(kGuidedTitleId), id, text, std::move(done), showClose, autoAction,
             countIsOne);
    }
    void ShowGuidedTitled(const std::string& title, const std::string& id, const std::string& text,
                          std::function<void()> done, bool showClose, bool autoAction, bool countIsOne) override {
        Open(title, id, text, std::move(done), showClose, autoAction, countIsOne);
    }
    bool RefreshOpen(const std::string& id) override {
        EntryDetailPanel* panel = EntryDetailPanel::FindOpen(id);
        // False tells the caller that no open panel shows the id, so nothing was refreshed.
        if (!panel) return false;
        panel->Reload();
        return true;
    }
    bool IsUsable(const std::string& id) override { return EntryDetailPanel::CanUse(id); }
    bool IsHeld(const std::string& id) override {
        const std::optional<ItemRow> row = ItemCatalog::Instance().GetRow(id);
        // A row whose amount is zero counts as not held, the same as a missing row.
        return row && row->amount != 0;
    }
    void CloseUnheld() override { EntryDetailPanel::CloseUnheld(); }

private:
    static void Open(const std::string& title, const std::string& id, const std::string& caption,
                     std::function<void()> done, bool showClose, bool autoAction, bool countIsOne) {
        // Recorded before the panel opens, so the id is already in the set while Show runs.
        EntryDetailPanel::DetailItemIds.insert(id);
        EntryDetailPanel::CreateInstance()->Show(title, id, caption, std::move(done), showClose, autoAction,
                                                 countIsOne);
    }
};

}  // namespace

void ItemOfferPanel::ShowOffer(const std::string& itemId, const std::string& caption, engine::Callback<void()> onAction,
                               engine::Callback<void()> onClosed) {
    EntryDetailPanel* panel = EntryDetailPanel::CreateInstance();
    if (!panel) {
        IModule12Hooks::ShowOffer(itemId, caption, onAction, onClosed);
        if (onClosed) onClosed();
        return;
    }
    // Set before Show, since Show can close the panel at once when the item is not held, and the
    // waiting caller must still hear of it.
    panel->onDismissed = [onClosed] {
        if (onClosed) onClosed();
    };
    panel->Show(
        "", itemId, caption,
        [onAction] {
            if (onAction) onAction();
        },
        true, false, false);
}

void InstallItemPanelServices() {
    // The services are given bare pointers, so both objects are function statics that live until
    // the program ends. A second call changes nothing.
    static GuideItemPanels panels;
    if (!engine::Service<IGuideItemPanels>::Installed()) engine::Service<IGuideItemPanels>::Install(&panels);
    static ItemOfferPanel offerPanel;
    if (!engine::Service<IModule12Hooks>::Installed()) engine::Service<IModule12Hooks>::Install(&offerPanel);
}

}  // namespace features
