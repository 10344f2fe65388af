#pragma once

#include <QString>

class TKorvel;

// The marker in Korvel's config folder that the first start's player dialog has opened.
inline const QString firstPlayerOfferName = QStringLiteral("told-what-a-player-is");

// At the first start with no player path the player dialog opens by itself, once the window is
// shown, so that the user learns what a player is before the first alarm needs one. Once: the
// marker at `markerPath` remembers it, whether the user chose a player or cancelled. Not at a
// login start, where nobody may be there to answer, nor after a failed read, which start-up has
// shown already.
void offerPlayerAtFirstStart(TKorvel &window, const QString &markerPath, bool autostarted);
