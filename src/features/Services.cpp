#include "features/Services.h"

#include "engine/core/Service.h"
#include "features/chat/ChatProxy.h"
#include "features/common/ItemCatalog.h"
#include "features/common/WindowOpenHelper.h"
#include "features/externallink/ExternalLink.h"
#include "features/module103/Module103.h"
#include "features/module65/Module65.h"
#include "features/module97/Module97.h"
#include "framework/mvc/Services.h"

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
}  // namespace

void InstallServices() {
    static ChatPlayerFlags chatFlags;
    engine::Service<IChatPlayerFlags>::Install(&chatFlags);
    engine::Service<framework::IChatConnection>::Install(&ChatConnectionService());
    engine::Service<framework::IServerTimeListener>::Install(&Module65ServerTimeListener());
    engine::Service<ui::IItemCatalog>::Install(&TheItemCatalogService());
    engine::Service<ui::IItemCellHooks>::Install(&TheItemCellHooks());
    InstallModule103Services();
    InstallExternalLinkServices();
}

}  // namespace features
