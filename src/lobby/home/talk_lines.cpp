#include "lobby/home/talk_lines.h"

#include "core/data/tables/date_time.h"
#include "core/data/tables/tables.h"
#include "lobby/home/face.h"

namespace game {

std::vector<TalkData> talkLines(const Tables& tables, int speaker, int weekday, int hour) {
  constexpr int kEveryDay = 0;
  const int today = isWeekday(weekday) ? 1 << weekday : kEveryDay;

  std::vector<TalkData> lines;
  for (const auto& row : tables.tB_CHARACTER_RESPONDC.TB_CHARACTER_RESPOND) {
    if (row.character != speaker || (row.date != kEveryDay && row.date != today)) continue;
    if (hour < hourOf(row.starttime) || hour > hourOf(row.endtime)) continue;
    lines.push_back({row.comment, faceOfSpeaker(speaker, row.face), row.emotion, row.voice});
  }
  return lines;
}

}  // namespace game
