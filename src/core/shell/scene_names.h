/*
 * Holds each scene's name once, so that the call that loads a screen and the one that unloads it
 * pass the same string.
 */
#pragma once

namespace game {

// NextScene, DataScene and BackScene load this and the next two as whole scenes.
inline constexpr const char* kOpeningScene = "0_Openning";
inline constexpr const char* kDataLoadScene = "0_Scene_DataLoad";
inline constexpr const char* kTitleScene = "1_Scene_FirstScene";
inline constexpr const char* kLobbyScene = "Scene_Load_Main";
inline constexpr const char* kHideScene = "Scene_Load_Hide";

// The screens, which are loaded on top of the lobby.
inline constexpr const char* kAlbumScene = "Scene_Load_Album";
inline constexpr const char* kCardScene = "Scene_Load_Card";
inline constexpr const char* kCostumeScene = "Scene_Load_Costume";
inline constexpr const char* kMarketScene = "Scene_Load_Market";
inline constexpr const char* kMissionScene = "Scene_Load_Mission";
inline constexpr const char* kStoryListScene = "Scene_Load_Story";

}  // namespace game
