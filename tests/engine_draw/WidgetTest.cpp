/*
 * Drives toggles and input fields as a player would, with taps, typed text and key presses, and
 * checks both their state and the events they send. The helpers build a widget from its parts and
 * wire it up; Type and Press feed input and then run frames, because the widgets act on it during
 * a frame. A field takes typing only after a tap has focused it.
 */
#include <vector>

#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "tests/engine_draw/DrawFixture.h"

namespace {
class WidgetTest : public DrawFixture {
protected:
    Toggle* MakeToggle(Vector2 pos, ToggleGroup* group, bool on) {
        Image* bg = Solid("Toggle", nullptr, pos, {100, 100});
        Image* mark = Solid("Mark", bg->gameObject(), {0, 0}, {50, 50});
        auto* t = bg->gameObject()->AddComponent<Toggle>();
        t->SetGraphic(mark);
        // The starting state is settled quietly before the toggle joins its group.
        t->SetIsOnWithoutNotify(on);
        t->SetGroup(group);
        return t;
    }
    // A limit of 0 means no limit.
    InputField* MakeField(InputField::ContentType type, int limit) {
        Image* bg = Solid("Field", nullptr, {0, 0}, {400, 80});
        Text* text = Box("Text", bg->gameObject(), {0, 0}, {380, 60})->AddComponent<Text>();
        auto* f = bg->gameObject()->AddComponent<InputField>();
        f->SetTextComponent(text);
        f->SetContentType(type);
        f->SetCharacterLimit(limit);
        return f;
    }
    void Type(const std::string& s) {
        Input::FeedText(s);
        Frame();
    }
    void Press(KeyCode k) {
        // Down and up go into separate frames, so the key is held for one whole frame.
        Input::FeedKey(k, true);
        Frame();
        Input::FeedKey(k, false);
        Frame();
    }
};

TEST_F(WidgetTest, TogglesInAGroupAreExclusive) {
    GameObject* holder = Box("Group", nullptr, {0, 0}, {10, 10});
    auto* group = holder->AddComponent<ToggleGroup>();
    Toggle* a = MakeToggle({-200, 0}, group, true);
    Toggle* b = MakeToggle({0, 0}, group, false);
    std::vector<std::string> changes;
    a->onValueChanged.AddListener([&](bool on) { changes.push_back(on ? "a on" : "a off"); });
    b->onValueChanged.AddListener([&](bool on) { changes.push_back(on ? "b on" : "b off"); });
    // This point is the centre of b; a covers x -250 to -150 and is not touched.
    Tap(ScreenOf({0, 0}));
    EXPECT_TRUE(b->isOn());
    EXPECT_FALSE(a->isOn());
    // The order matters: the old choice reports off before the new one reports on.
    EXPECT_EQ(changes, (std::vector<std::string>{"a off", "b on"}));
    EXPECT_FALSE(a->graphic()->enabled()) << "the check mark shows only while on";
    Tap(ScreenOf({0, 0}));
    EXPECT_TRUE(b->isOn()) << "the one that is on stays on without allowSwitchOff";
    // The same tap that had no effect above now turns b off and leaves the group with none on.
    group->allowSwitchOff = true;
    Tap(ScreenOf({0, 0}));
    EXPECT_FALSE(group->AnyTogglesOn());
}

TEST_F(WidgetTest, InputFieldTakesTypingWithinItsLimitAndType) {
    struct Case {
        InputField::ContentType type;
        int limit;
        const char* typed;
        const char* expected;
    };
    // Unfit characters are dropped one by one and the rest still go in: in "-12a-3.4" the leading
    // minus stays, while the letter, the second minus and the point go. A decimal keeps only its
    // first point.
    const Case cases[] = {
        {InputField::ContentType::Standard, 0, "héllo 世界", "héllo 世界"},
        {InputField::ContentType::Standard, 4, "名字很长的", "名字很长"},  // the limit counts characters
        {InputField::ContentType::IntegerNumber, 0, "-12a-3.4", "-1234"},
        {InputField::ContentType::DecimalNumber, 0, "1.2.3", "1.23"},
        {InputField::ContentType::Alphanumeric, 0, "ab_c 9!", "abc9"},
        {InputField::ContentType::Pin, 4, "12345", "1234"},
    };
    for (const Case& c : cases) {
        // Every field is built at the same spot, so each case starts on a fresh engine where the
        // tap can reach only its own field.
        Engine::Reset();
        SetUp();
        InputField* f = MakeField(c.type, c.limit);
        Tap(ScreenOf({0, 0}));
        ASSERT_TRUE(f->isFocused());
        Type(c.typed);
        EXPECT_EQ(f->text(), c.expected) << c.typed;
    }
}

TEST_F(WidgetTest, InputFieldEditsAtTheCaretAndReportsTheEnd) {
    InputField* f = MakeField(InputField::ContentType::Password, 0);
    std::vector<std::string> ended;
    f->onEndEdit.AddListener([&](const std::string& s) { ended.push_back(s); });
    Type("abc");
    EXPECT_EQ(f->text(), "") << "typing goes nowhere until the field is focused";
    Tap(ScreenOf({0, 0}));
    Type("abc");
    // The caret goes from 3 to 2, Backspace removes b and leaves it at 1, and X goes in there:
    // "aXc" with the caret at 2.
    Press(KeyCode::LeftArrow);
    Press(KeyCode::Backspace);
    Type("X");
    EXPECT_EQ(f->text(), "aXc");
    EXPECT_EQ(f->caretPosition(), 2);
    // Only the shown text is masked; text() still gives the real one.
    EXPECT_EQ(f->textComponent()->text(), "***") << "passwords show stars";
    // Return gives up the focus and reports the final text exactly once.
    Press(KeyCode::Return);
    EXPECT_FALSE(f->isFocused());
    EXPECT_EQ(ended, (std::vector<std::string>{"aXc"}));
    // Text set from code passes the same filter as typed text.
    f->SetText("line\nbreak");
    EXPECT_EQ(f->text(), "linebreak") << "control characters never enter a one-line field";
}
}  // namespace
