#pragma once

#include "ports/owedvolumes.h"
#include "ports/volume.h"

#include <QByteArray>
#include <QList>
#include <QLockFile>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

// The devices' settings that Korvel still owes the user, kept on disk while it holds them so
// that a Korvel that was killed gives them back at its next start. Not configuration: nothing
// in it is a setting, and it is gone once nothing is owed.

// $XDG_STATE_HOME/korvel/volumes, with ~/.local/state when the variable is unset or empty.
QString volumeStatePath(const QString &stateHome, const QString &home);

// The state file's place, then $XDG_RUNTIME_DIR/korvel/volumes, which lasts until logout, for
// a state folder that cannot be written; that one only when the variable is an absolute path.
QStringList volumeStatePlaces(const QString &stateHome, const QString &home,
                              const QString &runtimeDir);

// Without levels of Korvel's other than its silence, the file of the first version, which an
// earlier Korvel still reads.
QByteArray volumeStateContent(const QList<DeviceSettings> &owed,
                              const KorvelLevelsByName &korvel = {});

// Far above what any real set of devices writes, so a larger file is damaged, not read.
constexpr qint64 maxVolumeStateBytes = 256 * 1024;

// Nothing when the content is not a whole, well-formed file: a damaged file changes nothing.
// `korvel` receives the levels Korvel may have left on the entries' devices, if asked for.
std::optional<QList<DeviceSettings>> parseVolumeState(const QByteArray &content,
                                                      KorvelLevelsByName *korvel = nullptr);

// Whether the content begins with the header of a later version of the file, which this
// Korvel cannot read but a later one still owes to the user.
bool isLaterVersion(const QByteArray &content);

// The entry for the device of this name, or end().
QList<DeviceSettings>::const_iterator findDevice(const QList<DeviceSettings> &devices,
                                                 const QString &name);

// Korvel's silence: every channel at 0. A device at any other level was set since, by the user
// or by the fade, and is not Korvel's to change back.
bool atKorvelSilence(const DeviceSettings &device);

// Whether the device is still at a level Korvel left on it: its silence, or during the fade a
// level between the step before and the last one, not muted since. Anything else is the
// user's hand.
bool atKorvelLevel(const DeviceSettings &device, const KorvelLevels &korvel);

struct GiveBack
{
    // The settings to apply now, each shaped to the device as it is.
    QList<DeviceSettings> apply;
    // The entries whose device is not there: they wait until it returns.
    QList<DeviceSettings> owed;
};

// What of `owed` goes back to the devices as they stand in `current`. A device that returns
// with another number of channels cannot take the old channels' values, which belonged to
// another layout: it gets the loudest of them on every channel.
GiveBack planGiveBack(const QList<DeviceSettings> &owed, const QList<DeviceSettings> &current,
                      const KorvelLevelsByName &korvel = {});

// Replaces the file whole, making its folder if need be; an empty list removes it. Returns
// why it could not, or nothing.
std::optional<QString> storeVolumeState(const QString &path, const QList<DeviceSettings> &owed,
                                        const KorvelLevelsByName &korvel = {});

struct StoredVolumes
{
    enum class Kind { Absent, Read, Damaged, NotUnderstood };
    Kind kind = Kind::Absent;
    QList<DeviceSettings> owed;
    QString problem;
    KorvelLevelsByName korvel;
};

StoredVolumes readVolumeState(const QString &path);

// Applies what planGiveBack says to the devices now; the result's owed adds what the devices
// could not take.
GiveBack giveBack(DeviceVolume &volume, const QList<DeviceSettings> &owed,
                  const KorvelLevelsByName &korvel = {});

struct StartUp
{
    QList<DeviceSettings> owed;
    // One line for standard error, or nothing.
    QString warning;
    // False when the file is a later Korvel's: this run leaves it alone and keeps what it owes
    // in another place, or in memory only.
    bool keepsFile = true;
};

// At start-up: gives the file's entries back, keeps in it only those still owed, and removes
// a file that cannot be read; a later version's file is kept as it is.
StartUp giveBackStored(DeviceVolume &volume, const QString &path);

enum class Claim { Held, HeldByAnother, Unwritable };

struct PlaceClaim
{
    Claim claim = Claim::Unwritable;
    // Why the place cannot be written, for Claim::Unwritable.
    QString problem;
};

// A file belongs to one Korvel at a time: the one that holds `lock` (the file's name with
// ".lock"). A second Korvel, started while the first is armed, would otherwise give the first
// one's silence back and take away its file. A lock left by a killed Korvel is taken over.
PlaceClaim claimVolumeState(QLockFile &lock, const QString &path);

struct Resumed
{
    QList<DeviceSettings> owed;
    // One line each, for standard error.
    QStringList warnings;
};

// Where this Korvel keeps what it owes: the first of its places that it can hold and write.
class VolumeStateFile
{
public:
    VolumeStateFile() = default;
    explicit VolumeStateFile(QStringList places);
    VolumeStateFile(VolumeStateFile &&) noexcept;
    VolumeStateFile &operator=(VolumeStateFile &&) noexcept;
    ~VolumeStateFile();

    // At start-up: holds the first place it can, and gives back what the files of every place
    // it can hold owe; the rest of that stays owed, in the place it holds. A place whose file
    // a later Korvel wrote is passed over.
    Resumed claim(DeviceVolume &volume);

    // Replaces the file in the place it holds, or moves to the next place that it can hold and
    // write; an empty list removes it. Returns why no place took the list, or nothing.
    std::optional<QString> store(const QList<DeviceSettings> &owed,
                                 const KorvelLevelsByName &korvel = {});

    // What the files of every place hold, whichever Korvel wrote them: the user's settings
    // that an earlier arming saved.
    QList<DeviceSettings> keptInAnyPlace() const;

    // Where the list is kept now, or nothing.
    QString heldPlace() const;

private:
    bool hold(qsizetype place, QString *problem);

    QStringList m_places;
    // Places whose file a later Korvel wrote: left as they are.
    QStringList m_laterVersions;
    qsizetype m_held = -1;
    std::unique_ptr<QLockFile> m_lock;
};
