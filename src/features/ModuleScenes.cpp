/*
 * Gathers the test scenes of the feature folders by calling one registration function per folder,
 * from a single fixed list. The shared scene types go first, then the folders one after another,
 * so control runs straight down with no condition and no result to check. No state is kept here:
 * what a call registers is held by the code it calls. The windows and modules that the scenes show
 * are set up apart from this, in RegisterModules(), so a program can have the modules without the
 * scenes.
 */
#include "features/ModuleScenes.h"

#include "features/chat/ChatProxy.h"
#include "features/debug/DebugWindow.h"
#include "features/externallink/ExternalLink.h"
#include "features/guidance/GuidanceScene.h"
#include "features/instance/Instance.h"
#include "features/itempanel/ItemPanelScene.h"
#include "features/items/ItemsScene.h"
#include "features/models/ModelsScene.h"
#include "features/modelviewer/ModelViewer.h"
#include "features/module02/Module02.h"
#include "features/module03/Module03.h"
#include "features/module04/Module04.h"
#include "features/module05/Module05.h"
#include "features/module06/Module06.h"
#include "features/module08/Module08.h"
#include "features/module09/Module09.h"
#include "features/module10/Module10.h"
#include "features/module100/Module100.h"
#include "features/module103/Module103.h"
#include "features/module12/Module12.h"
#include "features/module13/Module13.h"
#include "features/module14/Module14.h"
#include "features/module15/Module15.h"
#include "features/module16/Module16.h"
#include "features/module17/Module17.h"
#include "features/module18/Module18.h"
#include "features/module19/Module19Window.h"
#include "features/module20/Module20.h"
#include "features/module21/Module21.h"
#include "features/module22/Module22.h"
#include "features/module24/Module24.h"
#include "features/module26/Module26.h"
#include "features/module27/Module27.h"
#include "features/module28/Module28.h"
#include "features/module29/Module29.h"
#include "features/module30/Module30.h"
#include "features/module31/Module31.h"
#include "features/module32/Module32.h"
#include "features/module33/Module33.h"
#include "features/module34/Module34.h"
#include "features/module35/Module35.h"
#include "features/module36/Module36.h"
#include "features/module37/Module37.h"
#include "features/module38/Module38.h"
#include "features/module39/Module39.h"
#include "features/module40/Module40.h"
#include "features/module41/Module41.h"
#include "features/module42/Module42.h"
#include "features/module43/Module43.h"
#include "features/module44/Module44.h"
#include "features/module46/Module46.h"
#include "features/module47/Module47.h"
#include "features/module48/Module48.h"
#include "features/module49/Module49.h"
#include "features/module51/Module51.h"
#include "features/module52/Module52.h"
#include "features/module53/Module53.h"
#include "features/module55/Module55.h"
#include "features/module56/Module56.h"
#include "features/module57/Module57.h"
#include "features/module58/Module58.h"
#include "features/module58b/Module58B.h"
#include "features/module59/Module59.h"
#include "features/module60/Module60.h"
#include "features/module62/Module62.h"
#include "features/module63/Module63.h"
#include "features/module64/Module64.h"
#include "features/module65/Module65.h"
#include "features/module66/Module66.h"
#include "features/module67/Module67.h"
#include "features/module68/Module68.h"
#include "features/module69/Module69.h"
#include "features/module70/Module70.h"
#include "features/module71/Module71.h"
#include "features/module72/Module72.h"
#include "features/module73/Module73.h"
#include "features/module74/Module74.h"
#include "features/module75/Module75.h"
#include "features/module77/Module77.h"
#include "features/module78/Module78.h"
#include "features/module79/Module79.h"
#include "features/module81/Module81.h"
#include "features/module82/Module82.h"
#include "features/module83/Module83.h"
#include "features/module84/Module84.h"
#include "features/module85/Module85.h"
#include "features/module86/Module86.h"
#include "features/module87/Module87.h"
#include "features/module88/Module88.h"
#include "features/module89/Module89.h"
#include "features/module90/Module90.h"
#include "features/module91/Module91.h"
#include "features/module92/Module92.h"
#include "features/module93/Module93.h"
#include "features/module94/Module94.h"
#include "features/module95/Module95.h"
#include "features/module96/Module96.h"
#include "features/module97/Module97.h"
#include "features/module98/Module98.h"
#include "features/module99/Module99.h"
#include "features/requesthub/RequestHub.h"
#include "features/scenes/SceneFixtures.h"

namespace features {

// Each call is explicit, so a folder that is built but has no line here adds no scenes. The calls
// also make the linker pull in the object files that define them when these sit in a static
// library. A new folder needs both its include above and its call below. There is no guard against
// a second run: calling this twice runs the whole list twice, unlike RegisterTypes(), which
// returns at once the second time.
void RegisterScenes() {
    // Stays ahead of the folders' calls, so that whatever it sets up is in place when the first
    // folder, chat, registers its scenes. A call for a new folder goes below it.
    scenes::RegisterSceneTypes();
    RegisterChatScenes();
    RegisterModule02Scenes();
    RegisterModule03Scenes();
    RegisterModule04Scenes();
    RegisterModule05Scenes();
    RegisterModule06Scenes();
    RegisterModule08Scenes();
    RegisterModule09Scenes();
    RegisterModule10Scenes();
    RegisterModule12Scenes();
    RegisterModule13Scenes();
    RegisterModule14Scenes();
    RegisterModule15Scenes();
    RegisterModule16Scenes();
    RegisterModule17Scenes();
    RegisterModule18Scenes();
    RegisterModule19Scenes();
    // The list mostly follows the module numbers, and folders without a number stand between them.
    // The place here is independent of the one in RegisterModules(), where the external link comes
    // between Module10 and Module13.
    RegisterExternalLinkScenes();
    RegisterModule20Scenes();
    RegisterModule21Scenes();
    RegisterModule22Scenes();
    RegisterModule24Scenes();
    RegisterModule26Scenes();
    RegisterModule27Scenes();
    RegisterModule29Scenes();
    RegisterModule30Scenes();
    RegisterModule31Scenes();
    RegisterModule33Scenes();
    RegisterModule34Scenes();
    RegisterModule35Scenes();
    RegisterModule36Scenes();
    RegisterModule37Scenes();
    RegisterModule38Scenes();
    RegisterModule39Scenes();
    // Module28 and Module32 come after Module39 here, out of number order. When looking for a
    // module, search for its name instead of going by its neighbours, or a second call for the
    // same folder is easily added.
    RegisterModule28Scenes();
    RegisterModule32Scenes();
    RegisterModule40Scenes();
    RegisterModule41Scenes();
    RegisterModule42Scenes();
    RegisterModule43Scenes();
    RegisterModule44Scenes();
    RegisterModule46Scenes();
    RegisterModule47Scenes();
    RegisterModule48Scenes();
    RegisterModule49Scenes();
    RegisterModule51Scenes();
    RegisterModule52Scenes();
    RegisterModule53Scenes();
    RegisterModule55Scenes();
    RegisterModule56Scenes();
    RegisterModule57Scenes();
    RegisterModule58Scenes();
    RegisterModule58BScenes();
    RegisterModule59Scenes();
    // The items folder has a call here but none in RegisterModules(). The same holds for the
    // guidance, item panel and models folders further down, so this list can't be derived from
    // that one.
    RegisterItemScenes();
    RegisterModule60Scenes();
    RegisterModule62Scenes();
    RegisterModule63Scenes();
    RegisterModule64Scenes();
    RegisterModule65Scenes();
    RegisterModule66Scenes();
    RegisterModule67Scenes();
    RegisterModule68Scenes();
    RegisterModule69Scenes();
    RegisterModule70Scenes();
    RegisterModule71Scenes();
    RegisterModule72Scenes();
    RegisterModule73Scenes();
    RegisterModule74Scenes();
    RegisterModule75Scenes();
    RegisterModule77Scenes();
    RegisterModule78Scenes();
    RegisterModule79Scenes();
    // Module100 stands between Module79 and Module81. Module80 is registered in RegisterModules()
    // but has no scene call here, and so are Module01, Module23, Module25, Module61, Module101 and
    // Module102.
    RegisterModule100Scenes();
    RegisterModule81Scenes();
    RegisterModule83Scenes();
    RegisterModule84Scenes();
    RegisterModule85Scenes();
    RegisterModule86Scenes();
    RegisterModule87Scenes();
    RegisterModule88Scenes();
    RegisterModule89Scenes();
    RegisterModule90Scenes();
    RegisterModule91Scenes();
    RegisterModule92Scenes();
    RegisterModule93Scenes();
    RegisterModule94Scenes();
    RegisterModule95Scenes();
    RegisterModule96Scenes();
    RegisterModule97Scenes();
    RegisterModule98Scenes();
    RegisterModule99Scenes();
    RegisterModule103Scenes();
    // From here on come mainly the folders without a module number. Debug scenes are registered
    // like the others, with no build switch around the call in this function.
    RegisterDebugScenes();
    RegisterGuidanceScenes();
    RegisterInstanceScenes();
    RegisterItemPanelScenes();
    RegisterModelsScenes();
    RegisterModelViewerScenes();
    // Module82 is registered here, after the model viewer, and not between Module81 and Module83.
    RegisterModule82Scenes();
    // One call covers the request hub's scenes, while RegisterModules() sets up the hub through
    // several calls, one for each of its parts.
    RegisterRequestHubScenes();
}

}  // namespace features
