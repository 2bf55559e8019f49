#pragma once

// Everything that a recipe is written with.
#include "synth/Foley.h"
#include "synth/Random.h"
#include "synth/Reverb.h"
#include "synth/Sources.h"
#include "synth/Stages.h"
#include "synth/Voice.h"
