// Content: errors in bad files, assets, prefab instances with overrides, enums.
#include "engine/core/content.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <map>
#include <nlohmann/json.hpp>
#include <span>
#include <string>
#include <vector>

#include "engine/core/find.h"
#include "engine/core/scene.h"
#include "probe.h"
#include "support/engine_test.h"

namespace contenttest {
// The order matters: files may give a mood as a number, so Sleepy is 2, and the name table below
// must follow the same order.
enum class Mood { Calm, Angry, Sleepy };
}  // namespace contenttest

template <>
struct engine::EnumNames<contenttest::Mood> {
  // The array is static because the returned span only points at it and must stay valid after the
  // call.
  static std::span<const char* const> Get() {
    static const char* const names[] = {"Calm", "Angry", "Sleepy"};
    return names;
  }
};

namespace contenttest {

using namespace engine;
using testsupport::Calls;
using testsupport::Probe;
using List = std::vector<std::string>;

// An asset type with a reference to its own type, so that two assets can point at each other.
class Item : public Asset {
  ENGINE_OBJECT(Item, Asset)
 public:
  // The names given here are the keys in the asset's JSON, and the same listing serves loading and
  // Content::Dump.
  void Reflect(Visitor& v) override {
    Super::Reflect(v);
    v.Field("title", title);
    v.Field("price", price);
    v.Field("pairsWith", pairsWith);
  }
  std::string title;
  int price = 0;
  Ref<Item> pairsWith;
};

// A plain record without the engine's base class. Its fields appear in error messages under the
// owner's field, as in 'stats.hp'.
struct Stats {
  int hp = 10;
  float speed = 1.0f;
  void Reflect(Visitor& v) {
    v.Field("hp", hp);
    v.Field("speed", speed);
  }
};

// A component with every kind of field; counts its live instances.
class Holder : public Behaviour {
  ENGINE_OBJECT(Holder, Behaviour)
 public:
  // Constructor and destructor keep the count, so a test can tell whether a failed load left an
  // instance behind, even one that no search finds.
  Holder() { ++live; }
  ~Holder() override { --live; }
  // Leaves a trace in the shared call list, which lets tests prove that no object of a rejected
  // file was ever awake.
  void Awake() override { Calls().push_back(name() + ".Awake"); }
  void Reflect(Visitor& v) override {
    Super::Reflect(v);
    v.Field("item", item);
    v.Field("probe", probe);
    v.Field("object", object);
    v.Field("mood", mood);
    v.Field("numbers", numbers);
    v.Field("stats", stats);
  }
  Ref<Item> item;
  Ref<Probe> probe;
  Ref<GameObject> object;
  Mood mood = Mood::Calm;
  // A non-empty default, so a test can tell a field the file left out from one that was cleared.
  std::vector<int> numbers{7, 8};
  Stats stats;
  static inline int live = 0;
};

// Sets up a small content folder with two scenes in the build list, where index 0 is good and
// index 1 is the file each test writes for itself.
class ContentTest : public testsupport::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Files name their component and asset types as text, so the types must be registered before
    // anything is loaded.
    TypeRegistry::Add<Probe>();
    TypeRegistry::Add<Item>();
    TypeRegistry::Add<Holder>();
    // The list is shared by the whole process and may hold calls from an earlier test.
    Calls().clear();
    WriteContent("build.json", R"({"scenes": ["scenes/good", "scenes/bad"]})");
    WriteContent("scenes/good.scene.json", R"({"objects": [{"name": "Keeper", "components": [{"type": "Holder"}]}]})");
    // Meat and bread pair with each other, which makes a cycle the loader has to cope with.
    WriteContent("assets/items/meat.asset.json",
                 R"({"type": "Item", "title": "Meat", "price": 3, "pairsWith": {"asset": "items/bread"}})");
    WriteContent("assets/items/bread.asset.json",
                 R"({"type": "Item", "title": "Bread", "price": 1, "pairsWith": {"asset": "items/meat"}})");
    // Only names are listed at this point; the bad scene is in the list although its file does not
    // exist yet.
    SceneManager::SetBuildList(Content::LoadBuildList());
  }
  // The base teardown has to come first, since it destroys the scenes and templates that still
  // hold instances. After that, any count above zero is a leak.
  void TearDown() override {
    EngineTest::TearDown();
    EXPECT_EQ(Holder::live, 0);
  }
};

// The text is a bare pointer, so generated strings must be kept in variables that outlive the
// table.
struct BadFile {
  const char* what;
  const char* text;                 // scenes/bad.scene.json
  std::vector<std::string> expect;  // parts of the one error's message, besides the file
};

// `levels` objects, each the only child of the one before.
std::string NestedChildren(int levels) {
  // One level gives {"objects": [{"name": "N", "children": []}]}: the first loop opens the objects
  // and the second closes them in the same number.
  std::string text = R"({"objects": [)";
  for (int i = 0; i < levels; ++i) text += R"({"name": "N", "children": [)";
  for (int i = 0; i < levels; ++i) text += "]}";
  return text + "]}";
}

// Runs each broken file against a good scene that is already loaded. A load must fail with one
// precise message and change nothing, so the state is checked after each case.
TEST_F(ContentTest, EachBadFileFailsWithOneErrorNamingFileObjectComponentAndField) {
  // A reader that recursed this deep without a limit could run out of stack, so the file has to be
  // refused by its depth.
  const std::string deepChildren = NestedChildren(100000);
  // Forty levels stay under the limit of 100, so this gets as far as the id check, and the message
  // must shorten the value it quotes.
  const std::string deepId = R"({"objects": [{"name": "A", "id": )" + std::string(40, '[') + std::string(40, ']') + "}]}";
  // The raw string keeps the backslash, so the file ends the word with a JSON escape for a control
  // character, which the shortened quote never reaches.
  const std::string longWord = R"({"objects": [{"name": "A", "components": [{"type": "Holder", "mood": ")" +
                               std::string(100000, 'x') + R"(\u0001"}]}]})";
  const BadFile cases[] = {
      {"children nested beyond the limit", deepChildren.c_str(), {"nested deeper than 100 levels at byte"}},
      {"a deep value where an id goes", deepId.c_str(), {"object 'A' (id [[...]])", "\"id\" must be a whole number"}},
      {"a long word is quoted by its start", longWord.c_str(),
       {"field 'mood'", "unknown value \"xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx...\""}},
      {"a number outside the double range", R"({"objects": [{"name": "A", "layer": 1e309}]})",
       {"a number is outside the range of a double"}},
      {"a number that is not finite",
       R"({"objects": [{"name": "A", "components": [{"type": "Holder", "stats": {"speed": "NaN"}}]}]})",
       {"object 'A'", "component 'Holder'", "field 'stats.speed': expected finite numbers, got \"NaN\""}},
      {"a number too large for a float",
       R"({"objects": [{"name": "A", "components": [{"type": "Holder", "stats": {"speed": 1e39}}]}]})",
       {"field 'stats.speed': expected finite numbers"}},
      {"JSON syntax error",
       "{\"objects\": [\n  {\"name\": \"A\",\n   \"components\": [{\"type\": \"Holder\", \"mood\": }]}]}",
       {"JSON syntax error at line 3, column 46"}},
      {"unknown type",
       R"({"objects": [{"name": "A", "id": 1, "components": [{"type": "Nope"}]}]})",
       {"object 'A' (id 1)", "unknown type 'Nope'"}},
      {"unknown field",
       R"({"objects": [{"name": "A", "components": [{"type": "Holder", "colour": 1}]}]})",
       {"object 'A'", "component 'Holder'", "unknown field 'colour'"}},
      {"unknown field in a nested record",
       R"({"objects": [{"name": "A", "components": [{"type": "Holder", "stats": {"hpp": 1}}]}]})",
       {"object 'A'", "component 'Holder'", "unknown field 'stats.hpp'"}},
      {"wrong field type",
       R"({"objects": [{"name": "A", "components": [{"type": "Holder", "stats": {"hp": "lots"}}]}]})",
       {"object 'A'", "component 'Holder'", "field 'stats.hp'", "expected a whole number, got string \"lots\""}},
      {"wrong element type",
       R"({"objects": [{"name": "A", "components": [{"type": "Holder", "numbers": [1, "two"]}]}]})",
       {"object 'A'", "component 'Holder'", "field 'numbers[1]'", "expected a whole number"}},
      {"wrong type of an object's own field",
       R"({"objects": [{"name": 5, "components": [{"type": "Holder"}]}]})",
       {"field 'name'", "expected a string, got number 5"}},
      {"dangling reference",
       R"({"objects": [{"name": "A", "id": 1, "components": [{"type": "Holder", "object": {"ref": 99}}]}]})",
       {"object 'A' (id 1)", "component 'Holder'", "field 'object'", "dangling reference", "id 99"}},
      {"duplicate id",
       R"({"objects": [{"name": "A", "id": 1}, {"name": "B", "id": 1, "components": [{"type": "Holder"}]}]})",
       {"object 'B' (id 1)", "id 1 is used twice"}},
      {"reference of the wrong type",
       R"({"objects": [{"name": "A", "id": 1, "components": [{"type": "Holder", "id": 2, "probe": {"ref": 2}}]}]})",
       {"object 'A' (id 1)", "component 'Holder'", "field 'probe'", "reference to a Holder where a Probe is expected"}},
      {"asset where a component is expected",
       R"({"objects": [{"name": "A", "components": [{"type": "Holder", "probe": {"asset": "items/meat"}}]}]})",
       {"object 'A'", "component 'Holder'", "field 'probe'", "reference to a Item where a Probe is expected"}},
      {"missing asset",
       R"({"objects": [{"name": "A", "components": [{"type": "Holder", "item": {"asset": "items/none"}}]}]})",
       {"object 'A'", "component 'Holder'", "field 'item'", "assets/items/none.asset.json"}},
      {"unknown enum name",
       R"({"objects": [{"name": "A", "components": [{"type": "Holder", "mood": "Furious"}]}]})",
       {"object 'A'", "component 'Holder'", "field 'mood'", "unknown value \"Furious\" (one of: Calm, Angry, Sleepy)"}},
      {"error in a child object, after good objects",
       R"({"objects": [{"name": "Fine", "components": [{"type": "Holder"}]},
                       {"name": "Parent", "children": [{"name": "Kid", "components": [{"type": "Holder", "mood": 1.5}]}]}]})",
       {"object 'Kid'", "component 'Holder'", "field 'mood'"}},
  };
  // Loads the scene that has to survive all the failures below.
  SceneManager::LoadScene(0);
  Scene* good = SceneManager::GetActiveScene();
  ASSERT_TRUE(good && good->name() == "good");
  // Drops the call made when the good scene awoke, so that the list must stay empty from here on.
  Calls().clear();
  const int liveBefore = Holder::live;
  // Load errors pile up over the whole test, so the expected number grows by one with each case.
  size_t errors = 0;
  for (const BadFile& c : cases) {
    SCOPED_TRACE(c.what);
    WriteContent("scenes/bad.scene.json", c.text);
    // The log, unlike the error list, is emptied for each case, which allows an exact count of one
    // below.
    log.Clear();
    SceneManager::LoadScene(1);
    // Fatal on purpose: without a new entry, the next line would read an old message or an empty
    // list.
    ASSERT_EQ(SceneManager::loadErrors().size(), ++errors);
    const std::string& message = SceneManager::loadErrors().back();
    EXPECT_NE(message.find("scenes/bad.scene.json"), std::string::npos) << message;
    for (const std::string& part : c.expect) EXPECT_NE(message.find(part), std::string::npos) << message;
    // Two of the cases hold 100000 repeats of something, which must not end up in the message.
    EXPECT_LT(message.size(), 400u) << "a message quotes no more than the start of a value";
    EXPECT_EQ(log.CountOfType(LogType::Error), 1) << log.Dump();
    // Nothing of the file stays: no object built, none awake, the good scene as it was.
    EXPECT_EQ(Holder::live, liveBefore);
    EXPECT_TRUE(Calls().empty());
    EXPECT_EQ(SceneManager::GetActiveScene(), good);
    EXPECT_EQ(SceneManager::sceneCount(), 1);
    EXPECT_EQ(good->objectCount(), 1u);
    // The search includes inactive objects, so a hidden leftover would be found as well.
    EXPECT_EQ(FindObjectsOfType<Holder>(true).size(), 1u);
  }
}

// The build list is read directly, not through a scene load, so the error arrives as an exception.
// The three texts fail on a number's range, on syntax and on an element's type.
TEST_F(ContentTest, ABuildListThatCannotBeReadIsAContentErrorNamingIt) {
  for (const char* text : {R"({"scenes": ["scenes/good"], "x": 1e309})", "[[[[", R"({"scenes": [1]})"}) {
    WriteContent("build.json", text);
    try {
      (void)Content::LoadBuildList();
      // Reached only when nothing was thrown. It does not stop the test, so the remaining texts
      // are still tried.
      ADD_FAILURE() << text;
    } catch (const ContentError& e) {
      EXPECT_NE(std::string(e.what()).find("build.json: "), std::string::npos) << e.what();
    }
  }
}

TEST_F(ContentTest, AFileThatIsNotARegularFileIsRefusedWithoutBlocking) {
  // Opening a named pipe for reading normally waits until someone opens it for writing. Nobody
  // does here, so a loader that simply opened the file would hang the test.
  const auto fifo = contentDir / "scenes" / "bad.scene.json";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  SceneManager::LoadScene(1);
  ASSERT_EQ(SceneManager::loadErrors().size(), 1u);
  EXPECT_NE(SceneManager::loadErrors()[0].find("bad.scene.json: not a regular file"), std::string::npos)
      << SceneManager::loadErrors()[0];
}

// Two objects in a scene and direct loads by path must all end up with the same pointer, including
// through the cycle between meat and bread.
TEST_F(ContentTest, AnAssetIsOneSharedInstancePerPathAndAssetsMayReferToEachOther) {
  WriteContent("scenes/bad.scene.json", R"({"objects": [
    {"name": "A", "components": [{"type": "Holder", "item": {"asset": "items/meat"}}]},
    {"name": "B", "components": [{"type": "Holder", "item": {"asset": "items/meat"}}]}]})");
  SceneManager::LoadScene(1);
  ASSERT_TRUE(SceneManager::loadErrors().empty()) << SceneManager::loadErrors()[0];
  auto holders = FindObjectsOfType<Holder>();
  ASSERT_EQ(holders.size(), 2u);
  Item* meat = Content::LoadAsset<Item>("items/meat");
  EXPECT_EQ(holders[0]->item.Get(), meat);
  EXPECT_EQ(holders[1]->item.Get(), meat);
  // The call without a type returns the same instance as the typed one.
  EXPECT_EQ(Content::LoadAsset("items/meat"), meat);
  EXPECT_EQ(meat->path(), "items/meat");
  // An asset's name is the last part of its path.
  EXPECT_EQ(meat->name(), "meat");
  EXPECT_EQ(meat->title, "Meat");
  EXPECT_EQ(meat->price, 3);
  Item* bread = Content::LoadAsset<Item>("items/bread");
  // Both directions of the cycle lead to the shared instances, not to copies.
  EXPECT_EQ(meat->pairsWith.Get(), bread);
  EXPECT_EQ(bread->pairsWith.Get(), meat);
  // Because each path has one instance, the pointer can serve as a key: the asset reached through
  // a scene object finds the entry made from a direct load.
  std::map<const Item*, int> stock{{meat, 2}, {bread, 5}};
  EXPECT_EQ(stock[holders[1]->item.Get()], 2);
  // A reference is written as its path and not as the other asset's content, so dumping a cycle
  // comes to an end.
  EXPECT_EQ(Content::Dump(bread)["pairsWith"], nlohmann::json({{"asset", "items/meat"}}));

  WriteContent("assets/items/odd.asset.json", R"({"type": "Item", "price": "free"})");
  for (int attempt = 0; attempt < 2; ++attempt) {  // a bad asset is not cached: each load reports it
    try {
      (void)Content::LoadAsset("items/odd");
      ADD_FAILURE() << "a bad asset loaded";
    } catch (const ContentError& e) {
      EXPECT_NE(std::string(e.what()).find("assets/items/odd.asset.json: field 'price'"), std::string::npos) << e.what();
    }
  }
  // The file itself is fine and already loaded as an Item; asking for it as another type must
  // still fail.
  EXPECT_THROW((void)Content::LoadAsset<Holder>("items/meat"), ContentError);
}

TEST_F(ContentTest, EnumsReadByNameOrNumberAndAreWrittenByName) {
  // The second object gives the mood by its position, and 2 is Sleepy.
  WriteContent("scenes/bad.scene.json", R"({"objects": [
    {"name": "A", "components": [{"type": "Holder", "mood": "Angry"}]},
    {"name": "B", "components": [{"type": "Holder", "mood": 2}]}]})");
  SceneManager::LoadScene(1);
  ASSERT_TRUE(SceneManager::loadErrors().empty()) << SceneManager::loadErrors()[0];
  auto holders = FindObjectsOfType<Holder>();
  ASSERT_EQ(holders.size(), 2u);
  EXPECT_EQ(holders[0]->mood, Mood::Angry);
  EXPECT_EQ(holders[1]->mood, Mood::Sleepy);
  // This mood was read from the number 2, yet it is written back as a name.
  EXPECT_EQ(Content::Dump(holders[1]->gameObject())["components"][0]["mood"], "Sleepy");
}

// Places one prefab twice, once with overrides and once plain, and also refers to it as a
// template. Each must keep its own values and its own inner references.
TEST_F(ContentTest, PrefabInstancesApplyOverridesToTheRootAndToChildrenByPath) {
  // Ids here belong to the prefab alone. The root's Holder points at id 3, the Model two levels
  // down, and each instance has to turn that into its own Model.
  WriteContent("prefabs/enemy.prefab.json", R"({"root": {"name": "Enemy", "id": 1,
    "components": [{"type": "Holder", "numbers": [1, 2, 3], "stats": {"hp": 50, "speed": 2.5}, "object": {"ref": 3}}],
    "children": [{"name": "Body", "children": [
      {"name": "Model", "id": 3, "components": [{"type": "Probe", "label": "model"}]}]}]}})");
  // An override key names a component on the root, or a path of child names, a colon and the
  // component, as in Body/Model:Probe. Boss reuses id 1 without clashing with the prefab's own id
  // 1.
  WriteContent("scenes/bad.scene.json", R"({"objects": [
    {"prefab": "enemy", "id": 1, "name": "Boss", "transform": {"localPosition": [1, 2, 3]},
     "overrides": {"Holder": {"stats": {"hp": 500}, "mood": "Angry"}, "Body/Model:Probe": {"label": "boss model"}}},
    {"prefab": "enemy", "id": 2},
    {"name": "Spawner", "components": [{"type": "Holder", "object": {"prefab": "enemy"}}]},
    {"name": "Watcher", "components": [{"type": "Holder", "probe": {"ref": 1, "path": "Body/Model"}}]}]})");
  SceneManager::LoadScene(1);
  ASSERT_TRUE(SceneManager::loadErrors().empty()) << SceneManager::loadErrors()[0];

  GameObject* boss = GameObject::Find("Boss");
  // The second instance sets no name and so keeps the one from the prefab.
  GameObject* plain = GameObject::Find("Enemy");
  ASSERT_TRUE(boss && plain);
  auto* bossHolder = boss->GetComponent<Holder>();
  auto* plainHolder = plain->GetComponent<Holder>();
  EXPECT_EQ(bossHolder->stats.hp, 500);
  EXPECT_FLOAT_EQ(bossHolder->stats.speed, 2.5f);  // fields an override leaves out keep the prefab's values
  // The override does not mention the numbers, so they come from the prefab, not from the defaults
  // in the class.
  EXPECT_EQ(bossHolder->numbers, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(bossHolder->mood, Mood::Angry);
  EXPECT_EQ(boss->transform()->localPosition(), Vector3(1, 2, 3));
  Probe* bossModel = boss->transform()->Find("Body/Model")->GetComponent<Probe>();
  EXPECT_EQ(bossModel->label, "boss model");
  EXPECT_EQ(bossHolder->object.Get(), bossModel->gameObject());  // the prefab's inner reference, per instance
  // An object inside an instance, reached from the instance's id by its path.
  EXPECT_EQ(GameObject::Find("Watcher")->GetComponent<Holder>()->probe.Get(), bossModel);

  // The plain instance shows that the overrides on Boss changed neither the template nor its
  // sibling.
  EXPECT_EQ(plainHolder->stats.hp, 50);
  EXPECT_EQ(plainHolder->mood, Mood::Calm);
  EXPECT_EQ(plain->transform()->Find("Body/Model")->GetComponent<Probe>()->label, "model");
  // Points at its own Model, not at the one inside Boss.
  EXPECT_EQ(plainHolder->object.Get(), plain->transform()->Find("Body/Model")->gameObject());

  // {"prefab": name} is the template, outside every loaded scene.
  auto* spawner = GameObject::Find("Spawner")->GetComponent<Holder>();
  GameObject* templ = Content::LoadPrefab("enemy");
  EXPECT_EQ(spawner->object.Get(), templ);
  // The template is kept inactive and never awake, so its components do not run while it waits to
  // be copied.
  EXPECT_FALSE(templ->activeInHierarchy());
  EXPECT_FALSE(templ->GetComponent<Holder>()->IsAwake());
  EXPECT_EQ(templ->GetComponent<Holder>()->stats.hp, 50);
  // The four are Boss, Enemy, Spawner and Watcher. The template has a Holder and a Probe too, but
  // the search covers only loaded scenes.
  EXPECT_EQ(FindObjectsOfType<Holder>(true).size(), 4u);
  EXPECT_EQ(FindObjectsOfType<Probe>(true).size(), 2u);
}

// Each mistake in an instance, an override or a path into an instance must fail the whole scene
// and name the place.
TEST_F(ContentTest, BadPrefabInstancesFailTheSceneWithTheOverrideNamed) {
  // Body exists but carries no component, which separates a missing child from a missing
  // component.
  WriteContent("prefabs/enemy.prefab.json", R"({"root": {"name": "Enemy", "components": [{"type": "Holder"}],
    "children": [{"name": "Body"}]}})");
  // The first text goes inside the array of objects, so it may hold two objects with a comma
  // between them. The second is the part of the message to look for.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"prefab": "enemy", "overrides": {"Body/Nope:Holder": {}}})", "override 'Body/Nope:Holder': no child 'Body/Nope'"},
      {R"({"prefab": "enemy", "overrides": {"Body:Holder": {}}})", "override 'Body:Holder': no component 'Holder'"},
      {R"({"prefab": "enemy", "overrides": {"Holder": {"stats": {"hp": true}}}})", "override 'Holder', field 'stats.hp'"},
      {R"({"prefab": "missing"})", "prefabs/missing.prefab.json"},
      {R"({"prefab": "enemy", "id": 1}, {"name": "W", "components": [{"type": "Holder", "object": {"ref": 1, "path": "Legs"}}]})",
       "field 'object': no child 'Legs' under 'Enemy'"},
      {R"({"prefab": "enemy", "id": 1}, {"name": "W", "components": [{"type": "Holder", "object": {"ref": 1, "path": 3}}]})",
       "\"path\" must be a string of child names"},
  };
  SceneManager::LoadScene(0);
  // Counted before the prefab is first used, so the template is not yet included.
  const int liveBefore = Holder::live;
  for (auto [object, expect] : cases) {
    SCOPED_TRACE(object);
    WriteContent("scenes/bad.scene.json", std::string(R"({"objects": [)") + object + "]}");
    // Compares with the count just before the load, so each case has to add exactly one error.
    const size_t before = SceneManager::loadErrors().size();
    SceneManager::LoadScene(1);
    ASSERT_EQ(SceneManager::loadErrors().size(), before + 1);
    const std::string& message = SceneManager::loadErrors().back();
    EXPECT_NE(message.find("scenes/bad.scene.json"), std::string::npos) << message;
    EXPECT_NE(message.find(expect), std::string::npos) << message;
    // The first case loads the template with its one Holder, and later cases reuse it, so the
    // surplus stays at one. An instance left from a failed scene would raise it.
    EXPECT_EQ(Holder::live, liveBefore + 1);  // the cached template only
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "good");
  }
}

// Object A is inactive and its component disabled, and it refers to B, which comes later in the
// file, so references must resolve after all objects are known.
TEST_F(ContentTest, ObjectFieldsAndReferencesBetweenObjectsOfAScene) {
  // Both references use id 3, which is an object. The GameObject field takes the object itself,
  // while the Probe field takes the Probe on it.
  WriteContent("scenes/bad.scene.json", R"({"objects": [
    {"name": "A", "id": 1, "active": false, "layer": 5, "tag": "Enemy",
     "transform": {"localPosition": [1, 2, 3], "localRotation": [0, 90, 0], "localScale": [2, 2, 2]},
     "components": [{"type": "Holder", "id": 2, "enabled": false, "object": {"ref": 3}, "probe": {"ref": 3}}]},
    {"name": "B", "id": 3, "components": [{"type": "Probe", "id": 4, "label": "b"}]}]})");
  SceneManager::LoadScene(1);
  ASSERT_TRUE(SceneManager::loadErrors().empty()) << SceneManager::loadErrors()[0];
  // Inactive objects have to be included, or A would not be found.
  auto holders = FindObjectsOfType<Holder>(true);
  ASSERT_EQ(holders.size(), 1u);
  Holder* h = holders[0];
  GameObject* a = h->gameObject();
  EXPECT_FALSE(a->activeSelf());
  // The component was loaded and filled in, but on an inactive object it does not awake.
  EXPECT_FALSE(h->IsAwake());
  EXPECT_EQ(a->layer(), 5);
  EXPECT_EQ(a->tag(), "Enemy");
  EXPECT_FALSE(h->enabled());
  EXPECT_EQ(a->transform()->localPosition(), Vector3(1, 2, 3));
  // The file gives the rotation as Euler angles in degrees, and reading them back involves
  // rounding, hence the tolerance.
  EXPECT_NEAR(a->transform()->localEulerAngles().y, 90.0f, 1e-3f);
  EXPECT_EQ(a->transform()->localScale(), Vector3(2, 2, 2));
  GameObject* b = GameObject::Find("B");
  ASSERT_TRUE(b);
  EXPECT_EQ(h->object.Get(), b);
  EXPECT_EQ(h->probe.Get(), b->GetComponent<Probe>());
  EXPECT_EQ(h->numbers, (std::vector<int>{7, 8}));  // absent fields keep their defaults
  EXPECT_EQ(h->stats.hp, 10);
}

}  // namespace contenttest
