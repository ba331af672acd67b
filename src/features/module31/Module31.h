// Module31: the main level of the upgrade family's entries (track A): the
// list, activate and upgrade requests, the list, update, upgrade, display
// and feature-state replies (which also open Module30's feature once an
// entry reaches level 10), the window and its mediator.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "features/module31/Module31EntryWindow.h"
#include "features/module31/Module31Names.h"
#include "features/windows/SubView.h"
#include "features/windows/WindowMediator.h"
#include "framework/mvc/Facade.h"

namespace framework {
class IConnection;
}
namespace net {
class MessageBase;
class Msg0816;
class Msg0818;
class Msg0820;
class Msg0830;
class Msg0833;
class Msg1132;
}  // namespace net

namespace features {

struct Module31Note {
    static constexpr framework::NotificationDef<> RequestList{"Module31Note.RequestList"};
    static constexpr framework::NotificationDef<int32_t> Activate{"Module31Note.Activate"};
    static constexpr framework::NotificationDef<std::vector<Module29EntryPtr>> EntryList{"Module31Note.EntryList"};
    static constexpr framework::NotificationDef<Module29EntryPtr> EntryUpdated{"Module31Note.EntryUpdated"};
    static constexpr framework::NotificationDef<Module29KeyTable> UpgradeResult{"Module31Note.UpgradeResult"};
};

// The entry a player shows and its stage, kept in the player's data for
// every player the display reply names (0: none shown).
struct Module31ShownDisplay {
    int32_t entryId = 0;
    int32_t stage = 0;
};

class Module31Proxy : public framework::Proxy {
public:
    static constexpr const char* NAME = "Module31Proxy";
    Module31Proxy();
    void RequestList();
    void SendActivate(int32_t id);
    void SendUpgrade(const Module29KeyTable& table);
    void SendShow(const Module29KeyTable& table);
    void OnEntryList(const net::Msg0816& m);
    void OnEntryUpdate(const net::Msg0818& m);
    void OnUpgradeResult(const net::Msg0820& m);
    void OnShowResult(const net::Msg0830& m);
    void OnFeatureState(const net::Msg0833& m);
    // The entry of a server record (track A); a closed Module30 feature
    // opens for an entry of level 10 or more.
    static Module29EntryPtr ToEntry(const net::Msg1132& m);

private:
    void SendOn(net::MessageBase& message);
    std::shared_ptr<framework::IConnection> connection_;
};

class Module31Command : public framework::Command {
public:
    void Execute(framework::INotification& notification) override;
    std::shared_ptr<Module31Proxy> proxy;
};

class Module31Window : public Module31EntryWindow {
public:
    Module31Window();
    ~Module31Window() override;

protected:
    void OnBuilt() override;
    void SendActivate(int32_t id) override;
    void ApplyResult(Module29UpgradeEntry& entry, const Module29KeyTable& table) override;
    const char* WindowName() const override { return names::kModule31WindowName; }
    const char* BackgroundText() const override { return names::kModule31BackgroundName; }
    const char* BackgroundTexture() const override { return names::kModule31BackgroundTexture; }
    const char* HintText() const override { return names::kModule31TextHint; }
    const char* UpgradeText() const override { return names::kModule31TextUpgrade; }
    void ApplyGates(const Module29UpgradeEntry& entry) override;
    const char* MediatorName() const override { return names::kModule31MediatorName; }
};

class Module31Mediator : public WindowMediator<Module31Window> {
public:
    static constexpr const char* NAME = names::kModule31MediatorName;
    explicit Module31Mediator(Module31Window* window);
    std::vector<std::string> ListNotificationInterests() override;
    void HandleNotification(framework::INotification& notification) override;
};

void RegisterModule31();
// Registers its test scenes (client --scene list names them).
void RegisterModule31Scenes();

}  // namespace features

namespace framework {
class LoadParam;
}

namespace features {

// Three models of one entry id side by side, each with its attachment,
// under a titled frame; a single view reached through Instance and set up
// with SetId. The models load one a frame; each bundle is released once for
// each load that delivered it, and closing cancels the loads still on
// their way.
class Module31ShowcaseView : public SubView {
public:
    static inline engine::Handle<Module31ShowcaseView> instance;
    static Module31ShowcaseView* Instance();

    int32_t entryId = 0;
    std::array<std::string, 3> modelNames;
    std::array<engine::Handle<engine::GameObject>, 3> models;
    std::vector<engine::Handle<engine::GameObject>> anchors;
    int32_t scale = 0;
    engine::Handle<engine::GameObject> restoreObject;
    int32_t nextSlot = 0;
    std::vector<std::pair<std::string, int32_t>> pending;  // path, slot (+3 for an attachment)

    void SetId(int32_t id, engine::GameObject* restore);
    void OnInit() override;
    void Build();
    void OnModelLoaded(framework::LoadParam& load);
    void OnAttachmentLoaded(framework::LoadParam& load);
    void OnCloseClick(engine::GameObject*) { OnClose(); }
    void OnClose() override;

protected:
    void Update() override;
};

}  // namespace features
