/*
 * Builds a test scene that shows the shared board with fixed sample rows, so its layout can be
 * seen without a server message.
 */
#include <memory>

#include "engine/scene/Scene.h"
#include "features/instance/InfoPanel.h"
#include "features/module44/Module44.h"
#include "features/module44/Module44Names.h"
#include "features/scenes/SceneFixtures.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"

namespace features {
namespace {

namespace n = features::names;
using scenes::Prepare;

// The board stands on the event's map, where the own character is.
void BuildModule44Scene() {
    Prepare({});
    auto own = std::make_shared<framework::LocalPlayerData>();
    // The own record is in place, with its map id, before the board is asked for.
    own->MapId = n::kModule44MapId;
    framework::DataManager::Instance().LocalPlayer = own;
    features::InfoPanel* board = features::Module44Board::Instance();
    if (!board) return;
    board->SetTexts("排名", "名字", "伤害");
    board->SetColoredText("击败守护者获得奖励", engine::Color(1, 1, 1, 1));
    features::InfoEntry a, b;
    a.firstNumber = 1;
    // The marker is written out here and has to match kModule44OwnPrefix and kModule44OwnSuffix to
    // look like a real own row.
    a.name = "[00ff00]云天行[-]";
    a.scoreText = "9000";
    b.firstNumber = 2;
    b.name = "红";
    b.scoreText = "800";
    board->SetSubLayout({a, b});
    // Repeats the first row's rank, name and score as the separate own line.
    board->SetSecondTexts("1", "云天行", "9000");
}

}  // namespace

void RegisterModule44Scenes() {
    engine::SceneManager::RegisterScene("Module44", BuildModule44Scene,
                                        "Module44's board with two rows, its texts and the own line");
}

}  // namespace features
