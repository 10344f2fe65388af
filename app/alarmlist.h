#pragma once

#include "alarm/alarmset.h"

#include <QAbstractListModel>
#include <QLocale>
#include <QWidget>

class AlarmBook;
class Messages;
class QLabel;
class QLineEdit;
class QListView;
class QPushButton;
class QSpinBox;

// The days as the list writes them: "Once", "Every Day", "Weekdays", or the days' short names in
// the region's order.
QString alarmDaysText(const RepeatDays &days, const QLocale &locale);

// Which alarm of the book rings next and when, with its name when it has one, or whose snooze
// round it is; empty while none is on.
QString nextAlarmText(const AlarmBook &book, const QLocale &locale);

// The book's alarms, a row each in the order of their numbers: its time, days, name and song on
// one line, checked while it is on. A screen reader hears each row's time, days, name and
// whether it is on.
class AlarmListModel : public QAbstractListModel
{
    Q_OBJECT

public:
    explicit AlarmListModel(AlarmBook &book, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    // The check switches the alarm on, through its checks, or off.
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    // The alarm's number in a row, 0 for none; the row of a number, -1 for none.
    int numberAt(int row) const;
    int rowOf(int number) const;
    // The row's alarm as the Remove question names it: time, days and name.
    QString describe(int row) const;
    // Whether any row is an alarm rather than the window's blank one.
    bool hasAlarms() const;

signals:
    // An alarm could not be switched on, for this reason.
    void refused(const QString &reason);

private:
    void added(int number);
    void removed(int number);
    void changed(int number);
    QString timeText(const Alarm &alarm) const;

    AlarmBook &m_book;
    QList<Alarm> m_alarms;
    QLocale m_locale;
};

// The alarm list: a row per alarm with its on/off switch, Add, Change (the alarm in the main
// window), Remove (asked once), the shown row's name and snooze length, and which alarm rings
// next. While the book has only the main window's blank alarm, the list says it has none.
class AlarmList : public QWidget
{
    Q_OBJECT

public:
    AlarmList(AlarmBook &book, Messages &messages, QWidget *parent = nullptr);
    ~AlarmList() override;
    AlarmList(const AlarmList &) = delete;
    AlarmList &operator=(const AlarmList &) = delete;

    // Shows the list in front, that alarm's row current.
    void showFor(int number);
    // The main window shows that alarm now: its row becomes current, and the keyboard focus
    // stays where it is.
    void follow(int number);
    // The current row's alarm; 0 for none.
    int currentNumber() const;

    void addClick();
    void changeClick();
    void removeClick();

    AlarmListModel *model = nullptr;
    QLabel *nextLine = nullptr;  // which alarm rings next, and when
    QListView *view = nullptr;   // the rows
    QLabel *emptyNote = nullptr; // in the rows' place while there are none but the blank
    QLabel *nameLabel = nullptr; // "Name:"
    QLineEdit *nameEdit = nullptr;
    QLabel *snoozeLabel = nullptr; // "Snooze every:"
    QSpinBox *snoozeBox = nullptr; // 1 to 60 minutes
    QPushButton *addButton = nullptr;
    QPushButton *changeButton = nullptr;
    QPushButton *removeButton = nullptr;
    QPushButton *closeButton = nullptr;

signals:
    // Change: the main window is to show that alarm.
    void changeWanted(int number);

private:
    void showNext();
    void showRows();
    void showCurrent();
    void setCurrent(int number);
    bool isEmpty() const;

    AlarmBook &m_book;
    Messages &m_messages;
    // The alarm the main window shows.
    int m_windowNumber = 0;
    // The alarm whose name and snooze length the editor shows.
    int m_editedNumber = 0;
};
