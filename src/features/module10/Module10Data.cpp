/*
 * Holds the module's one state object and turns server lists and tapped items into notifications.
 * OnList pairs a reply's ids with its flags and sends them on without storing them. SetItem finds
 * the item's slot key through the part in its Extra, changes the shared Items table and sends that
 * table. LoadOwnItems refills the same table but sends nothing, so its caller has to pass the
 * result on.
 */
#include "features/module10/Module10Data.h"

#include <string>

#include "engine/core/Log.h"
#include "features/names/FeatureNames.h"
#include "framework/data/DataManager.h"
#include "framework/mvc/AppFacade.h"
#include "net/messages/Msg0895.h"
#include "ui/util/ItemUtil.h"

namespace features {

namespace {
// The deleter type marks the parts made by Make, so Of can tell them from
// the other records an item's Extra may hold.
struct PartDeleter {
    void operator()(Module10SlotPart* part) const { delete part; }
};

std::unique_ptr<Module10Data>& Slot() {
    static std::unique_ptr<Module10Data> instance;
    return instance;
}
}  // namespace

std::shared_ptr<void> Module10SlotPart::Make(int32_t value) {
    // The deleter has to be given here, since a part from std::make_shared would carry none and Of
    // would reject it.
    return std::shared_ptr<Module10SlotPart>(new Module10SlotPart{true, value}, PartDeleter{});
}

const Module10SlotPart* Module10SlotPart::Of(const std::shared_ptr<void>& extra) {
    // The deleter's type survives the conversion to shared_ptr<void>, so a record made another way
    // yields null before the cast.
    if (!extra || !std::get_deleter<PartDeleter>(extra)) return nullptr;
    return static_cast<const Module10SlotPart*>(extra.get());
}

Module10Data& Module10Data::Instance() {
    if (!Slot()) Slot() = std::make_unique<Module10Data>();
    return *Slot();
}

const char* Module10Data::WindowName() { return names::kModule10WindowName; }

// The next Instance call builds a new object, so a reference taken earlier must not be used after
// this.
void Module10Data::ResetForTests() { Slot().reset(); }

void Module10Data::OnList(const net::Msg0895& message) {
    const auto& ids = message.itemIds;
    const auto& flags = message.flags;
    // Surplus flags are ignored: 2 ids with 3 flags give 2 pairs, while 3 ids with 2 flags would
    // read past the end.
    if (flags.size() < ids.size()) {
        engine::Debug::LogWarning("Module10: the list has " + std::to_string(ids.size()) + " ids but " +
                                  std::to_string(flags.size()) + " flags; ignored");
        return;
    }
    std::vector<Module10Pair> list;
    list.reserve(ids.size());
    for (size_t i = 0; i < ids.size(); ++i) list.push_back(Module10Pair{ids[i], flags[i]});
    framework::Send(framework::AppFacade::Instance(), Module10Notes::ListReceived, std::move(list));
}

int32_t Module10Data::SlotKeyOf(const framework::ItemData& item) {
    const Module10SlotPart* part = Module10SlotPart::Of(item.Extra);
    return part ? part->value : -1;
}

void Module10Data::SetItem(const std::shared_ptr<framework::ItemData>& item) {
    if (!item) {
        engine::Debug::LogWarning("Module10: no item to try on");
        return;
    }
    const Module10SlotPart* part = Module10SlotPart::Of(item->Extra);
    if (!part) {
        engine::Debug::LogWarning("Module10: item " + item->IdText + " carries no slot key");
        return;
    }
    (*Items)[part->value] = item;
    framework::Send(framework::AppFacade::Instance(), Module10Notes::ItemsChanged, Items);
}

void Module10Data::LoadOwnItems() {
    // Clearing in place keeps the table object, so holders of the pointer see the refill, or an
    // empty table when there is no own character.
    Items->clear();
    const auto& own = framework::DataManager::Instance().LocalPlayer;
    if (!own) return;
    const auto& keys = ui::ItemUtil::TypeConstants();
    for (int32_t key : {keys[1], keys[10]}) {
        auto found = own->ItemsA.find(key);
        if (found != own->ItemsA.end()) (*Items)[key] = found->second;
    }
}

}  // namespace features
