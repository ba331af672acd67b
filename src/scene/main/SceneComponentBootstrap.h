// Engine components that add a fixed list of components to their own game
// object when they start, so that an object saved with one gets its
// behaviours at run time by name: SceneComponentBootstrap and its eleven
// kinds (SceneBootstrap01 to SceneBootstrap11), which only choose the list.
//
// Without a type resolver in SessionGlobals each name goes to the engine
// as it is (an unknown one is reported there and adds nothing). With one,
// each name is resolved and only a type of the bootstraps' own table is
// added: a resolver from a downloaded bundle chooses among these classes,
// never an arbitrary one.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "scene/main/SessionGlobals.h"

namespace scene {

class SceneComponentBootstrap : public engine::MonoBehaviour {
public:
    std::vector<std::string> componentNames;

    // Every name of every kind: the only types a resolver's answer may name.
    static std::span<const char* const> FactoryTable();
    static bool InFactoryTable(const std::string& type);

    void AddComponents();
    void AddByName();
    void AddByResolver();

protected:
    void Start() override { AddComponents(); }
};

// The names of kind N (1 to 11).
std::vector<std::string> BootstrapNames(int kind);

template <int N>
class SceneBootstrap : public SceneComponentBootstrap {
public:
    SceneBootstrap() { componentNames = BootstrapNames(N); }

protected:
    void Start() override;
};

// The line kind 2 writes first to the kit's debug log.
inline constexpr const char* kBootstrap02Line = "scene bootstrap: debug overlay components";

using SceneBootstrap01 = SceneBootstrap<1>;
using SceneBootstrap02 = SceneBootstrap<2>;
using SceneBootstrap03 = SceneBootstrap<3>;
using SceneBootstrap04 = SceneBootstrap<4>;
using SceneBootstrap05 = SceneBootstrap<5>;
using SceneBootstrap06 = SceneBootstrap<6>;
// Kind 7 also carries three texts: text B and text C of the session
// values around one of its own.
class SceneBootstrap07 : public SceneBootstrap<7> {
public:
    static constexpr const char* kOwnText = "scene";
    std::string textB = SessionGlobals::kTextB;
    std::string ownText = kOwnText;
    std::string textC = SessionGlobals::kTextC;
};
using SceneBootstrap08 = SceneBootstrap<8>;
using SceneBootstrap09 = SceneBootstrap<9>;
using SceneBootstrap10 = SceneBootstrap<10>;
using SceneBootstrap11 = SceneBootstrap<11>;

// The bootstrap and its eleven kinds by name ("SceneBootstrap01" ...), so
// that an object made by name carries one.
void RegisterBootstrapTypes();

// The scene utilities' hook: Run hands over to the one operation a
// subclass gives.
class SceneUtilityHook {
public:
    virtual ~SceneUtilityHook() = default;
    void Run() { Invoke(); }

protected:
    virtual void Invoke() = 0;
};

}  // namespace scene
