/*
 * Keeps two separate lists of detail bodies, one for the Tip owner and one for the other, where
 * Add replaces a body of the same name in place and Find returns the first match.
 */
#include "features/items/ItemDetailBodies.h"

#include <algorithm>
#include <array>
#include <vector>

namespace features {

namespace {
std::vector<ItemDetailBodies::Body>& BodiesOf(ItemDetailBodies::Owner owner) {
    static std::array<std::vector<ItemDetailBodies::Body>, 2> bodies;
    return bodies[owner == ItemDetailBodies::Owner::Tip ? 0 : 1];
}
}  // namespace

void ItemDetailBodies::Add(Owner owner, Body body) {
    // Find calls matches without a check, so incomplete bodies are refused here.
    if (body.matches == nullptr || body.create == nullptr) return;
    auto& list = BodiesOf(owner);
    auto it = std::find_if(list.begin(), list.end(), [&](const Body& b) { return b.name == body.name; });
    if (it != list.end())
        *it = std::move(body);
    else
        list.push_back(std::move(body));
}

void ItemDetailBodies::Remove(Owner owner, std::string_view name) {
    auto& list = BodiesOf(owner);
    std::erase_if(list, [&](const Body& b) { return b.name == name; });
}

// The pointer refers into the list, so a later Add or Remove can invalidate it.
const ItemDetailBodies::Body* ItemDetailBodies::Find(Owner owner, const framework::ItemData& item) {
    for (const Body& b : BodiesOf(owner))
        if (b.matches(item)) return &b;
    return nullptr;
}

}  // namespace features
