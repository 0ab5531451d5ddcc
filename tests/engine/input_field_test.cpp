/*
 * Drives one text field with key presses, committed text, input-method compositions and taps, then
 * checks what its labels show and what it submits. SetUp builds the scene anew for each test and
 * records each end of editing in `submitted`. Typed text reaches the field once a tap has given it
 * the focus, so the tests that edit tap it first.
 */
#include "support/engine_test.h"

namespace engine {
namespace {

using platform::Key;
using testing::ElementsAre;

class InputFieldTest : public test::EngineTest {
 protected:
  void SetUp() override {
    start(R"(<Canvas>
               <InputField name="field" size="300,80" label="#label" placeholder="#hint" limit="5">
                 <Text id="label" anchor="fill" align="left"/><Text id="hint" anchor="fill" text="hint"/>
               </InputField>
             </Canvas>)");
    field = driver.the<InputField>();
    field->onEndEdit.bind(
        [this](const std::any& text) { submitted.push_back(std::any_cast<std::string>(text)); });
  }

  // Asks the host instead of the field, so it still answers once the field's object has been
  // destroyed.
  static bool keyboardIsOn() { return world().host().textEntry.active(); }

  Ref<InputField> field;
  std::vector<std::string> submitted;
};

TEST_F(InputFieldTest, EditsByWholeCharactersWithinItsLimit) {
  driver.type("unheard");
  EXPECT_THAT(driver.texts(), ElementsAre("hint"));

  driver.tap("field").type("あいう").press(Key::kLeft).press(Key::kBackspace).type("X");
  EXPECT_THAT(driver.texts(), ElementsAre("あXう"));
  // At Home there is nothing before the caret for Backspace to take, and Delete removes あ. The
  // paste loses its line break and stops at five characters: X and う leave room for え, お and か.
  driver.press(Key::kHome)
      .press(Key::kBackspace)
      .press(Key::kDelete)
      .press(Key::kEnd)
      .paste("え\r\nおかきく");
  driver.press(Key::kEnter);
  EXPECT_THAT(submitted, ElementsAre("Xうえおか"));
}

TEST_F(InputFieldTest, TheInputMethodsEnterSubmitsNothing) {
  driver.tap("field").compose("みお");
  EXPECT_THAT(driver.texts(), ElementsAre("みお"));
  EXPECT_EQ(field->text(), "");

  // While a composition is open, Enter belongs to the input method. The text typed next is what it
  // commits in place of みお.
  driver.press(Key::kEnter).type("ミオ");
  EXPECT_THAT(driver.texts(), ElementsAre("ミオ"));
  EXPECT_TRUE(submitted.empty());

  driver.compose("さん").tapAt({10, 10});
  EXPECT_THAT(submitted, ElementsAre("ミオさん"));
}

TEST_F(InputFieldTest, TheKeyboardIsOnOnlyWhileItHasTheFocus) {
  EXPECT_FALSE(keyboardIsOn());
  // Destroying comes last because the field cannot be used again after it. Going back and tapping
  // elsewhere submit once each, hiding and destroying submit nothing, which makes the 2 checked at
  // the end.
  const std::vector<std::function<void()>> waysOut{[&] { driver.back(); },
                                                   [&] {
                                                     driver.tapAt({10, 10});
                                                   },
                                                   [&] { field->setActive(false); },
                                                   [&] { field->object().destroy(); }};
  for (const auto& leave : waysOut) {
    field->setActive(true);
    driver.tap("field");
    EXPECT_TRUE(keyboardIsOn());
    leave();
    EXPECT_FALSE(keyboardIsOn());
  }
  EXPECT_EQ(submitted.size(), 2) << "a screen that closes submits nothing";
}

TEST_F(InputFieldTest, ALongTextScrollsToKeepTheCaretInView) {
  // Zero lifts the limit of 5 set in the scene, so all 502 characters go in.
  field->characterLimit = 0;
  driver.tap("field").type("始" + std::string(500, 'o') + "終");
  EXPECT_THAT(driver.text("label"), testing::EndsWith("o終"));
  EXPECT_FALSE(field->label->overflows());
  driver.press(Key::kHome);
  EXPECT_THAT(driver.text("label"), testing::StartsWith("始o"));
  driver.press(Key::kEnter);
  EXPECT_THAT(field->label->lines(),
              ElementsAre(testing::AllOf(testing::StartsWith("始o"), testing::EndsWith("…"))))
      << "at rest the start shows, cut short";
}

TEST_F(InputFieldTest, TheCandidatesOpenUnderTheSegmentBeingConverted) {
  field->characterLimit = 0;
  const platform::TextEntry& entry = world().host().textEntry;
  const auto bounds = [this](std::string_view mark) {
    const Ref<Object> found = driver.find(mark);
    return toScreen(*found).bounds(found->rect());
  };
  // The third of three segments is being converted.
  driver.tap("field").type("ハル").compose("ながいなまえを", 5, 2);
  const Rect converted = bounds("Converted");
  EXPECT_NEAR(entry.compositionArea().min.x, converted.min.x, 1);
  EXPECT_NEAR(entry.compositionArea().max.x, converted.max.x, 1);
  EXPECT_NEAR(entry.compositionArea().min.y, converted.min.y, 1) << "the underline stays in view";

  // With a segment of no length, the area to expect is that of the whole composition.
  driver.compose("ながい", 0, 0);
  const Rect composition = bounds("Composition");
  EXPECT_NEAR(entry.compositionArea().min.x, composition.min.x, 1);
  EXPECT_NEAR(entry.compositionArea().max.x, composition.max.x, 1);
  EXPECT_NEAR(entry.compositionArea().min.y, composition.min.y, 1);
}

TEST_F(InputFieldTest, AHandlerMayCloseTheScreen) {
  // This handler runs beside the one bound in SetUp, which still records "a". The "b" typed
  // afterwards must find no field to enter.
  field->onEndEdit.bind([this](const std::any&) { field->object().destroy(); });
  driver.tap("field").type("a").press(Key::kEnter).type("b");
  EXPECT_THAT(submitted, ElementsAre("a"));
}

}  // namespace
}  // namespace engine
