// What Module65 installs: its part of the server-time sync, its single
// windows (the swipe contest and the event panel) for its proxy and the
// list window's ranking views.
#include <cstdint>
#include <vector>

#include "engine/core/Service.h"
#include "features/messages/MessageCopy.h"
#include "features/module65/Module65.h"
#include "features/module65/Module65EventPanel.h"
#include "features/module65/Module65ListWindows.h"
#include "features/module65/Module65Records.h"
#include "features/module65/Module65Swipe.h"
#include "framework/mvc/Services.h"
#include "net/messages/Msg0615.h"

namespace features {

namespace {

// Module65's proxy reaches its single windows through these.
struct SingleWindows final : IModule65SingleWindows {
    bool SwipeIsOpen() const override { return Module65SwipeWindow::Instance() != nullptr; }
    void SwipeOpen() override { Module65SwipeWindow::Open(); }
    void SwipeShowScores(int32_t a, int32_t b, int32_t c) override { Module65SwipeWindow::ShowScores(a, b, c); }
    void SwipeShowEntries(const std::vector<Module69Entry>& entries) override {
        Module65SwipeWindow::ShowEntries(entries);
    }
    void SwipeStartCountdown(int32_t seconds) override { Module65SwipeWindow::StartCountdown(seconds); }
    void SwipeStartSwiping() override { Module65SwipeWindow::StartSwiping(); }
    void SwipeShowResult() override { Module65SwipeWindow::ShowResult(); }
    void SwipeCloseLater() override { Module65SwipeWindow::CloseLater(); }
    void UpdateEventPanel(const net::Msg0615& message) override {
        if (Module65EventPanel::Instance()) Module65EventPanel::Update(CopyMessage(message));
    }
};

}  // namespace

void InstallModule65Services() {
    engine::Service<framework::IServerTimeListener>::Install(&Module65ServerTimeListener());
    static SingleWindows single;
    engine::Service<IModule65SingleWindows>::Install(&single);
    // The popup list takes the ranking lists while the own flag is set.
    InstallModule65ListServices();
}

}  // namespace features
