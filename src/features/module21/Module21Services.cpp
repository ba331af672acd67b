// What Module21 installs: its store (container 7) fed by the item module's
// lists, the store's step of the session reset, and for Module99 the
// game-wide top-up and further-tab switches and the own rank value.
#include <string>
#include <vector>

#include "engine/core/Service.h"
#include "features/items/WindowOpenHelper.h"
#include "features/module21/Module21.h"
#include "features/module21/Module21Data.h"
#include "features/module21/Module21PayNotes.h"
#include "features/module88/Module88.h"
#include "features/module99/Module99.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/mvc/Services.h"
#include "net/messages/Msg0035.h"
#include "net/messages/Msg0039.h"
#include "net/messages/Msg0040.h"
#include "ui/globals/GameGlobals.h"

namespace features {

namespace {

// The store from the item module's whole list, changes and removals.
class StoreItems final : public IModule21Store {
public:
    void StoreLoadAll(const net::Msg0035& m) override { Module21Data::LoadAll(m.entries); }
    // A changed item keeps its extras (stars, attributes) from its record.
    void StoreUpdate(const net::Msg0040& m) override { Module21Data::Update(m.entries); }
    void StoreRemove(const net::Msg0039& m) override { Module21Data::Remove(m.entries); }
};

// The store's items are the marked items by slot.
struct MarkedSlots final : IMarkedItemSlots {
    std::shared_ptr<framework::ItemData> InSlot(int32_t slot) override {
        auto it = Module21Data::items.find(slot);
        return it == Module21Data::items.end() ? nullptr : it->second;
    }
};

// A second login starts with an empty store.
struct StoreReset final : framework::IFeatureItemsReset {
    void ClearItemsAndFeatureLists() override { Module21Data::Reset(); }
};

// Module99's shortfalls open the top-up window only while the game-wide
// top-up switch is on; the server's eighth switch adds its further tab; a
// slot's tier is compared with the own rank value.
struct Module99Host final : IModule99Neighbours {
    bool TopUpAllowed() override { return Module21PayEntry::Enabled(); }
    bool ExtraTabShown() override { return ui::GameGlobals::Switch08; }
    int32_t OwnTierValue() override {
        const auto& own = framework::DataManager::Instance().LocalPlayer;
        return own ? own->Field21 : 0;
    }
};

}  // namespace

void InstallModule21Services() {
    static StoreItems store;
    engine::Service<IModule21Store>::Install(&store);
    static MarkedSlots markedSlots;
    engine::Service<IMarkedItemSlots>::Install(&markedSlots);
    static StoreReset reset;
    engine::Service<framework::IFeatureItemsReset>::Install(&reset);
    static Module99Host module99Host;
    if (!engine::Service<IModule99Neighbours>::Installed())
        engine::Service<IModule99Neighbours>::Install(&module99Host);
}

}  // namespace features
