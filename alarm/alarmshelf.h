#pragma once

#include "alarmcommand.h"
#include "alarmset.h"

#include <QDateTime>
#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>

class AlarmBook;

// Where an alarm option finds the alarms and makes its change: the running Korvel's book, or
// the kept file when none runs.
class AlarmShelf
{
public:
    // The alarm's number, or the one line that says why nothing changed; `failed` when the
    // change was made but could not be kept.
    struct Change
    {
        int number = 0;
        QString refusal;
        bool failed = false;
    };

    virtual ~AlarmShelf() = default;
    virtual QList<Alarm> alarms() const = 0;
    // An alarm that is on, not yet numbered.
    virtual Change add(const Alarm &alarm) = 0;
    virtual Change setOn(int number, bool on) = 0;
    virtual Change remove(int number) = 0;
};

// What the option prints and the status it ends with: 0 done, 1 not kept, 2 refused.
struct AlarmCommandReply
{
    int status = 0;
    QStringList out;
    QStringList err;
};

// The one way an alarm option is carried out, on the book and on the file alike: the song
// read, the same minute as another alarm refused naming it, an unknown number refused. `now`
// is the clock that the shelf's alarms ring by.
AlarmCommandReply runAlarmCommand(const AlarmCommand &command, AlarmShelf &shelf,
                                  const QLocale &locale, const ClockFace &face,
                                  const QDateTime &now);

// The running Korvel's alarms.
class BookShelf : public AlarmShelf
{
public:
    explicit BookShelf(AlarmBook &book) : m_book(book) {}

    QList<Alarm> alarms() const override;
    Change add(const Alarm &alarm) override;
    Change setOn(int number, bool on) override;
    Change remove(int number) override;

private:
    AlarmBook &m_book;
};
