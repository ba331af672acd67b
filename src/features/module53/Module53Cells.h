// The record cells of Module53's panel set as the pages that hold them see
// them: the model cell (a record's picture, name, level and 3D model), the
// slot cell and the row cell. The cells are components on the page's cell
// objects; the installed IModule53Cells adds them and finds them again by
// object. Without it a page builds its own parts and shows no record
// pictures (logged once per page).
#pragma once

#include <cstdint>
#include <string>

#include "features/module53/Module53Data.h"

namespace engine {
class GameObject;
}

namespace features {

class IModule53ModelCellView {
public:
    virtual ~IModule53ModelCellView() = default;
    virtual void SetPicture(const std::string& spriteName) = 0;
    virtual void SetName(const std::string& text) = 0;
    // The record's name, level text and model.
    virtual void SetRecord(const Module53Record& record) = 0;
    virtual void Reset() = 0;
    virtual void ClearModel() = 0;
    virtual engine::GameObject* GetPictureObject() = 0;
    virtual engine::GameObject* GetModel() = 0;
};

// A slot or row cell of the slot panel.
class IModule53RecordCellView {
public:
    virtual ~IModule53RecordCellView() = default;
    virtual void SetIndex(int32_t index) = 0;
    virtual void SetRecord(const Module53Record& record) = 0;
    virtual void Clear() = 0;
    virtual bool HasRecord() const = 0;
};

class IModule53Cells {
public:
    static constexpr const char* kServiceName = "features::IModule53Cells";
    virtual ~IModule53Cells() = default;
    // Adds a model cell to the object; autoLoad is its model switch.
    virtual void AddModelCell(engine::GameObject* go, bool autoLoad) = 0;
    virtual IModule53ModelCellView* ModelCellOf(engine::GameObject* go) = 0;
    virtual void AddSlotCell(engine::GameObject* go) = 0;
    virtual void AddRowCell(engine::GameObject* go) = 0;
    virtual IModule53RecordCellView* RecordCellOf(engine::GameObject* go) = 0;
};

// What the member slot cell's tap opens: the panel-set manager with its
// tip panel for a record. Fallback: nothing opens (logged).
struct Module53TipRequest {
    int32_t kind = 70001;
    std::shared_ptr<Module53Selection> selection;
    int32_t itemId = 0;
    int64_t memberId = 0;
    bool flag = false;
};
class IModule53TipPanel {
public:
    static constexpr const char* kServiceName = "features::IModule53TipPanel";
    virtual ~IModule53TipPanel() = default;
    virtual void Open(const Module53TipRequest& request) = 0;
};

}  // namespace features

namespace features {

// Whether Module85's model window is open: while it is, the Module53 pages
// and cells make and place no member models.
bool Module85ModelWindowOpen();

}  // namespace features
