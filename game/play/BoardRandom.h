// getRandom: a random slot-sized number that avoids one value, drawn from the engine's random source.
// It belongs to the board's interface; the play screen's own flow does not draw with it.
#pragma once

// A uniformly random integer 0-5 that differs from `excluded`: draws again while it equals it.
int getRandom(int excluded);
