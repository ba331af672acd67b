// The record cells the panel-set pages find by object: the model cell, the
// slot panel's slot and row cells, and the member slot cell the equipment
// page and the catalogue draw their slots with.
#include <memory>
#include <unordered_map>

#include "engine/core/GameObject.h"
#include "engine/core/Service.h"
#include "features/module53/Module53.h"
#include "features/module53/Module53Cells.h"
#include "features/module53/Module53PanelWindows.h"
#include "features/module53/Module53Panels.h"

namespace features {
namespace {

// Puts plain interfaces over the module's cell components, so pages can work with a cell while
// holding only its game object or component. Model, slot and row cells are added through
// CellViews, which wraps each new component in a small view and files it under the object's
// instance ID for later lookup. Member slot cells have no view: MemberSlots hands the component
// back, and the caller passes it in again on each call. Both services are reachable once
// InstallModule53CellViews has run.
class ModelCellView final : public IModule53ModelCellView {
public:
    explicit ModelCellView(Module53ModelCell* c) : cell(c) {}
    void SetPicture(const std::string& spriteName) override {
        if (cell) cell->SetPicture(spriteName);
    }
    void SetName(const std::string& text) override {
        if (cell) cell->SetNameLabel(text);
    }
    // An empty record is ignored, not treated as a clear, so the cell keeps what it had; call
    // Reset to empty it. The record is dereferenced here, which is why the check must come first.
    void SetRecord(const Module53Record& record) override {
        if (cell && record) cell->SetRecord(*record);
    }
    void Reset() override {
        if (cell) cell->Reset();
    }
    void ClearModel() override {
        if (cell) cell->ClearModel();
    }
    engine::GameObject* GetPictureObject() override { return cell ? cell->GetPictureObject() : nullptr; }
    engine::GameObject* GetModel() override { return cell ? cell->GetModel() : nullptr; }
    engine::Handle<Module53ModelCell> cell;
};

// The slot and row cells take their record as a value and keep it.
template <class Cell>
class RecordCellView final : public IModule53RecordCellView {
public:
    explicit RecordCellView(Cell* c) : cell(c) {}
    void SetIndex(int32_t index) override {
        if (cell) cell->index = index;
    }
    void SetRecord(const Module53Record& record) override {
        if (cell && record) cell->SetRecord(engine::Value(record));
    }
    void Clear() override {
        if (cell) cell->Clear();
    }
    // False both for a cell that holds no record and for one whose component is gone.
    bool HasRecord() const override { return cell && cell->record != nullptr; }
    engine::Handle<Cell> cell;
};

class CellViews final : public IModule53Cells {
public:
    void AddModelCell(engine::GameObject* go, bool autoLoad) override {
        auto cell = go->AddComponent<Module53ModelCell>();
        // Set after AddComponent has returned, so code that runs while the component is being
        // added still sees the field's default.
        cell->loadModels = autoLoad;
        Keep(modelViews, go, std::make_unique<ModelCellView>(cell.get()));
    }
    IModule53ModelCellView* ModelCellOf(engine::GameObject* go) override { return Find(modelViews, go); }
    void AddSlotCell(engine::GameObject* go) override {
        auto cell = go->AddComponent<Module53SlotCell>();
        Keep(recordViews, go, std::make_unique<RecordCellView<Module53SlotCell>>(cell.get()));
    }
    // Shares recordViews with the slot cells, so RecordCellOf serves both kinds. An object has one
    // entry there: adding a second record cell to it replaces the first view.
    void AddRowCell(engine::GameObject* go) override {
        auto cell = go->AddComponent<Module53RowCell>();
        Keep(recordViews, go, std::make_unique<RecordCellView<Module53RowCell>>(cell.get()));
    }
    IModule53RecordCellView* RecordCellOf(engine::GameObject* go) override { return Find(recordViews, go); }

private:
    // A view stays as long as its object; views of destroyed objects go
    // when the next cell is added.
    template <class Map, class View>
    static void Keep(Map& map, engine::GameObject* go, std::unique_ptr<View> view) {
        // Erasing invalidates the iterator, so the loop continues from the one erase returns. With
        // 7 alive and 9 destroyed, adding 12 leaves 7 and 12. Only the map passed in is swept.
        for (auto it = map.begin(); it != map.end();) it = it->second.first ? std::next(it) : map.erase(it);
        map[go->GetInstanceID()] = {engine::Handle<engine::GameObject>(go), std::move(view)};
    }
    // Checks the handle as well as the ID, because an entry outlives its object until the next
    // sweep. The map keeps ownership of the returned view, so callers should look it up again
    // rather than store it.
    template <class Map>
    static auto Find(Map& map, engine::GameObject* go) -> decltype(map.begin()->second.second.get()) {
        if (!go) return nullptr;
        auto it = map.find(go->GetInstanceID());
        return it != map.end() && it->second.first ? it->second.second.get() : nullptr;
    }

    std::unordered_map<int, std::pair<engine::Handle<engine::GameObject>, std::unique_ptr<IModule53ModelCellView>>>
        modelViews;
    std::unordered_map<int, std::pair<engine::Handle<engine::GameObject>, std::unique_ptr<IModule53RecordCellView>>>
        recordViews;
};

class MemberSlots final : public IModule53MemberSlots {
public:
    // Gives null for a null component or one of another type, which turns the calls below into
    // no-ops.
    static Module53MemberSlotCell* Of(engine::Component* c) { return dynamic_cast<Module53MemberSlotCell*>(c); }
    engine::Component* Add(engine::GameObject* go, bool loadModels) override {
        auto cell = go->AddComponent<Module53MemberSlotCell>();
        // The flag goes in ahead of Build, so the cell already carries its model choice when it is
        // built.
        cell->SetModelFlag(loadModels);
        cell->Build();
        return cell.get();
    }
    void SetModelActive(engine::Component* c, bool active) override {
        if (auto* cell = Of(c)) cell->SetModelActive(active);
    }
    void SetLabelOnly(engine::Component* c, const Module53Record& entry, int32_t memberValue, int32_t index) override {
        auto* cell = Of(c);
        // Without an entry the cell is left untouched, so an old label stays until ClearDisplay or
        // another fill.
        if (!cell || !entry) return;
        // The cell takes these arguments as one boxed table; memberValue travels under the level
        // key.
        Module53KeyTable table{{Module53CellKeys::entry, engine::Value(entry)},
                               {Module53CellKeys::level, engine::Value(memberValue)},
                               {Module53CellKeys::index, engine::Value(index)}};
        cell->SetLabelOnly(engine::Value(std::move(table)));
    }
    void ClearDisplay(engine::Component* c) override {
        if (auto* cell = Of(c)) cell->ClearDisplay();
    }
    void SetName(engine::Component* c, const std::string& text) override {
        // The cell's name-plate text, not the object's name.
        void (Module53MemberSlotCell::*setPlate)(const std::string&) = &Module53MemberSlotCell::SetName;
        if (auto* cell = Of(c)) (cell->*setPlate)(text);
    }
    void StartFill(engine::Component* c, const Module53Record& record) override {
        if (auto* cell = Of(c)) cell->StartFill(record);
    }
    engine::GameObject* GetModelObject(engine::Component* c) override {
        auto* cell = Of(c);
        return cell ? cell->GetModelObject() : nullptr;
    }
};

}  // namespace

// The services receive bare pointers, so both objects are function statics that last until program
// exit. A repeated call installs the same two objects again, and the views already filed are kept.
void InstallModule53CellViews() {
    static CellViews cells;
    static MemberSlots slots;
    engine::Service<IModule53Cells>::Install(&cells);
    engine::Service<IModule53MemberSlots>::Install(&slots);
}

}  // namespace features
