// What Module75 installs: its player list as the picker of the other
// features (Module81's compose window, the chat's input bar, Module20's gift
// window, which also takes list 1's membership test), and the player menus'
// additions to its lists.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Service.h"
#include "features/module20/Module20Data.h"
#include "features/module20/Module20Names.h"
#include "features/module75/Module75.h"
#include "features/module75/Module75Data.h"
#include "features/module75/Module75Picker.h"
#include "framework/mvc/Facade.h"
#include "framework/mvc/Notifications.h"
#include "ui/popup/PopupServices.h"

namespace features {

namespace {

// The picker: the list opened for its opener's key, which the feature that
// listens to the pick compares with its own.
struct Picker final : IModule75Picker {
    void Open(const std::string& opener) override { Module75View::Open(opener); }
    std::string OpenedBy() const override { return Module75View::GetOpenInstance() ? Module75View::GetOwner() : ""; }
    void Close() override {
        if (Module75View* view = Module75View::GetOpenInstance()) view->Close();
    }
};

// The record picked when Module20's gift window's picker button opened the
// list goes back to the gift window.
class Module20PickRelay final : public framework::Mediator {
public:
    static constexpr const char* NAME = "Module75PickRelay";
    Module20PickRelay() : framework::Mediator(NAME) {}
    std::vector<std::string> ListNotificationInterests() override { return {Module75PickerNote::RecordPicked.Name()}; }
    void HandleNotification(framework::INotification& notification) override {
        const Module75Record* record = framework::BodyOf(Module75PickerNote::RecordPicked, notification);
        if (!record || !*record || Module75View::GetOwner() != names::kModule20PickerButtonName) return;
        framework::Facade::InstanceBase().SendNotification(names::kModule75EntryChosenNote,
                                                           engine::Value(framework::Module75Data(**record)));
    }
};

// The gift window's picker is this one; its membership test is list 1.
class Module20Picker final : public IModule20Neighbours {
public:
    void OpenModule75Picker(const std::string& opener) override {
        auto& facade = framework::Facade::InstanceBase();
        if (!facade.HasMediator(Module20PickRelay::NAME))
            facade.RegisterMediator(std::make_shared<Module20PickRelay>());
        if (auto* picker = engine::Service<IModule75Picker>::Find()) picker->Open(opener);
    }
    void CloseModule75Picker() override {
        if (auto* picker = engine::Service<IModule75Picker>::Find()) picker->Close();
    }
    int32_t Module75Member(int64_t id) override { return Module75Helper::IsInList1(id) ? 1 : 0; }
};

// The player menus add to the first list (value 0, the friends) or the
// third (value 1, the blocked players).
struct PlayerLists final : ui::IPlayerLists {
    void PostList(int64_t id, int32_t valueIndex) override {
        if (valueIndex != 0 && valueIndex != 1) return;
        Module75Helper::PostListNotification(id, valueIndex == 0 ? Module75Helper::kind1 : Module75Helper::kind3);
    }
};

}  // namespace

void InstallModule75Services() {
    static Picker picker;
    if (!engine::Service<IModule75Picker>::Installed()) engine::Service<IModule75Picker>::Install(&picker);
    static Module20Picker module20;
    if (!engine::Service<IModule20Neighbours>::Installed()) engine::Service<IModule20Neighbours>::Install(&module20);
    static PlayerLists lists;
    if (!engine::Service<ui::IPlayerLists>::Installed()) engine::Service<ui::IPlayerLists>::Install(&lists);
}

}  // namespace features
