#pragma once

#include "messages.h"

// The program file's name without its folder and everything from its first dot,
// every letter after the first in lower case.
QString applicationTitle(const QString &programFile);

// Carriage returns become line breaks; two in a row leave an empty line.
QString messageText(const QString &text);

class MessageBoxes : public Messages
{
public:
    explicit MessageBoxes(QString title);

    void showMessage(const QString &text) override;
    void showError(const QString &text) override;

private:
    QString m_title;
};
