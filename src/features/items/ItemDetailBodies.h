// Detail bodies that a module puts into the shared item windows for its own
// items. The item tip window and the item detail window build their usual
// panel unless a module has registered a body whose test matches the item;
// then they make a child object (named after the body, at their own
// position for it) and hand it to the body's factory, which adds its panel
// there and fills it at once with the item and the owner window. A module
// adds its bodies from its registration function:
//
//   ItemDetailBodies::Add(ItemDetailBodies::Owner::Tip,
//                         {"MyDetailPanel", &IsMine, &CreateMyPanel});
//
// Adding a body under a name already there replaces it, so registering a
// module twice leaves one entry. Main thread only.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace framework {
class ItemData;
}

namespace features {

class DetailPanelHost;

class ItemDetailBodies {
public:
    enum class Owner { Tip, Detail };
    using Test = bool (*)(const framework::ItemData& item);
    // Adds the panel to `object` and fills it with (item, owner).
    using Factory = engine::Handle<engine::MonoBehaviour> (*)(engine::GameObject& object,
                                                              const std::shared_ptr<framework::ItemData>& item,
                                                              DetailPanelHost& owner);
    struct Body {
        std::string name;
        Test matches = nullptr;
        Factory create = nullptr;
    };

    // A body without a test or a factory is not added.
    static void Add(Owner owner, Body body);
    static void Remove(Owner owner, std::string_view name);
    // The first body added whose test matches the item, or null.
    static const Body* Find(Owner owner, const framework::ItemData& item);
};

}  // namespace features
