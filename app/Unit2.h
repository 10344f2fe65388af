#pragma once

#include "app/dialogs/filedialogs.h"
#include "app/dialogs/messages.h"
#include "app/services.h"

#include <QDialog>

class QComboBox;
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

    void FormCreate();   // the dialog made: the box shows what start-up read
    void Button3Click(); // "&Browse...": the player file dialog
    void Button2Click(); // "&OK": saves the path and closes
    void Button1Click(); // "&Cancel": closes, nothing saved

    QLabel *Label2 = nullptr;       // what a player is, for a user new to Korvel
    QLabel *Label1 = nullptr;       // "Path of your MP3 Player"
    QLineEdit *Edit1 = nullptr;     // the player path box
    QPushButton *Button1 = nullptr; // "&Cancel"
    QPushButton *Button2 = nullptr; // "&OK"
    QPushButton *Button3 = nullptr; // "&Browse..."
    QComboBox *Players1 = nullptr;  // the players found installed

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void createControls();

    Services m_services;
    AlarmSession &m_session;
    OpenDialog OpenDialog1; // the player file dialog
};

// In the language of the installed catalogue.
QString playerFilter();
QString playerPathPlaceholder();
