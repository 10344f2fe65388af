#pragma once

class ProgramFolder;
class TKorvel;

// A first start is one with no player path file where Korvel reads it or writes it. Then the
// player dialog opens by itself, once the window is shown, so that the user learns what a player
// is before the first alarm needs one. Not at a login start: nobody may be there to answer.
// Cancelled, it opens again at the next start by hand, as no player has been chosen yet.
bool isFirstStart(const ProgramFolder &folder);
void offerPlayerAtFirstStart(TKorvel &window, const ProgramFolder &folder, bool autostarted);
