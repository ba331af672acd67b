#include "features/ModuleScenes.h"

#include "features/externallink/ExternalLink.h"
#include "features/module02/Module02.h"
#include "features/module03/Module03.h"
#include "features/module04/Module04.h"
#include "features/module05/Module05.h"
#include "features/module06/Module06.h"
#include "features/module08/Module08.h"
#include "features/module09/Module09.h"
#include "features/module10/Module10.h"
#include "features/module12/Module12.h"
#include "features/module13/Module13.h"
#include "features/module14/Module14.h"
#include "features/module15/Module15.h"
#include "features/module16/Module16.h"
#include "features/module17/Module17.h"
#include "features/module18/Module18.h"
#include "features/module19/Module19Window.h"
#include "features/scenes/SceneFixtures.h"

namespace features {

void RegisterScenes() {
    scenes::RegisterSceneTypes();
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
    RegisterExternalLinkScenes();
}

}  // namespace features
