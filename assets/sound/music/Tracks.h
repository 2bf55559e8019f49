/*
 * Declares the track builders, whose scores `perform` turns into sound.
 */
#pragma once

#include "music/Song.h"

namespace sound {

Song battleSong();
Song bossSong();

}  // namespace sound
