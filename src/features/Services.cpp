#include "features/Services.h"

#include "engine/core/Service.h"
#include "features/chat/ChatProxy.h"
#include "features/common/GuideSession.h"
#include "features/common/ItemCatalog.h"
#include "features/common/WindowOpenHelper.h"
#include "features/module103/Module103.h"
#include "features/module65/Module65.h"
#include "features/module97/Module97.h"
#include "framework/mvc/Services.h"
#include "scene/services/FeatureEntryList.h"
#include "ui/GameServices.h"

namespace features {

namespace {
// Kind 2 is Module65's flag, kind 3 Module97's.
class ChatPlayerFlags : public IChatPlayerFlags {
public:
    void SetFlag(framework::LocalPlayerData& own, int32_t kind, bool on) override {
        if (kind == 2) Module65StateOf(own).Flag = on;
        if (kind == 3) Module97StateOf(own).Flag = on;
    }
};
// The game globals' and the start-up's view of the guide session.
class GuideHooks : public ui::IGuideHooks {
public:
    void LoadSettings() override { GuideSession::LoadConfig(); }
    void RunDeferredStep() override { GuideSession::RunDeferred(); }
    bool FeatureEntryListActive() const override { return GuideSession::followFeatures; }
    void OnFeatureOpened(const std::string& name) override {
        scene::FeatureEntryList::Instance().OnFeatureOpened(name);
    }
};
}  // namespace

void InstallServices() {
    static ChatPlayerFlags chatFlags;
    static GuideHooks guideHooks;
    engine::Service<ui::IGuideHooks>::Install(&guideHooks);
    engine::Service<IChatPlayerFlags>::Install(&chatFlags);
    engine::Service<framework::IChatConnection>::Install(&ChatConnectionService());
    engine::Service<framework::IServerTimeListener>::Install(&Module65ServerTimeListener());
    engine::Service<ui::IItemCatalog>::Install(&TheItemCatalogService());
    engine::Service<ui::IItemCellHooks>::Install(&TheItemCellHooks());
    InstallModule103Services();
}

}  // namespace features
