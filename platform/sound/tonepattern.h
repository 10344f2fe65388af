#pragma once

#include <QtGlobal>

#include <vector>

// Korvel's own alarm sound: four short beeps, alternately low and high, then a pause, every
// second. Square-like waves (a sine with its third and fifth harmonics) are heard over
// bedroom noise better than a pure sine, and stay below half of any common sample rate.
namespace tonePattern {

constexpr int cycleMsecs = 1000;
constexpr int beepMsecs = 100;
constexpr int gapMsecs = 50;
constexpr int beeps = 4;
constexpr int lowHz = 1000;
constexpr int highHz = 1250;
// Each beep rises and falls over this long, so that its edges do not click.
constexpr int rampMsecs = 5;
// The loudest sample, of 32767: loud, yet clear of clipping after the server's mixing.
constexpr int peak = 23000;

// One whole cycle of mono samples at `rate` frames a second, to be played over and over.
std::vector<qint16> cycle(int rate);

} // namespace tonePattern
