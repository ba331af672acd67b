// The base of the code-built UI parts that layout code can ask for their
// size: 125 x 60 unless a part keeps a size of its own.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace ui {

// What the guide marker measures its targets through.
class SizedPart {
public:
    virtual ~SizedPart() = default;
    virtual int32_t GetWidth() const = 0;
    virtual void SetWidth(int32_t value) = 0;
    virtual int32_t GetHeight() const = 0;
    virtual void SetHeight(int32_t value) = 0;
    virtual engine::GameObject* GetGameObject() = 0;
};

class UIBehaviourBase : public engine::MonoBehaviour, public SizedPart {
public:
    static constexpr int32_t kDefaultWidth = 125;
    static constexpr int32_t kDefaultHeight = 60;

    int32_t GetWidth() const override { return kDefaultWidth; }
    void SetWidth(int32_t) override {}
    int32_t GetHeight() const override { return kDefaultHeight; }
    void SetHeight(int32_t) override {}
    engine::GameObject* GetGameObject() override { return gameObject(); }
};

}  // namespace ui
