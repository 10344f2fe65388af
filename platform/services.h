#pragma once

class AlarmTone;
class Clock;
class DeviceVolume;
class FileDialogs;
class Launcher;
class Messages;
class Modal;
class ProgramFolder;
class SleepInhibitor;
class WakeAlarm;

// Everything the windows need from the system, handed in at construction.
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
    AlarmTone &alarmTone;
};
