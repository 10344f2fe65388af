#include "alarmlist.h"

#include "alarm/alarmbook.h"
#include "alarm/alarmsession.h"
#include "alarm/repeat.h"
#include "alarm/songtitle.h"
#include "app/dialogs/messages.h"

#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QShortcut>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

QString alarmDaysText(const RepeatDays &days, const QLocale &locale)
{
    if (days.empty()) {
        //: The alarm list: an alarm that rings once.
        return AlarmList::tr("Once");
    }
    if (days.size() == 7) {
        //: The alarm list: an alarm that rings on all seven days.
        return AlarmList::tr("Every Day");
    }
    if (days == weekdaysOf(locale)) {
        //: The alarm list: an alarm that rings on the region's working days.
        return AlarmList::tr("Weekdays");
    }
    QStringList names;
    for (const Qt::DayOfWeek day : daysInOrder(locale)) {
        if (days.contains(day)) {
            names << locale.dayName(day, QLocale::ShortFormat);
        }
    }
    //: Between the day names of an alarm in the alarm list.
    return names.join(AlarmList::tr(", "));
}

QString nextAlarmText(const AlarmBook &book, const QLocale &locale)
{
    const std::optional<Alarm> next = book.nextToRing();
    if (!next || !next->ring.isValid()) {
        return {};
    }
    const QString ring = nextRingText(next->ring, locale);
    if (const AlarmSession *session = book.session(next->number);
        session && session->nextRound() == next->ring) {
        //: The next ring when it is a snooze round; %2 is the alarm's name, or its time.
        return AlarmList::tr("%1 (a snooze round of %2)").arg(ring, session->shownName());
    }
    if (next->label.isEmpty()) {
        return ring;
    }
    //: The next ring and the name of the alarm that rings then.
    return AlarmList::tr("%1 (%2)").arg(ring, next->label);
}

AlarmListModel::AlarmListModel(AlarmBook &book, QObject *parent)
    : QAbstractListModel(parent), m_book(book), m_alarms(book.alarms())
{
    connect(&m_book, &AlarmBook::added, this, &AlarmListModel::added);
    connect(&m_book, &AlarmBook::removed, this, &AlarmListModel::removed);
    connect(&m_book, &AlarmBook::changed, this, &AlarmListModel::changed);
}

int AlarmListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_alarms.size());
}

int AlarmListModel::numberAt(int row) const
{
    return row >= 0 && row < m_alarms.size() ? m_alarms.at(row).number : 0;
}

int AlarmListModel::rowOf(int number) const
{
    const auto found =
        std::find_if(m_alarms.cbegin(), m_alarms.cend(),
                     [number](const Alarm &alarm) { return alarm.number == number; });
    return found == m_alarms.cend() ? -1 : int(found - m_alarms.cbegin());
}

// An alarm that was never armed has only the time typed so far.
QString AlarmListModel::timeText(const Alarm &alarm) const
{
    QString time = alarm.wakeTime;
    if (const AlarmSession *session = m_book.session(alarm.number); time.isEmpty() && session) {
        time = session->wakeTime();
    }
    //: The alarm list: an alarm whose wake-up time is not typed yet.
    return time.isEmpty() ? AlarmList::tr("No time") : time;
}

QString AlarmListModel::describe(int row) const
{
    if (row < 0 || row >= m_alarms.size()) {
        return {};
    }
    const Alarm &alarm = m_alarms.at(row);
    QStringList parts{timeText(alarm), alarmDaysText(alarm.days, m_locale)};
    if (!alarm.label.isEmpty()) {
        parts << alarm.label;
    }
    //: Between the parts of an alarm as a screen reader says it: time, days, name.
    return parts.join(AlarmList::tr(", "));
}

bool AlarmListModel::hasAlarms() const
{
    return std::any_of(m_alarms.cbegin(), m_alarms.cend(),
                       [](const Alarm &alarm) { return !isBlankAlarm(alarm); });
}

QVariant AlarmListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_alarms.size()) {
        return {};
    }
    const Alarm &alarm = m_alarms.at(index.row());
    const QString song = alarm.song.isEmpty() ? QString() : songTitle(alarm.song);
    switch (role) {
    case Qt::DisplayRole: {
        QStringList parts{timeText(alarm), alarmDaysText(alarm.days, m_locale)};
        if (!alarm.label.isEmpty()) {
            parts << alarm.label;
        }
        //: The alarm list: a row's song when none is chosen.
        parts << (song.isEmpty() ? AlarmList::tr("No song") : song);
        return parts.join(QStringLiteral("  ·  "));
    }
    case Qt::AccessibleTextRole:
        if (alarm.on) {
            //: A row of the alarm list for a screen reader; %1 is its time, days and name.
            return AlarmList::tr("%1, on").arg(describe(index.row()));
        }
        //: A row of the alarm list for a screen reader; %1 is its time, days and name.
        return AlarmList::tr("%1, off").arg(describe(index.row()));
    case Qt::AccessibleDescriptionRole:
        return song;
    case Qt::ToolTipRole:
        return alarm.ring.isValid() ? nextRingText(alarm.ring, m_locale) : QString();
    case Qt::CheckStateRole:
        return alarm.on ? Qt::Checked : Qt::Unchecked;
    default:
        return {};
    }
}

bool AlarmListModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (role != Qt::CheckStateRole || !index.isValid() || index.row() >= m_alarms.size()) {
        return false;
    }
    const int number = m_alarms.at(index.row()).number;
    const AlarmBookChange change = m_book.setOn(number, value.toInt() == Qt::Checked);
    // The book's change signal shows what it became; a refused switch keeps the row as it was.
    changed(number);
    if (!change.refusal.isEmpty()) {
        emit refused(change.refusal);
        return false;
    }
    return true;
}

Qt::ItemFlags AlarmListModel::flags(const QModelIndex &index) const
{
    if (!index.isValid()) {
        return Qt::NoItemFlags;
    }
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable
           | Qt::ItemNeverHasChildren;
}

void AlarmListModel::added(int number)
{
    const std::optional<Alarm> alarm = m_book.alarm(number);
    if (!alarm || rowOf(number) >= 0) {
        return;
    }
    const auto place = std::find_if(m_alarms.cbegin(), m_alarms.cend(),
                                    [number](const Alarm &other) { return other.number > number; });
    const int row = int(place - m_alarms.cbegin());
    beginInsertRows({}, row, row);
    m_alarms.insert(row, *alarm);
    endInsertRows();
}

void AlarmListModel::removed(int number)
{
    const int row = rowOf(number);
    if (row < 0) {
        return;
    }
    beginRemoveRows({}, row, row);
    m_alarms.removeAt(row);
    endRemoveRows();
}

void AlarmListModel::changed(int number)
{
    const int row = rowOf(number);
    const std::optional<Alarm> alarm = m_book.alarm(number);
    if (row < 0 || !alarm) {
        return;
    }
    m_alarms[row] = *alarm;
    emit dataChanged(index(row), index(row));
}

AlarmList::AlarmList(AlarmBook &book, Messages &messages, QWidget *parent)
    : QWidget(parent, Qt::Window), m_book(book), m_messages(messages)
{
    setObjectName(QStringLiteral("AlarmList"));
    //: The alarm list's window title.
    setWindowTitle(tr("Korvel Alarms"));

    nextLine = new QLabel(this);
    nextLine->setObjectName(QStringLiteral("nextLine"));

    model = new AlarmListModel(m_book, this);
    view = new QListView(this);
    view->setObjectName(QStringLiteral("alarms"));
    view->setModel(model);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setMinimumSize(360, 160);
    //: The alarm list's rows, for a screen reader.
    view->setAccessibleName(tr("Alarms"));
    emptyNote = new QLabel(
        //: In the alarm list's place while there is no alarm.
        tr("No alarms. Press Add to make one."), this);
    emptyNote->setObjectName(QStringLiteral("emptyNote"));
    emptyNote->setAlignment(Qt::AlignCenter);
    emptyNote->setMinimumSize(view->minimumSize());

    nameLabel = new QLabel(tr("&Name:"), this);
    nameEdit = new QLineEdit(this);
    nameEdit->setObjectName(QStringLiteral("nameEdit"));
    nameLabel->setBuddy(nameEdit);
    snoozeLabel = new QLabel(tr("Sn&ooze every:"), this);
    snoozeBox = new QSpinBox(this);
    snoozeBox->setObjectName(QStringLiteral("snoozeBox"));
    snoozeBox->setRange(1, maxSnoozeMinutes);
    //: After the snooze length in the alarm list, with its blank.
    snoozeBox->setSuffix(tr(" min."));
    snoozeLabel->setBuddy(snoozeBox);

    addButton = new QPushButton(tr("&Add"), this);
    //: Shows the chosen alarm in the main window, to change it there.
    changeButton = new QPushButton(tr("&Change"), this);
    removeButton = new QPushButton(tr("&Remove"), this);
    closeButton = new QPushButton(tr("Close"), this);
    for (QPushButton *button : {addButton, changeButton, removeButton, closeButton}) {
        button->setAutoDefault(false);
    }

    auto *editor = new QHBoxLayout;
    editor->addWidget(nameLabel);
    editor->addWidget(nameEdit, 1);
    editor->addWidget(snoozeLabel);
    editor->addWidget(snoozeBox);
    auto *buttons = new QHBoxLayout;
    for (QPushButton *button : {addButton, changeButton, removeButton}) {
        buttons->addWidget(button);
    }
    buttons->addStretch(1);
    buttons->addWidget(closeButton);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(nextLine);
    layout->addWidget(view, 1);
    layout->addWidget(emptyNote, 1);
    layout->addLayout(editor);
    layout->addLayout(buttons);

    QWidget::setTabOrder(view, nameEdit);
    QWidget::setTabOrder(nameEdit, snoozeBox);
    QWidget::setTabOrder(snoozeBox, addButton);
    QWidget::setTabOrder(addButton, changeButton);
    QWidget::setTabOrder(changeButton, removeButton);
    QWidget::setTabOrder(removeButton, closeButton);

    connect(addButton, &QPushButton::clicked, this, &AlarmList::addClick);
    connect(changeButton, &QPushButton::clicked, this, &AlarmList::changeClick);
    connect(removeButton, &QPushButton::clicked, this, &AlarmList::removeClick);
    connect(closeButton, &QPushButton::clicked, this, &QWidget::close);
    connect(view, &QListView::activated, this, &AlarmList::changeClick);
    auto *removeKey =
        new QShortcut(QKeySequence::Delete, view, nullptr, nullptr, Qt::WidgetShortcut);
    connect(removeKey, &QShortcut::activated, this, &AlarmList::removeClick);
    auto *closeKey = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(closeKey, &QShortcut::activated, this, &QWidget::close);
    connect(view->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &AlarmList::showCurrent);
    connect(nameEdit, &QLineEdit::editingFinished, this, [this] {
        if (const int number = currentNumber(); number != 0) {
            m_book.setLabel(number, nameEdit->text());
        }
    });
    // The length alone: the main window's check box switches the snooze on and off.
    connect(snoozeBox, &QSpinBox::valueChanged, this, [this](int minutes) {
        if (AlarmSession *session = m_book.session(currentNumber())) {
            session->setSnoozeMinutes(minutes);
        }
    });
    connect(model, &AlarmListModel::refused, this,
            [this](const QString &reason) { m_messages.showMessage(reason); });
    connect(model, &QAbstractItemModel::rowsInserted, this, &AlarmList::showRows);
    connect(model, &QAbstractItemModel::rowsRemoved, this, &AlarmList::showRows);
    // A blank alarm given a time or a song is an alarm, and one emptied again is none.
    connect(model, &QAbstractItemModel::dataChanged, this, &AlarmList::showRows);
    connect(&m_book, &AlarmBook::nextChanged, this, &AlarmList::showNext);
    connect(&m_book, &AlarmBook::changed, this, &AlarmList::showNext);
    connect(&m_book, &AlarmBook::removed, this, &AlarmList::showNext);
    showRows();
    showNext();
}

// The name box loses the focus as the window goes, when the main window it belongs to may be
// going already.
AlarmList::~AlarmList()
{
    disconnect(nameEdit, &QLineEdit::editingFinished, this, nullptr);
}

void AlarmList::showFor(int number)
{
    follow(number);
    show();
    raise();
    activateWindow();
    (isEmpty() ? static_cast<QWidget *>(addButton) : view)->setFocus();
}

void AlarmList::follow(int number)
{
    m_windowNumber = number;
    setCurrent(number);
}

int AlarmList::currentNumber() const
{
    return isEmpty() ? 0 : model->numberAt(view->currentIndex().row());
}

bool AlarmList::isEmpty() const
{
    return !model->hasAlarms();
}

void AlarmList::setCurrent(int number)
{
    const int row = model->rowOf(number);
    if (row >= 0) {
        view->setCurrentIndex(model->index(row));
    }
}

void AlarmList::showNext()
{
    const QString next = nextAlarmText(m_book, locale());
    //: The alarm list's line while no alarm is on.
    const QString line = next.isEmpty() ? tr("No alarm is on.") : next;
    if (nextLine->text() != line) {
        nextLine->setText(line);
    }
}

// The empty list says so in the rows' place; what acts on a row waits for one. The blank alarm
// of the main window is no row of its own then.
void AlarmList::showRows()
{
    const bool empty = isEmpty();
    if (empty && view->hasFocus()) {
        addButton->setFocus();
    }
    view->setVisible(!empty);
    emptyNote->setVisible(empty);
    // Read with the button the focus is on, as the note is not reached by the keyboard.
    addButton->setAccessibleDescription(empty ? emptyNote->text() : QString());
    if (!empty && !view->currentIndex().isValid()) {
        view->setCurrentIndex(model->index(0));
    }
    showCurrent();
}

void AlarmList::showCurrent()
{
    const int number = currentNumber();
    const AlarmSession *session = m_book.session(number);
    for (QWidget *control :
         std::initializer_list<QWidget *>{changeButton, removeButton, nameEdit, snoozeBox}) {
        control->setEnabled(session != nullptr);
    }
    // A name being typed when another row becomes current is the name of the alarm it was for.
    const int edited = std::exchange(m_editedNumber, number);
    if (edited != number && nameEdit->isModified()) {
        m_book.setLabel(edited, nameEdit->text());
    }
    const QSignalBlocker nameQuiet(nameEdit);
    const QSignalBlocker snoozeQuiet(snoozeBox);
    if (edited != number || !nameEdit->hasFocus()) {
        nameEdit->setText(session ? session->label() : QString());
    }
    snoozeBox->setValue(session ? session->snoozeMinutes() : defaultSnoozeMinutes);
}

void AlarmList::addClick()
{
    // The main window's blank alarm is the one to fill in, rather than a second one.
    if (isEmpty()) {
        const int blank = m_book.session(m_windowNumber) ? m_windowNumber : model->numberAt(0);
        setCurrent(blank);
        emit changeWanted(blank);
        return;
    }
    AlarmDraft draft;
    draft.on = false;
    const AlarmBookChange change = m_book.add(draft);
    if (!change.refusal.isEmpty()) {
        m_messages.showMessage(change.refusal);
        return;
    }
    setCurrent(change.number);
    emit changeWanted(change.number);
}

void AlarmList::changeClick()
{
    if (const int number = currentNumber(); number != 0) {
        emit changeWanted(number);
    }
}

void AlarmList::removeClick()
{
    const int row = view->currentIndex().row();
    const int number = currentNumber();
    if (number == 0) {
        return;
    }
    //: The alarm list's one question before it removes an alarm; %1 is its time, days and name.
    if (!m_messages.ask(tr("Remove the alarm %1?").arg(model->describe(row)))) {
        return;
    }
    m_book.remove(number);
    if (model->rowCount() > 0) {
        view->setCurrentIndex(model->index(std::min(row, model->rowCount() - 1)));
    }
    showRows();
}
