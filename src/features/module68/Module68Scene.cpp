/*
 * Registers a scene that opens the Module68 window on two fixed log records and hands
 * FeatureSceneTicker a reply that sends one activity state and one ranking page. The records go
 * into the static Module68Data::Log before the window is first asked for, because the window reads
 * that log while it builds its content.
 */
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Reflection.h"
#include "engine/core/Value.h"
#include "engine/scene/Scene.h"
#include "features/module68/Module68.h"
#include "features/module68/Module68Data.h"
#include "features/module68/Module68Window.h"
#include "features/scenes/SceneFixtures.h"
#include "framework/mvc/Notifications.h"

namespace features {
namespace {

using scenes::FeatureSceneTicker;
using scenes::Prepare;

// Module68's window with two log records; the activity and a ranking page
// arrive on frame 3.
void BuildModule68Scene() {
    Prepare({});
    using features::Module68Body;
    namespace k = features;
    // The log is static and would keep records from earlier use, so it is emptied to leave exactly
    // two. Their outcomes, 0 and 1, bring up both outcome texts of LineOf.
    features::Module68Data::Log.clear();
    features::Module68Data::AddLogEntry(Module68Body{{k::Module68Keys::FirstName, std::string("云天行")},
                                                     {k::Module68Keys::SecondName, std::string("风无痕")},
                                                     {k::Module68Keys::Outcome, int32_t(0)}});
    features::Module68Data::AddLogEntry(Module68Body{{k::Module68Keys::FirstName, std::string("雪见")},
                                                     {k::Module68Keys::SecondName, std::string("龙葵")},
                                                     {k::Module68Keys::Outcome, int32_t(1)}});
    features::Module68Window::Instance()->Show();
    FeatureSceneTicker::reply = [] {
        // 3661 seconds is 1 hour, 1 minute and 1 second, so hours, minutes and seconds all show a
        // nonzero part.
        framework::Send(
            features::Module68Note::ActivityStateArrived,
            Module68Body{{k::Module68Keys::Active, int32_t(1)}, {k::Module68Keys::SecondsLeft, int32_t(3661)}});
        std::vector<engine::Value> rows{features::Module68RankEntry{1, 77, "云天行", "", 30, 4},
                                        features::Module68RankEntry{2, 78, "风无痕", "", 12, 1}};
        // Page 1 of 2 leaves one page to go to, so OnNextPage can send a request before it reaches
        // its last-page notice. The own row repeats the second entry, and its name is not empty,
        // which ShowRankPage needs to show it.
        framework::Send(
            features::Module68Note::RankPageArrived,
            Module68Body{{k::Module68Keys::Page, int32_t(1)},
                         {k::Module68Keys::PageCount, int32_t(2)},
                         {k::Module68Keys::Rows, rows},
                         {k::Module68Keys::OwnRow, features::Module68RankEntry{2, 78, "风无痕", "", 12, 1}}});
    };
}

}  // namespace

void RegisterModule68Scenes() {
    engine::SceneManager::RegisterScene("Module68", BuildModule68Scene,
                                        "Module68's window with two log records, the activity and a ranking page");
}

}  // namespace features
