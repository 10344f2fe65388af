#pragma once

#include <QObject>
#include <QString>

class AlarmSession;
class QAction;
class QMenu;
class QSystemTrayIcon;
class TKorvel;

// Korvel's icon in the desktop's tray, where the desktop shows one: there only while the alarm
// is armed or ringing, its tooltip the next ring, its menu Show Korvel, Stop the Song, Stop The
// Snooze Mode and Quit; a click shows the window.
class TrayIcon : public QObject
{
    Q_OBJECT

public:
    explicit TrayIcon(TKorvel &window, QObject *parent = nullptr);
    ~TrayIcon() override;
    TrayIcon(const TrayIcon &) = delete;
    TrayIcon &operator=(const TrayIcon &) = delete;

    // Null where the desktop offers no tray.
    QSystemTrayIcon *icon() const { return m_icon; }
    QMenu *menu() const { return m_menu; }

private:
    void update();

    TKorvel &m_window;
    AlarmSession &m_session;
    QMenu *m_menu = nullptr;
    QAction *m_stopSnooze = nullptr;
    QSystemTrayIcon *m_icon = nullptr;
};

// The first time the close box sends Korvel to the background, a notification says that it
// keeps running and how it ends; `markerPath` keeps that it was said, across runs.
void tellKeptRunningOnce(TKorvel &window, const QString &markerPath);

class QWidget;

// Shows `window` minimised and without the focus, as a start at login does. Qt asks for the
// minimised state before X11 maps the window, which a window manager does not take (Qt sets no
// iconic initial state): once it is mapped, it asks again.
void showMinimisedAtStart(QWidget &window);
