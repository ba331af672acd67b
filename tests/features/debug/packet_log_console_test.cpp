// The packet log console: it takes the packet log while it exists, its
// switch turns the log on, ids in the filter are left out, the text keeps
// its newest characters, the view opens empty and fills with the next
// packet, and clearing starts a new text.
#include <string>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Testing.h"
#include "features/debug/DebugNames.h"
#include "features/debug/PacketLogConsole.h"
#include "framework/channels/EventChannel.h"
#include "framework/connection/Packet.h"
#include "framework/connection/SocketClient.h"
#include "ui/RegisterTypes.h"
#include "ui/widgets/InputField.h"
#include "uikit/UITools.h"
#include "uikit/interact/UILegacyDragPanel.h"
#include "uikit/panel/UIRenderPanel.h"
#include "uikit/text/UIInput.h"
#include "uikit/text/UILabel.h"

using features::PacketLogConsole;

namespace {

// Drives the console directly, with no socket, and checks its widgets and the static log state.
// SetUp builds a UI root, clears the static text and switches, then adds the console and steps the
// engine before a test uses it. Log plays the connection's part by calling PacketLog::Handler with
// a request and a fixed hex body, so a console must have taken the handler first. Text, switches
// and handler are static and would carry over into the next test, so they are reset around each
// one.
class PacketLogConsoleTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::test::Reset();
        ui::RegisterTypes();
        framework::EventChannels::ClearAll();
        root_ = uikit::UITools::CreateUI(false);
        PacketLogConsole::logText.clear();
        PacketLogConsole::loggingOn = false;
        framework::PacketLog::Enabled = false;
        console_ = engine::GameObject::Create("console")->AddComponent<PacketLogConsole>();
        console_->transform()->SetParent(root_->transform());
        engine::test::Step();
    }
    void TearDown() override {
        framework::PacketLog::Enabled = false;
        // Emptied before Shutdown, so the static slot keeps no callback into a console that is
        // going away.
        framework::PacketLog::Handler = nullptr;
        PacketLogConsole::logText.clear();
        framework::EventChannels::ClearAll();
        engine::test::Shutdown();
    }
    static void Log(int32_t id) {
        // Calls the handler directly, past PacketLog::Enabled, which lets the filter test log
        // packets without turning the switch on.
        framework::PacketLog::Handler(engine::Value(framework::CommandRequest(id)), framework::PacketLog::kSendLabel,
                                      "0A-0B");
    }
    engine::Handle<uikit::UIRenderPanel> root_;
    engine::Handle<PacketLogConsole> console_;
};

}  // namespace

TEST_F(PacketLogConsoleTest, TheSwitchTheFilterAndTheText) {
    ASSERT_TRUE(framework::PacketLog::Handler) << "the console took the log";
    console_->OnToggle(true);
    EXPECT_TRUE(framework::PacketLog::Enabled);
    EXPECT_TRUE(PacketLogConsole::loggingOn);
    Log(7);
    // The dashes of the body "0A-0B" are dropped, and a packet takes two lines: direction, id and
    // code, then the bytes.
    EXPECT_EQ(PacketLogConsole::logText, "send id 7 code 0\n0A0B\n");
    console_->ShowLog(nullptr);
    ASSERT_TRUE(console_->logLabel);
    EXPECT_EQ(console_->logLabel->GetText(), "") << "the view opens empty";
    Log(8);
    EXPECT_EQ(console_->logLabel->GetText(), PacketLogConsole::logText) << "the next packet brings all of it";
    // The log sits in a soft-clipped panel and scrolls when its contents are dragged.
    EXPECT_EQ(console_->clipPanel->GetClipping(), uikit::PanelClipping::SoftEdge);
    EXPECT_EQ(console_->clipPanel->GetBaseClipRegion(), engine::Vector4(182, -172, 380, 330));
    ASSERT_TRUE(console_->scrollView && console_->logInput);
    EXPECT_EQ(console_->logInput->label.get(), console_->logLabel.get());
    EXPECT_EQ(console_->logInput->value, PacketLogConsole::logText);
    auto drag = console_->logInput->gameObject()->GetComponent<uikit::UILegacyDragContents>();
    ASSERT_TRUE(drag);
    EXPECT_EQ(drag->dragPanel.get(), console_->scrollView.get());
    console_->Clear(nullptr);
    EXPECT_EQ(PacketLogConsole::logText, "");
    // Each entry is 25 characters, 20 for the id line with its newline and 5 for the bytes, so 400
    // entries make 10000. The size check below needs kMaxLogLength to be no larger than that.
    for (int i = 0; i < 400; ++i) Log(1000 + i);
    EXPECT_EQ(PacketLogConsole::logText.size(), PacketLogConsole::kMaxLogLength);
    EXPECT_NE(PacketLogConsole::logText.find("1399"), std::string::npos) << "the newest stay";
}

TEST_F(PacketLogConsoleTest, IdsInTheFilterAreLeftOutAndAGonePageLeavesNoHandler) {
    console_->OnShow();
    engine::test::Step();
    EXPECT_EQ(console_->filterInput->GetText(), features::names::kPacketLogFilterOption) << "the first show sets it";
    console_->filterInput->SetText("10,20");
    for (int32_t id : {10, 11, 20}) Log(id);
    EXPECT_EQ(PacketLogConsole::logText, "send id 11 code 0\n0A0B\n");
    // DestroyImmediate ends the console within the call, so the handler can be checked without
    // another step.
    engine::Object::DestroyImmediate(console_->gameObject());
    EXPECT_FALSE(framework::PacketLog::Handler);
}
