#include "trayicon.h"

#include "Unit1.h"
#include "pngimages.h"

#include "alarm/alarmnotices.h"
#include "alarm/alarmsession.h"
#include "alarm/repeat.h"

#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QPushButton>
#include <QSystemTrayIcon>
#include <QWindow>

TrayIcon::TrayIcon(TKorvel &window, QObject *parent)
    : QObject(parent), m_window(window), m_session(window.session())
{
    if (!QSystemTrayIcon::isSystemTrayAvailable()) {
        return;
    }
    m_menu = new QMenu(&m_window);
    connect(m_menu->addAction(AlarmNotices::tr("Show Korvel")), &QAction::triggered, &m_window,
            [this] { m_window.bringToFront(); });
    // The window's own items: their state and their checks are the window's.
    m_menu->addAction(m_window.StopSong1);
    m_stopSnooze = m_menu->addAction(m_window.StopSnooze->text());
    connect(m_stopSnooze, &QAction::triggered, m_window.StopSnooze, &QPushButton::click);
    m_menu->addSeparator();
    m_menu->addAction(m_window.Quit1);

    m_icon = new QSystemTrayIcon(pngIcon(QStringLiteral("korvel")), this);
    m_icon->setContextMenu(m_menu);
    connect(m_icon, &QSystemTrayIcon::activated, &m_window,
            [this](QSystemTrayIcon::ActivationReason reason) {
                if (reason == QSystemTrayIcon::Trigger || reason == QSystemTrayIcon::DoubleClick) {
                    m_window.bringToFront();
                }
            });
    connect(&m_session, &AlarmSession::armed, this, &TrayIcon::update);
    connect(&m_session, &AlarmSession::disarmed, this, &TrayIcon::update);
    connect(&m_session, &AlarmSession::songEnded, this, &TrayIcon::update);
    for (const auto change :
         {&AlarmSession::playerStarted, &AlarmSession::snoozeStarted, &AlarmSession::snoozeStopped,
          &AlarmSession::rang, &AlarmSession::keptChanged}) {
        connect(&m_session, change, this, &TrayIcon::update);
    }
    update();
}

TrayIcon::~TrayIcon() = default;

void TrayIcon::update()
{
    const bool snoozing = m_session.snoozeMode() && m_session.state().SnoozeRunning;
    m_stopSnooze->setEnabled(snoozing);
    const QDateTime ring = m_session.nextRing();
    QString tip = QStringLiteral("Korvel");
    if (ring.isValid()) {
        tip += QLatin1Char('\n') + nextRingText(ring, QLocale());
    }
    if (m_icon->toolTip() != tip) {
        m_icon->setToolTip(tip);
    }
    m_icon->setVisible(m_session.isArmed() || m_session.songPlaying() || snoozing);
}

void tellKeptRunningOnce(TKorvel &window, const QString &markerPath)
{
    QObject::connect(&window, &TKorvel::keptRunning, &window, [&window, markerPath] {
        if (QFile::exists(markerPath) || !window.notices().keepsRunning()) {
            return;
        }
        QFile marker(markerPath);
        // A marker that cannot be written only says it again at the next close.
        if (marker.open(QIODevice::WriteOnly)) {
            marker.write("Korvel told that it keeps running when its window is closed.\n");
        }
    });
}

namespace {

// Minimises a window at its first exposure, then goes.
class MinimiseWhenMapped : public QObject
{
public:
    explicit MinimiseWhenMapped(QWidget &window) : QObject(&window), m_window(window) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Expose && m_window.windowHandle()->isExposed()) {
            watched->removeEventFilter(this);
            m_window.setWindowState(m_window.windowState() & ~Qt::WindowMinimized);
            m_window.setWindowState(m_window.windowState() | Qt::WindowMinimized);
            deleteLater();
        }
        return false;
    }

private:
    QWidget &m_window;
};

} // namespace

void showMinimisedAtStart(QWidget &window)
{
    window.setAttribute(Qt::WA_ShowWithoutActivating);
    window.showMinimized();
    window.setAttribute(Qt::WA_ShowWithoutActivating, false);
    if (QGuiApplication::platformName() == QLatin1String("xcb") && window.windowHandle()) {
        window.windowHandle()->installEventFilter(new MinimiseWhenMapped(window));
    }
}
