/*
 * Puts the feature area's services in place by calling one installer after another, the shared
 * folders' first and the modules' after them. The calls take no arguments, use no result and stand
 * under no condition, so the order of the lines is what this code decides. Some installers meet
 * what an earlier one left behind, as with the guide session's hint host or the chain of feature
 * switches. Moving such a line changes behaviour at run time without any compile error.
 */
#include "features/Services.h"

#include "features/ItemDetailTargets.h"
#include "features/chat/ChatProxy.h"
#include "features/debug/DebugWindow.h"
#include "features/externallink/ExternalLink.h"
#include "features/guidance/GuidanceServices.h"
#include "features/guide/Guide.h"
#include "features/instance/Instance.h"
#include "features/itempanel/ItemPanelServices.h"
#include "features/items/ItemServices.h"
#include "features/models/ModelServices.h"
#include "features/modelviewer/ModelViewer.h"
#include "features/module03/Module03.h"
#include "features/module09/Module09.h"
#include "features/module10/Module10.h"
#include "features/module102/Module102.h"
#include "features/module103/Module103.h"
#include "features/module12/Module12.h"
#include "features/module19/Module19Command.h"
#include "features/module20/Module20.h"
#include "features/module21/Module21.h"
#include "features/module22/Module22.h"
#include "features/module24/Module24.h"
#include "features/module28/Module28.h"
#include "features/module29/Module29.h"
#include "features/module32/Module32.h"
#include "features/module33/Module33.h"
#include "features/module34/Module34.h"
#include "features/module42/Module42.h"
#include "features/module43/Module43.h"
#include "features/module44/Module44.h"
#include "features/module46/Module46.h"
#include "features/module47/Module47.h"
#include "features/module49/Module49.h"
#include "features/module51/Module51.h"
#include "features/module52/Module52.h"
#include "features/module53/Module53.h"
#include "features/module65/Module65.h"
#include "features/module66/Module66.h"
#include "features/module67/Module67.h"
#include "features/module68/Module68.h"
#include "features/module69/Module69.h"
#include "features/module70/Module70.h"
#include "features/module71/Module71.h"
#include "features/module73/Module73.h"
#include "features/module75/Module75.h"
#include "features/module78/Module78.h"
#include "features/module79/Module79.h"
#include "features/module81/Module81.h"
#include "features/module82/Module82.h"
#include "features/module83/Module83.h"
#include "features/module88/Module88.h"
#include "features/module89/Module89.h"
#include "features/module92/Module92.h"
#include "features/module93/Module93.h"
#include "features/module95/Module95.h"
#include "features/module96/Module96.h"
#include "features/module97/Module97.h"
#include "features/module98/Module98.h"
#include "features/requesthub/RequestHub.h"
#include "features/settings/GameSettingsServices.h"
#include "features/windows/WindowServices.h"
#include "features/world/WorldServices.h"

namespace features {

// Nothing guards against a second run: calling this twice calls the installers twice. A service is
// not there for its users until its own line has run, so an installer can count on the lines above
// it but not on those below.
void InstallServices() {
    // The shared folders, in the order of their table.
    InstallGameSettingsServices();
    InstallWindowServices();
    // Before Module82's: the next-feature hint's host is the guide
    // session's, Module82's own is installed only where none is.
    InstallGuidanceServices();
    // The rest of the shared folders. This function has not reached a module's installer yet, so
    // these must not rely on a module's service while they install.
    InstallItemServices();
    InstallItemDetailTargets();
    InstallItemPanelServices();
    InstallModelServices();
    InstallWorldServices();
    // The modules, in the order of RegisterModules(). Module94 installs its
    // services when it registers.
    InstallChatServices();
    InstallGuideServices();
    // The module numbers are no guide to the order: 103 runs before 92, and 78 and 79 come last. A
    // new module gets its line at its place in the table, not at its place by number.
    InstallModule103Services();
    InstallModule92Services();
    InstallModule98Services();
    InstallModule88Services();
    InstallModule75Services();
    InstallModule73Services();
    InstallModule65Services();
    InstallModule97Services();
    InstallModule89Services();
    InstallDebugServices();
    InstallRequestHubServices();
    InstallModule69Services();
    // Has to stay below InstallGuidanceServices(): by now the guide session's host is in place,
    // and Module82 leaves it there instead of installing its own.
    InstallModule82Services();
    InstallModelViewerServices();
    InstallModule22Services();
    InstallModule70Services();
    InstallModule24Services();
    InstallModule10Services();
    InstallModule12Services();
    InstallModule102Services();
    InstallExternalLinkServices();
    InstallModule21Services();
    InstallModule19Services();
    InstallModule20Services();
    InstallModule28Services();
    InstallModule32Services();
    // Module29's feature switches come before Module53's action lock in
    // the chain of switches.
    InstallModule29Services();
    InstallModule33Services();
    InstallModule34Services();
    InstallModule42Services();
    InstallModule43Services();
    InstallModule44Services();
    InstallModule46Services();
    InstallModule52Services();
    // Has to stay below InstallModule29Services(), or the action lock would enter the chain of
    // switches ahead of Module29's feature switches.
    InstallModule53Services();
    InstallModule47Services();
    InstallModule49Services();
    InstallModule96Services();
    InstallModule95Services();
    InstallModule51Services();
    InstallModule93Services();
    InstallModule81Services();
    InstallModule83Services();
    InstallInstanceServices();
    InstallModule66Services();
    InstallModule67Services();
    InstallModule68Services();
    InstallModule71Services();
    InstallModule78Services();
    InstallModule79Services();
}

}  // namespace features
