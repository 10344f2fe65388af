#include "messageboxes.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QWidget>

#include <memory>

QString messageText(const QString &text)
{
    QString lines = text;
    lines.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    lines.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return lines;
}

namespace {

QMessageBox *makeBox(QWidget *parent, const QString &title, const QString &text,
                     QMessageBox::Icon icon)
{
    auto *box = new QMessageBox(icon, title, messageText(text), QMessageBox::NoButton, parent);
    QPushButton *ok = box->addButton(
        //: The one button of Korvel's message boxes.
        QCoreApplication::translate("MessageBoxes", "OK"), QMessageBox::AcceptRole);
    box->setDefaultButton(ok);
    box->setEscapeButton(ok);
    return box;
}

void showBox(QWidget *parent, const QString &title, const QString &text, QMessageBox::Icon icon)
{
    const std::unique_ptr<QMessageBox> box(makeBox(parent, title, text, icon));
    box->exec();
}

// Modal to nothing: a box that blocks no input still leaves the window's Stop to the user.
void tellBox(QWidget *parent, const QString &title, const QString &text, QMessageBox::Icon icon,
             std::function<void()> closed)
{
    QMessageBox *box = makeBox(parent, title, text, icon);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::NonModal);
    if (closed) {
        QObject::connect(box, &QMessageBox::finished, box,
                         [closed = std::move(closed)] { closed(); });
    }
    box->show();
}

} // namespace

MessageBoxes::MessageBoxes(QString title) : m_title(std::move(title)) {}

// A box that belongs to a minimised window would wait, unseen, with it.
QWidget *MessageBoxes::parent() const
{
    return m_parent && m_parent->isVisible() && !m_parent->isMinimized() ? m_parent.data()
                                                                         : nullptr;
}

void MessageBoxes::showMessage(const QString &text)
{
    showBox(parent(), m_title, text, QMessageBox::NoIcon);
}

void MessageBoxes::showError(const QString &text)
{
    showBox(parent(), m_title, text, QMessageBox::Critical);
}

bool MessageBoxes::showWithCheckBox(const QString &text, const QString &checkBox)
{
    const std::unique_ptr<QMessageBox> box(
        makeBox(parent(), m_title, text, QMessageBox::Information));
    auto *check = new QCheckBox(checkBox, box.get());
    box->setCheckBox(check);
    box->exec();
    return check->isChecked();
}

void MessageBoxes::tellMessage(const QString &text, std::function<void()> closed)
{
    tellBox(parent(), m_title, text, QMessageBox::NoIcon, std::move(closed));
}

void MessageBoxes::tellError(const QString &text, std::function<void()> closed)
{
    tellBox(parent(), m_title, text, QMessageBox::Critical, std::move(closed));
}

bool MessageBoxes::ask(const QString &text)
{
    QMessageBox box(QMessageBox::Question, m_title, messageText(text), QMessageBox::NoButton,
                    parent());
    QPushButton *yes = box.addButton(
        //: The button of Korvel's questions that says yes.
        QCoreApplication::translate("MessageBoxes", "Yes"), QMessageBox::YesRole);
    QPushButton *no = box.addButton(
        //: The button of Korvel's questions that says no.
        QCoreApplication::translate("MessageBoxes", "No"), QMessageBox::NoRole);
    // What cannot be undone is not done by Return alone.
    box.setDefaultButton(no);
    box.setEscapeButton(no);
    box.exec();
    return box.clickedButton() == yes;
}
