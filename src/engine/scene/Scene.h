// Scenes built in code. A scene is a name and a builder that creates its
// game objects and wires their fields (what an editor would have saved).
//
// Loading a scene (by name) happens at the start of a frame, after time
// advances: LoadScene in the next frame, LoadSceneAsync one frame later
// still (so at least one whole frame runs while it is pending). The load
// destroys at once every game object that is not kept with
// DontDestroyOnLoad (OnDisable / OnDestroy run), then runs the builder; the
// new objects get Start and Update in that same frame.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct Scene {
    std::string name;  // empty before any scene was loaded
    int handle = 0;    // counts loads; 0 for the scene before any load
    bool isLoaded = false;
};

// A load in progress; yield it in a coroutine to wait for it.
class AsyncOperation {
public:
    bool isDone() const { return done_; }
    float progress() const { return done_ ? 1.0f : 0.0f; }

private:
    friend class SceneManager;
    friend struct EngineAccess;
    bool done_ = false;
};

class SceneManager {
public:
    using Builder = std::function<void()>;

    // Registers (or replaces) the builder of a scene and the line that says
    // what the scene shows (client --scene list prints it).
    static void RegisterScene(std::string name, Builder builder, std::string description);
    static bool HasScene(std::string_view name);
    // The registered scenes' names, in the order registered.
    static std::vector<std::string> SceneNames();
    // What the scene of that name shows; empty for a name not registered.
    static std::string Description(std::string_view name);

    // An unknown name is an error in the log and loads nothing.
    static void LoadScene(std::string_view name);
    // nullptr (and an error) for an unknown name.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name);

    static Scene GetActiveScene();
};

}  // namespace engine
