/*
 * Writes small files into a temporary content folder and checks what Resources and Instantiate
 * make of them. A template is parsed from JSON into an asset, and each Instantiate builds a
 * separate tree from it, whose registered components read their own properties. The content root
 * and the cache are shared state, so the fixture sets and drops the root around a test, and a test
 * that rewrites a file clears the cache before loading it again. Refused loads are checked by
 * their result and by the captured log.
 */
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>

#include "engine/log/Log.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "tests/engine/EngineFixture.h"

namespace fs = std::filesystem;

namespace {
// Test components that a template carries.
struct Health : Component {
    int hp = 0;
    std::string label;
    Vector3 offset;
    Color tint;
    bool awakeSawChild = false;
    // A property may be left out of the template: the entry for Head gives just hp, and the one
    // for Hidden gives none.
    void LoadProperties(const nlohmann::json& p, TemplateContext& ctx) override {
        Component::LoadProperties(p, ctx);
        props::Read(p, "hp", hp);
        props::Read(p, "label", label);
        props::Read(p, "offset", offset);
        props::Read(p, "tint", tint);
    }
    // Finds the path only if the children are in place when Awake runs, so the flag records the
    // order of building and waking.
    void Awake() override { awakeSawChild = transform()->Find("Body/Head") != nullptr; }
};
struct Pointer : Component {
    Ref<Health> target;
    void LoadProperties(const nlohmann::json& p, TemplateContext& ctx) override {
        std::string path;
        // The path is resolved through the context, which keeps the handle inside the copy being
        // built. The target sits deeper in the tree than this component, so it must exist before
        // properties are read.
        if (props::Read(p, "target", path)) target = ctx.FindComponent<Health>(path);
    }
};
// Registration ties the class to the name that a template gives as "type"; an unregistered name is
// refused.
REGISTER_COMPONENT(Health);
REGISTER_COMPONENT(Pointer);

const char* kGood = R"({
  "name": "Enemy",
  "transform": { "position": [1, 2, 3], "scale": [2, 2] },
  "components": [ { "type": "Health", "hp": 12, "label": "boss", "offset": [0, 0.5], "tint": "#FF000080" },
                  { "type": "Pointer", "target": "Body/Head" } ],
  "children": [
    { "name": "Body", "children": [
        { "name": "Head", "components": [ { "type": "Health", "hp": 3 } ] },
        { "name": "Hidden", "active": false, "components": [ { "type": "Health" } ] } ] }
  ]
})";

class TemplateTest : public EngineTest {
protected:
    fs::path root;
    void SetUp() override {
        EngineTest::SetUp();
        root = fs::temp_directory_path() / ("herolink-res-" + std::to_string(::getpid()));
        // Created up front because an output stream does not make missing folders.
        fs::create_directories(root / "Prefabs");
        Resources::SetRoot(root.string());
    }
    void TearDown() override {
        // The root is dropped before its folder is deleted, so Resources is not left pointing at a
        // removed path.
        Resources::SetRoot("");
        fs::remove_all(root);
        EngineTest::TearDown();
    }
    // The temporary stream closes at the end of the statement, so the text is in the file before a
    // load follows. An existing file is replaced.
    void Write(const std::string& rel, const std::string& text) { std::ofstream(root / rel) << text; }
};

TEST_F(TemplateTest, NestedTreeWithRegisteredComponentsInstantiates) {
    Write("Prefabs/Enemy.json", kGood);
    auto tmpl = Resources::Load<Template>("Prefabs/Enemy");
    ASSERT_TRUE(tmpl);
    GameObject* a = Instantiate(tmpl);
    GameObject* b = Instantiate(tmpl);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->name, "Enemy(Clone)");
    EXPECT_EQ(a->transform()->localPosition(), Vector3(1, 2, 3));
    // The template gives two numbers: a scale keeps 1 for z, while the offset below gets 0.
    EXPECT_EQ(a->transform()->localScale(), Vector3(2, 2, 1));
    auto* h = a->GetComponent<Health>();
    ASSERT_TRUE(h);
    EXPECT_EQ(h->hp, 12);
    EXPECT_EQ(h->label, "boss");
    EXPECT_EQ(h->offset, Vector3(0, 0.5f, 0));
    // The last two hex digits are the alpha: 80 is 128, hence 128/255.
    EXPECT_EQ(h->tint, Color(1, 0, 0, 128 / 255.0f));
    EXPECT_TRUE(h->awakeSawChild) << "Awake runs once the whole tree exists";

    Transform* head = a->transform()->Find("Body/Head");
    ASSERT_TRUE(head);
    EXPECT_EQ(a->GetComponent<Pointer>()->target.Get(), head->GetComponent<Health>())
        << "references resolve inside their own copy";
    // The second copy has a Head of its own, so its pointer must not lead into the first.
    EXPECT_NE(b->GetComponent<Pointer>()->target.Get(), head->GetComponent<Health>());
    EXPECT_FALSE(a->transform()->Find("Body/Hidden")->gameObject()->activeSelf());

    // Clones a live object instead of a template, and the loaded hp of 3 has to come along.
    GameObject* copy = Instantiate(head->gameObject(), a);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->name, "Head(Clone)");
    EXPECT_EQ(copy->GetComponent<Health>()->hp, 3);
}

TEST_F(TemplateTest, BrokenTemplatesAreRefusedWithPathAndLine) {
    struct Case {
        const char* text;
        const char* expect;
    };
    const Case cases[] = {
        {"{\n  \"name\": \"X\",\n  \"components\": [ { \"type\": \"Health\", } ]\n}", "line 3"},
        {R"({"name": "X", "components": [ { "type": "NoSuchThing" } ]})", "unknown component type \"NoSuchThing\""},
        {R"({"name": "X", "children": [ 5 ]})", "/children/0"},
        {R"({"name": 3})", "/name"},
    };
    for (const Case& c : cases) {
        Write("Prefabs/Bad.json", c.text);
        // The cases share one path, so the cache is emptied to have the new text read.
        Resources::ClearCache();
        LogCapture log;
        EXPECT_FALSE(Resources::Load<Template>("Prefabs/Bad")) << c.text;
        EXPECT_TRUE(log.Contains("Prefabs/Bad")) << c.text;
        EXPECT_TRUE(log.Contains(c.expect)) << c.text << "\nwanted: " << c.expect;
    }
}

TEST_F(TemplateTest, MissingResourceNamesThePath) {
    LogCapture log;
    EXPECT_FALSE(Resources::Load<TextAsset>("Config/Nope"));
    EXPECT_FALSE(Resources::Load<TextAsset>("../etc/passwd")) << "paths never leave the content folder";
    EXPECT_TRUE(log.Contains("Config/Nope"));
    EXPECT_EQ(Instantiate(std::shared_ptr<Template>()), nullptr);
}

TEST_F(TemplateTest, ProvidedAssetsAreServedByPathAndOutliveCacheClears) {
    Write("Prefabs/Enemy.json", kGood);
    std::string error;
    // Parsed under the same path as the file, so the two are told apart by their content: this one
    // is named Made, the file's Enemy.
    auto made = Template::Parse(R"({"name": "Made"})", "Prefabs/Enemy", error);
    ASSERT_TRUE(made) << error;
    Resources::Provide("Prefabs/Enemy", made);
    EXPECT_EQ(Resources::Load<Template>("Prefabs/Enemy"), made) << "a provided asset wins over the file";
    Resources::ClearCache();
    Resources::UnloadUnusedAssets();
    EXPECT_EQ(Resources::Load<Template>("Prefabs/Enemy"), made);
    // The template provided for this path does not hide the file from a load that asks for text.
    EXPECT_EQ(Resources::Load<TextAsset>("Prefabs/Enemy")->text, kGood) << "provided per asset type";
    // The type is spelled out because it cannot be deduced from nullptr.
    Resources::Provide<Template>("Prefabs/Enemy", nullptr);  // withdrawn: the file again
    EXPECT_EQ(Resources::Load<Template>("Prefabs/Enemy")->name(), "Enemy");
}

TEST_F(TemplateTest, TextAssetsLoadByPathWithoutExtension) {
    fs::create_directories(root / "Config");
    Write("Config/Cof_Test.xml", "<root/>");
    // No extension is given, and the .xml file is found just as the .json one was for the same
    // asset type.
    auto t = Resources::Load<TextAsset>("Config/Cof_Test");
    ASSERT_TRUE(t);
    EXPECT_EQ(t->text, "<root/>");
}
}  // namespace
