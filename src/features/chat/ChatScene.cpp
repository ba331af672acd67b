// A test scene of the chat window: open on the all-lines tab with lines of
// three channels, a private conversation waiting, the strip and the input
// bar, drawn with the development skin (client --scene Chat).
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "features/chat/ChatProxy.h"
#include "features/chat/ChatWindow.h"
#include "features/scenes/DevData.h"
#include "features/scenes/SceneFixtures.h"
#include "framework/data/DataManager.h"
#include "framework/mvc/Facade.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg1016.h"
#include "ui/skin/SkinAtlas.h"
#include "ui/window/UIRoots.h"
#include "uikit/UISpriteAtlas.h"
#include "uikit/panel/UIRenderPanel.h"
#include "uikit/panel/UIScreenRoot.h"

namespace features {
namespace {

// Builds a chat window from made-up data, with no login or server in the code here.
// RegisterChatScenes hands BuildChatScene to the scene manager under the name "Chat". The builder
// first loads the skin and texts, then stores an own-player record, and only then creates the
// window and queues lines in it. Line makes a new message for each call, so no two queued lines
// share a record, and fields it does not set keep the message's defaults.
features::ChatLine Line(int32_t channel, int64_t sender, const std::string& name, const std::string& text) {
    auto line = std::make_shared<net::Msg1016>();
    line->channel = channel;
    line->senderId = sender;
    line->senderName = name;
    line->text = text;
    return line;
}

void BuildChatScene() {
    engine::GameObject::Create("Channels")->AddComponent<features::scenes::FeatureSceneTicker>();
    // A missing skin or text file only logs a warning; the scene is still built.
    if (!ui::SkinAtlas::LoadDevSkin(features::scenes::DevSampleFolder()))
        engine::Debug::LogWarning("chat scene: no development skin under " +
                                  features::scenes::DevSampleFolder().string());
    const std::string texts = features::scenes::DevConfigFile("texts.gz");
    if (texts.empty())
        engine::Debug::LogWarning("chat scene: no development texts under " +
                                  features::scenes::DevSampleFolder().string());
    framework::TextTable::Load(texts);
    auto own = std::make_shared<framework::LocalPlayerData>();
    // The last queued line repeats this id and the name below as its sender, so it stands for the
    // player's own line; change them together.
    own->EntityId = 10001;
    own->Level = 45;
    own->ExtraText = "逍遥子";
    framework::DataManager::Instance().LocalPlayer = own;
    ui::UIRoots::Reset();
    engine::GameObject* root = ui::UIRoots::UIRoot();
    // A root without a panel keeps its scaling as it is.
    if (auto panel = root->GetComponent<uikit::UIRenderPanel>()) {
        panel->GetScreenRoot()->scalingStyle = uikit::ScreenScalingStyle::FixedHeight;
        panel->GetScreenRoot()->manualHeight = 640;
    }
    features::ChatWindow* window = features::ChatWindow::Create(root);
    window->OpenAtTab(0);
    window->QueueChannelLine(Line(1, 20002, "阿飞", "大家好，今晚一起打副本吗？"));
    window->QueueChannelLine(Line(3, 20003, "小李", "队伍集合，目标黑风寨"));
    // Sender 0 with an empty name marks a line that comes from no player.
    window->QueueChannelLine(Line(4, 0, "", "服务器将于23点维护"));
    // "#01" has the form of a picker face code, the prefix and two digits, so this line also
    // exercises faces within text.
    window->QueueChannelLine(Line(1, 10001, "逍遥子", "算我一个#01"));
    engine::Debug::Log("chat scene: the chat window is open with four lines queued");
}

}  // namespace

void RegisterChatScenes() {
    // Only the function is passed here; nothing is built by registering.
    engine::SceneManager::RegisterScene(
        "Chat", BuildChatScene,
        "the chat window on its all-lines tab with lines of three channels, a private conversation and the input bar");
}

}  // namespace features
