/*
 * Fills the shared Module01Data singleton with fixed values for chapter 3 and three entries, then
 * opens Module02's window on them as a named scene.
 */
#include <vector>

#include "engine/scene/Scene.h"
#include "features/module01/Module01Data.h"
#include "features/module02/Module02.h"
#include "features/module02/Module02Names.h"
#include "features/notes/SharedNotes.h"
#include "features/scenes/SceneFixtures.h"
#include "ui/util/ItemUtil.h"

namespace features {
namespace {

namespace n = features::names;
using scenes::Open;
using scenes::Prepare;

void BuildModule02Scene() {
    Prepare({n::kModule02ConfigTable, ui::ItemUtil::kItemTable});
    features::Module01Data& d = features::Module01Data::Instance();
    d.Chapter = 3;
    d.ActionAvailable = true;
    d.ProgressCount = 3;
    d.RecordAValue = 75;
    // The window asks for the level name with one less, so 2 here leads to LevelName(1).
    d.RecordALevel = 2;
    d.RecordAExtra = 4;
    d.Entries = std::vector<features::Module02Entry>{
        {101, "云天行", 1, 75, 3}, {102, "雪见", 2, 96, 3}, {103, "龙葵", 0, 130, 3}};
    // Opening comes last because the window reads the chapter, progress and entries while it is
    // built.
    Open(features::kModule02WindowName);
}

}  // namespace

void RegisterModule02Scenes() {
    engine::SceneManager::RegisterScene("Module02", BuildModule02Scene,
                                        "Module02's window on chapter 3 with three entries");
}

}  // namespace features
