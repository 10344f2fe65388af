#pragma once

#include <QString>

#include <functional>

// Message boxes. A carriage return in a text starts a new line.
class Messages
{
public:
    virtual ~Messages() = default;

    // A modal box with the text and one "OK" button, no icon.
    virtual void showMessage(const QString &text) = 0;

    // The application's standard error box: stop icon and an "OK" button.
    virtual void showError(const QString &text) = 0;

    // A box like showMessage's with a check box below the text; returns whether it was checked.
    virtual bool showWithCheckBox(const QString &text, const QString &checkBox) = 0;

    // The same boxes without waiting for them, for what goes wrong while an alarm may be due:
    // the call returns at once, the box stays until its OK, and `closed` runs then.
    virtual void tellMessage(const QString &text, std::function<void()> closed = {}) = 0;
    virtual void tellError(const QString &text, std::function<void()> closed = {}) = 0;

    // A modal question with "Yes" and "No"; whether the answer was Yes. Escape is No.
    virtual bool ask(const QString &text) = 0;
};

#include <QObject>

#include <exception>

// Runs a handler so that an exception ends only that handler: its message and a full stop
// reach the standard error box, and the program goes on with its next event. The box does not
// wait: the handler may be a timer's tick, which would not tick again until it was closed.
template<typename Handler>
void runGuarded(Messages &messages, Handler &&handler)
{
    try {
        handler();
    } catch (const std::exception &error) {
        messages.tellError(QString::fromLocal8Bit(error.what()) + QLatin1Char('.'));
    } catch (...) {
        messages.tellError(QStringLiteral("Unknown error."));
    }
}

// Gives a window guarded handlers: `guarded` runs one, `connectHandler` wires a signal to one.
template<typename Window>
class GuardedHandlers
{
protected:
    GuardedHandlers(Window *window, Messages &messages) : m_window(window), m_messages(messages) {}

    template<typename Handler>
    void guarded(Handler &&handler)
    {
        runGuarded(m_messages, std::forward<Handler>(handler));
    }

    template<typename Sender, typename Signal>
    void connectHandler(Sender *sender, Signal signal, void (Window::*handler)())
    {
        QObject::connect(sender, signal, m_window,
                         [this, handler] { guarded([this, handler] { (m_window->*handler)(); }); });
    }

private:
    Window *m_window;
    Messages &m_messages;
};
