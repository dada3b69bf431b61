// The art tool: several art files merged into one book, clashes named by file, and the packaged
// atlas kept in step with the art files.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "tools/atlas_art/ArtBook.h"

namespace {
namespace fs = std::filesystem;

const char* kDot = R"({"size": [8, 8], "layers": [{"circle": [4, 4, 3], "fill": "mint"}]})";

class ArtBookTest : public ::testing::Test {
protected:
    fs::path dir = fs::temp_directory_path() / ("art_book_test_" + std::to_string(::getpid()));
    void SetUp() override { fs::create_directories(dir); }
    void TearDown() override { fs::remove_all(dir); }
    void Write(const std::string& name, const std::string& text) { std::ofstream(dir / name) << text; }
    static std::string Sprites(const std::string& body) { return R"({"sprites": {)" + body + "}}"; }
};

TEST_F(ArtBookTest, MergesEveryArtFileOfTheFolderAndSharesThePalette) {
    Write("art.json", R"({"palette": {"mint": "#00FF80"}, "sprites": {"a": )" + std::string(kDot) + "}}");
    Write("art_items.json", Sprites(std::string(R"("b": )") + kDot));
    Write("notes.json", Sprites(std::string(R"("c": )") + kDot));  // not an art file
    ArtBook book;
    std::string error;
    ASSERT_TRUE(book.LoadFolder(dir.string(), error)) << error;
    EXPECT_EQ(book.Origin("a"), (dir / "art.json").string());
    EXPECT_EQ(book.Origin("b"), (dir / "art_items.json").string());
    EXPECT_EQ(book.Origin("c"), "");

    fs::path out = dir / "out";
    fs::create_directories(out);
    ASSERT_EQ(book.Write(out.string(), error), 2) << error;
    EXPECT_TRUE(fs::exists(out / "a.png") && fs::exists(out / "b.png"));
    // The second file's sprite is painted in the first file's colour, not the default white.
    ArtCanvas::Rgba centre = book.Paint("b").At(4, 4);
    EXPECT_NEAR(centre.r, 0, 0.01);
    EXPECT_NEAR(centre.g, 1, 0.01);
    EXPECT_NEAR(centre.b, 128 / 255.0, 0.01);
}

TEST_F(ArtBookTest, AClashNamesBothFiles) {
    struct Case {
        std::string second, expect;
    };
    const Case cases[] = {
        {Sprites(std::string(R"("a": )") + kDot), "sprite \"a\" is in both"},
        {R"({"palette": {"mint": "#112233"}, "sprites": {}})", "colour \"mint\" differs in"},
        {Sprites(R"("d": {"layers": []})"), "sprite \"d\" has no size"},
        {R"({"sprites": [)", "art_zz.json"},
        {R"({"palette": {}})", "no \"sprites\" object"},
    };
    Write("art.json", R"({"palette": {"mint": "#00FF80"}, "sprites": {"a": )" + std::string(kDot) + "}}");
    for (const auto& c : cases) {
        Write("art_zz.json", c.second);
        ArtBook book;
        std::string error;
        EXPECT_FALSE(book.LoadFolder(dir.string(), error)) << c.second;
        EXPECT_NE(error.find(c.expect), std::string::npos) << error;
        if (c.expect.starts_with("sprite \"a\"") || c.expect.starts_with("colour")) {
            EXPECT_NE(error.find("art.json and " + (dir / "art_zz.json").string()), std::string::npos) << error;
        }
    }
}

TEST_F(ArtBookTest, AnEmptyFolderIsRefused) {
    ArtBook book;
    std::string error;
    EXPECT_FALSE(book.LoadFolder(dir.string(), error));
    EXPECT_NE(error.find("no art*.json"), std::string::npos) << error;
}

// Every sprite of the art files has its PNG and its atlas entry, and the atlas names nothing the art
// files lack: someone who edits an art file and forgets to rerun the tool is caught here.
TEST(PackagedAtlas, MatchesTheArtFiles) {
    std::string atlasDir = HEROLINK_RESOURCE_DIR "/Atlas";
    ArtBook book;
    std::string error;
    ASSERT_TRUE(book.LoadFolder(atlasDir, error)) << error;
    std::ifstream in(atlasDir + "/atlas.json");
    auto atlas = nlohmann::json::parse(in)["sprites"];
    for (auto& [name, entry] : atlas.items()) {
        EXPECT_NE(book.Origin(name), "") << name << " is in atlas.json but in no art file";
        EXPECT_TRUE(fs::exists(atlasDir + "/" + entry.value("file", ""))) << name;
    }
    EXPECT_EQ(book.Index()["sprites"], atlas) << "the atlas is stale: rerun atlas_art";
}
}  // namespace
