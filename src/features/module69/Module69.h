// Module69: the group match of map 30201 and the entry and record pages of
// Module65's window. Its command turns three notifications into requests,
// its proxy handles seven replies (Module68's board, the info panel's
// ranking, the ranking panel and countdown label, the result dialog, two
// scene changes and the scene variant). The shared rules and values are
// features/module69/Module69Data.h; the views are in Module69Views.h.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "features/instance/InfoPanel.h"
#include "features/module65/Module65Names.h"
#include "features/module65/Module65Records.h"
#include "features/module69/Module69Names.h"
#include "framework/mvc/Facade.h"
#include "framework/mvc/Notifications.h"

namespace framework {
class IConnection;
class JsonValue;
class NetPacket;
}  // namespace framework
namespace net {
class Msg0328;
class Msg0333;
class Msg0335;
class Msg0338;
class Msg0344;
class Msg0390;
}  // namespace net
namespace engine {
class GameObject;
}

namespace features {

struct Module69Result;

struct Module69Note {
    static constexpr framework::NotificationDef<int32_t> Submit{Module69Notes::Submit};
    static constexpr framework::NotificationDef<> Enter{Module69Notes::Enter};
};

class Module69Proxy : public framework::Proxy {
public:
    static constexpr const char* NAME = names::kModule69ProxyName;

    Module69Proxy();
    void OnRegister() override;

    void SendMsg0329(int32_t value);
    void SendCommand10400317();
    void SendMsg0334(int32_t value);

    void OnMsg0328(const net::Msg0328& m);
    void OnPlainReply(const framework::NetPacket& packet);
    void OnMsg0335(const net::Msg0335& m);
    void OnMsg0333(const net::Msg0333& m);
    void OnMsg0338(const net::Msg0338& m);
    void OnMsg0344(const net::Msg0344& m);
    void OnMsg0390(const net::Msg0390& m);
    static void OnResultConfirmed();

    // The board record of a Msg0328 reply.
    static Module69Result BuildResult(const net::Msg0328& m);
    // The rows of a ranking list, coloured by group; in the info panel's
    // list (Msg0335) rows of the own name are green in all three colours.
    static std::vector<InfoEntry> BuildRows(const net::Msg0335& m);
    static std::vector<InfoEntry> BuildRows(const net::Msg0333& m);

private:
    bool listening_ = false;
    std::shared_ptr<framework::IConnection> connection_;
};

class Module69Command : public framework::Command {
public:
    void Execute(framework::INotification& notification) override;
};

void RegisterModule69();
// Registers its test scenes (client --scene list names them).
void RegisterModule69Scenes();
// The main scene as the map uses it.
void InstallModule69Services();
// The automatic play's marker walk (part of InstallModule69Services).
void InstallModule69Walk();

// What Module65's window and pages call (installed for IModule69PageViews by
// InstallModule69Services).
void Module69OpenPuzzle(const Module65Body& body);
// The entry list (page 1) and record list (page 2) panels on the page's
// object: made and built on first use; Show asks for page 1.
void Module69ShowEntryList(engine::GameObject* page);
void Module69SetEntryListData(engine::GameObject* page, const Module65Body* body);
void Module69ShowRecordList(engine::GameObject* page);
void Module69ReleaseList(engine::GameObject* page);
void Module69SetRecordListData(engine::GameObject* page, const Module65Body* body);
// The action menu on the detail view's object (made once).
void Module69ShowDetailEntry(engine::GameObject* detailView, const Module69Entry* entry, int32_t panelDepth);
void Module69AttachShortcut(engine::GameObject* entry, const framework::JsonValue& data);
void Module69SetShortcutMark(engine::GameObject* entry, bool marked);
void Module69ReleaseShortcut(engine::GameObject* entry);

}  // namespace features
