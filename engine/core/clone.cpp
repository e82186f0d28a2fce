/*
 * Copies a GameObject hierarchy in two passes: first it builds every object and component, then it
 * copies their fields by running Reflect on the original, which fills a tape, and on the copy,
 * which reads it back. Both visits must meet the same kinds of field in the same order, as names
 * serve only for error texts. References into the hierarchy are redirected to the copies, which is
 * why all copies must exist before any field is played back.
 */
#include "engine/core/clone.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/reflect.h"
#include "engine/core/scratch.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"

namespace engine {
namespace {

// The fields of one object as a visit of its Reflect met them, values held by copy: a Reflect
// may hand the visitor a local (a name read through its getter), so pointers would not do.
struct Tape {
  struct Entry {
    enum class Kind { Leaf, Reference, Record, Array } kind;
    const LeafOps* ops = nullptr;  // a leaf's
    void* value = nullptr;         // a leaf's copy, in `chunks`
    Object* target = nullptr;      // a reference's
    size_t size = 0;               // an array's element count
  };
  static constexpr size_t kChunk = 4096;

  std::vector<Entry> entries;
  std::vector<std::unique_ptr<std::byte[]>> chunks;  // kept between clones
  size_t chunk = 0, used = 0;
  std::vector<std::unique_ptr<std::byte[]>> large;   // values bigger than a chunk

  void* Allocate(size_t size, size_t align) {
    // An oversized value gets a block of its own, freed by Clear(), and leaves the chunk position
    // alone.
    if (size > kChunk) return large.emplace_back(new std::byte[size]).get();
    // Rounds up to the next multiple of align: 13 used with an align of 8 gives (13 + 7) / 8 * 8 =
    // 16.
    used = (used + align - 1) / align * align;
    if (chunk == chunks.size() || used + size > kChunk) {
      // With 4088 bytes used, 16 more do not fit: the tail is left unused and the value starts the
      // next chunk at 0. Chunks kept from an earlier clone are taken before a new one is made.
      if (chunk < chunks.size() && used > 0) ++chunk;
      if (chunk == chunks.size()) chunks.emplace_back(new std::byte[kChunk]);
      used = 0;
    }
    void* at = chunks[chunk].get() + used;
    used += size;
    return at;
  }
  // The leaf copies were constructed in raw bytes, so they are destroyed by hand, and before
  // `large` is released, since some live there. The chunks stay, and only the position goes back
  // to the start.
  void Clear() {
    for (const Entry& e : entries)
      if (e.kind == Entry::Kind::Leaf) e.ops->destroy(e.value);
    entries.clear();
    large.clear();
    chunk = used = 0;
  }
};

// A tape borrowed from a free list for the length of one clone, so that its storage outlives it.
class BorrowedTape {
 public:
  // A clone started while another is running does not find that one's tape in the list, so the two
  // never share one.
  BorrowedTape() {
    auto& free = Free();
    if (free.empty()) {
      tape_ = std::make_unique<Tape>();
    } else {
      tape_ = std::move(free.back());
      free.pop_back();
    }
  }
  ~BorrowedTape() {
    // Runs on an exception too, so a tape in the free list is always empty.
    tape_->Clear();
    Free().push_back(std::move(tape_));
  }
  BorrowedTape(const BorrowedTape&) = delete;
  Tape& operator*() { return *tape_; }

 private:
  static std::vector<std::unique_ptr<Tape>>& Free() {
    // Never deleted, so it stays usable during static destruction. It has no lock, so clones must
    // not run on several threads at once.
    static auto* free = new std::vector<std::unique_ptr<Tape>>;
    return *free;
  }
  std::unique_ptr<Tape> tape_;
};

class Recorder final : public Visitor {
 public:
  explicit Recorder(Tape& tape) : tape_(tape) {}
  void Leaf(std::string_view, void* value, const LeafOps& ops) override {
    void* copy = tape_.Allocate(ops.size, ops.align);
    ops.construct(copy, value);
    // Keeps the address of `ops`, which must therefore stay valid until the tape is cleared.
    tape_.entries.push_back({Tape::Entry::Kind::Leaf, &ops, copy, nullptr, 0});
  }
  void Reference(std::string_view, RefBase& ref, const RefKind&) override {
    tape_.entries.push_back({Tape::Entry::Kind::Reference, nullptr, nullptr, ref.GetObject(), 0});
  }
  bool BeginRecord(std::string_view) override {
    tape_.entries.push_back({Tape::Entry::Kind::Record, nullptr, nullptr, nullptr, 0});
    return true;
  }
  void EndRecord() override {}
  size_t BeginArray(std::string_view, size_t size) override {
    tape_.entries.push_back({Tape::Entry::Kind::Array, nullptr, nullptr, nullptr, size});
    return size;
  }
  void EndArray() override {}

 private:
  Tape& tape_;
};

// Originals and their copies, sorted by original for the references' look-ups.
using Copies = std::vector<std::pair<const Object*, Object*>>;

class Player final : public Visitor {
 public:
  Player(const Tape& tape, const Copies& copies) : tape_(tape), copies_(copies) {}
  void Leaf(std::string_view name, void* value, const LeafOps& ops) override {
    const Tape::Entry& e = Next(Tape::Entry::Kind::Leaf, name);
    // One LeafOps object stands for one type here, so a copy whose field has another type is
    // caught before the assignment.
    if (e.ops != &ops) Mismatch(name);
    ops.assign(value, e.value);
  }
  void Reference(std::string_view name, RefBase& ref, const RefKind&) override {
    const Object* target = Next(Tape::Entry::Kind::Reference, name).target;
    auto it = std::lower_bound(copies_.begin(), copies_.end(), target,
                               [](const auto& pair, const Object* o) { return pair.first < o; });
    // A target outside the hierarchy is not in the list, and neither is null, so both are set
    // unchanged.
    ref.Set(it != copies_.end() && it->first == target ? it->second : target);
  }
  bool BeginRecord(std::string_view name) override {
    Next(Tape::Entry::Kind::Record, name);
    return true;
  }
  void EndRecord() override {}
  // Answers with the original's element count, not the copy's own, which may differ in a freshly
  // built component.
  size_t BeginArray(std::string_view name, size_t) override { return Next(Tape::Entry::Kind::Array, name).size; }
  void EndArray() override {}
  // Catches a copy that visited fewer fields than were recorded; Next() catches extra ones and
  // those of another kind.
  void Finish() const {
    if (next_ != tape_.entries.size()) Mismatch("the end");
  }

 private:
  const Tape::Entry& Next(Tape::Entry::Kind kind, std::string_view name) {
    if (next_ == tape_.entries.size() || tape_.entries[next_].kind != kind) Mismatch(name);
    return tape_.entries[next_++];
  }
  [[noreturn]] static void Mismatch(std::string_view name) {
    throw std::logic_error("clone: the copy's fields do not follow the original's at '" + std::string(name) + "'");
  }
  const Tape& tape_;
  const Copies& copies_;
  size_t next_ = 0;
};

// Pass 1: the objects and components, parent before children, each paired with its original.
GameObject* Build(const GameObject* original, Scene& scene, Transform* parent, Copies& pairs) {
  GameObject* go = World::NewGameObject(original->name(), original->transform()->GetType(), &scene);
  if (parent) World::SetParent(go->transform(), parent);
  pairs.emplace_back(original, go);
  pairs.emplace_back(original->transform(), go->transform());
  // The transform came with the new object and is paired above; adding it here would ask for a
  // second one.
  for (const auto& c : original->components())
    if (c.get() != original->transform()) pairs.emplace_back(c.get(), World::AddComponent(go, c->GetType()));
  Transform* t = original->transform();
  for (int i = 0; i < t->childCount(); ++i) Build(t->GetChild(i)->gameObject(), scene, go->transform(), pairs);
  return go;
}

}  // namespace

GameObject* CloneHierarchy(const GameObject* original, Scene& scene, Transform* parent) {
  // The same pairs twice: `order` keeps creation order for the field pass, and `sorted` goes by
  // the original's address for the player's binary search.
  Scratch<std::pair<const Object*, Object*>> order, sorted;
  GameObject* root = Build(original, scene, parent, order.items);
  sorted.items.assign(order.items.begin(), order.items.end());
  std::sort(sorted.items.begin(), sorted.items.end());
  // Pass 2: the fields, in creation order, once every copy exists.
  BorrowedTape tape;
  for (const auto& [from, to] : order.items) {
    Recorder recorder(*tape);
    // Reflect is not const because a visitor may write; the recorder only reads what it is handed.
    const_cast<Object*>(from)->Reflect(recorder);
    Player player(*tape, sorted.items);
    to->Reflect(player);
    player.Finish();
    (*tape).Clear();
  }
  return root;
}

}  // namespace engine
