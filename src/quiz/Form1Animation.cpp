// Where the current-coin row slides and the coin buttons are revealed. The coins change in place
// for now, exactly as with "Animation" unticked; the timers Timer2 and Timer3 will drive the motion.

#include "TForm1.h"

void TForm1::starteZeilenanimation() {}

void TForm1::starteKnopfanimation() {}
