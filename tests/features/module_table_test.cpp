// The feature folders' table (src/features/modules.txt) as the program runs
// it: its start-up and service calls in the order the program has always
// made them, and every window a folder's registration provides toured or
// left out by the window tour's table (scripts/tour/windows.txt).
#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "features/ModuleTable.h"
#include "features/RegisterTypes.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/WindowCommands.h"

namespace {

std::vector<std::string> Names(std::span<const features::ModuleCall> calls) {
    std::vector<std::string> out;
    for (const features::ModuleCall& call : calls) out.push_back(call.name);
    return out;
}

std::vector<std::string> Words(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> out;
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

// The first place where two orders part, for the failure's message.
std::string FirstDifference(const std::vector<std::string>& got, const std::vector<std::string>& want) {
    for (std::size_t i = 0; i < std::max(got.size(), want.size()); ++i) {
        const std::string g = i < got.size() ? got[i] : "(none)";
        const std::string w = i < want.size() ? want[i] : "(none)";
        if (g != w) return "call " + std::to_string(i + 1) + " is " + g + ", was " + w;
    }
    return "";
}

// The windows the tour's table names: toured (WINDOW TAPS REQUESTS ROWS)
// or left out (left-out WINDOW REASON).
std::set<std::string> TourWindows() {
    std::ifstream in(std::string(CLIENT_TEST_SOURCE_DIR) + "/../../scripts/tour/windows.txt");
    std::set<std::string> out, views;
    std::string raw;
    while (std::getline(in, raw)) {
        std::istringstream line(raw.substr(0, raw.find('#')));
        std::vector<std::string> words;
        for (std::string w; line >> w;) words.push_back(w);
        // The lines of lists (last, ends-run, timed, settles, background,
        // close, view) name windows of the table's own lines, or none.
        static const std::set<std::string> kLists = {"last",       "ends-run", "timed", "settles",
                                                     "background", "close",    "view"};
        if (words.size() >= 3 && words[0] == "left-out")
            out.insert(words[1]);
        else if (words.size() == 4 && !kLists.count(words[0]))
            out.insert(words[0]);
        // A view of the main screen is toured like a window but is no
        // registered window.
        if (!words.empty() && words[0] == "view")
            for (size_t i = 1; i < words.size(); ++i) views.insert(words[i].substr(0, words[i].find('/')));
    }
    for (const std::string& view : views) out.erase(view);
    return out;
}

}  // namespace

// A change to the table that moves a call moves it in the program's start:
// the order below is the one the modules were written against (a slot, a
// command or a window registered twice keeps the later one; a service
// chain runs in install order).
TEST(ModuleTable, TheCallsKeepTheStartUpOrder) {
    const std::vector<std::string> start = Words(R"(
RegisterChat RegisterPanelSet RegisterModule101 RegisterModule103 RegisterModule102
RegisterModule63 RegisterModule62 RegisterModule92 RegisterModule98 RegisterModule88
RegisterModule75 RegisterModule75Parts RegisterModule73 RegisterModule65 RegisterModule97
RegisterModule89 RegisterModule99 RegisterDebugWindow RegisterRequestHub RegisterStageMap
RegisterHubResultWindow RegisterMapResultWindow RegisterHubInfoView RegisterModule69
RegisterModule08 RegisterModule82 RegisterModelViewer RegisterModule22 RegisterModule70
RegisterModule23 RegisterModule24 RegisterModule25 RegisterModule06 RegisterModule05
RegisterModule91 RegisterModule01 RegisterModule02 RegisterModule04 RegisterModule03
RegisterModule14 RegisterModule09 RegisterModule10 RegisterExternalLink RegisterModule13
RegisterModule21 RegisterModule15 RegisterModule16 RegisterModule17 RegisterModule18
RegisterModule19Command RegisterModule20 RegisterModule19Windows RegisterModule12 RegisterModule26
RegisterModule27 RegisterModule28 RegisterModule32 RegisterModule29 RegisterModule31
RegisterModule30 RegisterModule33 RegisterModule100 RegisterModule74 RegisterModule35
RegisterModule34 RegisterModule38 RegisterModule39 RegisterModule40 RegisterModule41
RegisterModule42 RegisterModule43 RegisterModule44 RegisterModule46 RegisterModule36
RegisterModule37 RegisterModule52 RegisterModule53 RegisterModule56 RegisterModule57
RegisterModule58 RegisterModule58B RegisterModule61 RegisterModule60 RegisterModule47
RegisterModule48 RegisterModule49 RegisterModule96 RegisterModule95 RegisterModule55
RegisterModule59 RegisterModule51 RegisterModule94 RegisterModule93 RegisterModule81
RegisterModule83 RegisterModule84 RegisterModule85 RegisterInstance RegisterModule64
RegisterModule66 RegisterModule67 RegisterModule68 RegisterModule72 RegisterModule71
RegisterModule86 RegisterModule87 RegisterModule90 RegisterCountdownList RegisterModule78
RegisterModule80 RegisterModule79 RegisterModule77)");
    // Module77's popup was installed with the instance's services until it
    // moved to Module77's folder; nothing reads it before the first frame.
    const std::vector<std::string> services = Words(R"(
InstallGameSettingsServices InstallWindowServices InstallGuidanceServices InstallItemServices
InstallItemDetailTargets InstallItemPanelServices InstallModelServices InstallWorldServices
InstallChatServices InstallGuideServices InstallModule103Services InstallModule92Services
InstallModule98Services InstallModule88Services InstallModule75Services InstallModule73Services
InstallModule65Services InstallModule97Services InstallModule89Services InstallDebugServices
InstallRequestHubServices InstallModule69Services InstallModule82Services
InstallModelViewerServices InstallModule22Services InstallModule70Services InstallModule24Services
InstallModule10Services InstallModule12Services InstallModule102Services
InstallExternalLinkServices InstallModule21Services InstallModule19Services InstallModule20Services
InstallModule28Services InstallModule32Services InstallModule29Services InstallModule33Services
InstallModule34Services InstallModule42Services InstallModule43Services InstallModule44Services
InstallModule46Services InstallModule52Services InstallModule53Services InstallModule47Services
InstallModule49Services InstallModule96Services InstallModule95Services InstallModule51Services
InstallModule93Services InstallModule81Services InstallModule83Services InstallInstanceServices
InstallModule66Services InstallModule67Services InstallModule68Services InstallModule71Services
InstallModule78Services InstallModule79Services InstallModule77Services)");
    EXPECT_EQ(Names(features::StartCalls()), start) << FirstDifference(Names(features::StartCalls()), start);
    EXPECT_EQ(Names(features::ServiceCalls()), services) << FirstDifference(Names(features::ServiceCalls()), services);
}

TEST(ModuleTable, EveryFoldersWindowIsInTheToursTable) {
    framework::AppFacade::ClearTableForTests();
    // The area's classes called by name come first, as at start (once a
    // process: what it provided stays provided).
    features::RegisterTypes();
    std::map<std::string, std::string> folderOf;
    for (const std::string& window : framework::WindowNames::All()) folderOf.emplace(window, "features::RegisterTypes");
    for (const features::ModuleCall& call : features::StartCalls()) {
        call.run();
        for (const std::string& window : framework::WindowNames::All()) folderOf.emplace(window, call.folder);
    }
    const std::set<std::string> toured = TourWindows();
    ASSERT_FALSE(toured.empty());
    for (const auto& [window, folder] : folderOf)
        EXPECT_TRUE(toured.count(window))
            << folder << " provides " << window << ", which scripts/tour/windows.txt neither tours nor leaves out";
    for (const std::string& window : toured)
        EXPECT_TRUE(folderOf.count(window))
            << "scripts/tour/windows.txt names " << window << ", which no folder of the table provides";
}
