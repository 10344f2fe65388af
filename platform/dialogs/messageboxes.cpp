#include "messageboxes.h"

#include <QMessageBox>
#include <QPushButton>

QString applicationTitle(const QString &programFile)
{
    QString name = programFile.mid(programFile.lastIndexOf(QLatin1Char('/')) + 1);
    const qsizetype dot = name.indexOf(QLatin1Char('.'));
    if (dot >= 0) {
        name.truncate(dot);
    }
    return name.left(1) + name.mid(1).toLower();
}

QString messageText(const QString &text)
{
    QString lines = text;
    lines.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    lines.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return lines;
}

namespace {

void showBox(const QString &title, const QString &text, QMessageBox::Icon icon)
{
    QMessageBox box(icon, title, messageText(text), QMessageBox::NoButton);
    QPushButton *ok = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    box.setDefaultButton(ok);
    box.setEscapeButton(ok);
    box.exec();
}

} // namespace

MessageBoxes::MessageBoxes(QString title) : m_title(std::move(title)) {}

void MessageBoxes::showMessage(const QString &text)
{
    showBox(m_title, text, QMessageBox::NoIcon);
}

void MessageBoxes::showError(const QString &text)
{
    showBox(m_title, text, QMessageBox::Critical);
}
