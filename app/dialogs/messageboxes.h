#pragma once

#include "messages.h"

#include <QPointer>

class QWidget;

// Carriage returns become line breaks; two in a row leave an empty line.
QString messageText(const QString &text);

// Boxes with one OK button, titled with the application's name, over its main window.
class MessageBoxes : public Messages
{
public:
    explicit MessageBoxes(QString title);

    // The boxes open over this window while it is shown, and in the middle of the screen
    // while it is hidden or minimised.
    void setParentWindow(QWidget *window) { m_parent = window; }

    void showMessage(const QString &text) override;
    void showError(const QString &text) override;
    bool showWithCheckBox(const QString &text, const QString &checkBox) override;
    void tellMessage(const QString &text, std::function<void()> closed = {}) override;
    void tellError(const QString &text, std::function<void()> closed = {}) override;
    bool ask(const QString &text) override;

private:
    QWidget *parent() const;

    QString m_title;
    QPointer<QWidget> m_parent;
};
