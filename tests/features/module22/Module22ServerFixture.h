// The fixture of Module22's tests against the development game server: the
// module registered with its proxy and command, the own character, the
// module's bundle decoded into the development skin's atlas; and the
// records more than one window's tests send.
#pragma once

#include "../../support/DevResources.h"
#include "../../support/FacadeRecorders.h"
#include "../../support/Golden.h"
#include "../support/ModuleWindowFixture.h"
#include "engine/core/Service.h"
#include "engine/core/Testing.h"
#include "features/Services.h"
#include "features/module22/Module22.h"
#include "features/module22/Module22Data.h"
#include "features/module22/Module22DetailWindow.h"
#include "features/module22/Module22ListView.h"
#include "features/module22/Module22ListWindow.h"
#include "features/module22/Module22MainWindow.h"
#include "features/module22/Module22Names.h"
#include "features/module22/Module22RequestCell.h"
#include "features/module22/Module22SideCard.h"
#include "features/module22/Module22TabPanelA.h"
#include "features/module22/Module22TabPanelB.h"
#include "features/module22/Module22TabPanelC.h"
#include "features/module22/Module22VersusWindow.h"
#include "features/module22/Module22WindowA.h"
#include "features/module22/Module22WindowB.h"
#include "features/module22/Module22WindowD.h"
#include "features/module22/Module22WindowH.h"
#include "features/module22/Module22WindowI.h"
#include "features/module22/Module22WindowJ.h"
#include "features/module22/Module22Windows.h"
#include "features/module70/Module70Data.h"
#include "features/names/FeatureNames.h"
#include "features/windows/PageDots.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/mvc/WindowCommands.h"
#include "framework/resources/ResourceLoader.h"
#include "net/messages/Msg0327.h"
#include "net/messages/Msg0795.h"
#include "net/messages/Msg0796.h"
#include "net/messages/Msg0798.h"
#include "net/messages/Msg0800.h"
#include "net/messages/Msg0801.h"
#include "net/messages/Msg0804.h"
#include "net/messages/Msg0806.h"
#include "net/messages/Msg0807.h"
#include "net/messages/Msg0829.h"
#include "net/messages/Msg0867.h"
#include "net/messages/Msg0870.h"
#include "net/messages/Msg0871.h"
#include "net/messages/Msg0873.h"
#include "net/messages/Msg0874.h"
#include "net/messages/Msg0876.h"
#include "net/messages/Msg0877.h"
#include "net/messages/Msg0883.h"
#include "net/messages/Msg1045.h"
#include "net/messages/Msg1059.h"
#include "net/messages/Msg1129.h"
#include "ui/popup/ConfirmDialog.h"
#include "ui/popup/ObjectPairPopup.h"
#include "ui/popup/PlayerRef.h"
#include "ui/skin/SkinAtlas.h"
#include "ui/widgets/GameSprite.h"
#include "ui/widgets/GroupedToggle.h"
#include "ui/widgets/InputField.h"
#include "ui/widgets/SpriteButton.h"
#include "ui/widgets/TabBar.h"
#include "ui/widgets/TextSlot.h"
#include "ui/widgets/TextureView.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/text/UILabel.h"

using namespace features;
using framework::AppFacade;
namespace n = features::names;

// Sets up Module22 for tests that talk to the development game server, and supplies script text
// for that server's replies. The hooks reset the module's shared data, register the module with
// its proxy and commands, install an own character, and take these down again afterwards. The two
// reply texts start with an indent and end with a newline, so a test can append them directly
// after an "on message" line. The own id equals the ownerId in the state reply, which makes that
// record the own group's.
inline constexpr int64_t kOwnId = 9001;

// The own group's record: two members, three seconds left, signed up.
inline constexpr const char* kStateReply =
    "  reply Msg0794 0 recordId=5 periodStart=1700000000 periodEnd=1700600000 remainingSeconds=3 portrait=1 "
    "name=雷霆 number=7 ownerId=9001 members=[{\"1\":11,\"2\":\"甲\",\"4\":30},{\"1\":12,\"2\":\"乙\",\"4\":1002}] "
    "stateFlag=1 slotCount=2\n";

// Each stage holds half the places of the one before: 16, 8, 4, 2, then the winner. The first
// stage has ids 100 to 115 named 队0 to 队15; later places are empty objects rather than left out,
// so the lists keep their full length. With seconds=90 the status label reads 00:01:30 one second
// after the record is shown.
inline std::string Bracket() {
    std::string first;
    for (int i = 0; i < 16; ++i)
        first +=
            std::string(i ? "," : "") + "{\"1\":" + std::to_string(100 + i) + ",\"2\":\"队" + std::to_string(i) + "\"}";
    std::string empty8, empty4 = "{},{},{},{}", empty2 = "{},{}";
    for (int i = 0; i < 8; ++i) empty8 += std::string(i ? "," : "") + "{}";
    return "  reply Msg0870 0 stageSize=16 firstStage=[" + first + "] quarterFinal=[" + empty8 + "] semiFinal=[" +
           empty4 + "] finalists=[" + empty2 + "] winner={} state=1 seconds=90\n";
}

class Module22OnTheServer : public features::test::ModuleWindowTest {
protected:
    // The module's data is static and outlives a test, so it is cleared before the module is
    // registered and the character is put in place.
    void Register() override {
        // The module's atlas and the main window's picture load as the frames pass.
        tickLoader_ = true;
        Module22Data::Reset();
        RegisterModule22();
        auto own = std::make_shared<framework::LocalPlayerData>();
        own->EntityId = kOwnId;
        own->Level = 1100;
        framework::DataManager::Instance().LocalPlayer = own;
    }
    // Every name in All() is bound to the same command class, which tells the requests apart
    // itself. A notification whose name is not in that list reaches no command and sends nothing.
    void RegisterProxies() override {
        AppFacade::Instance().RegisterProxy(std::make_shared<Module22Proxy>());
        AppFacade::Instance().RegisterCommands<Module22Command>(Module22Request::All());
    }
    // Undoes the setup by name. The mediator is removed here although this fixture does not
    // register it itself. The own character and the module's data are process-wide, so leaving
    // them would carry state into the next test.
    void Unregister() override {
        AppFacade::Instance().RemoveProxy(Module22Proxy::NAME);
        AppFacade::Instance().RemoveMediator(Module22MainMediator::NAME);
        framework::DataManager::Instance().LocalPlayer.reset();
        Module22Data::Reset();
    }
    // The window selects its first tab half a second after opening, so tests that click another
    // tab step past that moment first, usually by 0.6 s.
    Module22MainWindow* OpenMain() { return OpenWindow<Module22MainWindow>(n::kModule22MainWindowName); }
    support::DevResources resources;
    // The module's bundle decodes into the development skin's atlas.
    struct SkinAtlasDecoder : framework::IAtlasDecoder {
        engine::Handle<engine::Component> Decode(engine::AssetBundle& bundle, const std::string& address) override {
            return ui::SkinAtlas::FromAddress(bundle, address);
        }
    } decoder;
    // Declared after the decoder because it takes its address. Members are destroyed in reverse
    // order, so the slot goes before the decoder it points to.
    engine::ScopedService<framework::IAtlasDecoder> decoderSlot{&decoder};
    // Game time on the fixed clock, without drawing the frames.
    void StepSeconds(double s) {
        // Drawing is switched back on at the end whatever it was before, since the golden
        // comparisons need drawn frames.
        engine::Display::SetRasterEnabled(false);
        // Thirty frames make a second, and adding 0.5 rounds to the nearest frame: 0.6 s gives 18
        // frames even if the product comes out just below 18.
        Pump(int(s * 30 + 0.5));
        engine::Display::SetRasterEnabled(true);
    }
    template <class W>
    W* Find(const char* name) {
        // Gives null both when nothing is registered under the name and when the component there
        // is not a W, so a null result alone does not tell which.
        return dynamic_cast<W*>(ui::ComponentRegistry::Instance().Get(name, false));
    }
};
