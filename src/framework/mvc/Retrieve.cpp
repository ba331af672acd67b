/*
 * Logs the real class of a registered object beside the class asked for, when CheckedCast finds
 * that they do not fit.
 */
#include "framework/mvc/Retrieve.h"

#include "engine/core/Log.h"
#include "engine/core/Value.h"

namespace framework::detail {

void LogWrongClass(std::string_view what, std::string_view name, const std::type_info& found,
                   const std::type_info& asked) {
    engine::Debug::LogError(std::string(what) + " " + std::string(name) + " is " + engine::ShortTypeName(found) +
                            ", not " + engine::ShortTypeName(asked));
}

}  // namespace framework::detail
