// Module70's list sub-windows (roster, record, entrant, table and summary),
// each with its one-notification mediator, their row cells, and the slots
// window that shows the three names of a clicked match marker.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Value.h"
#include "features/module70/Module70Names.h"
#include "features/windows/WindowMediator.h"
#include "ui/grid/ListItemView.h"
#include "ui/grid/ScrollGrid.h"
#include "ui/window/WindowBase.h"

namespace net {
// Forward declarations are enough because this header names the messages only through shared_ptr
// or by reference. Code that reads a message's fields has to include that message's own header.
class Msg0931;
class Msg0940;
class Msg0941;
class Msg0944;
class Msg0952;
class Msg1144;
}  // namespace net
namespace uikit {
class UILabel;
}
namespace ui {
class GameSprite;
}  // namespace ui

namespace features {

// ---- row cells

class Module70EntrantRowCell : public ui::ListCell {
public:
    engine::Handle<uikit::UILabel> rankLabel, nameLabel, secondLabel, valueLabel;
    // The two hooks of ListCell lead to public methods: OnBuild to Build, which makes the labels,
    // and HookB to Fill, which takes the row's data as an untyped Value. The other row cells below
    // follow the same pattern, so a change to a row's look belongs in Build and a change to its
    // texts in Fill.
    void OnBuild() override { Build(); }
    void Build() override;
    void HookB(const engine::Value& data) override { Fill(data); }
    void Fill(const engine::Value& data);
};

class Module70RosterRowCell : public ui::ListCell {
public:
    engine::Handle<uikit::UILabel> placeLabel, firstNameLabel, secondNameLabel, resultLabel;
    void OnBuild() override { Build(); }
    void Build() override;
    void HookB(const engine::Value& data) override { Fill(data); }
    void Fill(const engine::Value& data);
};

// A row given as key name -> value (the keys kModule70Row... of the names).
using Module70TableRow = std::map<std::string, engine::Value>;

class Module70TableRowCell : public ui::ListCell {
public:
    engine::Handle<uikit::UILabel> firstLabel, secondLabel, thirdLabel, statusLabel;
    void OnBuild() override { Build(); }
    void Build() override;
    void HookB(const engine::Value& data) override { Fill(data); }
    void Fill(const engine::Value& data);
};

class Module70HistoryRowCell : public ui::ListCell {
public:
    engine::Handle<uikit::UILabel> nameLabel, secondTextLabel, thirdTextLabel, firstValueLabel, secondValueLabel;
    void OnBuild() override { Build(); }
    void Build() override;
    void HookB(const engine::Value& data) override { Fill(data); }
    void Fill(const engine::Value& data);
    void OnButton(engine::GameObject*);
};

class Module70RecordCell : public ui::ListCell {
public:
    engine::Handle<uikit::UILabel> kindLabel, textLabel;
    void OnBuild() override { Build(); }
    void Build() override;
    void HookB(const engine::Value& data) override { Fill(data); }
    void Fill(const engine::Value& data);
};

class Module70SummaryCell : public ui::ListCell {
public:
    engine::Handle<uikit::UILabel> levelLabel, nameLabel, valueLabel, kindLabel;
    void OnBuild() override { Build(); }
    void Build() override;
    void HookB(const engine::Value& data) override { Fill(data); }
    void Fill(const engine::Value& data);
    // Static like KindText, so the text depends on the number passed in and not on the state of a
    // cell.
    static std::string LevelText(int32_t value);
    static std::string KindText(int32_t kind);
};

// ---- windows and their mediators

// A list window's mediator: one notification, its body handed to Fill.
template <class W, class Body>
class Module70ListMediator : public WindowMediator<W> {
public:
    // The interest is copied into a std::string, so the pointer passed in need not outlive the
    // constructor. The mediator gets a plain window pointer, while the window holds the mediator
    // through a shared_ptr.
    Module70ListMediator(const char* name, const char* interest, W* window)
        : WindowMediator<W>(name, window), interest_(interest) {}
    std::vector<std::string> ListNotificationInterests() override { return {interest_}; }
    // With Body = net::Msg0944, for instance, the body is asked for a shared_ptr<net::Msg0944>. If
    // it holds one, Fill gets a copy that shares ownership, so the record lives at least as long
    // as the call. If TryAs finds none, Fill still runs but with a null pointer, so a window used
    // with this template has to expect a null record.
    void HandleNotification(framework::INotification& notification) override {
        if (notification.Name() != interest_) return;
        W* window = this->Window();
        // Without a window the notification is dropped; nothing is kept for a later one.
        if (!window) return;
        const auto* body = notification.Body().template TryAs<std::shared_ptr<Body>>();
        window->Fill(body ? *body : nullptr);
    }

private:
    std::string interest_;
};

// Common base of the five list windows. It owns the grid alone and shares the mediator, which is
// held as the plain Mediator type because each window's mediator is a different template instance.
// Derived windows add their own labels, BuildLayout and a Fill for one message type.
class Module70ListWindow : public ui::WindowBase {
public:
    std::unique_ptr<ui::ScrollGrid> grid;
    std::shared_ptr<framework::Mediator> mediator;
    ~Module70ListWindow() override;
    void Close() override;

protected:
    // The frame, panel, inner panel and header bar.
    void BuildFrameParts(int32_t width, int32_t height, bool lowerFrame, float panelX, float panelY, int32_t panelW,
                         int32_t panelH, float innerY, int32_t innerW, int32_t innerH, float barX, float barY,
                         int32_t barW, int32_t barH);
    void AddHeader(const std::string& text, float x, float y, int32_t fontSize = 0);
    // Takes the base type, so this one method serves the mediators of all the list windows.
    void Register(std::shared_ptr<framework::Mediator> m);
    std::string mediatorName_;
};

class Module70RosterWindow : public Module70ListWindow {
public:
    engine::Handle<uikit::UILabel> noticeLabel;
    void BuildLayout();
    // Public because the mediator calls it from outside the class. The parameter must match the
    // mediator's Body: a Module70ListMediator for this window with an unrelated message type would
    // not compile, since the shared_ptr types do not convert.
    void Fill(std::shared_ptr<net::Msg0944> record);

protected:
    void OnBuilt() override;
};

class Module70RecordWindow : public Module70ListWindow {
public:
    void BuildLayout();
    void Fill(std::shared_ptr<net::Msg0931> record);

protected:
    void OnBuilt() override;
};

class Module70EntrantWindow : public Module70ListWindow {
public:
    void BuildLayout();
    void Fill(std::shared_ptr<net::Msg0941> record);

protected:
    void OnBuilt() override;
};

class Module70TableWindow : public Module70ListWindow {
public:
    engine::Handle<uikit::UILabel> footerLabel;
    void BuildLayout();
    void Fill(std::shared_ptr<net::Msg0940> record);

protected:
    void OnBuilt() override;
};

class Module70SummaryWindow : public Module70ListWindow {
public:
    engine::Handle<uikit::UILabel> nameLabel, countLabel, thirdLabel, fourthLabel;
    void BuildLayout();
    void Fill(std::shared_ptr<net::Msg0952> record);

protected:
    void OnBuilt() override;
};

// Declared ahead because the mediator names the window as a template argument and in its
// constructor, while the window below holds a shared_ptr to the mediator.
class Module70SlotsWindow;

// Written out instead of using Module70ListMediator, which hands one record to a Fill method; the
// slots window is changed through SetState and AddEntry.
class Module70SlotsMediator : public WindowMediator<Module70SlotsWindow> {
public:
    static constexpr const char* NAME = names::kModule70SlotsMediatorName;
    explicit Module70SlotsMediator(Module70SlotsWindow* window) : WindowMediator(NAME, window) {}
    std::vector<std::string> ListNotificationInterests() override;
    void HandleNotification(framework::INotification& notification) override;
};

// Derives from WindowBase directly, as it has no grid, and therefore declares its own mediator
// field and its own Close.
class Module70SlotsWindow : public ui::WindowBase {
public:
    engine::Handle<uikit::UILabel> slotLabel1, slotLabel2, slotLabel3;
    engine::Handle<ui::GameSprite> marker;
    engine::Handle<uikit::UILabel> stateLabel;
    std::shared_ptr<Module70SlotsMediator> mediator;
    // Stays 0 until a value is set.
    int32_t state = 0;

    void BuildLayout();
    void SetState(int32_t value);
    void AddEntry(const std::shared_ptr<net::Msg1144>& entry);
    // Both arguments are references, so a caller must check the label handle and the entry pointer
    // for null before dereferencing them.
    static void NameText(uikit::UILabel& label, const net::Msg1144& entry);
    void Close() override;

protected:
    void OnBuilt() override;
};

}  // namespace features
