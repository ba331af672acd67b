#include "features/guidance/GuidanceScene.h"

#include "engine/scene/Scene.h"
#include "features/guidance/GuidePromptPopups.h"
#include "features/scenes/SceneFixtures.h"

namespace features {
namespace {

using scenes::Prepare;

// The guide's travel prompt counting down to a walk into the town.
void BuildTravelPromptScene() {
    Prepare({});
    features::TravelPromptPopup::Instance()->Show(features::TravelDestination{120, 80, 10010, "主城"});
}

}  // namespace

void RegisterGuidanceScenes() {
    engine::SceneManager::RegisterScene("TravelPrompt", BuildTravelPromptScene,
                                        "the guide's travel prompt counting down to a walk into the town");
}

}  // namespace features
