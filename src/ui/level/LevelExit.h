#pragma once

namespace washtown {

// The ways out of a level: the in-level screens never return to play in
// place, they load a scene.
namespace LevelExit {
// Loads the active gameplay scene again by its build index.
void ReloadLevel();
void LoadMenu();
}  // namespace LevelExit

// The ads around an in-level screen: it opens over a medium rectangle and an
// interstitial instead of the banner, and the banner comes back as it closes.
namespace LevelScreenAds {
void Open();
void Close();
}  // namespace LevelScreenAds

}  // namespace washtown
