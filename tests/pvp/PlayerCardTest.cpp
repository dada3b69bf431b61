/*
 * Builds a player card from its prefab, fills it in different ways and reads back the sprites,
 * texts and active flags it ends up with. DefultSet fills it from the local account and counters,
 * RankSet from a ranking row and InitState from plain arguments. Several tests fill one card
 * repeatedly, so a later call must also undo what an earlier one left behind. The ratio test needs
 * no card, because RatioText is static.
 */
#include <string>
#include <vector>

#include "core/ConfigLoadMgr.h"
#include "core/WordStork.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "pvp/UIPartPlayerCard.h"
#include "tests/pvp/MatchFixture.h"

namespace {
using Ostframework::ConfigLoadMgr;

class PlayerCardTest : public MatchTest {
protected:
    UIPartPlayerCard* card = nullptr;

    void SetUp() override {
        MatchTest::SetUp();
        auto tmpl = Resources::Load<Template>(UIPartPlayerCard::path_prefab);
        // A fatal failure in SetUp makes gtest skip the test body, so the tests can use card
        // without a null check.
        ASSERT_TRUE(tmpl);
        GameObject* go = Instantiate(tmpl, ui->uiParent.Get());
        card = go->GetComponent<UIPartPlayerCard>();
        ASSERT_NE(card, nullptr);
        Step();
    }
    // A missing image or sprite reads as an empty name, so it fails a comparison instead of being
    // dereferenced.
    static std::string SpriteOf(E& e) {
        Image* image = e.eImage();
        return image && image->sprite() ? image->sprite()->name : "";
    }
    static std::string TextOf(E& e) { return e.eText() ? e.eText()->text() : ""; }
    // Counts by the stars' own active flags; whether the row object obj_pvpStar is shown has to be
    // checked separately.
    int StarsShown() {
        int n = 0;
        for (E& star : card->obj_pvpStarArray) n += star.gObject->activeSelf() ? 1 : 0;
        return n;
    }
    // Builds the expected line from the word table, so rewording an entry does not break the
    // tests.
    static std::string WinsLine(int wins, const std::string& ratio) {
        return WordStork::Format(WordStork::GetWord(10055), wins) + "  " +
               WordStork::Format(WordStork::GetWord(10057), ratio);
    }
};

TEST(PlayerCardRatio, TruncatesTheSinglePrecisionQuotient) {
    struct Case { int wins, losses; const char* ratio; };
    // With no matches played there is nothing to divide by, and the text is still 0%. The float
    // nearest to 0.53 lies just below it, so 53 wins in 100 truncate to 52%, where rounding would
    // give 53%.
    for (Case c : std::vector<Case>{{0, 0, "0%"}, {0, 5, "0%"}, {2, 1, "66%"}, {53, 47, "52%"}, {1, 0, "100%"},
                                    {1, 3, "25%"}})
        EXPECT_EQ(UIPartPlayerCard::RatioText(c.wins, c.losses), c.ratio) << c.wins << "/" << c.losses;
}

TEST_F(PlayerCardTest, StarsShowAsARowUntilTheyOutgrowIt) {
    const int images = static_cast<int>(card->obj_pvpStarArray.size());
    ASSERT_EQ(images, 5);
    struct Case { int stars; bool numeric; int shown; const char* number; };
    // Five stars still fit the five images; six is the first count shown as a number. The closing
    // case of 2 follows 12 on the same card, so the row must come back and the number must go.
    for (Case c : std::vector<Case>{{0, false, 0, ""}, {3, false, 3, ""}, {5, false, 5, ""}, {6, true, 0, "6"},
                                    {12, true, 0, "12"}, {2, false, 2, ""}}) {
        card->SetStar(c.stars);
        EXPECT_EQ(card->obj_pvpStar.gObject->activeSelf(), !c.numeric) << c.stars;
        EXPECT_EQ(card->obj_pvpStar_haveNumber.gObject->activeSelf(), c.numeric) << c.stars;
        if (c.numeric) EXPECT_EQ(TextOf(card->tex_star_number), c.number);
        else EXPECT_EQ(StarsShown(), c.shown) << c.stars;
    }
}

TEST_F(PlayerCardTest, TheOwnCardComesFromTheAccountAndItsCounters) {
    AccountSave& account = *LocalSaveMgr::accountDat;
    account.playerName = "Lumen";
    account.headPortrait = 1021;
    account.headPortraitBox = 1027;
    account.cardBg = 1033;
    account.playerTitle = 1044;
    // As the checks below read them: dan 9, 2 stars, 3 wins and 1 loss, which gives 3 / 4 = 75%.
    SetCounters(9, 2, 3, 1);
    card->DefultSet();
    EXPECT_EQ(SpriteOf(card->ima_headPortrait), "head_1021");
    EXPECT_EQ(SpriteOf(card->ima_headPortraitBox), "frame_1027");
    EXPECT_EQ(SpriteOf(card->bg), "cardbg_1033");
    EXPECT_EQ(TextOf(card->tex_playerName), "Lumen");
    EXPECT_EQ(TextOf(card->tex_playerTitle), WordStork::GetWord(ConfigLoadMgr::goodsConfigMgr.GetData(1044)->nameId));
    const Cof_Rank* dan = ConfigLoadMgr::rankCgMgr.GetData(9);
    EXPECT_EQ(SpriteOf(card->ima_pvpLevel), dan->rankIcon);
    EXPECT_EQ(TextOf(card->tex_pvpLevel), dan->rankNumber);
    EXPECT_EQ(StarsShown(), 2);
    EXPECT_EQ(TextOf(card->tex_pvpScore), WinsLine(3, "75%"));
    EXPECT_FALSE(card->rankObj.gObject->activeSelf());
}

TEST_F(PlayerCardTest, UnknownIdsLeaveTheirPartAndSetTheRest) {
    card->InitState(1020, 1025, "First", 1043, 4, 1, 0, 0, 1034);
    // Portrait, frame, title, dan and background ids are all unknown here. Each must be skipped on
    // its own: returning at the first one would also lose the name, the 4 stars and the score of
    // this second call.
    card->InitState(999, 998, "Second", 997, 9999, 4, 0, 2, 996);
    EXPECT_EQ(SpriteOf(card->ima_headPortrait), "head_1020");
    EXPECT_EQ(SpriteOf(card->ima_headPortraitBox), "frame_1025");
    EXPECT_EQ(SpriteOf(card->bg), "cardbg_1034");
    EXPECT_EQ(TextOf(card->tex_playerTitle), WordStork::GetWord(ConfigLoadMgr::goodsConfigMgr.GetData(1043)->nameId));
    EXPECT_EQ(TextOf(card->tex_pvpLevel), ConfigLoadMgr::rankCgMgr.GetData(4)->rankNumber);
    EXPECT_EQ(TextOf(card->tex_playerName), "Second");
    EXPECT_EQ(StarsShown(), 4);
    EXPECT_EQ(TextOf(card->tex_pvpScore), WinsLine(0, "0%"));
}

TEST_F(PlayerCardTest, ARankRowFillsTheCardAndItsBadge) {
    struct Case { int place; const char* sprite; const char* number; };
    // Places 1 to 3 have a sprite of their own and no number; other places share one sprite and
    // need the text. Place 0 is printed as a number, while -1 means unranked. Going from 3 to 4 on
    // one card checks that the number appears again.
    for (Case c : std::vector<Case>{{1, "pvp16", ""}, {2, "pvp15", ""}, {3, "pvp14", ""}, {4, "krn23", "4"},
                                    {0, "krn23", "0"}, {-1, "krn23", "Unranked"}}) {
        NetworkFrame::RankInfo row;
        row.PlayerName = "Ranked" + std::to_string(c.place);
        row.HeadPortrait = 1022, row.HeadPortraitBox = 1030, row.CardBg = 1032, row.PlayerTitle = 1048;
        // Seven stars exceed the five images, so the card has to switch to the number.
        row.Dan = 34, row.Star = 7, row.Win = 53, row.Fail = 47, row.RankIndex = c.place;
        card->RankSet(row);
        EXPECT_TRUE(card->rankObj.gObject->activeSelf());
        EXPECT_EQ(SpriteOf(card->rankIcon), c.sprite) << c.place;
        EXPECT_EQ(TextOf(card->rankNum), c.number) << c.place;
        EXPECT_EQ(TextOf(card->tex_playerName), row.PlayerName);
        EXPECT_EQ(SpriteOf(card->ima_headPortrait), "head_1022");
        EXPECT_EQ(TextOf(card->tex_star_number), "7");
        EXPECT_EQ(TextOf(card->tex_pvpScore), WinsLine(53, "52%"));
    }
    // A reused cell shows no badge until its row's place is set.
    card->InitState(1019, 1024, "Reused", 1042, 1, 0, 0, 0, 1032);
    EXPECT_FALSE(card->rankObj.gObject->activeSelf());
    Snapshot("player_card");
}
}  // namespace
