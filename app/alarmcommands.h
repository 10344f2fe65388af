#pragma once

#include "platform/session/singleinstance.h"

#include <optional>

class AlarmBook;
class Clock;

// The alarm options and --help of Korvel's command line, run before any window or display is
// touched: the program's status when the line has one, none for a plain start of Korvel.
std::optional<int> runCommandLine(int argc, char **argv);

// The running Korvel's answer to a later start's alarm option: the same command, carried out on
// its book, so that its window shows the change at once.
InstanceReply answerAlarmCommand(const QStringList &words, AlarmBook &book, const Clock &clock);
