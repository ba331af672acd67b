/*
 * Starts up the feature modules by calling their registration functions one after another in a
 * fixed order. The order is that of the proxy slots and not of the module numbers, so neighbours
 * in the list need not be related. Most folders have one call, but some are split into several,
 * which may stand far apart. Nothing is returned or stored here: each call leaves its entries with
 * the application's own registries. Test scenes are not part of this; RegisterScenes() adds them
 * separately.
 */
#include "features/Modules.h"

#include "features/chat/ChatProxy.h"
#include "features/debug/DebugWindow.h"
#include "features/externallink/ExternalLink.h"
#include "features/guide/Guide.h"
#include "features/instance/Instance.h"
#include "features/modelviewer/ModelViewer.h"
#include "features/module01/Module01.h"
#include "features/module02/Module02.h"
#include "features/module03/Module03.h"
#include "features/module04/Module04.h"
#include "features/module05/Module05.h"
#include "features/module06/Module06.h"
#include "features/module08/Module08.h"
#include "features/module09/Module09.h"
#include "features/module10/Module10.h"
#include "features/module100/Module100.h"
#include "features/module101/Module101.h"
#include "features/module102/Module102.h"
#include "features/module103/Module103.h"
#include "features/module12/Module12.h"
#include "features/module13/Module13.h"
#include "features/module14/Module14.h"
#include "features/module15/Module15.h"
#include "features/module16/Module16.h"
#include "features/module17/Module17.h"
#include "features/module18/Module18.h"
#include "features/module19/Module19Command.h"
#include "features/module19/Module19Window.h"
#include "features/module20/Module20.h"
#include "features/module21/Module21.h"
#include "features/module22/Module22.h"
#include "features/module23/Module23.h"
#include "features/module24/Module24.h"
#include "features/module25/CountdownListWindow.h"
#include "features/module25/Module25.h"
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
#include "features/module53/PanelSetManager.h"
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
#include "features/module75/Module75Parts.h"
#include "features/module77/Module77.h"
#include "features/module78/Module78.h"
#include "features/module79/Module79.h"
#include "features/module80/Module80.h"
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
#include "features/requesthub/HubInfoView.h"
#include "features/requesthub/MapResultWindow.h"
#include "features/requesthub/RequestHub.h"
#include "features/requesthub/RequestHubController.h"
#include "features/requesthub/StageMapWindow.h"

namespace features {

// Runs from top to bottom without a condition, so an exception thrown by one registration would
// leave all the later ones undone. A module is present only if its call is in this list; including
// its header is not enough. To add one, put the call at the place of its proxy slot, and don't
// sort the list by number. Unlike RegisterTypes(), this function keeps no flag, so a second call
// goes through every registration again.
void RegisterModules() {
    // In the order of the start-up table's proxy slots.
    RegisterChat();
    // The panel set, which chat links and Module53's records open.
    RegisterPanelSet();
    // Shows that the numbers give no order: Module101, Module103 and Module102 run near the top,
    // followed by Module63 and Module62, while Module01 comes only after Module91.
    RegisterModule101();
    RegisterModule103();
    RegisterModule102();
    RegisterModule63();
    RegisterModule62();
    RegisterModule92();
    RegisterModule98();
    RegisterModule88();
    // Module75 is registered in two steps, with its parts directly after the module itself. Keep
    // the pair together when moving either, as both belong to the same folder.
    RegisterModule75();
    RegisterModule75Parts();
    RegisterModule73();
    RegisterModule65();
    RegisterModule97();
    RegisterModule89();
    RegisterModule99();
    RegisterDebugWindow();
    // The request hub takes five calls in a row: the hub, its stage map, the hub result window,
    // the map result window and the info view. Dropping one leaves the other four registered, so a
    // missing hub window points to a single line here.
    RegisterRequestHub();
    RegisterStageMap();
    RegisterHubResultWindow();
    RegisterMapResultWindow();
    RegisterHubInfoView();
    RegisterModule69();
    RegisterModule08();
    RegisterModule82();
    RegisterModelViewer();
    RegisterModule22();
    // Module70 shares its server families and the Msg0884 reply with Module22.
    RegisterModule70();
    RegisterModule23();
    RegisterModule24();
    RegisterModule25();
    RegisterModule06();
    RegisterModule05();
    RegisterModule91();
    RegisterModule01();
    RegisterModule02();
    RegisterModule04();
    RegisterModule03();
    RegisterModule14();
    RegisterModule09();
    RegisterModule10();
    // The external link has no module number and is found here between Module10 and Module13, at
    // its slot's place.
    RegisterExternalLink();
    RegisterModule13();
    RegisterModule21();
    RegisterModule15();
    RegisterModule16();
    RegisterModule17();
    RegisterModule18();
    // Module19 is registered in two halves, its command here and its windows two lines down, with
    // Module20 in between. Taking Module19 out or moving it means handling both calls, and joining
    // them would change the order relative to Module20.
    RegisterModule19Command();
    RegisterModule20();
    RegisterModule19Windows();
    RegisterModule12();
    RegisterModule26();
    RegisterModule27();
    RegisterModule28();
    RegisterModule32();
    RegisterModule29();
    RegisterModule31();
    RegisterModule30();
    RegisterModule33();
    RegisterModule100();
    RegisterModule74();
    RegisterModule35();
    RegisterModule34();
    RegisterModule38();
    RegisterModule39();
    RegisterModule40();
    RegisterModule41();
    RegisterModule42();
    RegisterModule43();
    RegisterModule44();
    RegisterModule46();
    RegisterModule36();
    RegisterModule37();
    RegisterModule52();
    // The panel set's header lies in this module's folder, yet RegisterPanelSet() runs as the
    // second call of the list. By the time Module53 registers, the panel set that its records open
    // is therefore already registered.
    RegisterModule53();
    RegisterModule56();
    RegisterModule57();
    RegisterModule58();
    RegisterModule58B();
    // No include above is named after Module61, so its declaration comes in through another of the
    // headers. Check for this before removing an include that seems to have no use. It also runs
    // ahead of Module60.
    RegisterModule61();
    RegisterModule60();
    RegisterModule47();
    RegisterModule48();
    RegisterModule49();
    RegisterModule96();
    RegisterModule95();
    RegisterModule55();
    RegisterModule59();
    RegisterModule51();
    RegisterModule94();
    RegisterModule93();
    RegisterModule81();
    RegisterModule83();
    RegisterModule84();
    RegisterModule85();
    RegisterInstance();
    RegisterModule64();
    RegisterModule66();
    RegisterModule67();
    RegisterModule68();
    RegisterModule72();
    RegisterModule71();
    RegisterModule86();
    RegisterModule87();
    RegisterModule90();
    // The countdown list's header is in Module25's folder, but its call stands here near the end,
    // long after RegisterModule25(). Both are needed for the folder to be fully registered.
    RegisterCountdownList();
    RegisterModule78();
    RegisterModule80();
    RegisterModule79();
    RegisterModule77();
}

}  // namespace features
