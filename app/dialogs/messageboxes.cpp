#include "messageboxes.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QWidget>

QString messageText(const QString &text)
{
    QString lines = text;
    lines.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    lines.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return lines;
}

namespace {

void showBox(QWidget *parent, const QString &title, const QString &text, QMessageBox::Icon icon)
{
    QMessageBox box(icon, title, messageText(text), QMessageBox::NoButton, parent);
    QPushButton *ok = box.addButton(
        //: The one button of Korvel's message boxes.
        QCoreApplication::translate("MessageBoxes", "OK"), QMessageBox::AcceptRole);
    box.setDefaultButton(ok);
    box.setEscapeButton(ok);
    box.exec();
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
