/*
 * Registers two fixture scenes with the scene manager, one for the ranking panel with the
 * countdown label and one for the puzzle window. Each builder first calls Prepare and then reaches
 * its views through their static entry points, Instance() or Open(). The ranking scene leaves its
 * drawing to a callback in FeatureSceneTicker::reply, while the puzzle scene opens its window
 * directly in the builder.
 */
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/scene/Scene.h"
#include "features/instance/InfoPanel.h"
#include "features/module65/Module65Data.h"
#include "features/module65/Module65Names.h"
#include "features/module65/Module65Records.h"
#include "features/module69/Module69.h"
#include "features/module69/Module69Data.h"
#include "features/module69/Module69Names.h"
#include "features/module69/Module69Views.h"
#include "features/scenes/SceneFixtures.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/text/Texts.h"

namespace features {
namespace {

namespace n = features::names;
using scenes::FeatureSceneTicker;
using scenes::Prepare;

// Module69's ranking panel and countdown label on its map, with two rows.
void BuildModule69Scene() {
    Prepare({});
    auto own = std::make_shared<framework::LocalPlayerData>();
    own->MapId = features::Module69Data::kMapId;
    features::Module65StateOf(*own).Id = 900;
    framework::DataManager::Instance().LocalPlayer = own;
    // The lambda captures nothing and fetches the panel and the label through Instance() when it
    // runs, so it holds no pointer from build time.
    FeatureSceneTicker::reply = [] {
        features::Module69RankPanel* panel = features::Module69RankPanel::Instance();
        panel->SetValues(framework::TextTable::GetText(n::kModule69TextRankTitle), "3", "9");
        std::vector<features::InfoEntry> rows(2);
        rows[0].firstNumber = 1;
        rows[0].name = "云天行";
        rows[0].scoreText = "120";
        rows[1].firstNumber = 2;
        rows[1].name = "风无痕";
        rows[1].scoreText = "80";
        // Only the second row sets its three colours, to opaque red; the first keeps the defaults,
        // so the scene shows both cases.
        rows[1].colours[0] = rows[1].colours[1] = rows[1].colours[2] = engine::Color(1, 0, 0, 1);
        panel->SetEntries(std::move(rows));
        features::Module69CountdownLabel::Instance()->SetMapText(
            framework::TextTable::GetText(n::kModule69TextCountdown) + "01:15");
    };
}

// Module69's puzzle, finished: the pieces home, the point and the go button.
void BuildModule69PuzzleScene() {
    Prepare({});
    features::RegisterModule69();
    // Setup refuses a table whose values are not int32 or whose piece count is neither 4 nor 6,
    // hence the explicit int32_t on each value. Of the values here only 6 can be that count.
    features::Module69PuzzleWindow::Open(features::Module65Body{{features::Module65Keys::Gamma, int32_t(3)},
                                                                {features::Module65Keys::Iota, int32_t(6)},
                                                                {features::Module65Keys::Eta, int32_t(2)},
                                                                {features::Module65Keys::Kappa, int32_t(120)},
                                                                {features::Module65Keys::Lambda, int32_t(88)}});
}

}  // namespace

void RegisterModule69Scenes() {
    engine::SceneManager::RegisterScene("Module69", BuildModule69Scene,
                                        "Module69's ranking panel and countdown label on its map, with two rows");
    engine::SceneManager::RegisterScene("Module69Puzzle", BuildModule69PuzzleScene,
                                        "Module69's finished puzzle: the pieces home, the point and the go button");
}

}  // namespace features
