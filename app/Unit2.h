#pragma once

#include "app/dialogs/filedialogs.h"
#include "app/dialogs/messages.h"
#include "app/services.h"

#include <QDialog>

class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;

// The small dialog in which the user picks the player program and confirms it.
class TForm2 : public QDialog, private GuardedHandlers<TForm2>
{
    Q_OBJECT

public:
    TForm2(const Services &services, AlarmSession &session, QWidget *parent = nullptr);

    void FormCreate();
    void Button3Click();
    void Button2Click();
    void Button1Click();

    QLabel *Label1 = nullptr;
    QLineEdit *Edit1 = nullptr;
    QPushButton *Button1 = nullptr;
    QPushButton *Button2 = nullptr;
    QPushButton *Button3 = nullptr;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void createControls();

    Services m_services;
    AlarmSession &m_session;
    OpenDialog OpenDialog1;
};

inline const QString playerFilter = QStringLiteral("MP3 Player execute file|") + executableFiles
                                    + QStringLiteral("|All files (*)|*");
inline const QString playerPathPlaceholder = QStringLiteral("Enter your MP3 Player path");
