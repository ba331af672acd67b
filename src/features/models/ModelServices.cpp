#include "features/models/ModelServices.h"

#include <memory>
#include <string>

#include "engine/core/Service.h"
#include "features/models/CharacterShowcase.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "scene/entity/PlayerModelPreview.h"

namespace features {

namespace {

// The character showcase's stage gets the own character: a holder of the
// name under the stage, the model built into it as it loads. The holder is
// the showcase's to destroy; the model goes with it.
struct ShowcaseScene final : IShowcaseScene {
    std::shared_ptr<scene::PlayerModelPreview> preview;
    engine::Handle<engine::GameObject> BuildModelUnder(const std::string& name, engine::GameObject* parent) override {
        engine::Handle<engine::GameObject> holder = IShowcaseScene::BuildModelUnder(name, parent);
        const auto& own = framework::DataManager::Instance().LocalPlayer;
        if (!own) return holder;
        // A copy of the own character's record: the preview marks its record
        // as out of the scene, which the own character is not.
        preview = std::make_shared<scene::PlayerModelPreview>();
        preview->Build(holder.get(), std::make_shared<framework::PlayerData>(*own), {}, 0, 0, 0, 0, 0, 0, 1.0f);
        return holder;
    }
};

}  // namespace

void InstallModelServices() {
    // Kept to the end of the run: its preview's channels may be gone by then.
    static ShowcaseScene& showcase = *new ShowcaseScene;
    if (!engine::Service<IShowcaseScene>::Installed()) engine::Service<IShowcaseScene>::Install(&showcase);
}

}  // namespace features
