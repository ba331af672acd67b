/*
 * Registers a scene that fills Module56Data by hand and then opens the window, which reads its
 * phase, board records and rewards from there.
 */
#include <cstdint>
#include <memory>

#include "engine/scene/Scene.h"
#include "features/items/ItemCatalog.h"
#include "features/module56/Module56.h"
#include "features/module56/Module56Names.h"
#include "features/scenes/SceneFixtures.h"
#include "ui/util/ItemUtil.h"

namespace features {
namespace {

namespace n = features::names;
using scenes::Open;
using scenes::Prepare;

// Module56's board: a board of every cell kind, the token on cell 6, two
// rewards waiting, no free draws and the refill an hour away.
void BuildModule56Scene() {
    Prepare({ui::ItemUtil::kItemTable});
    using D = features::Module56Data;
    // The state is static and push_back appends, so records left from before would stay ahead of
    // these.
    D::ResetForTests();
    // Any phase but 1 makes the window's ApplyPhase show the board.
    D::Phase = 2;
    D::SpinResult = 1;
    D::DrawKey = 6;
    D::LapLimit = 3;
    D::RefillSeconds = 3599;
    D::RefillAmount = 5;
    D::CostStepSeconds = 600;
    D::CostPerStep = 10;
    D::RefillChanged = true;
    const int32_t kinds[] = {1, 2, 8, 1, 4, 2, 6, 1, 7, 5, 2, 1, 9, 8, 1, 2};
    for (int32_t i = 0; i < features::Module56BoardView::kCells; ++i) {
        auto r = std::make_shared<features::Module56RewardRecord>();
        r->Kind = kinds[i % 16];
        // The value ends a move cell's picture name: index 4 (kind 4) gets 2, index 9 (kind 5)
        // gets 3.
        r->Value = r->Kind == 4 || r->Kind == 5 ? 2 + i % 2 : 1;
        r->Extra = r->Kind == 9 ? 6 : 0;
        if (r->Kind == 8) r->Item = std::make_shared<features::ItemGroupEntry>(12, 0, "200004", 1, 0);
        D::RecordsA.push_back(r);
    }
    // The reset left the optional empty, so it needs a list before push_back.
    D::Rewards.emplace();
    for (const char* id : {"200003", "200007"})
        if (auto item =
                features::ItemCatalog::Instance().WrapItem(std::make_shared<features::ItemGroupEntry>(12, 0, id, 2, 0)))
            D::Rewards->push_back(item);
    Open(n::kModule56WindowName);
}

}  // namespace

void RegisterModule56Scenes() {
    engine::SceneManager::RegisterScene(
        "Module56", BuildModule56Scene,
        "Module56's board of every cell kind, the token on cell 6 and two rewards waiting");
}

}  // namespace features
