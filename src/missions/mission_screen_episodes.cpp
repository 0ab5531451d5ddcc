#include "core/data/tables/scan.h"
#include "core/shell/popup_hub.h"
#include "core/shell/sound_manager.h"
#include "missions/episodes/episode_button.h"
#include "missions/mission_screen.h"

namespace game {

using Request::Data::UserPossessEpisode;

void Canvas_Mission::Set_Mission() {
  sound->BgChange("bgm_mission");
  showMode(Mission);
  Set_Missions();
  popupManager->showTutorialOnce(kMissionTutorial);
}

void Canvas_Mission::Set_Missions() {
  for (Mission_Button& entry : List_Mission_Button) {
    if (!entry.obj)
      entry.obj = instantiate<PreFab_MissionButton>("PatchRes/PreFabs/Prefab_Misson", *MissionLoc);
    entry.obj->Set_MissionButtion(*this, entry.idx, entry.card_no);
  }
}

void Canvas_Mission::copyEpisodes(const Request::List<UserPossessEpisode>& episodes) {
  for (const UserPossessEpisode& episode : episodes) {
    const auto entry = std::ranges::find(List_Mission_Button, episode.episode_idx, &Mission_Button::idx);
    if (entry == List_Mission_Button.end()) continue;
    entry->reported = episode;
    logDebug(
        "/////////////////\nepisode_idx : {}\nstartcharacteridx : {}\nepisodestate : {}\nstarttime : {}\n"
        "remaintime : {}\nendtime : {}",
        episode.episode_idx, episode.startcharacteridx, episode.episodestate, episode.starttime,
        episode.remaintime, episode.endtime);
  }
  Set_Missions();
}

UserPossessEpisode Canvas_Mission::reported(int idx) const {
  const Mission_Button* entry = lastMatch(List_Mission_Button, [idx](auto& each) { return each.idx == idx; });
  return entry ? entry->reported : UserPossessEpisode{};
}

bool Canvas_Mission::getlistepisodestatechar(int charidx) const {
  return std::ranges::any_of(List_Mission_Button,
                             [charidx](auto& entry) { return entry.reported.startcharacteridx == charidx; });
}

}  // namespace game
