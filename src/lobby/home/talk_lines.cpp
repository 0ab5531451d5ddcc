#include "lobby/home/talk_lines.h"

#include "core/data/tables/tables.h"
#include "lobby/home/face.h"

namespace game {

std::vector<TalkData> talkLines(const Tables& tables, int speaker, int weekday, int hour) {
  constexpr int kEveryDay = 0, kWeekdays = 7;
  const int today = weekday >= 0 && weekday < kWeekdays ? 1 << weekday : kEveryDay;
  const auto hourOf = [](const std::string& time) { return std::atoi(time.c_str()); };

  std::vector<TalkData> lines;
  for (const auto& row : tables.tB_CHARACTER_RESPONDC.TB_CHARACTER_RESPOND) {
    if (row.character != speaker || (row.date != kEveryDay && row.date != today)) continue;
    if (hour < hourOf(row.starttime) || hour > hourOf(row.endtime)) continue;
    lines.push_back({row.comment, faceOfSpeaker(speaker, row.face), row.emotion, row.voice});
  }
  return lines;
}

}  // namespace game
