/*
 * Builds game objects from a JSON scene description. A Reader passes over the parsed document
 * three times: it creates each object inactive, then adds components and fills their fields, then
 * activates the objects in order. This split lets a field refer to an object described later and
 * keeps components from waking half filled. Each value is read together with its place in the
 * document, which goes into the error message. If any pass fails, the objects made so far are
 * destroyed and the error goes on to the caller.
 */
#include "tween/SceneData.h"

#include <functional>
#include <map>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/audio/Audio.h"
#include "engine/core/Object.h"
#include "engine/io/Resources.h"
#include "engine/scene/Transform.h"
#include "tween/CameraFollow.h"
#include "tween/events/NamedTweenPath.h"
#include "tween/events/TweenEventComponent.h"

namespace tween {

using json = nlohmann::json;
using engine::GameObject;
using engine::Handle;

namespace {

// Always throws, which is why the readers below need no return after it. The place reads like
// objects[2].components[0].keys[1].
[[noreturn]] void Fail(const std::string& where, const std::string& what) {
    throw SceneDataError("tween scene description: " + where + ": " + what);
}

// Reads the parts of one description, with the place of every value for
// the error messages.
class Reader {
public:
    // Keeps a reference, so the SceneReferences must outlive the reader.
    explicit Reader(const SceneReferences& refs) : refs_(refs) {}

    std::vector<Handle<GameObject>> Load(const json& doc);
    // Destroys what Load made (after a failure).
    void Undo() {
        // Newest first: a parent from the description is always made before its children, so
        // children go before their parents. The test skips handles whose object is already gone.
        for (auto it = made_.rbegin(); it != made_.rend(); ++it)
            if (it->object) engine::Object::DestroyImmediate(it->object);
        made_.clear();
    }

private:
    // What the later passes need about one object. The description points into the parsed
    // document, which must stay alive and unchanged until Load returns.
    struct Made {
        Handle<GameObject> object;
        std::string path;
        const json* description;
        std::string where;
    };

    // Whole numbers are accepted as well, so 1 and 1.0 read the same.
    float Float(const json& v, const std::string& where) const {
        if (!v.is_number()) Fail(where, "a number is expected");
        return v.get<float>();
    }
    // The JSON library keeps 3.0 as a floating-point number, so it is refused here although its
    // value is whole.
    int32_t Int(const json& v, const std::string& where) const {
        if (!v.is_number_integer()) Fail(where, "a whole number is expected");
        return v.get<int32_t>();
    }
    bool Bool(const json& v, const std::string& where) const {
        if (!v.is_boolean()) Fail(where, "true or false is expected");
        return v.get<bool>();
    }
    std::string Text(const json& v, const std::string& where) const {
        if (!v.is_string()) Fail(where, "a text is expected");
        return v.get<std::string>();
    }
    engine::Vector3 Vector(const json& v, const std::string& where) const {
        if (!v.is_array() || v.size() != 3) Fail(where, "[x, y, z] is expected");
        return {Float(v[0], where), Float(v[1], where), Float(v[2], where)};
    }
    engine::Color Colour(const json& v, const std::string& where) const {
        if (!v.is_array() || v.size() != 4) Fail(where, "[r, g, b, a] is expected");
        return {Float(v[0], where), Float(v[1], where), Float(v[2], where), Float(v[3], where)};
    }
    // Reads an array by handing each element to the given function, whose return type becomes the
    // element type. The index is added to the place, so a bad third entry of keys is reported as
    // keys[2].
    template <class F>
    auto List(const json& v, const std::string& where, F&& each) const {
        using E = decltype(each(v, where));
        std::vector<E> out;
        if (!v.is_array()) Fail(where, "an array is expected");
        for (std::size_t i = 0; i < v.size(); ++i) out.push_back(each(v[i], where + "[" + std::to_string(i) + "]"));
        return out;
    }

    Handle<GameObject> Object(const json& v, const std::string& where) const;
    Handle<engine::Transform> TransformRef(const json& v, const std::string& where) const;

    void Event(TweenEventComponent& c, const json& d, const std::string& where) const;
    void Path(NamedTweenPath& c, const json& d, const std::string& where) const;
    void Follow(CameraFollow& c, const json& d, const std::string& where) const;
    void Panel(TweenEventButtonPanel& c, const json& d, const std::string& where) const;

    const SceneReferences& refs_;
    std::vector<Made> made_;
};

// Resolves a reference in three steps: the paths of described objects, then their bare names, then
// the world outside the description. Null gives an empty handle, but a name that nothing matches
// is an error. During the first pass only the objects described earlier can be found.
Handle<GameObject> Reader::Object(const json& v, const std::string& where) const {
    if (v.is_null()) return {};
    const std::string path = Text(v, where);
    for (const Made& m : made_)
        if (m.path == path) return m.object;
    // Starts after all paths have been tried, so "Cam" means a top-level Cam even when Rig/Cam was
    // described before it. Among equal names the first described wins.
    for (const Made& m : made_)
        if (m.object && m.object->name() == path) return m.object;
    // A finder given by the caller replaces the global search; there is no fallback from one to
    // the other.
    Handle<GameObject> found = refs_.findObject ? refs_.findObject(path) : GameObject::Find(path);
    if (!found) Fail(where, "no object '" + path + "'");
    return found;
}

Handle<engine::Transform> Reader::TransformRef(const json& v, const std::string& where) const {
    Handle<GameObject> go = Object(v, where);
    return go ? Handle<engine::Transform>(go->transform()) : Handle<engine::Transform>();
}

// Fills one event component from its description. Fields left out keep the component's own values,
// and an unknown name is an error, so a misspelt field does not pass unnoticed.
void Reader::Event(TweenEventComponent& c, const json& d, const std::string& where) const {
    auto easing = [&](const json& v, const std::string& w) {
        if (v.is_string()) {
            auto e = ParseEasingKind(v.get<std::string>());
            if (!e) Fail(w, "no easing kind '" + v.get<std::string>() + "'");
            return *e;
        }
        // A number is cast without a range check. EasingFor answers null for kinds outside 0..31,
        // and SelectEasing then keeps the earlier easing.
        return EasingKind(Int(v, w));
    };
    auto loop = [&](const json& v, const std::string& w) {
        if (v.is_string()) {
            auto l = ParseLoopKind(v.get<std::string>());
            if (!l) Fail(w, "no loop kind '" + v.get<std::string>() + "'");
            return *l;
        }
        return LoopKind(Int(v, w));
    };
    // Wraps each inner array in a struct of its own: [[0, 1], [2]] becomes two lists, with
    // positions 0, 1 and 2.
    auto indexList = [&](const json& v, const std::string& w) {
        TweenEventIndexList l;
        l.positions = List(v, w, [&](const json& e, const std::string& ew) { return Int(e, ew); });
        return l;
    };
    for (const auto& [name, v] : d.items()) {
        const std::string w = where + "." + name;
        // Load has already read the type to choose the component, so it is skipped and not
        // reported as unknown.
        if (name == "type") continue;
        if (name == "eventName")
            c.eventName = Text(v, w);
        else if (name == "playOnStart")
            c.playOnStart = Bool(v, w);
        else if (name == "startDelay")
            c.startDelay = Float(v, w);
        else if (name == "eventKind") {
            const int32_t k = Int(v, w);
            // Checked before the cast, so the component never receives a kind outside
            // 0..kTweenEventKindCount - 1 from a description.
            if (k < 0 || k >= kTweenEventKindCount) Fail(w, "no event kind " + std::to_string(k));
            c.eventKind = TweenEventKind(k);
        } else if (name == "keys")
            c.keys = List(v, w, [&](const json& e, const std::string& ew) { return Text(e, ew); });
        else if (name == "slots")
            c.slots = List(v, w, [&](const json& e, const std::string& ew) { return Int(e, ew); });
        else if (name == "alternatives")
            c.alternatives = List(v, w, [&](const json& e, const std::string& ew) {
                // Null is a valid entry and becomes an empty optional, which keeps the later
                // entries in line with their keys.
                return e.is_null() ? std::optional<std::string>() : std::optional<std::string>(Text(e, ew));
            });
        else if (name == "intValues")
            c.intValues = List(v, w, [&](const json& e, const std::string& ew) { return Int(e, ew); });
        else if (name == "floatValues")
            c.floatValues = List(v, w, [&](const json& e, const std::string& ew) { return Float(e, ew); });
        else if (name == "boolValues") {
            // The values are appended one by one, so whatever the component held before has to go
            // first.
            c.boolValues.clear();
            for (bool b : List(v, w, [&](const json&e, const std::string&ew) { return Bool(e, ew); }))
                c.boolValues.push_back(b);
        } else if (name == "stringValues")
            c.stringValues = List(v, w, [&](const json& e, const std::string& ew) { return Text(e, ew); });
        else if (name == "vectorValues")
            c.vectorValues = List(v, w, [&](const json& e, const std::string& ew) { return Vector(e, ew); });
        else if (name == "colourValues")
            c.colourValues = List(v, w, [&](const json& e, const std::string& ew) { return Colour(e, ew); });
        else if (name == "spaceValues")
            c.spaceValues = List(v, w, [&](const json& e, const std::string& ew) {
                const int32_t s = Int(e, ew);
                if (s != 0 && s != 1) Fail(ew, "a space is 0 (world) or 1 (self)");
                return engine::Space(s);
            });
        else if (name == "easingValues")
            c.easingValues = List(v, w, easing);
        else if (name == "loopValues")
            c.loopValues = List(v, w, loop);
        else if (name == "objectValues")
            c.objectValues = List(v, w, [&](const json& e, const std::string& ew) { return Object(e, ew); });
        else if (name == "transformValues")
            c.transformValues = List(v, w, [&](const json& e, const std::string& ew) { return TransformRef(e, ew); });
        else if (name == "sourceValues")
            c.sourceValues = List(v, w, [&](const json& e, const std::string& ew) {
                // The description names the object, and the handle stored is that of its audio
                // source. Null stays an empty handle, while an object without a source is an
                // error.
                Handle<GameObject> go = Object(e, ew);
                if (!go) return Handle<engine::AudioSource>();
                auto src = go->GetComponent<engine::AudioSource>();
                if (!src) Fail(ew, "the object has no audio source");
                return src;
            });
        else if (name == "clipValues")
            c.clipValues = List(v, w, [&](const json& e, const std::string& ew) {
                // Tested before Text, which would refuse null.
                if (e.is_null()) return Handle<engine::AudioClip>();
                const std::string clip = Text(e, ew);
                Handle<engine::AudioClip> h =
                    refs_.findClip ? refs_.findClip(clip) : engine::Resources::Load<engine::AudioClip>(clip);
                if (!h) Fail(ew, "no audio clip '" + clip + "'");
                return h;
            });
        else if (name == "vectorPaths")
            c.vectorPaths = List(v, w, indexList);
        else if (name == "transformPaths")
            c.transformPaths = List(v, w, indexList);
        else
            Fail(w, "not a field of TweenEventComponent");
    }
    // The three arrays are parallel, so two keys with two slots but one alternative fail. The
    // check waits until the loop is over because the fields are read one at a time and their
    // lengths can be compared only when all are in.
    if (c.slots.size() != c.keys.size() || c.alternatives.size() != c.keys.size())
        Fail(where, "keys, slots and alternatives must have one entry per stored option");
}

// Follows the same rules as Event: absent fields keep their values and unknown ones fail.
void Reader::Path(NamedTweenPath& c, const json& d, const std::string& where) const {
    for (const auto& [name, v] : d.items()) {
        const std::string w = where + "." + name;
        if (name == "type") continue;
        if (name == "pathName")
            c.pathName = Text(v, w);
        else if (name == "lineColour")
            c.lineColour = Colour(v, w);
        else if (name == "nodes")
            c.nodes = List(v, w, [&](const json& e, const std::string& ew) { return Vector(e, ew); });
        else
            Fail(w, "not a field of NamedTweenPath");
    }
}

// The target may be any described object, even a later one, because components are filled after
// all objects exist.
void Reader::Follow(CameraFollow& c, const json& d, const std::string& where) const {
    for (const auto& [name, v] : d.items()) {
        const std::string w = where + "." + name;
        if (name == "type") continue;
        if (name == "smoothTime")
            c.smoothTime = Float(v, w);
        else if (name == "velocity")
            c.velocity = Vector(v, w);
        else if (name == "followTarget")
            c.followTarget = TransformRef(v, w);
        else
            Fail(w, "not a field of CameraFollow");
    }
}

void Reader::Panel(TweenEventButtonPanel& c, const json& d, const std::string& where) const {
    for (const auto& [name, v] : d.items()) {
        const std::string w = where + "." + name;
        if (name == "type") continue;
        if (name == "panelTarget")
            c.panelTarget = Object(v, w);
        else
            Fail(w, "not a field of TweenEventButtonPanel");
    }
}

// Runs the three passes and returns the objects in description order, children included, so entry
// i belongs to objects[i].
std::vector<Handle<GameObject>> Reader::Load(const json& doc) {
    // The order of the tests matters: reading a missing key of a constant JSON object is
    // undefined, so contains has to come before the index.
    if (!doc.is_object() || !doc.contains("objects") || !doc["objects"].is_array())
        Fail("top level", "an object with an \"objects\" array is expected");
    const json& objects = doc["objects"];

    // First every object, inactive, so references can name any of them.
    for (std::size_t i = 0; i < objects.size(); ++i) {
        const json& o = objects[i];
        const std::string where = "objects[" + std::to_string(i) + "]";
        if (!o.is_object()) Fail(where, "an object is expected");
        const std::string name = o.contains("name") ? Text(o["name"], where + ".name") : std::string("GameObject");
        Handle<GameObject> parent;
        // Looked up before the object is created, so an object cannot find itself as its parent
        // and a failed lookup leaves nothing unrecorded behind.
        if (o.contains("parent")) parent = Object(o["parent"], where + ".parent");
        Handle<GameObject> go = GameObject::Create(name);
        // Must happen before any component is added, or a component could wake with its fields
        // still unset.
        go->SetActive(false);
        std::string path = name;
        if (parent) {
            go->transform()->SetParent(parent->transform(), false);
            // Under a described parent the full path is extended: Cam below Rig/Arm becomes
            // Rig/Arm/Cam.
            for (const Made& m : made_)
                if (m.object == parent) path = m.path + "/" + name;
            // An unchanged path means the parent came from outside the description, and then only
            // the parent's own name is put in front.
            if (path == name) path = parent->name() + "/" + name;
        }
        // Recorded before the fields are read, so Undo also reaches an object whose position or
        // scale turns out to be bad.
        made_.push_back(Made{go, path, &o, where});
        // Applies the transform values. The names "active" and "components" are accepted here but
        // read in the later passes.
        for (const auto& [field, v] : o.items()) {
            const std::string w = where + "." + field;
            if (field == "localPosition")
                go->transform()->SetLocalPosition(Vector(v, w));
            else if (field == "localEulerAngles")
                go->transform()->SetLocalEulerAngles(Vector(v, w));
            else if (field == "localScale")
                go->transform()->SetLocalScale(Vector(v, w));
            else if (field != "name" && field != "parent" && field != "active" && field != "components")
                Fail(w, "not a field of an object");
        }
    }
    // Then their components and fields.
    for (const Made& m : made_) {
        // The list of made objects no longer grows from here on, so references in either direction
        // resolve against the full set.
        const json& o = *m.description;
        if (!o.contains("components")) continue;
        const json& list = o["components"];
        if (!list.is_array()) Fail(m.where + ".components", "an array is expected");
        for (std::size_t i = 0; i < list.size(); ++i) {
            const json& c = list[i];
            const std::string where = m.where + ".components[" + std::to_string(i) + "]";
            if (!c.is_object() || !c.contains("type")) Fail(where, "an object with a \"type\" is expected");
            const std::string type = Text(c["type"], where + ".type");
            // Each component is added first and filled in place. A new component type needs a
            // branch here and a reader for its fields.
            if (type == "TweenEventComponent")
                Event(*m.object->AddComponent<TweenEventComponent>(), c, where);
            else if (type == "NamedTweenPath")
                Path(*m.object->AddComponent<NamedTweenPath>(), c, where);
            else if (type == "CameraFollow")
                Follow(*m.object->AddComponent<CameraFollow>(), c, where);
            else if (type == "TweenEventButtonPanel")
                Panel(*m.object->AddComponent<TweenEventButtonPanel>(), c, where);
            else
                Fail(where + ".type", "no component type '" + type + "'");
        }
    }
    // Then they wake, in description order.
    std::vector<Handle<GameObject>> out;
    for (const Made& m : made_) {
        const json& o = *m.description;
        // An object without this field is activated. One with false stays inactive but is still
        // part of the result.
        const bool active = o.contains("active") ? Bool(o["active"], m.where + ".active") : true;
        if (active) m.object->SetActive(true);
        out.push_back(m.object);
    }
    return out;
}

}  // namespace

// Parses the text and loads it, giving either the whole scene or an exception. JSON library errors
// are turned into SceneDataError in both stages, so callers need not know that library.
std::vector<Handle<GameObject>> LoadTweenScene(std::string_view text, const SceneReferences& references) {
    json doc;
    try {
        doc = json::parse(text);
    } catch (const json::exception& e) {
        throw SceneDataError(std::string("tween scene description: not JSON: ") + e.what());
    }
    // Declared outside the try block so that the handlers can still call Undo, and after the
    // document, so the pointers it keeps stay valid for its whole life.
    Reader reader(references);
    try {
        return reader.Load(doc);
    } catch (const json::exception& e) {
        reader.Undo();
        throw SceneDataError(std::string("tween scene description: ") + e.what());
    } catch (...) {
        // Covers failures of any other type, such as those raised by Fail or by the caller's
        // finders; the plain throw passes them on with their type unchanged.
        reader.Undo();  // leave nothing half made behind
        throw;
    }
}

}  // namespace tween
