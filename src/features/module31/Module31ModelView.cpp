/*
 * Loads and shows an entry's 3D model in two steps, model first and then an optional attachment
 * hung on it. Show derives stage, scale and model name from the entry and requests the model
 * bundle; OnModelLoaded swaps the model in and may request the attachment, which
 * OnAttachmentLoaded hangs on it. Each request is recorded in pending, and a callback acts only if
 * it can take its record out again. Clear hands back the requests still recorded and destroys the
 * model, so later deliveries are ignored.
 */
#include "features/module31/Module31ModelView.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/Transform.h"
#include "features/module31/Module31Names.h"
#include "features/windows/PrefabReplay.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/ResourceLoader.h"
#include "framework/text/Texts.h"
#include "scene/entity/SceneEntity.h"
#include "scene/util/GameObjectUtil.h"
#include "uikit/UITools.h"
#include "uikit/text/UILabel.h"

namespace features {

namespace {
namespace n = names;
using engine::Vector3;
using framework::TextTable;

std::string ModelViewDec(int64_t v) { return std::to_string(v); }
}  // namespace

std::string Module29Attachment::AssetName(const std::string& configured) {
    return std::string(n::kModule29AttachPathPrefix) + configured + n::kModule29AttachPathSuffix;
}

// Built from the full asset name, not the bare configured one, so the bundle path and the asset
// looked up inside the bundle come from the same string.
std::string Module29Attachment::BundlePath(const std::string& configured) {
    return framework::AssetPaths::BundlePath(AssetName(configured), n::kModule29AttachFolder);
}

// A null instance is ignored. With a null model the parent stays null, and a child name that isn't
// found is logged and leaves the model's root as parent.
void Module29Attachment::Hang(engine::GameObject* instance, engine::GameObject* model, const std::string& child) {
    if (!instance) return;
    engine::Transform* parent = model ? model->transform() : nullptr;
    if (model && !child.empty()) {
        if (engine::Transform* point = model->transform()->Find(child))
            parent = point;
        else
            engine::Debug::Log("Module29: the model has no child point " + child);
    }
    instance->transform()->SetParent(parent, false);
    // The three resets drop the prefab's own local offset, so the instance sits exactly on the
    // parent point and follows its rotation and scale.
    instance->transform()->SetLocalScale(Vector3(1, 1, 1));
    instance->transform()->SetLocalEulerAngles(Vector3(0, 0, 0));
    instance->transform()->SetLocalPosition(Vector3(0, 0, 0));
    scene::GameObjectUtil::RefreshShaders(instance->transform(), false);
}

// Levels 0 to 9 give stage 1 and level 25 gives 25 / 10 + 1 = 3, as long as they are below the
// cap. From the cap on, the + 1 is dropped and the stage no longer grows.
int32_t Module31ModelView::StageOf(int32_t level) {
    const int32_t cap = Module29UpgradeConfig::CapA;
    return level < cap ? level / 10 + 1 : cap / 10;
}

// Returns the index of the first limit not below the stage: with 2, 4, 6, 7, stages 1 and 2 give
// 0, 3 and 4 give 1, 5 and 6 give 2, and 7 gives 3. A stage above the last limit falls back to 0.
int32_t Module31ModelView::GradeOf(int32_t s) const {
    for (size_t i = 0; i < gradeLimits.size(); ++i)
        if (gradeLimits[i] >= s) return int32_t(i);
    return 0;
}

std::string Module31ModelView::GradeText(const Module29UpgradeEntry& entry) const {
    const int32_t s = StageOf(entry.LevelA);
    // The grade's text id is an offset from a base: stage 3 has grade 1 and so reads text 108444,
    // while the stage text below reads 108433.
    const std::string grade = Module29UpgradeConfig::SafeFormat(TextTable::GetText(n::kModule29TextGrade),
                                                                {TextTable::GetTextById(108443 + GradeOf(s))});
    if (entry.State == 1) return std::string(n::kModule29ReachedColour) + grade + n::kModule29ClosingCode;
    const std::string stageText = Module29UpgradeConfig::SafeFormat(TextTable::GetText(n::kModule29TextStage),
                                                                    {TextTable::GetTextById(108430 + s)});
    return std::string(n::kModule29UnreachedColour) + grade + stageText + n::kModule29ClosingCode;
}

// Fills id, stage and scale before asking for the bundle, because OnModelLoaded reads them on
// delivery. The label is optional and is written even when no model is configured.
void Module31ModelView::Show(const Module29UpgradeEntry& entry, uikit::UILabel* label) {
    id = entry.Id;
    stage = StageOf(entry.LevelA);
    scale = ScaleOf(id);
    modelName = Module29UpgradeConfig::TextAt(Module29UpgradeConfig::GetTable(),
                                              ModelViewDec(id) + n::kModule29ModelInfix + ModelViewDec(stage));
    if (label) label->SetText(GradeText(entry));
    if (modelName.empty()) return;  // nothing configured: the model stays
    const std::string path = framework::AssetPaths::BundlePath(modelName, n::kModule29ModelFolder);
    // Recorded before the request, so even a delivery made during the LoadBundle call would find
    // its record.
    pending.push_back({path, false});
    framework::ResourceLoader::Instance().LoadBundle(
        path, framework::LoadCallback(this, &Module31ModelView::OnModelLoaded), engine::Value(modelName), {}, {}, 2);
}

// Removes one matching record at most, so a path requested twice needs two deliveries to use up
// both. The flag keeps model and attachment requests for the same path apart.
bool Module31ModelView::TakePending(const std::string& path, bool isAttachment) {
    auto it = std::find_if(pending.begin(), pending.end(),
                           [&](const Pending& p) { return p.path == path && p.attachment == isAttachment; });
    if (it == pending.end()) return false;
    pending.erase(it);
    return true;
}

void Module31ModelView::OnModelLoaded(framework::LoadParam& load) {
    // Returns without a Release, since Clear has already given this path back through ReleasePath.
    if (!TakePending(load.path, false)) return;  // cleared meanwhile
    const std::string* name = load.userData.TryAs<std::string>();
    engine::Handle<engine::GameObject> instance =
        name ? scene::InstantiateAsset(load.bundle, *name) : engine::Handle<engine::GameObject>{};
    // Released once the instance has been made, and also when none could be made, so each accepted
    // delivery is matched by one release.
    framework::ResourceLoader::Instance().Release(load.path);
    // The previous entry's model goes whatever this load brings: a failed
    // load shows no model rather than the last one under the new entry.
    if (model) engine::Object::Destroy(model.get());
    model = {};
    // Only the handle is reset: the attachment hangs below the old model and is destroyed with it.
    attachment = {};
    if (!instance) {
        engine::Debug::Log("Module31ModelView: the bundle has no model " + (name ? *name : std::string()));
        return;
    }
    model = instance;
    model->transform()->SetParent(transform(), false);
    model->transform()->SetLocalScale(Vector3(float(scale), float(scale), float(scale)));
    model->transform()->SetLocalPosition(Vector3(0, 0, 0));
    // Drawn by the window's camera, which sees only the window's layer.
    uikit::UITools::SetLayer(model.get(), gameObject()->layer());
    scene::GameObjectUtil::RefreshShaders(model->transform(), false);
    PrefabReplay::Attach(gameObject(), model.get());
    // Common start of the attachment's table keys; one suffix gives its name, another its child
    // point. An empty name means this stage has no attachment and the load ends here.
    const std::string base = ModelViewDec(id) + n::kModule29AttachInfix + ModelViewDec(stage);
    const std::string configured =
        Module29UpgradeConfig::TextAt(Module29UpgradeConfig::GetTable(), base + n::kModule29AttachNameSuffix);
    if (configured.empty()) return;
    const std::string path = Module29Attachment::BundlePath(configured);
    pending.push_back({path, true});
    // The key start travels with the request, so the child point is looked up for the entry and
    // stage that asked, not for whatever id and stage hold on delivery.
    framework::ResourceLoader::Instance().LoadBundle(
        path, framework::LoadCallback(this, &Module31ModelView::OnAttachmentLoaded),
        engine::Value(std::vector<std::string>{Module29Attachment::AssetName(configured), base}), {}, {}, 2);
}

void Module31ModelView::OnAttachmentLoaded(framework::LoadParam& load) {
    if (!TakePending(load.path, true)) return;
    const auto* data = load.userData.TryAs<std::vector<std::string>>();
    // The size check also covers the later read of (*data)[1]: without exactly two strings there
    // is no instance, and the method returns before reaching it.
    engine::Handle<engine::GameObject> instance = data && data->size() == 2
                                                      ? scene::InstantiateAsset(load.bundle, (*data)[0])
                                                      : engine::Handle<engine::GameObject>{};
    framework::ResourceLoader::Instance().Release(load.path);
    // If the model is gone there is nothing to hang the instance on, so it is destroyed here
    // rather than left in the scene without an owner.
    if (!instance || !model) {
        if (instance) engine::Object::Destroy(instance.get());
        return;
    }
    const std::string child =
        Module29UpgradeConfig::TextAt(Module29UpgradeConfig::GetTable(), (*data)[1] + n::kModule29AttachChildSuffix);
    if (attachment) engine::Object::Destroy(attachment.get());
    attachment = instance;
    Module29Attachment::Hang(instance.get(), model.get(), child);
    // Needed again here because the model's layer was set before this attachment was below it.
    uikit::UITools::SetLayer(instance.get(), gameObject()->layer());
}

// Cancels each recorded request with the same callback it was made with, hence the branch on the
// attachment flag. The records must be walked before they are cleared, and destroying the model
// takes its attachment along.
void Module31ModelView::Clear() {
    for (const Pending& p : pending) {
        if (p.attachment)
            framework::ResourceLoader::Instance().ReleasePath(
                p.path, framework::LoadCallback(this, &Module31ModelView::OnAttachmentLoaded));
        else
            framework::ResourceLoader::Instance().ReleasePath(
                p.path, framework::LoadCallback(this, &Module31ModelView::OnModelLoaded));
    }
    pending.clear();
    if (model) engine::Object::Destroy(model.get());
    model = {};
    attachment = {};
}

}  // namespace features
