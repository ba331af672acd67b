// The on-screen prompt for one announced scene entity: an icon by the
// entity's kind and its name. Tapping the icon sends the own character to
// the entity. The prompt removes itself (checked every 2 seconds, first 1
// second after it starts) once the map has changed or the record names no
// entity. There is one prompt at a time; Present shows a record on it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "net/messages/Msg0855.h"

namespace uikit {
class UIAtlasSprite;
class UILabel;
}  // namespace uikit

namespace ui {

class EntityPromptView : public engine::MonoBehaviour {
public:
    // The prompt that exists, or none.
    static engine::Handle<EntityPromptView> instance;

    // The Msg0855 handler's part: the existing prompt, or a new one under
    // the parent at (0, 0, 0), gets the record.
    static EntityPromptView* Present(engine::GameObject* parent, const net::Msg0855& record);

    void SetData(const net::Msg0855& record);
    void OnClick(engine::GameObject* sender);
    // The repeated validity test.
    void Check();

    engine::Handle<uikit::UIAtlasSprite> icon;
    engine::Handle<uikit::UILabel> nameLabel;
    // The record shown (the Msg0855 fields the prompt reads).
    struct Record {
        std::string name;
        int64_t entityId = 0;
        int32_t kind = 0;
    };
    std::optional<Record> record;
    int32_t mapId = 0;

protected:
    void Start() override;
    // Shows the stored record once the parts exist.
    void Apply();
    void OnDestroy() override;
};

}  // namespace ui
