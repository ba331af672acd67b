/*
 * Returns the installed item window hooks, or one shared plain IItemWindowHooks when none is
 * registered.
 */
#include "features/common/ItemWindowShared.h"

#include "engine/core/Service.h"

namespace features {

IItemWindowHooks& ItemWindowHooks() {
    static IItemWindowHooks none;
    IItemWindowHooks* hooks = engine::Service<IItemWindowHooks>::Find();
    return hooks ? *hooks : none;
}

}  // namespace features
