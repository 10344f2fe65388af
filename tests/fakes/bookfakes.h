#pragma once

#include "fakes.h"

#include "alarm/alarmbook.h"

#include <QList>
#include <QString>

#include <memory>

// A real alarm book on a window test's fakes, as the application makes it: each alarm with a
// fake player and beats of its own, and beside the first, which the window tells of, a
// notifier of its own.
struct BookFakes
{
    // Ticks while its alarm is in the book: a removed alarm's beats go with it.
    class OwnTicker : public FakeTicker
    {
    public:
        explicit OwnTicker(QList<FakeTicker *> &living) : m_living(living) { living << this; }
        ~OwnTicker() override { m_living.removeOne(this); }
        OwnTicker(const OwnTicker &) = delete;
        OwnTicker &operator=(const OwnTicker &) = delete;

    private:
        QList<FakeTicker *> &m_living;
    };

    struct Own
    {
        FakeLauncher *launcher = nullptr;
        FakeTicker *clockTicker = nullptr;
        FakeTicker *fadeTicker = nullptr;
        FakeNotifier *notifier = nullptr;
    };

    explicit BookFakes(FakeServices &fakes)
        : services(fakes),
          book(SharedAlarmServices{fakes.clock, fakes.volume, fakes.sleepInhibitor, fakes.wakeAlarm,
                                   fakes.wakeAbility, fakes.alarmTone, fakes.streams,
                                   fakes.notifier},
               [this] {
                   OwnAlarmServices made;
                   Own alarm;
                   made.launcher = std::make_unique<FakeLauncher>();
                   alarm.launcher = static_cast<FakeLauncher *>(made.launcher.get());
                   made.clockTicker = std::make_unique<OwnTicker>(clockTickers);
                   alarm.clockTicker = static_cast<FakeTicker *>(made.clockTicker.get());
                   made.fadeTicker = std::make_unique<OwnTicker>(fadeTickers);
                   alarm.fadeTicker = static_cast<FakeTicker *>(made.fadeTicker.get());
                   if (!own.isEmpty()) {
                       made.notifier = std::make_unique<FakeNotifier>();
                       alarm.notifier = static_cast<FakeNotifier *>(made.notifier.get());
                   }
                   own << alarm;
                   return made;
               })
    {}

    // Loads the book from `folder` (ending with "/"), with the player path every alarm takes.
    QString load(const QString &folder)
    {
        const QString note = book.load(folder);
        book.setPlayerPath(QStringLiteral("/usr/bin/player"));
        return note;
    }

    // A second of the clock: every alarm's beats.
    void second()
    {
        services.clock.advanceSeconds(1);
        for (FakeTicker *ticker : QList<FakeTicker *>(clockTickers)) {
            ticker->tick();
        }
        for (FakeTicker *ticker : QList<FakeTicker *>(fadeTickers)) {
            ticker->tick();
        }
    }

    FakeServices &services;
    // In the order the book asked for them; those of a removed alarm are gone.
    QList<Own> own;
    QList<FakeTicker *> clockTickers;
    QList<FakeTicker *> fadeTickers;
    AlarmBook book;
};
