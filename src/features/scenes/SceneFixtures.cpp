/*
 * Gives a test scene surroundings to run in without a server. Prepare loads skin, texts and tables
 * from the development folder, warns about or skips what is missing, and creates the ticker that
 * drives event channels, resource loading and the scene's delayed reply. The own-character helpers
 * replace the record held by DataManager, and ServerSendsBalances then feeds a message through the
 * hub so that the usual proxy code handles it. Prepare belongs before Open, since windows read the
 * skin and tables it installs.
 */
#include "features/scenes/SceneFixtures.h"

#include <fstream>
#include <iterator>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/io/Gzip.h"
#include "features/scenes/DesignScreen.h"
#include "features/scenes/DevData.h"
#include "framework/channels/EventChannel.h"
#include "framework/connection/MessageHub.h"
#include "framework/connection/Packet.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/data/SceneMath.h"
#include "framework/mvc/StartupTable.h"
#include "framework/resources/ConfigTables.h"
#include "framework/resources/Json.h"
#include "framework/resources/ResourceLoader.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg0041.h"
#include "ui/globals/GlobalsNames.h"
#include "ui/skin/SkinAtlas.h"
#include "ui/util/ItemUtil.h"
#include "ui/window/ComponentRegistry.h"
#include "ui/window/RegisteredView.h"
#include "uikit/UISpriteAtlas.h"

namespace features::scenes {

void FeatureSceneTicker::Update() {
    framework::EventChannels::TickFrame();
    // The resource loader runs each frame, as the start-up behaviour runs it
    // in the game: the windows' pictures and icons arrive through it.
    framework::ResourceLoader::Instance().Tick();
    // The count is tested before it is raised, so with tickSeconds on the check runs in the first
    // update, then in the 21st, the 41st and so on.
    if (tickSeconds && frames_ % 20 == 0) framework::SecondTicker::Check();
    // The count passes 3 once, so the reply runs in this ticker's third update and not again. The
    // reply is static and is not cleared afterwards: one set later than that update waits for
    // another ticker, and a scene that sets none inherits the last one.
    if (++frames_ == 3 && reply) reply();
}

void RegisterSceneTypes() { engine::Class<FeatureSceneTicker>("FeatureSceneTicker").Base<engine::MonoBehaviour>(); }

void Prepare(const std::vector<std::string>& tables) {
    if (!ui::SkinAtlas::LoadDevSkin(DevSampleFolder()))
        engine::Debug::LogWarning("feature scene: no development skin under " + DevSampleFolder().string());
    const std::string texts = DevConfigFile("texts.gz");
    if (!texts.empty()) framework::TextTable::Load(texts);
    // The window framework reads the feature-badge table for the windows of
    // every shortcut bar, as the game has it among its start-up tables.
    std::vector<std::string> all = tables;
    // The badge table is added to a copy, so a scene names only its own tables.
    all.emplace_back(ui::globals_names::kFeatureBadgeTableName);
    for (const std::string& table : all) {
        const std::string text = DevConfigFile(table + ".json.gz");
        // A table without a file is skipped, which leaves whatever ConfigTables already holds
        // under that name.
        if (!text.empty())
            framework::ConfigTables::Instance().SetTableForTests(table, framework::Json::Deserialize(text));
    }
    framework::SceneMath::ScreenWidth = 1136;
    framework::SceneMath::ScreenHeight = 640;
    ResetDesignScreen();
    // Each call creates another ticker, and two live ones would tick the channels twice a frame,
    // so call Prepare once for a scene.
    engine::GameObject::Create("FeatureScene")->AddComponent<FeatureSceneTicker>();
}

void Open(const char* windowName) {
    if (ui::RegisteredView* view = ui::ComponentRegistry::Instance().Get(windowName, true))
        view->Open(0);
    else
        engine::Debug::LogWarning(std::string("feature scene: no window registered as ") + windowName);
}

void UseDevBundles() {
    engine::Application::SetPersistentDataPath(DevSampleFolder().string());
    engine::Application::SetPlatform(engine::RuntimePlatform::IPhonePlayer);
}

void OwnLevel(int32_t level) {
    auto own = std::make_shared<framework::LocalPlayerData>();
    own->Level = level;
    // The whole record is replaced: code still holding the earlier pointer keeps the old character
    // and does not see this level.
    framework::DataManager::Instance().LocalPlayer = own;
}

void ServerSendsBalances(net::Msg0041& balances) {
    using framework::AppFacade;
    const int32_t id = net::Msg0041::kMessageId;
    // Registering only when nobody listens keeps a second call from adding a second proxy. Any
    // listener counts, not just the item module's proxy.
    if (framework::MessageHub::ListenerCount(framework::KeyOf(id)) == 0) {
        const auto& make = AppFacade::ProxyEntries()[size_t(framework::ProxySlot::Module88Proxy)];
        if (!make) {
            engine::Debug::LogWarning(
                "feature scene: no item module proxy in the start-up table; the balances are lost");
            return;
        }
        AppFacade::Instance().RegisterProxy(make());
    }
    framework::NetPacket packet;
    framework::NetPacket::HeaderBytes header{};
    // The id goes into the header lowest byte first: an id of 0x0102 would give the bytes 02 01 00
    // 00. The cast to unsigned keeps the shifts well defined.
    for (int i = 0; i < 4; ++i) header[size_t(i)] = uint8_t(uint32_t(id) >> (8 * i));
    packet.SetHeader(header);
    packet.SetPayload(framework::MessageEncoder::Serialize(balances));
    framework::MessageHub::Broadcast(id, engine::Value(framework::SharePacket(std::move(packet))));
}

std::shared_ptr<framework::LocalPlayerData> OwnWithBalance(int32_t value1) {
    auto own = std::make_shared<framework::LocalPlayerData>();
    // The new record must be in place before the message is broadcast, because the proxy copies
    // the balances into the current own character.
    framework::DataManager::Instance().LocalPlayer = own;
    net::Msg0041 balances;
    balances.value1 = value1;
    ServerSendsBalances(balances);
    return own;
}

std::shared_ptr<framework::GeneralItemData> ItemWindowSceneItem(const std::string& id, int32_t key, int32_t part,
                                                                int32_t upgrade) {
    auto item = std::make_shared<framework::GeneralItemData>();
    item->IdText = id;
    item->Index = key;
    item->Container = 1;
    item->part = part;
    item->general3 = upgrade;
    item->level = 10;
    // The id stands in as the name, so an item the table does not know still shows something; its
    // icon and grade then keep the record's defaults.
    item->itemName = id;
    // The item table's name, icon and grade, where it knows the id.
    if (auto known = ui::ItemUtil::GetItemData(id)) {
        item->itemName = known->itemName;
        item->iconPath = known->iconPath;
        item->quality = known->quality;
    }
    return item;
}

}  // namespace features::scenes
