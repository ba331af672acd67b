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
#include "engine/core/Service.h"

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
