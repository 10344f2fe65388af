#pragma once

#include "alarm/alarmsession.h"

class FileDialogs;
class Messages;
class SoundStreams;
class Modal;
class Notifier;
class ProgramFolder;

// Everything the windows and the alarm session need from the system, handed in at
// construction.
struct Services
{
    Clock &clock;
    Messages &messages;
    FileDialogs &fileDialogs;
    Modal &modal;
    Launcher &launcher;
    DeviceVolume &volume;
    ProgramFolder &programFolder;
    SleepInhibitor &sleepInhibitor;
    WakeAlarm &wakeAlarm;
    WakeAbility &wakeAbility;
    AlarmTone &alarmTone;
    SoundStreams &streams;
    Notifier &notifier;
    Ticker &clockTicker;
    Ticker &fadeTicker;
};

// The part of them that the alarm session needs.
inline AlarmServices alarmServices(const Services &services)
{
    return AlarmServices{services.clock,          services.launcher,  services.volume,
                         services.sleepInhibitor, services.wakeAlarm, services.wakeAbility,
                         services.alarmTone,      services.streams,   services.clockTicker,
                         services.fadeTicker};
}
