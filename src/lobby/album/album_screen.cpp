/*
 * Builds the album screen with one prefab per album position and keeps it in step with the user
 * data. The created objects are stored in the shared album record, where `draw` finds them again
 * by position. `Card`, `idx`, `CardGet` and `LoadstateCardGet` are all read by that same position.
 */
#include "lobby/album/album_screen.h"

#include "core/data/texts.h"
#include "core/data/user_data.h"
#include "core/shell/debug_text.h"
#include "core/shell/popup_hub.h"
#include "core/shell/scene_data.h"
#include "lobby/album/album_entry.h"

namespace game {
namespace {

constexpr int kTitleText = 80084;
constexpr int kDebugMarkerLength = 52;

}  // namespace

COMPONENT(Canvas_Album) {
  FIELD(Parent);
  FIELD(albumText);
  HANDLER(stateChange);
}

void Canvas_Album::onCreate() {
  showDebugText(std::string(kDebugMarkerLength, '@'));
  // Without scene data the screen gets neither title nor entries.
  if (!sceneData) return logDebug("Canvas_Album -> NotFound : SceneData");
  sceneData->matchCanvas(object());
  sceneData->Set_Canvas_Album(this);
  setUiText(albumText, kTitleText);
  Load_CardData();
}

void Canvas_Album::Load_CardData() {
  UserData_Album& album = userData->userData_Album;
  for (int i = 0; i < album.count; ++i) {
    // Must be stored before `draw`, which reads it back.
    album.Card[i] = instantiate("PatchRes/PreFabs/Prefab_Album", *Parent);
    draw(i);
  }
}

void Canvas_Album::draw(int position) {
  const UserData_Album& album = userData->userData_Album;
  album.Card[position]->get<PreFab_Album>()->Set_PreFab_Album(*popupManager, *userData, album.idx[position]);
}

void Canvas_Album::stateChange() {
  UserData_Album& album = userData->userData_Album;
  for (int i = 0; i < album.count; ++i) {
    // Only a change in `CardGet` causes a redraw; a change in the new mark alone does not.
    if (album.LoadstateCardGet[i] == album.CardGet[i]) continue;
    album.LoadstateCardGet[i] = album.CardGet[i];
    draw(i);
  }
  logDebug("Album Reset");
}

void Canvas_Album::delData() {
  // Entries drop their sprites before the scene data unloads the album.
  for (const Ref<Object>& entry : Parent->children()) entry->get<PreFab_Album>()->clearData();
  sceneData->unload_Album();
}

}  // namespace game
