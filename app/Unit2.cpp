#include "Unit2.h"
#include "languages.h"

#include "settings/playercommand.h"
#include "settings/playerpathfile.h"
#include "settings/playerpathplace.h"

#include "files/atomicfile.h"

#include "app/dialogs/look.h"
#include "app/dialogs/messages.h"
#include "ports/programfolder.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

QString playerFilter()
{
    //: The file dialog's filters: a name, "|", its patterns, "|", and so on; translate the names.
    return TForm2::tr("MP3 Player execute file|%1|All files (*)|*").arg(executableFiles);
}

QString playerPathPlaceholder()
{
    return TForm2::tr("Enter your MP3 Player path");
}

TForm2::TForm2(const Services &services, AlarmSession &session, QWidget *parent)
    : QDialog(parent), GuardedHandlers(this, services.messages), m_services(services),
      m_session(session), OpenDialog1(services.fileDialogs, playerFilter())
{
    OpenDialog1.setInitialDir(QStringLiteral("/usr/bin"));
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(tr("MP3 Player path..."));
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, look::dialogColour);
    palette.setColor(QPalette::WindowText, look::textColour);
    setPalette(palette);
    setFont(look::windowFont());
    // The classic 310 x 92 client area, with rows added above and below the box for a user who
    // has not met Korvel's players yet.
    resize(310, 144);
    move(192, 189);

    createControls();
    mirrorFixedLayout(this);
    guarded([this] { FormCreate(); });
}

void TForm2::createControls()
{
    Label2 =
        new QLabel(tr("Korvel plays the song with a music player program of your choice."), this);
    // Two lines across the dialog, in every language.
    Label2->setGeometry(8, 6, 293, 30);
    Label2->setMaximumWidth(293);
    Label2->setWordWrap(true);
    Label2->setAlignment(Qt::AlignLeading | Qt::AlignTop);

    Label1 = new QLabel(tr("Path of your MP3 Player"), this);
    Label1->move(92, 40);
    Label1->adjustSize();

    Edit1 = new QLineEdit(this);
    Edit1->setGeometry(8, 56, 293, 19);
    Edit1->setFrame(false);
    Edit1->setPlaceholderText(playerPathPlaceholder());
    QPalette palette = Edit1->palette();
    palette.setColor(QPalette::Base, look::dialogEditColour);
    palette.setColor(QPalette::Text, look::textColour);
    // The placeholder reads as the box's text did before a player was chosen.
    palette.setColor(QPalette::PlaceholderText, look::textColour);
    Edit1->setPalette(palette);

    Players1 = new QComboBox(this);
    Players1->setGeometry(8, 80, 293, 21);
    Players1->setPlaceholderText(tr("Players found on this computer"));
    Players1->setAccessibleName(tr("Players found on this computer"));

    Button1 = new QPushButton(tr("&Cancel"), this);
    Button1->setGeometry(224, 108, 75, 25);
    Button2 = new QPushButton(tr("&OK"), this);
    Button2->setGeometry(116, 108, 75, 25);
    Button3 = new QPushButton(tr("&Browse..."), this);
    Button3->setGeometry(8, 108, 75, 25);
    for (QPushButton *button : {Button1, Button2, Button3}) {
        button->setAutoDefault(false);
    }

    Label1->setBuddy(Edit1);
    Label1->setFocusPolicy(Qt::NoFocus);
    Label2->setFocusPolicy(Qt::NoFocus);
    setTabOrder(Edit1, Players1);
    setTabOrder(Players1, Button1);
    setTabOrder(Button1, Button2);
    setTabOrder(Button2, Button3);

    connectHandler(Button1, &QPushButton::clicked, &TForm2::Button1Click);
    connectHandler(Button2, &QPushButton::clicked, &TForm2::Button2Click);
    connectHandler(Button3, &QPushButton::clicked, &TForm2::Button3Click);
    connect(Players1, &QComboBox::activated, this,
            [this](int index) { Edit1->setText(Players1->itemData(index).toString()); });
}

// No button is the default, since a default button is drawn apart. Return presses the button that
// has the focus, and OK from anywhere else.
void TForm2::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        auto *focused = qobject_cast<QPushButton *>(focusWidget());
        (focused ? focused : Button2)->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TForm2::FormCreate()
{
    for (const OfferedPlayer &player : installedPlayers(qEnvironmentVariable("PATH"))) {
        Players1->addItem(player.name, player.fileName);
    }
    // Start-up has shown the error; the box stays empty, as after any error here.
    if (m_session.playerPathReadFailed()) {
        return;
    }
    const std::optional<QString> &path = m_session.storedPlayerPath();
    // A placeholder stored by an earlier Korvel is no player: the box shows it as a placeholder.
    Edit1->setText(path && *path != playerPathPlaceholder() ? *path : QString());
    // A player chosen in an earlier run: Browse starts beside it.
    if (path) {
        const QFileInfo player(*path);
        if (player.isAbsolute() && player.dir().exists()) {
            OpenDialog1.setInitialDir(player.path());
        }
    }
}

void TForm2::Button3Click()
{
    OpenDialog1.execute();
    if (!OpenDialog1.fileName().isEmpty()) {
        Edit1->setText(OpenDialog1.fileName());
    }
}

void TForm2::Button2Click()
{
    const QString typed = Edit1->text().trimmed();
    if (typed.isEmpty()) {
        accept();
        return;
    }
    const std::optional<QString> player = playerCommandPath(typed, qEnvironmentVariable("PATH"));
    if (!player) {
        m_services.messages.showError(
            tr("No program named \"%1\" is found in the folders of PATH.").arg(typed));
        return;
    }
    const PlayerPathFiles files =
        playerPathFiles(m_services.programFolder.path(), m_services.programFolder);
    if (files.makeSaveFolder) {
        makeFolderOf(files.save);
    }
    savePlayerPath(files.save, *player);
    m_session.setPlayerPath(*player);
    Edit1->setText(*player);
    accept();
}

void TForm2::Button1Click()
{
    reject();
}
