#include "alarmbook.h"

#include "alarmnotices.h"
#include "alarmsession.h"

#include "ports/launcher.h"
#include "ports/notifier.h"
#include "ports/ticker.h"
#include "wakeshares.h"

struct AlarmBook::Entry
{
    OwnAlarmServices own;
    std::unique_ptr<AlarmSession> session;
    std::unique_ptr<AlarmNotices> notices;
};

AlarmBook::AlarmBook(const SharedAlarmServices &shared, std::function<OwnAlarmServices()> makeOwn,
                     QObject *parent)
    : QObject(parent), m_shared(shared), m_makeOwn(std::move(makeOwn)),
      m_outputs(std::make_unique<AlarmOutputs>())
{}

AlarmBook::~AlarmBook() = default;
