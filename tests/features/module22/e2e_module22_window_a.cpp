// Module22's portrait and name window against the development game server.
#include "Module22ServerFixture.h"
#include "features/module22/Module22WindowA.h"

// The portrait and name window as it opens.
TEST_P(Module22OnTheServer, TheNameWindowOpensWithItsPortraitsAndEntry) {
    support::ModuleServer server(DEVSERVER_PATH, "");
    Connect(server);
    auto* w = OpenWindow<Module22WindowA>(n::kModule22WindowAName);
    ASSERT_NE(w, nullptr);
    Pump(3);
    ASSERT_TRUE(w->nameInput && w->submitButton);
    EXPECT_EQ(w->closeButton->transform()->localPosition(), engine::Vector3(470, 0, 0));
    support::CompareWithGolden(GoldenDir(), "module22_window_a", {8, 0.01}, support::GoldenWriter::SoftwareOnly);
    w->Close();
}
