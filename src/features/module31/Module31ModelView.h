// The 3D model of one entry of the upgrade family at one level, inside
// Module30's and Module31's windows: the model and its scale come from the
// entry, the grade and stage text goes into a label of the window, the model
// loads from its bundle and then an attachment (a second prefab) is hung on
// a named child point of the model. The model is replayed every 1.5 s
// (PrefabReplay). Each bundle is released once for each load that
// delivered it; Clear cancels the loads still on their way.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "features/module29/Module29Upgrade.h"

namespace framework {
class LoadParam;
}
namespace uikit {
class UILabel;
}

namespace features {

class Module31ModelView : public engine::MonoBehaviour {
public:
    engine::Handle<engine::GameObject> model;
    engine::Handle<engine::GameObject> attachment;
    std::string modelName;
    int32_t id = 0;
    int32_t scale = 4;
    int32_t stage = 0;
    std::array<int32_t, 4> gradeLimits{2, 4, 6, 7};

    // The stage of a level: level / 10 + 1 below the cap, cap / 10 from it.
    static int32_t StageOf(int32_t level);
    static int32_t ScaleOf(int32_t id) { return id == 1 ? 5 : id == 2 ? 3 : 4; }
    int32_t GradeOf(int32_t stageValue) const;
    // The text written into the grade label.
    std::string GradeText(const Module29UpgradeEntry& entry) const;

    void Show(const Module29UpgradeEntry& entry, uikit::UILabel* label);
    void OnModelLoaded(framework::LoadParam& load);
    void OnAttachmentLoaded(framework::LoadParam& load);
    void Clear();

    // The loads asked for and not delivered yet (path, attachment or model).
    struct Pending {
        std::string path;
        bool attachment = false;
    };
    std::vector<Pending> pending;

private:
    bool TakePending(const std::string& path, bool isAttachment);
};

// The two-stage load of an entry's model shared with the showcase: the
// attachment's bundle path and asset name, and its child point, for the
// entry id and the attachment and child keys' values in the main table.
struct Module29Attachment {
    static std::string AssetName(const std::string& configured);
    static std::string BundlePath(const std::string& configured);
    // Hangs the instance under the named child of the model (the model's
    // root when the child is missing), reset to scale 1, no rotation, 0.
    static void Hang(engine::GameObject* instance, engine::GameObject* model, const std::string& child);
};

}  // namespace features
