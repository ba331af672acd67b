#!/usr/bin/env python3
"""Writes a new feature module from its name.

    newmodule.py Module42 --what "the bonus calendar" --request Msg0567 --reply Msg0566 [--root DIR]

makes, under DIR (the source tree, by default the one this script is in):

    src/features/module42/Module42.h       notifications, proxy, command, mediator, window
    src/features/module42/Module42.cpp     and the registration RegisterModule42()
    src/features/module42/Module42Names.h  the names the module chose (its window's)
    src/features/module42/Module42Scene.cpp  the test scene Module42, which opens the
                                        window, registered by RegisterModule42Scenes()
    tests/features/module42/e2e_module42.cpp  a test against `devserver game` with a module
                                        script: the request goes out byte for byte and
                                        the reply comes back as the module's notification

and adds the module to the tree's tables: its line at the end of the
feature folders' table, src/features/modules.txt (what it is, the folders it
includes: the scenes' fixtures, and its calls: its registration and its
scenes, last in the start-up order), its entry in the main screen's second
list, where the menu puts every entry it creates (the menu table's row in
data/dev/src/res/config/features.txt, its icon in the development skin,
data/dev/src/res/ui/devskin/devskin.skin.json, and its tap row, which opens
the window, in src/features/module82/Module82FeatureMenu.cpp: the icon
groups lay their entries out in rows below the anchor and the development
data fills them to the screen's edge), its window's row of the registered
views (src/ui/window/ComponentRegistryTable.cpp), and its window's row in the window
tour's table, scripts/tour/windows.txt (opened from that entry, the request
it must send). The build then calls the module at start and the tour opens
its window (scripts/tour.sh --only Module42Window).

The proxy sends the request class and takes the reply class (both
top-level classes of src/net/messages.schema); the command makes the proxy
with the module's first request; the window is a WindowBase with its
layout numbers as named constants at the top of its file. Nothing is
overwritten: when one of the files, the folder's line, the menu row, the
tap row or the tour's row exists already, the script writes nothing, says which, and exits
with 2.
"""
import argparse
import json
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
sys.path.insert(0, os.path.join(HERE, "..", "moduletable"))
import moduletable  # noqa: E402  (the folders' table: its reader and its lines)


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

// Sends the request through the module's proxy, which it registers with
// the module's first request.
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

// The command under its notification, the window's class and name.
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
    if (!proxy) {{
        proxy = std::make_shared<{name}Proxy>();
        framework::AppFacade::Instance().RegisterProxy(proxy);
    }}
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
    framework::AppFacade::SetModuleCommand<{name}Command>({name}Note::Request.Name());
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


MENU_TABLE = "kModule82MenuTable"
LIST_TWO_KIND = 4  # the menu table's rows of kind 4 stand in the main screen's second list
MENU_SOURCE = os.path.join("src", "features", "module82", "Module82FeatureMenu.cpp")
TAP_ROWS = "constexpr TapRow kTapRows[] = {"
VIEW_TABLE = os.path.join("src", "ui", "window", "ComponentRegistryTable.cpp")
VIEW_ROWS = "static const std::vector<std::string> rows = {"
ENTRY_SPRITE_PREFIX = "dev_entry_"


def read_lines(path, what):
    if not os.path.isfile(path):
        fail("no %s at %s" % (what, path))
    with open(path, encoding="utf-8") as f:
        return f.read().split("\n")


def write_lines(path, lines):
    with open(path, "w", encoding="utf-8") as f:
        f.write("\n".join(lines))


def append(lines, block):
    """LINES with BLOCK after its last line (the file's final newline kept)."""
    at = len(lines) - 1 if lines and lines[-1] == "" else len(lines)
    return lines[:at] + block + lines[at:]


class Edits:
    """The tables a new module goes in, each checked before any is written."""

    def __init__(self, root, name, folder, what, request_id):
        self.root = root
        window = name + "Window"
        # The folders' table: the module's line, last in the start-up order.
        self.table = os.path.join(root, "src", "features", "modules.txt")
        try:
            table = moduletable.read(self.table)
        except moduletable.TableError as e:
            fail(str(e))
        if folder in table.by_folder:
            fail("refusing to overwrite the line of %s in src/features/modules.txt" % folder)
        self.table_lines = append(read_lines(self.table, "folder table"), [moduletable.format_line(
            folder, what, ["scenes"], ["Register" + name, "Register" + name + "Scenes"])])
        # The main screen's menu: an entry of its second list that opens the window.
        self.features = os.path.join(root, "data", "dev", "src", "res", "config", "features.txt")
        lines = read_lines(self.features, "development feature table")
        rows = [int(m.group(1)) for m in (re.match(MENU_TABLE + r" (\d+) ", l) for l in lines) if m]
        if any(re.match(MENU_TABLE + r" \d+ kModule82MenuNamePath=%s$" % window, l) for l in lines):
            fail("refusing to overwrite the menu row of %s in %s" % (window, os.path.relpath(self.features, root)))
        row = max(rows, default=0) + 1
        self.features_lines = append(lines, [
            "# %s: its entry in the main screen's second list" % name,
            "%s %d kModule82MenuNamePath=%s" % (MENU_TABLE, row, window),
            "%s %d kModule82MenuLevelPath=1" % (MENU_TABLE, row),
            "%s %d kModule82MenuKindPath=%d" % (MENU_TABLE, row, LIST_TWO_KIND),
            "%s %d kModule82MenuIconPath=%s%s" % (MENU_TABLE, row, ENTRY_SPRITE_PREFIX, window)])
        # The entry's icon in the development skin, after the other entries' icons.
        self.skin = os.path.join(root, "data", "dev", "src", "res", "ui", "devskin", "devskin.skin.json")
        lines = read_lines(self.skin, "development skin")
        sprite = '    {"name": "%s%s"' % (ENTRY_SPRITE_PREFIX, window)
        if any(l.startswith(sprite + ",") for l in lines):
            fail("refusing to overwrite the icon %s%s in %s" % (ENTRY_SPRITE_PREFIX, window,
                                                                 os.path.relpath(self.skin, root)))
        entries = [i for i, l in enumerate(lines) if l.startswith('    {"name": "' + ENTRY_SPRITE_PREFIX)]
        if not entries:
            fail("no entry icons in %s" % os.path.relpath(self.skin, root))
        at = next((i for i in range(entries[-1] + 1, len(lines)) if lines[i].startswith('    {"name": ')), None)
        if at is None:
            fail("no sprite after the entry icons in %s" % os.path.relpath(self.skin, root))
        number = re.sub(r"\D", "", name)
        self.skin_lines = lines[:at] + [
            sprite + ', "kind": "icon", "width": 48, "height": 48, "margin": 4, "thickness": 2,',
            '     "color": [90, 160, 120, 255], "color2": [255, 255, 255, 255], "edge": [40, 72, 54, 255], '
            '"caption": "%s",' % number,
            '     "caption_size": 16},'] + lines[at:]
        # The entry's tap row: a tap opens the window of its name.
        self.menu_source = os.path.join(root, MENU_SOURCE)
        lines = read_lines(self.menu_source, "main screen's menu")
        start = next((i for i, l in enumerate(lines) if l.strip() == TAP_ROWS), None)
        end = next((i for i in range(start + 1, len(lines)) if lines[i] == "};"), None) if start is not None else None
        if end is None:
            fail("no tap rows (%s ... };) in %s" % (TAP_ROWS, MENU_SOURCE))
        tap = '    {"%s", Tap::Window, "%s"},' % (window, window)
        if any(l.strip().startswith('{"%s",' % window) for l in lines[start:end]):
            fail("refusing to overwrite the tap row of %s in %s" % (window, MENU_SOURCE))
        self.menu_source_lines = lines[:end] + [tap] + lines[end:]
        # The window's row of the registered views, which the window opens through.
        self.view_table = os.path.join(root, VIEW_TABLE)
        lines = read_lines(self.view_table, "table of registered views")
        start = next((i for i, l in enumerate(lines) if l.strip() == VIEW_ROWS), None)
        end = next((i for i in range(start + 1, len(lines)) if lines[i].strip() == "};"), None) if start is not None else None
        if end is None:
            fail("no view rows (%s ... };) in %s" % (VIEW_ROWS, VIEW_TABLE))
        if any(l.strip() == '"%s",' % window for l in lines[start:end]):
            fail("refusing to overwrite the view row of %s in %s" % (window, VIEW_TABLE))
        self.view_lines = lines[:end] + ['        "%s",' % window] + lines[end:]
        # The tour's row: opened from that entry, the request it must send.
        self.tour = os.path.join(root, "scripts", "tour", "windows.txt")
        lines = read_lines(self.tour, "window tour table")
        if any(l.split("#", 1)[0].split()[:1] == [window] or l.split()[:2] == ["left-out", window] for l in lines):
            fail("refusing to overwrite the row of %s in scripts/tour/windows.txt" % window)
        self.tour_lines = append(lines, ["# %s: opened from its entry in the main screen's second list." % name,
                                         "%-22s %-22s %d -" % (window, window, request_id)])

    def write(self):
        for path, lines in ((self.table, self.table_lines), (self.features, self.features_lines),
                            (self.skin, self.skin_lines), (self.menu_source, self.menu_source_lines),
                            (self.view_table, self.view_lines),
                            (self.tour, self.tour_lines)):
            write_lines(path, lines)
            print("newmodule: added %s to %s" % ("an icon" if path == self.skin else "a line",
                                                 os.path.relpath(path, self.root)))


def main():
    p = argparse.ArgumentParser(description="Writes a new feature module.")
    p.add_argument("name", help="the module's name, ModuleNN")
    p.add_argument("--what", required=True, help="what the module is, in a few words (its line of the table)")
    p.add_argument("--request", required=True, help="the class the proxy sends, MsgNNNN")
    p.add_argument("--reply", required=True, help="the class the proxy takes, MsgNNNN")
    p.add_argument("--root", default=ROOT, help="the source tree (default: this one)")
    a = p.parse_args()
    if not re.fullmatch(r"Module\d{2,3}", a.name):
        fail("the name is Module and two or three digits (Module42), not '%s'" % a.name)
    what = " ".join(a.what.split())
    if not what or "|" in what or "#" in what:
        fail("--what says in a few words what the module is, without '|' or '#'")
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
    edits = Edits(a.root, a.name, folder, what, values["request_id"])
    for path, template in files.items():
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "x", encoding="utf-8") as f:
            f.write(template.format(**values))
        print("newmodule: wrote " + os.path.relpath(path, a.root))
    edits.write()


if __name__ == "__main__":
    main()
