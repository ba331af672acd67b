// The client's whole start-up registration, run as the program runs it:
// every interface that the code calls through its service slot has an
// implementation installed, and the developer's start-up line names those
// that have none.
#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Startup.h"
#include "engine/core/Reflection.h"
#include "engine/core/Service.h"
#include "ui/window/ComponentRegistry.h"
#include "ui/window/RegisteredView.h"

namespace {

// Interfaces whose provider cannot exist on this machine, each with why.
const std::map<std::string, std::string>& NotOnThisMachine() {
    static const std::map<std::string, std::string> list = {};
    return list;
}

// This test's own probes of the start-up line below.
bool OwnProbe(const std::string& name) { return name.rfind("test::", 0) == 0; }

std::string Joined(const std::vector<std::string>& names) {
    std::string text;
    for (const auto& n : names) text += "\n  " + n;
    return text;
}

class ClientServices : public ::testing::Test {
protected:
    static void SetUpTestSuite() { app::RegisterAreas(); }
};

}  // namespace

TEST_F(ClientServices, EveryInterfaceTheCodeCallsIsInstalledAtStartUp) {
    std::vector<std::string> missing;
    for (const std::string& name : engine::UninstalledServices())
        if (!OwnProbe(name) && !NotOnThisMachine().count(name)) missing.push_back(name);
    EXPECT_TRUE(missing.empty()) << "called through their slot, installed by no area's InstallServices():"
                                 << Joined(missing);
}

TEST_F(ClientServices, TheExemptionsNameOnlyInterfacesThatAreStillMissing) {
    // An entry for an interface that is now installed has to go. (One that no
    // code linked here calls is left: whether the optimiser keeps a call's
    // slot in this program differs between the release and the sanitizer
    // builds.)
    std::set<std::string> declared, uninstalled;
    for (const auto& d : engine::DeclaredServices()) {
        declared.insert(d.name);
        if (!d.installed) uninstalled.insert(d.name);
    }
    std::vector<std::string> stale;
    for (const auto& [name, reason] : NotOnThisMachine())
        if (!uninstalled.count(name)) stale.push_back(name + (declared.count(name) ? " (installed)" : " (not called)"));
    EXPECT_TRUE(stale.empty()) << "listed as missing, but:" << Joined(stale);
}

TEST_F(ClientServices, EachInterfaceHasANameOfItsOwn) {
    // The log and the lists name an interface by its kServiceName; two
    // interfaces under one name would hide each other.
    std::map<std::string, int> seen;
    std::vector<std::string> shared;
    for (const auto& d : engine::DeclaredServices())
        if (++seen[d.name] == 2) shared.push_back(d.name);
    EXPECT_TRUE(shared.empty()) << "one name for several interfaces:" << Joined(shared);
}

namespace {

class IUninstalledProbe {
public:
    static constexpr const char* kServiceName = "test::IUninstalledProbe";
    virtual ~IUninstalledProbe() = default;
};

class IOtherProbe {
public:
    static constexpr const char* kServiceName = "test::IOtherProbe";
    virtual ~IOtherProbe() = default;
};

bool ProbesInstalled() {
    return engine::Service<IUninstalledProbe>::Installed() && engine::Service<IOtherProbe>::Installed();
}

}  // namespace

TEST_F(ClientServices, TheStartUpLineNamesTheUninstalledOnesInOneLine) {
    // The two probes are this test's own and never installed; everything
    // else missing from the start-up is named too.
    ASSERT_FALSE(ProbesInstalled());
    const std::string line = app::UninstalledServicesLine();
    EXPECT_EQ(line.find('\n'), std::string::npos);
    EXPECT_EQ(line.rfind("services not installed: ", 0), 0u) << line;
    EXPECT_NE(line.find("test::IOtherProbe, "), std::string::npos) << line;  // sorted: Other before Uninstalled
    EXPECT_NE(line.find("test::IUninstalledProbe"), std::string::npos) << line;
    for (const std::string& name : engine::UninstalledServices()) EXPECT_NE(line.find(name), std::string::npos) << name;

    struct Probe : IUninstalledProbe {
    } one;
    struct Other : IOtherProbe {
    } two;
    engine::ScopedService<IUninstalledProbe> a(&one);
    engine::ScopedService<IOtherProbe> b(&two);
    EXPECT_EQ(app::UninstalledServicesLine().find("Probe"), std::string::npos);
}

namespace {

// The component registry's rows that no window is built for: nothing of the
// client says what they show. A request for one opens nothing and logs an
// error.
const std::set<std::string>& RowsWithoutWindow() {
    static const std::set<std::string> rows = {
        // Rows known by their number only.
        "RegisteredWindow001", "RegisteredWindow002", "RegisteredWindow004", "RegisteredWindow008",
        "RegisteredWindow011", "RegisteredWindow026", "RegisteredWindow028", "RegisteredWindow031",
        "RegisteredWindow032", "RegisteredWindow033", "RegisteredWindow034", "RegisteredWindow035",
        "RegisteredWindow036", "RegisteredWindow038", "RegisteredWindow039", "RegisteredWindow040",
        "RegisteredWindow047", "RegisteredWindow052", "RegisteredWindow057", "RegisteredWindow073",
        "RegisteredWindow076", "RegisteredWindow077", "RegisteredWindow078", "RegisteredWindow088",
        "RegisteredWindow089", "RegisteredWindow102", "RegisteredWindow105", "RegisteredWindow107",
        "RegisteredWindow108", "RegisteredWindow114", "RegisteredWindow115", "RegisteredWindow123",
        "RegisteredWindow126", "RegisteredWindow136", "RegisteredWindow151", "RegisteredWindow155",
        "RegisteredWindow170", "RegisteredWindow172", "RegisteredWindow177", "RegisteredWindow178",
        "RegisteredWindow188", "RegisteredWindow189",
        // Named windows that nothing opens.
        "Module21ThirdWindow", "Module21FourthWindow", "Module21FifthWindow", "Module35SecondWindow",
        "Module57SecondWindow", "Module61SecondWindow", "Module66SecondWindow", "Module66ThirdWindow", "Module69Window",
        "Module69SecondWindow", "Module71SecondWindow", "Module71ThirdWindow", "Module71FourthWindow",
        "Module71FifthWindow", "Module71SixthWindow", "Module71SeventhWindow", "Module75SecondWindow",
        // Named windows that are only closed, looked up or listed.
        "Module20SecondWindow", "Module48ThirdWindow", "Module73SecondWindow", "Module94Window",
        // Named windows that running code opens, whose layout nothing gives:
        // Module52's text window (the instance window's name button), the
        // request hub's selection window and its spot timer window.
        "Module52SecondWindow", "RequestHubFourthWindow", "RequestHubFifthWindow"};
    return rows;
}

}  // namespace

TEST_F(ClientServices, EveryRegistryRowBuildsAViewOrIsListedAsHavingNone) {
    // A row whose class no area registers gives no view: the window-open
    // request for it reports an error and opens nothing.
    const engine::TypeInfo* view = engine::Reflection::FindType(typeid(ui::RegisteredView));
    ASSERT_NE(view, nullptr);
    std::vector<std::string> unbuilt, stale;
    for (const std::string& row : ui::ComponentRegistry::TableClasses()) {
        const engine::TypeInfo* type = engine::Reflection::FindType(row);
        const bool builds = type != nullptr && type->CanCreate() && type->IsSubclassOf(view);
        if (!builds && !RowsWithoutWindow().count(row)) unbuilt.push_back(row);
        if (builds && RowsWithoutWindow().count(row)) stale.push_back(row);
    }
    EXPECT_TRUE(unbuilt.empty()) << "rows whose class builds no view:" << Joined(unbuilt);
    EXPECT_TRUE(stale.empty()) << "listed as having no window, but built:" << Joined(stale);
}
