// A path kept under a name in the scene. Every component registers itself
// when it wakes in one process-wide registry keyed by its lower-cased name,
// so that a tween event can name its path instead of listing points. In the
// gizmo view it draws its path as a curve in its own colour.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace tween {

class NamedTweenPath : public engine::MonoBehaviour {
public:
    NamedTweenPath();
    NamedTweenPath(const NamedTweenPath& other);

    // Set these before the component wakes (on an inactive object).
    std::string pathName;
    engine::Color lineColour = engine::Color(0, 1, 1, 1);
    std::vector<engine::Vector3> nodes = {engine::Vector3(0, 0, 0), engine::Vector3(0, 0, 0)};

    // Enters this component under its lower-cased name (every cased letter,
    // not only ASCII). A name in use is refused with an error: the path
    // registered first keeps it.
    void Register();
    // Draws the path (when enabled and holding points) through TweenEngine::DrawCurve.
    void DrawGizmos();
    // A new array with the points of the path registered under the name
    // (any letter case); nothing, with a line in the log, when none is.
    static std::optional<std::vector<engine::Vector3>> GetPoints(std::string_view name);

    std::shared_ptr<engine::Component> Clone(engine::CloneContext& ctx) const override;

protected:
    void Awake() override;

private:
    // Registered paths stay found (and keep their points) after their
    // object is gone.
    static std::map<std::string, std::shared_ptr<NamedTweenPath>, std::less<>>& Registry();
};

}  // namespace tween
