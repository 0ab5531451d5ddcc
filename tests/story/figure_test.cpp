/*
 * Checks which skin and animation the numeric face codes of scripts and keywords select.
 */
#include "story/figure.h"

#include <gtest/gtest.h>

namespace game {
namespace {

TEST(Expressions, FollowTheFaceCodes) {
  // A script code of 10000 or more selects the light skin, and what is left names the animation:
  // 10012 gives 12, and 10000 leaves 0, written 0000.
  const std::pair<Expression, Expression> cases[] = {
      {scriptExpression(0), {"default", "0000"}},
      {scriptExpression(5), {"default", "5"}},
      {scriptExpression(10000), {"light", "0000"}},
      {scriptExpression(10012), {"light", "12"}},
      {keywordExpression(0, 1012), {"", "0000"}},
      {keywordExpression(1485, 1012), {"light", ""}},
      {keywordExpression(1510, 1012), {"light", "1500"}},
      {keywordExpression(1405, 1012), {"default", "1495"}},
      {keywordExpression(1600, 1501), {"light", "1510"}},
      {keywordExpression(1600, 1007), {"default", "1600"}},
  };
  for (const auto& [actual, expected] : cases) {
    EXPECT_EQ(actual, expected) << "wanted " << expected.skin << ' ' << expected.animation;
  }
}

}  // namespace
}  // namespace game
