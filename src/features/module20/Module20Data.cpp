/*
 * Maps kind names to numbers, recovers an item's shop record, and returns the installed neighbour
 * service or a fallback.
 */
#include "features/module20/Module20Data.h"

#include "engine/core/Service.h"
#include "framework/data/EntityData.h"

namespace features {

std::optional<int32_t> Module20Kinds::NumberOf(const std::string& name) {
    // name1-name6 are the kinds 1-6, name8 is 7; name7 has no number.
    for (int32_t i = 0; i < 6; ++i)
        if (name == names[i]) return i + 1;
    if (name == names[7]) return kCheckedKind;
    return std::nullopt;
}

Module20RecordPtr Module20RecordOf(const framework::ItemData& item) {
    // The cast checks nothing: shopRecord must hold a Module20Record or be empty, which gives
    // null.
    return std::static_pointer_cast<Module20Record>(item.shopRecord);
}

IModule20Neighbours& Module20Neighbours() {
    static IModule20Neighbours fallback;
    IModule20Neighbours* installed = engine::Service<IModule20Neighbours>::Find();
    return installed ? *installed : fallback;
}

}  // namespace features
