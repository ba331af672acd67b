#!/usr/bin/env python3
"""Writes a new feature module's folder from its name.

    newmodule.py Module42 --request Msg0567 --reply Msg0566 [--root DIR]

makes, under DIR (the source tree, by default the one this script is in):

    src/features/module42/Module42.h       notifications, proxy, command, mediator, window
    src/features/module42/Module42.cpp     and the registration RegisterModule42()
    src/features/module42/Module42Names.h  the names the module chose (its window's)
    src/features/module42/Module42Scene.cpp  the test scene Module42, which opens the
                                        window, registered by RegisterModule42Scenes()
    tests/features/module42/e2e_module42.cpp  a test against `devserver game` with a module
                                        script: the request goes out byte for byte and
                                        the reply comes back as the module's notification

and adds the folder's line to src/features/modules.txt (the folders it
includes: the scenes' fixtures). The proxy sends the request class and
takes the reply class (both top-level classes of src/net/messages.schema);
the window is a WindowBase with its layout numbers as named constants at
the top of its file. The module is then called from
src/features/Modules.cpp (the script prints the calls: its registration in
start-up order, its scenes, and its services once it offers any). Nothing
is overwritten: when one of the files or the folder's line exists already,
the script writes nothing, says which, and exits with 2.
"""
import argparse
import os
import re
import sys

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))


def fail(message):
    print("newmodule: " + message, file=sys.stderr)
    sys.exit(2)


def top_classes(root):
    schema = os.path.join(root, "src", "net", "messages.schema")
    classes = {}
    with open(schema, encoding="utf-8") as f:
        for line in f:
            m = re.match(r"(Msg\d{4}) (top|nested)", line)
            if m:
                classes[m.group(1)] = m.group(2) == "top"
    return classes


HEADER = '''// {name}: its notifications, its proxy (the {request} request and the
// {reply} reply), its command (the request notification to the proxy), its
// mediator (the reply notification to the window) and its window. Names it
// chooses itself go in {name}Names.h.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "features/{folder}/{name}Names.h"
#include "framework/mvc/Facade.h"
#include "framework/mvc/Notifications.h"
#include "ui/window/WindowBase.h"

namespace net {{
class MessageBase;
class {reply};
}}  // namespace net

namespace framework {{
class IConnection;
}}

namespace features {{

struct {name}Note {{
    // Asks the server (the body is the request's first value).
    static constexpr framework::NotificationDef<int32_t> Request{{"{name}Note.Request"}};
    // The server's reply arrived (code 0).
    static constexpr framework::NotificationDef<> Ready{{"{name}Note.Ready"}};
}};

class {name}Proxy : public framework::Proxy {{
public:
    static constexpr const char* NAME = "{name}Proxy";

    {name}Proxy();
    void SendRequest(int32_t value);
    void OnReply(const net::{reply}& m);

private:
    void SendOn(net::MessageBase& message);
    std::shared_ptr<framework::IConnection> connection_;
}};

class {name}Command : public framework::Command {{
public:
    void Execute(framework::INotification& notification) override;

    std::shared_ptr<{name}Proxy> proxy;
}};

class {name}Window : public ui::WindowBase {{
public:
    static constexpr const char* kWindowName = names::k{name}WindowName;
    // The reply's refresh (the mediator's Ready).
    void Refresh();
    void Close() override;

protected:
    void Start() override;
    void OnBuilt() override;
}};

class {name}Mediator : public framework::Mediator {{
public:
    static constexpr const char* NAME = "{name}Mediator";

    explicit {name}Mediator({name}Window* window);
    {name}Window* Window() const;
    std::vector<std::string> ListNotificationInterests() override;
    void HandleNotification(framework::INotification& notification) override;

private:
    engine::Handle<engine::Object> window_;
}};

// The command under its notification, the window's class and name; the
// proxy is registered by the caller (or a start-up slot).
void Register{name}();
// Its test scenes (client --scene list).
void Register{name}Scenes();

}}  // namespace features
'''

SOURCE = '''#include "features/{folder}/{name}.h"

#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "framework/connection/NetworkSession.h"
#include "framework/connection/Replies.h"
#include "framework/connection/SocketClient.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Retrieve.h"
#include "framework/mvc/WindowCommands.h"
{message_includes}
#include "ui/UIFactory.h"
#include "uikit/text/UILabel.h"

namespace features {{

namespace {{
// ---- the window's layout (design units)
constexpr int32_t kWidth = 600, kHeight = 400;
constexpr int32_t kTitleX = 300, kTitleY = -40, kTitleW = 200, kTitleH = 30, kTitleFont = 24;
}}  // namespace

// ---------------------------------------------------------------- proxy

{name}Proxy::{name}Proxy() : framework::Proxy(std::string(NAME)) {{
    try {{
        connection_ = framework::ConnectionRegistry::Get(framework::ConnectionRegistry::DefaultName);
    }} catch (const std::exception& e) {{
        engine::Debug::LogWarning(std::string("{name}Proxy without the main connection yet: ") + e.what());
    }}
    framework::OnReply(this, &{name}Proxy::OnReply);
}}

void {name}Proxy::SendOn(net::MessageBase& message) {{
    if (!connection_) connection_ = framework::ConnectionRegistry::Get(framework::ConnectionRegistry::DefaultName);
    connection_->Send(message);
}}

void {name}Proxy::SendRequest(int32_t) {{
    net::{request} m;
    SendOn(m);
}}

void {name}Proxy::OnReply(const net::{reply}&) {{
    framework::Send(framework::AppFacade::Instance(), {name}Note::Ready);
}}

// ---------------------------------------------------------------- command

void {name}Command::Execute(framework::INotification& notification) {{
    if (!proxy) proxy = framework::RetrieveProxy<{name}Proxy>();
    if (!proxy) return;
    if (const int32_t* value = framework::BodyOf({name}Note::Request, notification)) proxy->SendRequest(*value);
}}

// ---------------------------------------------------------------- window

void {name}Window::Start() {{
    framework::AppFacade::Instance().RegisterMediator(std::make_shared<{name}Mediator>(this));
    WindowBase::Start();
}}

void {name}Window::OnBuilt() {{
    Init(kWidth, kHeight);
    ui::UIFactory::CreateLabelB(contentRoot.get(), kWindowName, kTitleX, kTitleY, kTitleW, kTitleH, kTitleFont);
    framework::Send(framework::AppFacade::Instance(), {name}Note::Request, 0);
}}

void {name}Window::Refresh() {{}}

void {name}Window::Close() {{
    framework::AppFacade::Instance().RemoveMediator({name}Mediator::NAME);
    WindowBase::Close();
}}

// ---------------------------------------------------------------- mediator

{name}Mediator::{name}Mediator({name}Window* window)
    : framework::Mediator(std::string(NAME)), window_(engine::Handle<engine::Object>(window)) {{}}

{name}Window* {name}Mediator::Window() const {{ return dynamic_cast<{name}Window*>(window_.get()); }}

std::vector<std::string> {name}Mediator::ListNotificationInterests() {{ return {{{name}Note::Ready.Name()}}; }}

void {name}Mediator::HandleNotification(framework::INotification& notification) {{
    if ({name}Note::Ready.Matches(notification))
        if ({name}Window* window = Window()) window->Refresh();
}}

// ---------------------------------------------------------------- registration

void Register{name}() {{
    framework::AppFacade::Instance().RegisterCommands<{name}Command>({{{name}Note::Request.Name()}});
    framework::WindowNames::Provide({name}Window::kWindowName, "{name}");
    engine::Class<{name}Window>({name}Window::kWindowName).Base<ui::WindowBase>();
}}

}}  // namespace features
'''

TEST = '''// {name} against the development game server (devserver game on
// 127.0.0.1): the request notification goes out as one {request} frame,
// byte for byte, and the server's {reply} reply comes back as {name}Note.Ready.
#include <chrono>
#include <memory>
#include <thread>

#include <gtest/gtest.h>

#include "../../support/DevServerProcess.h"
#include "../../support/FacadeRecorders.h"
#include "../../support/ModuleServer.h"
#include "engine/io/Socket.h"
#include "features/{folder}/{name}.h"
#include "framework/connection/MessageHub.h"
#include "framework/connection/NetworkSession.h"
#include "framework/connection/Packet.h"
#include "framework/connection/SocketClient.h"
#include "framework/mvc/AppFacade.h"
#include "net/messages/{request}.h"

#ifndef DEVSERVER_PATH
#error "DEVSERVER_PATH names the devserver program"
#endif

using namespace features;
using framework::AppFacade;
using framework::ConnectionRegistry;

TEST({name}OnTheServer, TheRequestGoesOutAndTheReplyComesBack) {{
    framework::MessageHub::Clear();
    ConnectionRegistry::ResetForTests();
    AppFacade::Reset();
    support::ModuleServer server(DEVSERVER_PATH, "on message {request_id}\\n  expect {request}\\n  reply {reply} 0\\n");
    ASSERT_GT(server.port(), 0) << server.firstLine();
    auto session = framework::NetworkSession::Create();
    session->Connect("127.0.0.1", server.port());
    auto pump = [&] {{
        engine::NetQueue::Pump();
        if (session->GetConnection()->IsConnected()) session->GetConnection()->Update();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }};
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!session->HasSessionData() && std::chrono::steady_clock::now() < end) pump();
    ASSERT_TRUE(session->HasSessionData());
    ConnectionRegistry::SetFactory(session);
    Register{name}();
    AppFacade::Instance().RegisterProxy(std::make_shared<{name}Proxy>());
    support::NotificationRecorder recorder({{{name}Note::Ready.Name()}});

    framework::Send(AppFacade::Instance(), {name}Note::Request, 0);
    net::{request} sent;
    auto frame = server.WaitForFrame({request_id}, pump);
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->payloadHex, support::ScriptHex(framework::MessageEncoder::Serialize(sent)));
    while (recorder.entries.empty() && std::chrono::steady_clock::now() < end + std::chrono::seconds(5)) pump();
    EXPECT_EQ(recorder.entries.size(), 1u);
    EXPECT_EQ(server.ExpectResults(), (std::vector<std::string>{{"expect {request} ok"}}));

    session->GetConnection()->Close();
    AppFacade::Instance().RemoveProxy({name}Proxy::NAME);
    framework::MessageHub::Clear();
    ConnectionRegistry::ResetForTests();
    AppFacade::Reset();
}}
'''


NAMES = '''// The ids, keys and names {name} chose itself. One constant a line, in the
// two forms the development server and tools/devdata read (inline
// constexpr const char* kName = "text"; and inline constexpr int32_t
// kName = 123;).
#pragma once

#include <cstdint>

namespace features::names {{

// ---------------------------------------------------------------- {name}
// The window's registry name.
inline constexpr const char* k{name}WindowName = "{name}Window";

}}  // namespace features::names
'''

SCENE = '''#include "engine/scene/Scene.h"
#include "features/{folder}/{name}.h"
#include "features/{folder}/{name}Names.h"
#include "features/scenes/SceneFixtures.h"

namespace features {{
namespace {{

void Build{name}Scene() {{
    scenes::Prepare({{}});
    scenes::Open(names::k{name}WindowName);
}}

}}  // namespace

void Register{name}Scenes() {{
    engine::SceneManager::RegisterScene("{name}", Build{name}Scene, "{name}'s window, before its server answers");
}}

}}  // namespace features
'''


def add_table_line(path, folder, dry_run):
    """Adds `folder: scenes` to the folder table after the last module
    folder that sorts before it; refuses a folder already listed."""
    with open(path, encoding="utf-8") as f:
        lines = f.read().split("\n")
    at = None
    number = int(folder[len("module"):])
    for i, line in enumerate(lines):
        m = re.match(r"([a-z0-9]+):", line)
        if not m:
            continue
        if m.group(1) == folder:
            fail("refusing to overwrite the line of %s in %s" % (folder, os.path.basename(path)))
        n = re.fullmatch(r"module(\d+)", m.group(1))
        if n and int(n.group(1)) < number:
            at = i
    if dry_run:
        return
    if at is None:
        at = len(lines) - 1 if lines and lines[-1] == "" else len(lines)
        lines.insert(at, "%-15sscenes" % (folder + ":"))
    else:
        lines.insert(at + 1, "%-15sscenes" % (folder + ":"))
    with open(path, "w", encoding="utf-8") as f:
        f.write("\n".join(lines))


def main():
    p = argparse.ArgumentParser(description="Writes a new feature module's folder.")
    p.add_argument("name", help="the module's name, ModuleNN")
    p.add_argument("--request", required=True, help="the class the proxy sends, MsgNNNN")
    p.add_argument("--reply", required=True, help="the class the proxy takes, MsgNNNN")
    p.add_argument("--root", default=ROOT, help="the source tree (default: this one)")
    a = p.parse_args()
    if not re.fullmatch(r"Module\d{2,3}", a.name):
        fail("the name is Module and two or three digits (Module42), not '%s'" % a.name)
    classes = top_classes(a.root)
    for role, cls in (("request", a.request), ("reply", a.reply)):
        if cls not in classes:
            fail("--%s %s is no message class of the schema" % (role, cls))
        if not classes[cls]:
            fail("--%s %s is a nested class, never sent on its own" % (role, cls))
    folder = a.name.lower()
    values = {"name": a.name, "folder": folder, "request": a.request, "reply": a.reply,
              "request_id": int(a.request[3:]),
              "message_includes": "\n".join('#include "net/messages/%s.h"' % c for c in sorted({a.request, a.reply}))}
    files = {
        os.path.join(a.root, "src", "features", folder, a.name + ".h"): HEADER,
        os.path.join(a.root, "src", "features", folder, a.name + ".cpp"): SOURCE,
        os.path.join(a.root, "src", "features", folder, a.name + "Names.h"): NAMES,
        os.path.join(a.root, "src", "features", folder, a.name + "Scene.cpp"): SCENE,
        os.path.join(a.root, "tests", "features", folder, "e2e_" + folder + ".cpp"): TEST,
    }
    existing = [f for f in files if os.path.exists(f)]
    if existing:
        fail("refusing to overwrite " + ", ".join(os.path.relpath(f, a.root) for f in existing))
    table = os.path.join(a.root, "src", "features", "modules.txt")
    if not os.path.isfile(table):
        fail("no folder table at " + os.path.relpath(table, a.root))
    add_table_line(table, folder, dry_run=True)
    for path, template in files.items():
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "x", encoding="utf-8") as f:
            f.write(template.format(**values))
        print("newmodule: wrote " + os.path.relpath(path, a.root))
    add_table_line(table, folder, dry_run=False)
    print("newmodule: added the line of %s to src/features/modules.txt" % folder)
    print("newmodule: call Register%s() from features::RegisterModules() in src/features/Modules.cpp, in start-up "
          "order, and Register%sScenes() from features::RegisterScenes(); once it offers services, install them in an "
          "Install%sServices() called from features::InstallServices() in the same order" % (a.name, a.name, a.name))


if __name__ == "__main__":
    main()
