/*
 * Turns JSON under the content root into scenes, prefabs and data assets, and writes live objects
 * back out as JSON for dumps. Building takes two passes: Builder first creates objects and
 * components and records their ids, then each target's Reflect drives a JsonReader that fills its
 * fields, with Resolver turning reference records into pointers. Loaded assets and prefabs stay
 * cached in one process-wide state until Reset, and prefab roots are cloned for placed instances.
 * Failures travel up as ContentError, gaining the field, the object and the file on the way.
 */
#include "engine/core/content.h"

#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <unordered_map>

#include <nlohmann/json.hpp>

#include "engine/core/atomic_file.h"
#include "engine/core/clone.h"
#include "engine/core/excerpt.h"
#include "engine/core/json_depth.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"

namespace engine {
using json = nlohmann::json;

namespace {

// The maps use std::less<> so a string_view can be looked up without building a string. Assets are
// owned here, while prefabs holds plain pointers because the roots live in the templates scene.
struct ContentState {
  std::filesystem::path root = "content";
  std::map<std::string, std::unique_ptr<Object>, std::less<>> assets;  // by content path
  std::vector<std::unique_ptr<Object>> runtimeAssets;
  Scene* templates = nullptr;  // holder of prefab roots
  std::map<std::string, GameObject*, std::less<>> prefabs;
  // Names whose file is being built right now; meeting one of them again means a cycle.
  std::set<std::string, std::less<>> prefabsLoading;
};
ContentState& C() {
  // Never destroyed: cached assets are objects, and the object table they unregister from may be
  // gone by the time function statics are torn down at exit.
  static ContentState* c = new ContentState;
  return *c;
}

std::string JsonTypeName(const json& j) { return j.type_name(); }

// ---- resolving references ----

struct Resolver {
  // Null while an asset or loose fields are read, which turns any "ref" into an error. Builder
  // points it at its own id table.
  const std::unordered_map<int64_t, Object*>* ids = nullptr;

  // JSON null gives a null pointer and skips the type check. For {"ref": 7, "path": "Arm/Hand"}
  // the id table gives object 7, Below walks down to Hand, and Adapt then fits that object to the
  // field's type. A second key is accepted just for the ref and path pair, so {"asset": "a",
  // "path": "b"} is refused.
  Object* Resolve(const json& j, const RefKind& kind) const {
    if (j.is_null()) return nullptr;
    const bool withPath = j.is_object() && j.size() == 2 && j.contains("ref") && j.contains("path");
    if (!j.is_object() || (j.size() != 1 && !withPath))
      throw ContentError("expected a reference (null, {\"ref\": id}, {\"ref\": id, \"path\": \"Child/Path\"}, "
                         "{\"asset\": path} or {\"prefab\": name}), got " + JsonExcerpt(j));
    Object* found = nullptr;
    if (auto it = j.find("ref"); it != j.end()) {
      if (!it->is_number_integer()) throw ContentError("\"ref\" must be a whole number");
      if (!ids) throw ContentError("an asset cannot refer to scene objects");
      auto f = ids->find(it->get<int64_t>());
      // A reference may point at an object further down the file, because fields are read after
      // Build has registered the ids.
      if (f == ids->end()) throw ContentError("dangling reference: no object or component with id " + JsonExcerpt(*it));
      found = f->second;
      if (withPath) found = Below(found, j["path"]);
    } else if (auto it = j.find("asset"); it != j.end()) {
      if (!it->is_string()) throw ContentError("\"asset\" must be a path string");
      found = Content::LoadAsset(it->get<std::string>());
    } else if (auto it = j.find("prefab"); it != j.end()) {
      if (!it->is_string()) throw ContentError("\"prefab\" must be a name string");
      found = Content::LoadPrefab(it->get<std::string>());
    } else {
      throw ContentError("unknown reference form " + JsonExcerpt(j));
    }
    return Adapt(found, kind);
  }

  // An object inside a prefab instance (or any object's descendant), which has no id of its own
  // in the file that places the instance.
  static Object* Below(Object* found, const json& path) {
    if (!path.is_string()) throw ContentError("\"path\" must be a string of child names");
    auto* go = dynamic_cast<GameObject*>(found);
    // A reference to a component starts the walk at the object that holds it.
    if (!go)
      if (auto* c = dynamic_cast<Component*>(found)) go = c->gameObject();
    if (!go) throw ContentError("\"path\" needs a reference to an object");
    Transform* t = go->transform()->Find(path.get<std::string>());
    if (!t) throw ContentError("no child '" + Excerpt(path.get<std::string>()) + "' under '" + Excerpt(go->name()) + "'");
    // The result is the child object even when the field wants a component; Adapt makes that step
    // afterwards.
    return t->gameObject();
  }

  // Tries the object as it is first, then one step between object and component. Needs a non-null
  // `found`, since the error message reads its type.
  static Object* Adapt(Object* found, const RefKind& kind) {
    if (kind.accepts(found)) return found;
    // An object given for a component field means its first component of that type, and the reverse.
    if (auto* go = dynamic_cast<GameObject*>(found)) {
      for (auto& c : go->components())
        if (kind.accepts(c.get())) return c.get();
    } else if (auto* c = dynamic_cast<Component*>(found)) {
      if (kind.accepts(c->gameObject())) return c->gameObject();
    }
    throw ContentError("reference to a " + std::string(found->GetType().name) + " where a " + kind.typeName +
                       " is expected");
  }
};

// ---- reading fields ----

class JsonReader final : public Visitor {
 public:
  // A file may give a non-finite number only to a field that takes one.
  JsonReader(const json& root, const Resolver& resolver, std::set<std::string> reserved) : resolver_(resolver) {
    // Reserved keys count as used from the start, so keys that Builder or a loader handles, such
    // as "type", are not reported as unknown. The reader keeps a pointer to `root` and a reference
    // to the resolver, so both must outlive it.
    frames_.push_back({&root, std::move(reserved)});
  }

  // A missing member leaves the value alone, which is how defaults survive and how an override
  // changes just the fields it names.
  void Leaf(std::string_view name, void* value, const LeafOps& ops) override {
    const json* j = Child(name);
    if (!j) return;
    Guard(name, [&] { ops.read(*j, value); });
    // Tested after the conversion, because a number that is finite as a double, such as 1e300, can
    // be infinite once stored in a float. The value has already been written when this fails.
    if (ops.finite && !ops.finite(value))
      Fail(name, "expected finite numbers, got " + JsonExcerpt(*j) + " (infinite or not a number as a " + ops.typeName +
                     ")");
  }

  // Null and absent differ: null clears the reference, while an absent member leaves its current
  // target.
  void Reference(std::string_view name, RefBase& ref, const RefKind& kind) override {
    const json* j = Child(name);
    if (!j) return;
    Guard(name, [&] { ref.Set(resolver_.Resolve(*j, kind)); });
  }

  // On false nothing has been pushed, so EndRecord must follow only a true result.
  bool BeginRecord(std::string_view name) override {
    const json* j = Child(name);
    if (!j) return false;
    if (!j->is_object()) Fail(name, "expected a record ({...}), got " + JsonTypeName(*j));
    // The label is taken before the new frame is pushed, since it reads the index from the
    // enclosing array's frame.
    path_.push_back(Label(name));
    frames_.push_back({j, {}});
    return true;
  }
  void EndRecord() override {
    // Must run before the pops: it checks the top frame and uses path_ for its message.
    CheckUnknown();
    frames_.pop_back();
    path_.pop_back();
  }

  // Returns how many elements the caller should visit. An absent array still pushes a frame and a
  // label, so EndArray is due in both cases.
  size_t BeginArray(std::string_view name, size_t size) override {
    const json* j = Child(name);
    path_.push_back(Label(name));
    // Stands in for an absent array: with no elements, Child returns null for each request and the
    // existing elements keep their values.
    static const json empty = json::array();
    if (!j) {  // absent: the array keeps what it holds (its defaults, or a prefab's values)
      frames_.push_back({&empty, {}});
      frames_.back().isArray = true;
      frames_.back().absent = true;
      return size;
    }
    if (!j->is_array()) {
      // Fail appends the name itself, so leaving the label in place would report "waves.waves"
      // instead of "waves".
      path_.pop_back();
      Fail(name, "expected an array, got " + JsonTypeName(*j));
    }
    frames_.push_back({j, {}});
    frames_.back().isArray = true;
    return j->size();
  }
  void EndArray() override {
    frames_.pop_back();
    path_.pop_back();
  }

  // After the top-level Reflect: any member nobody asked for is an unknown field.
  void Finish() { CheckUnknown(); }

 private:
  struct Frame {
    const json* node;
    std::set<std::string> used;  // starts with the reserved keys
    bool isArray = false;
    bool absent = false;
    // Index of the element Child hands out next; the one being read is next - 1.
    size_t next = 0;
  };

  std::string Label(std::string_view name) {
    Frame& f = frames_.back();
    // After Child has taken the third element, next is 3 and the label is "[2]".
    if (f.isArray) return "[" + std::to_string(f.next - 1) + "]";
    return std::string(name);
  }

  // In an array the name is ignored and the call consumes one element, so a visitor method must
  // call this once per element. In an object the name is marked used even when the member is
  // missing.
  const json* Child(std::string_view name) {
    Frame& f = frames_.back();
    if (f.isArray) {
      if (f.next >= f.node->size()) return nullptr;
      return &(*f.node)[f.next++];
    }
    f.used.emplace(name);
    auto it = f.node->find(name);
    return it == f.node->end() ? nullptr : &*it;
  }

  // Joins names with dots but puts indexes straight after the name: with path_ holding "waves" and
  // "[2]", the leaf "count" gives "waves[2].count".
  std::string FieldPath(std::string_view leaf) const {
    std::string out;
    for (auto& p : path_) {
      if (!out.empty() && p[0] != '[') out += '.';
      out += p;
    }
    const Frame& f = frames_.back();
    std::string last = f.isArray ? "[" + std::to_string(f.next - 1) + "]" : std::string(leaf);
    if (!out.empty() && !last.empty() && last[0] != '[') out += '.';
    return out + last;
  }

  [[noreturn]] void Fail(std::string_view name, const std::string& what) {
    throw ContentError("field '" + FieldPath(name) + "': " + what);
  }

  // Adds the field path to errors from conversions and from nested loads, and turns the JSON
  // library's exceptions into ContentError, the type the outer layers catch.
  template <class F>
  void Guard(std::string_view name, F&& f) {
    try {
      f();
    } catch (const ContentError& e) {
      Fail(name, e.what());
    } catch (const json::exception& e) {
      Fail(name, e.what());
    }
  }

  // Known fields are those Reflect asked for, not a fixed list. A Reflect that asks for a name
  // only under some condition makes that name an error whenever the condition is false.
  void CheckUnknown() {
    Frame& f = frames_.back();
    if (f.isArray || !f.node->is_object()) return;
    for (auto it = f.node->begin(); it != f.node->end(); ++it)
      if (!f.used.count(it.key())) throw ContentError("unknown field '" + FieldPath(Excerpt(it.key())) + "'");
  }

  const Resolver& resolver_;
  std::vector<Frame> frames_;
  std::vector<std::string> path_;
};

// ---- writing fields ----

class JsonWriter final : public Visitor {
 public:
  using RefWriter = std::function<json(const Object*)>;
  // The top of stack_ is the node that receives the next value. `out` is held by pointer and must
  // outlive the writer.
  JsonWriter(json& out, RefWriter refs) : refs_(std::move(refs)) { stack_.push_back(&out); }

  void Leaf(std::string_view name, void* value, const LeafOps& ops) override {
    json v;
    ops.write(value, v);
    Put(name, std::move(v));
  }
  void Reference(std::string_view name, RefBase& ref, const RefKind&) override {
    Object* o = ref.GetObject();
    Put(name, o ? refs_(o) : json(nullptr));
  }
  bool BeginRecord(std::string_view name) override {
    // The pointer into the parent stays valid because the parent gets no new entry until this
    // record is ended and popped; an array that grew earlier could move its elements.
    stack_.push_back(&Put(name, json::object()));
    return true;
  }
  void EndRecord() override { stack_.pop_back(); }
  size_t BeginArray(std::string_view name, size_t size) override {
    stack_.push_back(&Put(name, json::array()));
    return size;
  }
  void EndArray() override { stack_.pop_back(); }

 private:
  // Appends to an array and ignores the name, or sets the named member of an object, replacing
  // what was there.
  json& Put(std::string_view name, json v) {
    json& top = *stack_.back();
    if (top.is_array()) {
      top.push_back(std::move(v));
      return top.back();
    }
    json& slot = top[std::string(name)];
    slot = std::move(v);
    return slot;
  }
  RefWriter refs_;
  std::vector<json*> stack_;
};

// The reference form of a dump: assets by path, prefabs by name, others by handle (never read back).
json DefaultRef(const Object* o) {
  // An asset with an empty path has nothing to be loaded by, so it falls through to the handle
  // form. So does an object inside a prefab, as the loop below matches roots only.
  if (auto* a = dynamic_cast<const Asset*>(o); a && !a->path().empty()) return {{"asset", a->path()}};
  for (auto& [name, root] : C().prefabs)
    if (root == o) return {{"prefab", name}};
  return {{"handle", o->GetInstanceID()}};
}

// ---- building objects ----

const std::set<std::string> kObjectKeys{"id", "name", "active", "layer", "tag", "transform", "components", "children"};
// There is no "components" or "children" here: an instance takes its content from the prefab and
// changes it through "overrides". Both key sets serve twice, for the unknown-key check in pass 1
// and as the reader's reserved keys in pass 2.
const std::set<std::string> kPrefabInstanceKeys{"prefab", "id", "name", "active", "layer", "tag", "transform", "overrides"};

// Use one Builder per file: Build for each root, then ReadFields once. ids_ is the id space of
// that file, and pending_ points into the JSON document, which must stay alive and unchanged until
// ReadFields returns.
class Builder {
 public:
  // The resolver stores the address of this Builder's own table, so a copied Builder would still
  // look ids up in the first one.
  explicit Builder(Scene& scene) : scene_(scene) { resolver_.ids = &ids_; }

  // Pass 1: objects and components, no fields yet.
  GameObject* Build(const json& o, Transform* parent) {
    if (!o.is_object()) throw ContentError("an object entry must be a record ({...})");
    if (o.contains("prefab")) return BuildPrefabInstance(o, parent);
    // A "name" that is not a string is reported with the other fields, in pass 2.
    auto nameIt = o.find("name");
    std::string name = nameIt != o.end() && nameIt->is_string() ? nameIt->get<std::string>() : "GameObject";
    std::string where = "object '" + Excerpt(name) + "'" + IdText(o);
    for (auto it = o.begin(); it != o.end(); ++it)
      if (!kObjectKeys.count(it.key())) throw ContentError(where + ": unknown key '" + Excerpt(it.key()) + "'");

    // Settled before the object is made, because NewGameObject creates the transform together with
    // the object and needs its type.
    const TypeInfo* transformType = &Transform::StaticType();
    const json* tj = nullptr;
    if (auto it = o.find("transform"); it != o.end()) {
      tj = &*it;
      if (!tj->is_object()) throw ContentError(where + ": \"transform\" must be a record");
      if (auto t = tj->find("type"); t != tj->end()) transformType = FindType(*t, where, &Transform::StaticType());
    }
    GameObject* go = World::NewGameObject(name, *transformType, &scene_);
    if (parent) World::SetParent(go->transform(), parent);
    Register(o, go, where);
    // Queued before the transform, components and children, so pass 2 reads an object's own fields
    // first and parents before their children.
    pending_.push_back({go, &o, where, kObjectKeys});
    if (tj) {
      if (auto id = tj->find("id"); id != tj->end()) Register(*tj, go->transform(), where + ", transform");
      pending_.push_back({go->transform(), tj, where + ", transform", {"type", "id"}});
    }
    if (auto it = o.find("components"); it != o.end()) {
      if (!it->is_array()) throw ContentError(where + ": \"components\" must be an array");
      for (const json& cj : *it) {
        if (!cj.is_object() || !cj.contains("type")) throw ContentError(where + ": each component needs a \"type\"");
        const TypeInfo* type = FindType(cj["type"], where, nullptr);
        std::string cwhere = where + ", component '" + std::string(type->name) + "'";
        // A type with no create function cannot be instantiated, so it is refused along with types
        // that are not components.
        if (!type->isComponent || !type->create)
          throw ContentError(cwhere + ": not a concrete component type");
        if (type->IsA(Transform::StaticType()))
          throw ContentError(cwhere + ": a transform goes under \"transform\"");
        Component* c = World::AddComponent(go, *type);
        Register(cj, c, cwhere);
        pending_.push_back({c, &cj, cwhere, {"type", "id"}});
      }
    }
    if (auto it = o.find("children"); it != o.end()) {
      if (!it->is_array()) throw ContentError(where + ": \"children\" must be an array");
      for (const json& child : *it) Build(child, go->transform());
    }
    return go;
  }

  // Pass 2: fields, now that every id of the file is known.
  void ReadFields() {
    // Resolving a reference here can load further prefabs, but those use a Builder of their own,
    // so pending_ does not change during the loop.
    for (auto& p : pending_) {
      try {
        JsonReader reader(*p.node, resolver_, p.reserved);
        p.target->Reflect(reader);
        reader.Finish();
      } catch (const ContentError& e) {
        // Gives messages such as "object 'Gate' (id 4), component 'Door', field 'speed': ...".
        throw ContentError(p.where + ", " + e.what());
      }
    }
    pending_.clear();
  }

 private:
  struct Pending {
    Object* target;
    const json* node;
    std::string where;
    std::set<std::string> reserved;
  };

  static std::string IdText(const json& o) {
    auto it = o.find("id");
    return it == o.end() ? "" : " (id " + JsonExcerpt(*it) + ")";
  }

  // Throws rather than returning null, so callers use the result directly. A null `mustBe` accepts
  // any registered type.
  static const TypeInfo* FindType(const json& t, const std::string& where, const TypeInfo* mustBe) {
    if (!t.is_string()) throw ContentError(where + ": \"type\" must be a type name");
    const TypeInfo* type = TypeRegistry::Find(t.get<std::string>());
    if (!type) throw ContentError(where + ": unknown type '" + Excerpt(t.get<std::string>()) + "'");
    if (mustBe && !type->IsA(*mustBe))
      throw ContentError(where + ": '" + Excerpt(t.get<std::string>()) + "' is not a " + std::string(mustBe->name));
    return type;
  }

  // An entry without an id is allowed; it just cannot be the target of a "ref". Objects,
  // transforms and components share one id space, so an object and its transform need different
  // ids.
  void Register(const json& o, Object* obj, const std::string& where) {
    auto it = o.find("id");
    if (it == o.end()) return;
    if (!it->is_number_integer()) throw ContentError(where + ": \"id\" must be a whole number");
    if (!ids_.emplace(it->get<int64_t>(), obj).second)
      throw ContentError(where + ": id " + it->dump() + " is used twice in this file");
  }

  GameObject* BuildPrefabInstance(const json& o, Transform* parent) {
    const std::string prefab = o["prefab"].is_string() ? o["prefab"].get<std::string>() : "";
    std::string where = "prefab instance '" + Excerpt(prefab) + "'" + IdText(o);
    for (auto it = o.begin(); it != o.end(); ++it)
      if (!kPrefabInstanceKeys.count(it.key()))
        throw ContentError(where + ": unknown key '" + Excerpt(it.key()) + "'");
    // If the prefab is not cached yet, it is read by a separate Builder, so ids inside its file do
    // not enter ids_ and cannot clash with this file's.
    GameObject* templ = Content::LoadPrefab(prefab);
    GameObject* go = CloneHierarchy(templ, scene_, parent);
    // Just the instance's root gets an id here; objects below it are reached with "ref" plus
    // "path".
    Register(o, go, where);
    pending_.push_back({go, &o, where, kPrefabInstanceKeys});
    if (auto it = o.find("transform"); it != o.end())
      pending_.push_back({go->transform(), &*it, where + ", transform", {"type", "id"}});
    if (auto it = o.find("overrides"); it != o.end()) {
      if (!it->is_object()) throw ContentError(where + ": \"overrides\" must be a record");
      for (auto ov = it->begin(); ov != it->end(); ++ov) {
        const std::string& key = ov.key();
        // Splits at the last colon, so child names may contain one. "Arm/Hand:Light" splits at
        // index 8 into the path "Arm/Hand" and the type "Light"; plain "Light" means a component
        // on the instance's root.
        auto colon = key.rfind(':');
        std::string childPath = colon == std::string::npos ? "" : key.substr(0, colon);
        std::string typeName = colon == std::string::npos ? key : key.substr(colon + 1);
        Transform* t = childPath.empty() ? go->transform() : go->transform()->Find(childPath);
        if (!t) throw ContentError(where + ": override '" + Excerpt(key) + "': no child '" + Excerpt(childPath) + "'");
        Component* target = nullptr;
        // Takes the first component whose type name is exactly the given one; a base type's name
        // does not match, unlike in Adapt.
        for (auto& c : t->gameObject()->components())
          if (c->GetType().name == typeName) {
            target = c.get();
            break;
          }
        if (!target)
          throw ContentError(where + ": override '" + Excerpt(key) + "': no component '" + Excerpt(typeName) + "'");
        // Queued after the instance's own fields, and read like any other fields, so a "ref" in an
        // override uses the ids of the file that places the instance.
        pending_.push_back({target, &ov.value(), where + ", override '" + Excerpt(key) + "'", {}});
      }
    }
    return go;
  }

 public:
  // `ids` must already hold every object and component of the hierarchy, because at() throws on a
  // missing one. Prefab instances are written out as plain objects with their full content.
  static json Serialize(const GameObject* go, const std::unordered_map<const Object*, int64_t>& ids,
                        const JsonWriter::RefWriter& refs) {
    json o = json::object();
    {
      JsonWriter w(o, refs);
      // Reflect is one non-const method for both reading and writing, hence the cast.
      const_cast<GameObject*>(go)->Reflect(w);
    }
    // Set after Reflect, so it replaces any field of the same name.
    o["id"] = ids.at(go);
    json t = json::object();
    {
      JsonWriter w(t, refs);
      go->transform()->Reflect(w);
    }
    t["type"] = std::string(go->transform()->GetType().name);
    t["id"] = ids.at(go->transform());
    o["transform"] = std::move(t);
    json comps = json::array();
    for (auto& c : go->components()) {
      // The transform is also in the component list, but it has its own "transform" entry, and
      // Build refuses one under "components".
      if (c.get() == go->transform()) continue;
      json cj = json::object();
      JsonWriter w(cj, refs);
      c->Reflect(w);
      cj["type"] = std::string(c->GetType().name);
      cj["id"] = ids.at(c.get());
      comps.push_back(std::move(cj));
    }
    o["components"] = std::move(comps);
    json children = json::array();
    for (int i = 0; i < go->transform()->childCount(); ++i)
      children.push_back(Serialize(go->transform()->GetChild(i)->gameObject(), ids, refs));
    o["children"] = std::move(children);
    return o;
  }

 private:
  Scene& scene_;
  Resolver resolver_;
  std::unordered_map<int64_t, Object*> ids_;
  std::vector<Pending> pending_;
};

std::string LineColumn(const std::string& text, size_t byte) {
  size_t line = 1, col = 1;
  for (size_t i = 0; i < byte && i < text.size(); ++i) {
    if (text[i] == '\n') {
      ++line;
      col = 1;
    } else {
      ++col;
    }
  }
  return "line " + std::to_string(line) + ", column " + std::to_string(col);
}

// Created on first use, and again on the first use after Reset has cleared the pointer.
Scene& Templates() {
  auto& c = C();
  if (!c.templates) c.templates = World::NewStagingScene("Templates", "", -1);
  return *c.templates;
}

}  // namespace

// ---- Content ----

void Content::SetRoot(std::filesystem::path root) { C().root = std::move(root); }
const std::filesystem::path& Content::Root() { return C().root; }

std::string Content::SceneFile(const std::string& scenePath) { return scenePath + ".scene.json"; }

json Content::ReadJson(const std::string& file) {
  const std::filesystem::path full = C().root / file;
  std::string text;
  if (FileResult read = engine::ReadFile(full, text); !read) throw ContentError(read.error);
  // Checked on the raw text, so a file refused here reaches neither the parser nor Build, which
  // recurses once per level of children.
  if (std::string deep = JsonDepthProblem(text); !deep.empty()) throw ContentError(full.string() + ": " + deep);
  try {
    return json::parse(text);
  } catch (const json::parse_error& e) {
    std::string what = e.what();
    auto pos = what.find("syntax error");
    // The parser counts bytes from 1 while LineColumn takes an offset from 0; the test for zero
    // keeps the unsigned subtraction from wrapping. The library's own prefix before "syntax error"
    // is cut off.
    throw ContentError(full.string() + ": JSON syntax error at " + LineColumn(text, e.byte ? e.byte - 1 : 0) +
                       (pos == std::string::npos ? "" : " (" + ParseErrorExcerpt(what.substr(pos)) + ")"));
  } catch (const json::out_of_range&) {
    throw ContentError(full.string() + ": a number is outside the range of a double");
  } catch (const json::exception& e) {
    throw ContentError(full.string() + ": " + e.what());
  }
}

std::vector<std::string> Content::LoadBuildList() {
  json doc = ReadJson("build.json");
  const std::string file = (C().root / "build.json").string();
  auto it = doc.find("scenes");
  // find() on a value that is not an object returns end(), so looking up before the type test is
  // harmless.
  if (!doc.is_object() || it == doc.end() || !it->is_array())
    throw ContentError(file + ": expected {\"scenes\": [\"scenes/...\", ...]}");
  std::vector<std::string> out;
  for (auto& s : *it) {
    if (!s.is_string()) throw ContentError(file + ": field 'scenes': every entry must be a scene path string");
    out.push_back(s.get<std::string>());
  }
  return out;
}

// Every root is built before any field is read, so objects under different roots can refer to each
// other in either direction. On failure, objects already built stay in `into`; they are not
// removed here.
void Content::BuildScene(const json& doc, const std::string& file, Scene& into) {
  const std::string full = (C().root / file).string();
  try {
    if (!doc.is_object() || !doc.contains("objects") || !doc["objects"].is_array())
      throw ContentError("expected {\"objects\": [...]}");
    for (auto it = doc.begin(); it != doc.end(); ++it)
      if (it.key() != "objects") throw ContentError("unknown key '" + Excerpt(it.key()) + "'");
    Builder b(into);
    for (const json& o : doc["objects"]) b.Build(o, nullptr);
    b.ReadFields();
  } catch (const ContentError& e) {
    throw ContentError(full + ": " + e.what());
  }
}

// Looks for the file without parsing it, so true does not promise that LoadAsset will succeed.
// File system errors count as false.
bool Content::AssetExists(std::string_view path) {
  auto& c = C();
  if (c.assets.contains(path)) return true;
  std::error_code ec;
  return std::filesystem::is_regular_file(c.root / ("assets/" + std::string(path) + ".asset.json"), ec);
}

// The cache owns the result; the pointer is good until DestroyAsset or Reset. Loading the same
// path again returns the same object.
Object* Content::LoadAsset(std::string_view path) {
  auto& c = C();
  if (auto it = c.assets.find(path); it != c.assets.end()) return it->second.get();
  const std::string file = "assets/" + std::string(path) + ".asset.json";
  json doc = ReadJson(file);
  const std::string full = (c.root / file).string();
  if (!doc.is_object() || !doc.contains("type") || !doc["type"].is_string())
    throw ContentError(full + ": an asset needs a \"type\"");
  const TypeInfo* type = TypeRegistry::Find(doc["type"].get<std::string>());
  if (!type || !type->IsA(Asset::StaticType()) || !type->create)
    throw ContentError(full + ": '" + Excerpt(doc["type"].get<std::string>()) + "' is not a known data-asset type");
  auto* asset = static_cast<Asset*>(type->create());
  asset->path_ = std::string(path);
  // "items/sword" is named "sword". Without a slash, find_last_of returns npos, npos + 1 wraps to
  // 0, and the whole path becomes the name.
  asset->SetName(asset->path_.substr(asset->path_.find_last_of('/') + 1));
  // Cached before its fields are read, so assets may refer to each other.
  auto& slot = c.assets[std::string(path)];
  slot.reset(asset);
  try {
    Resolver resolver;
    JsonReader reader(doc, resolver, {"type"});
    asset->Reflect(reader);
    reader.Finish();
    // When two assets refer to each other, the inner one is validated while the outer one is still
    // being read, so Validate cannot count on a referenced asset being complete.
    asset->Validate();
  } catch (const ContentError& e) {
    // Destroys the half-read asset, so the next request reads the file again instead of finding it
    // in the cache.
    c.assets.erase(std::string(path));
    throw ContentError(full + ": " + e.what());
  }
  return asset;
}

GameObject* Content::LoadPrefab(std::string_view name) {
  auto& c = C();
  if (auto it = c.prefabs.find(name); it != c.prefabs.end()) return it->second;
  const std::string file = "prefabs/" + std::string(name) + ".prefab.json";
  const std::string full = (c.root / file).string();
  // Catches longer cycles too: if A places B and B places A, the second request for A finds it in
  // the set. A field holding {"prefab": "A"} inside A's own file is refused the same way.
  if (c.prefabsLoading.count(name)) throw ContentError(full + ": the prefab contains itself");
  json doc = ReadJson(file);
  c.prefabsLoading.emplace(name);
  // Takes the name out of the set on success and on a throw alike; left behind, it would make the
  // next load report a cycle.
  struct Done {
    std::string n;
    ~Done() { C().prefabsLoading.erase(n); }
  } done{std::string(name)};
  // Built apart first, so a bad file leaves nothing behind.
  Scene* staging = World::NewStagingScene("Prefab " + std::string(name), file, -1);
  GameObject* root = nullptr;
  try {
    if (!doc.is_object() || !doc.contains("root")) throw ContentError("expected {\"root\": object}");
    for (auto it = doc.begin(); it != doc.end(); ++it)
      if (it.key() != "root") throw ContentError("unknown key '" + Excerpt(it.key()) + "'");
    Builder b(*staging);
    root = b.Build(doc["root"], nullptr);
    b.ReadFields();
  } catch (const ContentError& e) {
    World::DiscardScene(staging);
    throw ContentError(full + ": " + e.what());
  }
  // Moved out before the staging scene is discarded, so the root does not go with it. The cache
  // entry comes last, so a lookup finds finished prefabs only.
  World::MoveToScene(root, &Templates());
  World::DiscardScene(staging);
  c.prefabs.emplace(std::string(name), root);
  return root;
}

// Takes ownership of an asset made at run time; it has no cache path and lives until DestroyAsset
// or Reset.
void Content::Adopt(Object* asset) { C().runtimeAssets.emplace_back(asset); }

// Compares addresses only, and does nothing for a pointer held in neither store. A file asset
// destroyed here is read afresh by the next LoadAsset.
void Content::DestroyAsset(Object* asset) {
  auto& c = C();
  if (std::erase_if(c.runtimeAssets, [asset](auto& p) { return p.get() == asset; })) return;
  for (auto it = c.assets.begin(); it != c.assets.end(); ++it)
    if (it->second.get() == asset) {
      c.assets.erase(it);
      return;
    }
}

json Content::Dump(const Object* object) {
  if (auto* go = dynamic_cast<const GameObject*>(object)) {
    std::unordered_map<const Object*, int64_t> ids;
    int64_t next = 1;
    // Numbers an object, then its components, then its children, depth first: a root with two
    // components takes 1 to 3 and its first child 4. The lambda receives itself as `self` so that
    // it can recurse. The numbers are new for each dump, not the ids of a file.
    auto number = [&](auto&& self, const GameObject* g) -> void {
      ids[g] = next++;
      for (auto& c : g->components()) ids[c.get()] = next++;
      for (int i = 0; i < g->transform()->childCount(); ++i) self(self, g->transform()->GetChild(i)->gameObject());
    };
    // Has to finish before Serialize starts, since a reference may point at an object that is
    // written later.
    number(number, go);
    return Builder::Serialize(go, ids, [&](const Object* o) -> json {
      if (auto it = ids.find(o); it != ids.end()) return {{"ref", it->second}};
      return DefaultRef(o);
    });
  }
  json out = json::object();
  JsonWriter w(out, DefaultRef);
  const_cast<Object*>(object)->Reflect(w);
  out["type"] = std::string(object->GetType().name);
  return out;
}

// Fills an existing object from loose fields. With no id table a "ref" fails, while assets and
// prefabs still resolve; "type" is accepted without being checked here. After a throw, fields read
// before the bad one keep their new values.
void Content::ReadFields(Object& target, const json& fields, const std::string& where) {
  try {
    Resolver resolver;
    JsonReader reader(fields, resolver, {"type"});
    target.Reflect(reader);
    reader.Finish();
  } catch (const ContentError& e) {
    throw ContentError(where + ": " + e.what());
  }
}

// Belongs with the world's reset, which removes the prefab roots that the cleared pointers named.
// Assets are destroyed here, so pointers from LoadAsset end too; the content root is kept.
void Content::Reset() {
  auto& c = C();
  c.prefabs.clear();
  c.prefabsLoading.clear();
  c.assets.clear();
  c.runtimeAssets.clear();
  c.templates = nullptr;  // the world's reset deletes the holder scene
}

// ---- Instantiate ----

GameObject* Instantiate(const GameObject* original, Transform* parent) {
  // The clone goes into its parent's scene, or the active one without a parent; if there is none,
  // a scene is created.
  Scene* scene = parent ? parent->gameObject()->scene() : SceneManager::GetActiveScene();
  if (!scene) scene = SceneManager::CreateScene("Untitled");
  GameObject* clone = CloneHierarchy(original, *scene, parent);
  // Named before activation, so hooks that run then see the final name. Cloning a clone adds the
  // suffix again: "Gate(Clone)(Clone)".
  clone->SetName(original->name() + "(Clone)");
  if (scene->isLoaded()) World::Activate({clone});
  return clone;
}

GameObject* Instantiate(const GameObject* original, const Vector3& position, const Quaternion& rotation,
                        Transform* parent) {
  Scene* scene = parent ? parent->gameObject()->scene() : SceneManager::GetActiveScene();
  if (!scene) scene = SceneManager::CreateScene("Untitled");
  GameObject* clone = CloneHierarchy(original, *scene, parent);
  clone->SetName(original->name() + "(Clone)");
  // Placed before Activate, so Awake and OnEnable find the object at its requested position and
  // rotation rather than at the original's.
  clone->transform()->SetPosition(position);
  clone->transform()->SetRotation(rotation);
  if (scene->isLoaded()) World::Activate({clone});
  return clone;
}

}  // namespace engine
